// The project values of the CPU part of one LPC18xx project.
#pragma once

#include "lpc18/document/ClockRecord.h"
#include "lpc18/document/DspLogRecord.h"
#include "lpc18/document/EtherRecord.h"
#include "lpc18/document/IoRecord.h"
#include "lpc18/document/UartRecord.h"
#include "lpc18/document/VRTConfigs.h"
#include "model/cpu/VRTCpuCortexM.h"

#include <vector>

class CLpc18Settings;

class CLpc18Configs : public CVRTConfigs {
public:
    // Keeps settings (not owned); every record at its built-in defaults, io
    // zeroed, both lists empty.
    explicit CLpc18Configs(CLpc18Settings* settings);
    ~CLpc18Configs() override;

    // The project file (Lpc18ProjectFile.h).
    bool Load(const char* path, const int* versions) override;
    bool Save(const char* path, const int* versions) override;
    bool SaveXml(const char* path, const int* versions) override;
    // Core, clock and io at their built-in defaults (the CLK pin words
    // keep their values), both lists emptied, VLAN flag cleared. The
    // dispatch-trace record and the description stay.
    void Reset() override;

    // Takes the description's defaults: core, clock and pin words, one UART
    // and one Ethernet record appended per channel the chip counts, the
    // dispatch trace when the chip counts timers, the VLAN flag. Keeps
    // settings as the description.
    virtual void ApplyDescription(CLpc18Settings* settings);
    // The pin words' defaults from the IO description of settings; only the
    // bits the description names change.
    void ApplyPinDefaults(CLpc18Settings* settings);

    CLpc18Settings* settings;          // the document's description, not owned
    CPU::Tersa::CVRTCpuCortexM core;
    ClockRecord clock;
    IoRecord io;
    std::vector<UartRecord> uarts;     // index = UART channel
    std::vector<EtherRecord> ethers;   // index = Ethernet channel
    DspLogRecord dspLog;
    bool vlan;                         // the chip counts a VLAN; not stored
};
