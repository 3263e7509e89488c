// Validation of interrupt levels, UART settings and the clock tree.
#include "lpc18/document/Lpc18Document.h"

#include "framework/ModuleResource.h"
#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "framework/PluginApi.h"
#include "lpc18/document/ClockArithmetic.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18Settings.h"
#include "model/wemel/VRTWemelParameter.h"
#include "model/wemel/VRTWemelSpinBox.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A crystal-fed PLL takes at most this input, whatever its range says.
constexpr std::uint64_t kCrystalPllInputMax = 25000000;

// The text of a string-table entry of the plug-in resource module; empty
// when the module has none of that id.
CString LoadMessage(UINT id)
{
    CVRTpModuleResource resource;
    CString text;
    text.LoadString(id);
    resource.Restore();
    return text;
}

std::string Text(const CString& text)
{
    return std::string(static_cast<const char*>(text), static_cast<std::size_t>(text.GetLength()));
}

// A 32-bit bound of the description, widened with its sign and compared
// unsigned as the frequencies are.
std::uint64_t Widen(long bound)
{
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(bound));
}

unsigned long long U64(std::uint64_t value)
{
    return static_cast<unsigned long long>(value);
}

// The kernel mask level from the kernel plug-in; 0 when it does not answer.
int AskKernelMaskLevel()
{
    int level = 0;
    ParamRequest request{"CFG_KNLMSKLVL", 0, 0, 0, reinterpret_cast<std::intptr_t>(&level), nullptr};
    if (!thePlugin)
        return 0;
    const LRESULT answered = thePlugin->SendHostMessage(HostMessage::RequestParameter, PluginKernel,
                                                        reinterpret_cast<LPARAM>(&request));
    return answered != 0 ? level : 0;
}

std::string UartPrefix(int index)
{
    CString prefix;
    prefix.Format("UART%d : ", index);
    return Text(prefix);
}

// ---------------------------------------------------------------- clock

// The "Clock" category of the description; null when there is none.
const WEMEL::CVRTWemelElement* FindClockCategory(const CLpc18Settings& settings)
{
    WEMEL::CVRTWemelElement* clock = settings.FindChild("Clock");
    return clock && clock->AsCategory() ? clock : nullptr;
}

// The upper bound of an input's spin box under "Clock"; false without one.
bool GetInputMaximum(const WEMEL::CVRTWemelElement* clock, const char* parameter, const char* control,
                     std::uint64_t& maximum)
{
    WEMEL::CVRTWemelElement* descriptor = WEMEL::FindDescriptor(clock, parameter, control);
    WEMEL::CVRTWemelSpinBox* spin = descriptor ? descriptor->AsSpinBox() : nullptr;
    if (!spin)
        return false;
    maximum = Widen(spin->upper);
    return true;
}

// The name of base clock j in messages: the alias of its use parameter.
std::string OutClkName(const WEMEL::CVRTWemelElement* clock, int j)
{
    CString symbol;
    symbol.Format("CFG_LPC18_CLOCK_OUTCLK%d_USE", j);
    WEMEL::CVRTWemelElement* child = clock ? clock->FindChild(Text(symbol)) : nullptr;
    WEMEL::CVRTWemelParameter* parameter = child ? child->AsParameter() : nullptr;
    if (parameter)
        return parameter->GetAlias();
    CString fallback;
    fallback.Format("OUTCLK_%d_CTRL", j);
    return Text(fallback);
}

// One message per user of a disabled source, in the order PLL0, PLL1,
// dividers A..E, base clocks 0..27.
void ReportUsersOfSource(const ClockRecord& record, const WEMEL::CVRTWemelElement* clock, int source,
                         const CString& format, int pll, std::vector<std::string>& messages)
{
    auto report = [&](const std::string& user) {
        CString message;
        if (pll >= 0)
            message.Format(format, pll, user.c_str());
        else
            message.Format(format, user.c_str());
        messages.push_back(Text(message));
    };
    if (source != ClockSourcePll0 && record.pll0.enable && record.pll0.source == source)
        report("PLL0");
    if (source != ClockSourcePll1 && record.pll1.enable && record.pll1.source == source)
        report("PLL1");
    for (int i = 0; i < ClockRecord::kIdivCount; ++i) {
        if (record.idiv[i].use && record.idiv[i].source == source) {
            CString name;
            name.Format("IDIV%c", 'A' + i);
            report(Text(name));
        }
    }
    for (int j = 0; j < ClockRecord::kOutClkCount; ++j) {
        if (record.outClk[j].use && record.outClk[j].source == source)
            report(OutClkName(clock, j));
    }
}

