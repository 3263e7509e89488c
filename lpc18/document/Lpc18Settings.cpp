#include "lpc18/document/Lpc18Settings.h"

CLpc18Settings::CLpc18Settings() = default;
CLpc18Settings::~CLpc18Settings() = default;

void CLpc18Settings::Clear()
{
    CVRTWemelSettings::Clear();
    etherSettings.Clear();
    dspLogSettings.Clear();
}

void CLpc18Settings::Read(const boost::property_tree::ptree&, WEMEL::CVRTWemelElement* parent)
{
    this->parent = parent;
}

CPU::Tersa::CVRTCpuCortexM CLpc18Settings::GetCoreDefaults() const { return {}; }
ClockRecord CLpc18Settings::GetClockDefaults() const { return {}; }
UartRecord CLpc18Settings::GetUartDefaults(int) const { return {}; }
EtherRecord CLpc18Settings::GetEtherDefaults(int channel) const
{
    return etherSettings.GetEtherDefaults(channel);
}
DspLogRecord CLpc18Settings::GetDspLogDefaults(int timerCount) const
{
    return dspLogSettings.GetDspLogDefaults(timerCount);
}
CPU::CVRTDeviceDriver CLpc18Settings::GetUartCommonDriver() const { return {}; }
std::vector<Kernel::Tersa::CVRTIsr> CLpc18Settings::GetUartIsrs(int) const { return {}; }
std::vector<Kernel::Tersa::CVRTSemaphore> CLpc18Settings::GetUartSemaphores(int) const { return {}; }
bool CLpc18Settings::GetClockRange(long&, long&, const std::string&) const { return false; }
int CLpc18Settings::GetPeriphCount(const std::string&) const { return 0; }

bool ReadChipByName(const std::string&, CLpc18Settings&, const boost::property_tree::ptree&)
{
    return false;
}

bool LoadSubDescriptions(const std::string&, CLpc18Settings&) { return false; }
