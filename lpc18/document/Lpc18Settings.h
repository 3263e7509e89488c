// The loaded description of the project's chip: the element tree of its
// description markup file, the chip element, the root's generation lists and
// the pin, Ethernet and dispatch-trace descriptions.
#pragma once

#include "lpc18/document/ClockRecord.h"
#include "lpc18/document/DspLogRecord.h"
#include "lpc18/document/DspLogSettings.h"
#include "lpc18/document/EtherRecord.h"
#include "lpc18/document/EtherSettings.h"
#include "lpc18/document/Lpc18IOSettings.h"
#include "lpc18/document/UartRecord.h"
#include "model/cpu/VRTCpuCortexM.h"
#include "model/cpu/VRTDeviceDriver.h"
#include "model/kernel/VRTIsr.h"
#include "model/kernel/VRTSemaphore.h"
#include "model/wemel/VRTWemelChip.h"
#include "model/wemel/VRTWemelSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Descriptor values. Each takes the value of descriptor into field and
// answers true when descriptor is of the kind it reads (and, for a combo
// box, its selected index is an index of its item list); otherwise field
// keeps its value and the answer is false.
// Check box: its checked flag.
bool TakeCheckBox(WEMEL::CVRTWemelElement* descriptor, bool& field);
// Spin box: its position; a 64-bit field takes it widened with its sign.
bool TakeSpinBox(WEMEL::CVRTWemelElement* descriptor, int& field);
bool TakeSpinBox(WEMEL::CVRTWemelElement* descriptor, std::uint64_t& field);
// Combo box: the numeric value of the item at its selected index.
bool TakeComboBox(WEMEL::CVRTWemelElement* descriptor, int& field);
// Range: its upper bound, widened with its sign.
bool TakeRangeUpper(WEMEL::CVRTWemelElement* descriptor, std::uint64_t& field);

// Makes the element a child of "Configurations" becomes; null skips it.
using WemelElementMaker = std::unique_ptr<WEMEL::CVRTWemelElement> (*)(const std::string& tag,
                                                                      const boost::property_tree::ptree& node);
// Reads every child of configurations in document order into owner: the
// element make gives, read with owner as its parent and added under its own
// name (the first element of a name wins, a later one is freed).
void ReadWemelElements(const boost::property_tree::ptree& configurations, WEMEL::CVRTWemelElement& owner,
                       WemelElementMaker make);
// The root read of the pin, Ethernet and dispatch-trace descriptions: the
// parent, then the elements of the root's "Configurations" (nothing without
// one). A platform exception is reported in its message box; any exception
// ends the reading and keeps what was read.
void ReadDescriptionRoot(const boost::property_tree::ptree& node, WEMEL::CVRTWemelElement& owner,
                         WEMEL::CVRTWemelElement* parent, WemelElementMaker make);

class CLpc18Settings : public WEMEL::CVRTWemelSettings {
public:
    CLpc18Settings();
    ~CLpc18Settings() override;

    // Clears and frees the children, then empties the Ethernet and the
    // dispatch-trace descriptions. The chip element, the lists and the IO
    // description stay.
    void Clear() override;
    // Reads the root element: the chip of the application's chip selection
    // from "chips" (the built-in chip when it is not described), the
    // elements of "Configurations" and the lists of "SourceGeneration". A
    // missing section ends the reading and keeps what was read. Never throws.
    void Read(const boost::property_tree::ptree& node, WEMEL::CVRTWemelElement* parent) override;
    // The base Load; a document without elements, which has no root to
    // read, also empties the chip element and the lists, as a root without
    // sections does.
    bool Load(const std::string& path) override;

    // Defaults of the project values, built anew on every call.
    CPU::Tersa::CVRTCpuCortexM GetCoreDefaults() const;
    ClockRecord GetClockDefaults() const;
    UartRecord GetUartDefaults(int index) const;
    EtherRecord GetEtherDefaults(int channel) const;
    DspLogRecord GetDspLogDefaults(int timerCount) const;

    // The driver of "UART-COMMON"; an empty driver when absent.
    CPU::CVRTDeviceDriver GetUartCommonDriver() const;
    // Copies of the kernel objects of "UART%d"; empty when absent.
    std::vector<Kernel::Tersa::CVRTIsr> GetUartIsrs(int index) const;
    std::vector<Kernel::Tersa::CVRTSemaphore> GetUartSemaphores(int index) const;
    // The bounds of the range called name directly under "Clock". False,
    // outputs untouched, when there is none.
    bool GetClockRange(long& lower, long& upper, const std::string& name) const;
    // The chip's count of that peripheral; 0 when not listed.
    int GetPeriphCount(const std::string& name) const;
    // The number of channels (records, forms) made for the count of name:
    // the count, at most kMaxChannels; 0 when it is not above 0. A count
    // past any real chip must not make the plug-in exhaust its memory.
    int GetChannelCount(const std::string& name) const;
    static constexpr int kMaxChannels = 256;

    WEMEL::CVRTWemelChip chip;
    std::vector<std::string> ScriptFiles; // generation scripts of the description root
    std::vector<std::string> CopyFiles;   // files the description root copies
    CLpc18IOSettings ioSettings;
    CEtherSettings etherSettings;
    CDspLogSettings dspLogSettings;

private:
    bool m_rootRead = false; // set by Read, for Load
};

// Reads the first "chip" child of chips whose "name" equals chipName into
// the settings' chip element; false when there is none.
bool ReadChipByName(const std::string& chipName, CLpc18Settings& settings,
                    const boost::property_tree::ptree& chips);

// Loads the further descriptions from the folder of path, the chip
// description markup file just loaded: the port file when the chip counts
// pin ports, "Ethernet.wemel" when it counts Ethernet channels and the file
// exists, "DispatchTrace.wemel" when it counts timers and the file exists.
// Answers the result of the last load performed; false when none was.
bool LoadSubDescriptions(const std::string& path, CLpc18Settings& settings);