void ValidatePll(const CLpc18Settings& settings, const PllRecord& pll, int n,
                 std::vector<std::string>& messages)
{
    CString inName;
    CString outName;
    inName.Format("CFG_LPC18_CLOCK_PLLFCLKIN%d", n);
    outName.Format("CFG_LPC18_CLOCK_PLLFCLKOUT%d", n);
    long inLower = 0;
    long inUpper = 0;
    long outLower = 0;
    long outUpper = 0;
    const bool hasIn = settings.GetClockRange(inLower, inUpper, Text(inName));
    const bool hasOut = settings.GetClockRange(outLower, outUpper, Text(outName));
    if (!pll.enable)
        return;

    // A range the description lacks gives its check no bound: it is skipped.
    if (hasIn) {
        const std::uint64_t lower = Widen(inLower);
        if (pll.source == ClockSourceCrystal) {
            if (pll.inFreq < lower || pll.inFreq > kCrystalPllInputMax) {
                CString message;
                message.Format(LoadMessage(IDS_PLL_IN_CRYSTAL), n, U64(lower), U64(kCrystalPllInputMax));
                messages.push_back(Text(message));
            }
        } else {
            const std::uint64_t upper = Widen(inUpper);
            if (pll.inFreq < lower || pll.inFreq > upper) {
                CString message;
                message.Format(LoadMessage(IDS_PLL_IN), n, U64(lower), U64(upper));
                messages.push_back(Text(message));
            }
        }
    }
    if (hasOut) {
        const std::uint64_t lower = Widen(outLower);
        const std::uint64_t upper = Widen(outUpper);
        if (pll.outFreq < lower || pll.outFreq > upper) {
            CString message;
            message.Format(LoadMessage(IDS_PLL_OUT), n, U64(lower), U64(upper));
            messages.push_back(Text(message));
        }
    }
}

} // namespace

bool CLpc18Document::Validate(LogCallback log)
{
    const CLpc18Settings& settings = m_settings;
    const CLpc18Configs& configs = m_configs;

    // Levels the priority bits can express: L (lowest) to U (highest). The
    // bits are held to 1..8 so that a description value outside cannot
    // shift out of range.
    const int bits = std::clamp(settings.GetCoreDefaults().preemptionBits, 1, 8);
    const int lowest = 256 >> bits;
    const int highest = (255 << (8 - bits)) & 255;
    const int kernelLevel = AskKernelMaskLevel();

    std::vector<std::string> messages;

    if (configs.core.systickUse) {
        const int level = configs.core.systickLevel;
        if (level < lowest || level > highest)
            messages.push_back("Systick : " + Text(LoadMessage(IDS_LEVEL_RANGE)));
        else if (level <= kernelLevel)
            messages.push_back("Systick : " + Text(LoadMessage(IDS_LEVEL_KERNEL)));
    }

    const std::vector<UartRecord>& uarts = configs.uarts;
    const int uartCount = static_cast<int>(uarts.size());
    for (int i = 0; i < uartCount; ++i) {
        const UartRecord& uart = uarts[static_cast<std::size_t>(i)];
        if (!uart.use)
            continue;
        if (uart.intLevel < lowest || uart.intLevel > highest) {
            CString range;
            range.Format("(%d ~ %d)", lowest, highest);
            messages.push_back(UartPrefix(i) + Text(LoadMessage(IDS_LEVEL_RANGE)) + Text(range));
            break;
        }
        if (uart.intLevel <= kernelLevel) {
            messages.push_back(UartPrefix(i) + Text(LoadMessage(IDS_LEVEL_KERNEL)));
            break;
        }
    }
    for (int i = 0; i < uartCount; ++i) {
        const UartRecord& uart = uarts[static_cast<std::size_t>(i)];
        if (uart.use && uart.deviceId.empty()) {
            messages.push_back(UartPrefix(i) + Text(LoadMessage(IDS_DEVICE_ID_EMPTY)));
            break;
        }
    }
    for (int i = 0; i < uartCount; ++i) {
        const UartRecord& uart = uarts[static_cast<std::size_t>(i)];
        if (uart.use && !(uart.rxBufSize > uart.xoff && uart.xoff > uart.xon)) {
            messages.push_back(UartPrefix(i) + Text(LoadMessage(IDS_FLOW_CONTROL)));
            break;
        }
    }

    ValidateClock(messages);

    for (const std::string& message : messages) {
        const LogRecord record{LogError, 0, static_cast<int>(message.size()), message.c_str()};
        if (log)
            log(&record);
    }
    return messages.empty();
}

