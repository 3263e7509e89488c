#include "lpc18/document/Lpc18ProjectFile.h"

#include "lpc18/document/Lpc18Configs.h"

namespace pt = boost::property_tree;

bool SaveProjectCpuSection(const CLpc18Configs& /*configs*/, const char* /*path*/, const int* /*versions*/)
{
    return false;
}

bool LoadProjectCpuSection(CLpc18Configs& /*configs*/, const char* /*path*/)
{
    return false;
}

pt::ptree BuildCpuSection(const CLpc18Configs& /*configs*/, const int* /*versions*/,
                          const ProjectChipIdentity& /*chip*/)
{
    return pt::ptree();
}

void ReadClockSection(const pt::ptree& /*clock*/, ClockRecord& record)
{
    record.Reset();
}

void ReadUartSection(const pt::ptree& /*uart*/, UartRecord& /*record*/) {}
void ReadIoConfigSection(IoRecord& record, const pt::ptree& /*ioConfig*/) { record.ClearPinWords(); }
void ReadPinWords(std::uint32_t* /*words*/, int /*capacity*/, const pt::ptree& /*pins*/) {}
void ReadGpioSection(int /*index*/, IoRecord& /*record*/, const pt::ptree& /*gpio*/) {}
void ReadEtherSection(const pt::ptree& /*ether*/, EtherRecord& /*record*/) {}
void ReadDspLogSection(const pt::ptree& /*dspLog*/, DspLogRecord& /*record*/) {}

std::string FormatWord(std::uint32_t /*word*/)
{
    return "0x00000000";
}

std::uint32_t ParseWord(const std::string& /*text*/)
{
    return 0;
}