void CLpc18Document::ValidateClock(std::vector<std::string>& messages)
{
    const CLpc18Settings& settings = m_settings;
    const ClockRecord& record = m_configs.clock;
    const WEMEL::CVRTWemelElement* clock = FindClockCategory(settings);

    // Disabled sources that something still uses.
    struct DisabledSource {
        bool available;
        int source;
        UINT message;
        int pll;   // the PLL number of the message, -1 for none
    };
    const DisabledSource sources[] = {
        {record.use32k, ClockSource32k, IDS_DISABLED_32K, -1},
        {record.useExt, ClockSourceCrystal, IDS_DISABLED_CRYSTAL, -1},
        {record.useEnetRx, ClockSourceEnetRx, IDS_DISABLED_ENET_RX, -1},
        {record.useEnetTx, ClockSourceEnetTx, IDS_DISABLED_ENET_TX, -1},
        {record.useGp, ClockSourceGpClkIn, IDS_DISABLED_GP_CLKIN, -1},
        {record.pll0.enable, ClockSourcePll0, IDS_DISABLED_PLL, 0},
        {record.pll1.enable, ClockSourcePll1, IDS_DISABLED_PLL, 1},
    };
    for (const DisabledSource& s : sources) {
        if (!s.available)
            ReportUsersOfSource(record, clock, s.source, LoadMessage(s.message), s.pll, messages);
    }

    // Inputs above the maximum of their edit control. An input whose control
    // the description lacks is not checked.
    struct Input {
        bool use;
        std::uint64_t freq;
        const char* parameter;
        const char* control;
        UINT message;
    };
    const Input inputs[] = {
        {record.useExt, record.extFreq, "CFG_LPC18_CLOCK_EXT_CLK", "IDC_EDIT_EXT", IDS_MAX_CRYSTAL},
        {record.useEnetRx, record.enetRxFreq, "CFG_LPC18_CLOCK_ENET_RX_CLK", "IDC_EDIT_ENET_RX_CLK", IDS_MAX_ENET_RX},
        {record.useEnetTx, record.enetTxFreq, "CFG_LPC18_CLOCK_ENET_TX_CLK", "IDC_EDIT_ENET_TX_CLK", IDS_MAX_ENET_TX},
        {record.useGp, record.gpFreq, "CFG_LPC18_CLOCK_GP_CLKIN", "IDC_EDIT_GP_CLKIN", IDS_MAX_GP_CLKIN},
    };
    for (const Input& input : inputs) {
        std::uint64_t maximum = 0;
        if (!GetInputMaximum(clock, input.parameter, input.control, maximum))
            continue;
        if (input.use && input.freq > maximum) {
            CString message;
            message.Format(LoadMessage(input.message), U64(maximum));
            messages.push_back(Text(message));
        }
    }

    ValidatePll(settings, record.pll0, 0, messages);
    ValidatePll(settings, record.pll1, 1, messages);

    // Base clocks above the upper bound of their range; 0 without a range.
    for (int j = 0; j < ClockRecord::kOutClkCount; ++j) {
        const OutClkRecord& out = record.outClk[j];
        if (!out.use)
            continue;
        CString rangeName;
        rangeName.Format("CFG_LPC18_CLOCK_OUTCLK%d_RANGE", j);
        long lower = 0;
        long upper = 0;
        const std::uint64_t maximum = settings.GetClockRange(lower, upper, Text(rangeName)) ? Widen(upper) : 0;
        if (out.freq > maximum) {
            CString message;
            message.Format(LoadMessage(IDS_MAX_OUT_CLK), OutClkName(clock, j).c_str(), U64(maximum));
            messages.push_back(Text(message));
        }
    }
}
