// Validate and ValidateClock: the log lines a project gives, compared as the
// host shows them (code page 932 turned back into UTF-8).
#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "framework/PluginApi.h"
#include "framework/PluginModule.h"
#include "host/HostFrame.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18Document.h"
#include "lpc18/document/Lpc18Settings.h"
#include "model/wemel/VRTWemelSpinBox.h"
#include "platform/win32/Files.h"
#include "platform/win32/Module.h"
#include "platform/win32/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The texts of the string table, as the tests expect them.
const std::string kRange = "プリエンプション値で決まる割込みレベルを超えています。";
// Also expected when a level equals the kernel mask level, not just when it is numerically lower:
// with the mask at 64, level 64 gives this line and level 96 gives none.
const std::string kKernel =
    "割込みレベルがカーネル割込みレベルよりも高くなっています。(数値が小さい方がより高い優先レベルとなります。)";
const std::string kDeviceId = "デバイスIDが空白です。";
const std::string kFlow = "受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。";

// Says that the source is disabled and so cannot be the clock source of the user. The source comes
// first, then the PLL, divider or base clock that selected it.
std::string Disabled(const std::string& source, const std::string& user)
{
    return "Clock: " + source + "は無効状態のため" + user + "のクロックソースに使用できません。";
}

// The upper bound is passed as text because it is pasted into the message. The expected bound is
// "0" for a base clock without a range.
std::string AtMost(const std::string& what, const std::string& hz)
{
    return "Clock: " + what + "は" + hz + "[Hz]以下にしてください。";
}

// An owned copy of one log record. The length is kept beside the text so that Validate() can check
// the two against each other.
struct LoggedLine {
    int severity;
    int reserved;
    int length;
    std::string text;
};

// Global because the log callback is a plain function and cannot carry a pointer to the fixture.
// It outlives a single test, so it has to be cleared before each run.
std::vector<LoggedLine> g_logged;

void CaptureLog(const LogRecord* record)
{
    // The text goes into a std::string, so the line stays readable after the callback returns. A
    // null text is stored as an empty string.
    g_logged.push_back({record->severity, record->reserved, record->length, record->text ? record->text : ""});
}

// A document over the fixture description, inside an application object
// whose host frame is the host double. The project starts without messages:
// SysTick off, every UART unused, the built-in clock defaults.
class ValidateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals are saved before the first assertion. A failed ASSERT leaves SetUp early,
        // but googletest still runs TearDown, which must then have the real old values to put
        // back.
        m_savedModule = PluginExtensionModule;
        m_savedResource = AfxGetResourceHandle();
        // The plug-in's string table is compiled into this executable.
        PluginExtensionModule.hResource = OrvModuleFromAddress(reinterpret_cast<const void*>(&CaptureLog));
        ASSERT_NE(PluginExtensionModule.hResource, nullptr);
        AfxSetResourceHandle(nullptr);   // the host's handle has no such strings

        ASSERT_TRUE(m_frame.CreateFrame());
        m_app.m_pMainWnd = &m_frame;
        thePlugin = &m_app;
        // Not an owning pointer: the document belongs to m_app.m_pDocument and goes away with the
        // application object.
        m_document = static_cast<CLpc18Document*>(m_app.m_pDocument.get());
        m_document->Reset();
        // The description supplies the clock ranges, the base clock names and the priority bit
        // count that the expected lines depend on. It is loaded anew for each test, so a test may
        // erase or change its nodes freely.
        ASSERT_TRUE(m_document->LoadDescription(WinPathFromSystem(ORV_VALIDATE_FIXTURE).c_str()));
        Configs().core.systickUse = false;
        Configs().clock.Reset();
        // Existing records are reset one by one before the resize, since resize leaves the
        // elements it keeps untouched. Four records are enough for the tests that use indexes 0 to
        // 3; LevelTest sets its own count.
        for (UartRecord& uart : Configs().uarts)
            uart.Reset();
        Configs().uarts.resize(4);
        // Drops lines left by an earlier test. Tests that call the document's Validate directly,
        // without the helper below, rely on this.
        g_logged.clear();
    }

    void TearDown() override
    {
        // thePlugin points at a member of this fixture, so it must be cleared before the fixture
        // is destroyed.
        thePlugin = nullptr;
        PluginExtensionModule = m_savedModule;
        AfxSetResourceHandle(m_savedResource);
    }

    CLpc18Configs& Configs() { return m_document->Configs(); }
    CLpc18Settings& Settings() { return m_document->Settings(); }
    ClockRecord& Clock() { return Configs().clock; }

    // Changes the bit count in the loaded description, not in the configuration record. With n
    // bits from 1 to 8 the accepted levels run from 2^(8-n) to 256 - 2^(8-n), so 3 bits give 32 to
    // 224.
    void SetPriorityBits(int bits)
    {
        WEMEL::CVRTWemelElement* spin =
            WEMEL::FindDescriptor(Settings().FindChild("Core"), "CFG_PREEMPTION", "IDC_ED_PREEMP_BIT");
        // ASSERT returns from this helper only. The calling test goes on with the old bit count,
        // though it is already marked as failed.
        ASSERT_NE(spin, nullptr);
        spin->AsSpinBox()->pos = bits;
    }

    // Sets what the host double answers when the kernel plug-in's parameter is requested. Without
    // this call the request stays unanswered, and the level then counts as 0.
    void SetKernelMaskLevel(int level) { m_frame.SetIntParam(PluginKernel, "CFG_KNLMSKLVL", level); }

    // Fills in just what the id and level checks need and leaves the buffer sizes at their reset
    // values, which pass the flow check. The reference lets a test spoil one more field in the
    // same statement; it must not be kept across a resize of the vector. An index past the end
    // throws, because of at().
    UartRecord& UseUart(int index, int level)
    {
        UartRecord& uart = Configs().uarts.at(static_cast<std::size_t>(index));
        uart.use = true;
        uart.deviceId = "UART_" + std::to_string(index);
        uart.intLevel = level;
        return uart;
    }

    // Runs Validate; the lines in UTF-8. The answer must be true exactly
    // when there is no line.
    std::vector<std::string> Validate()
    {
        g_logged.clear();
        const bool answer = m_document->Validate(CaptureLog);
        std::vector<std::string> lines;
        for (const LoggedLine& line : g_logged) {
            EXPECT_EQ(line.severity, 3);
            EXPECT_EQ(line.reserved, 0);
            // Compared before the conversion, so the length is a count of code page 932 bytes, not
            // of characters or UTF-8 bytes.
            EXPECT_EQ(line.length, static_cast<int>(line.text.size()));
            lines.push_back(OrvCp932ToUtf8(line.text));
        }
        // Holds the returned answer and the log together: true with a logged line fails, and so
        // does false without one.
        EXPECT_EQ(answer, lines.empty());
        return lines;
    }

    AFX_EXTENSION_MODULE m_savedModule;
    HINSTANCE m_savedResource = nullptr;
    // Declared before m_app, so it is destroyed after it and the application's main window pointer
    // stays valid for as long as the application exists.
    CHostFrame m_frame;
    CORVTrlCpuLPC18 m_app;
    CLpc18Document* m_document = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(ValidateTest, ACleanProjectAnswersTrueAndLogsNothing)
{
    SetKernelMaskLevel(64);
    UseUart(1, 96);
    // Forgets the requests made so far, so that the count below covers only the Validate call. The
    // parameter value set above survives this, as the last expectation shows.
    m_frame.ClearRecords();
    EXPECT_TRUE(m_document->Validate(CaptureLog));
    EXPECT_TRUE(g_logged.empty());
    EXPECT_TRUE(m_frame.LogLines().empty());

    // The kernel mask level is asked once, of the kernel plug-in.
    const auto& requests = m_frame.ParamRequests();
    // An ASSERT, because the lines below index the first element and must not run on an empty
    // list.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].message, static_cast<UINT>(HostMessage::RequestParameter));
    EXPECT_EQ(requests[0].pluginKind, static_cast<unsigned>(PluginKernel));
    EXPECT_EQ(requests[0].name, "CFG_KNLMSKLVL");
    EXPECT_EQ(requests[0].type, 0);
    EXPECT_EQ(requests[0].index, 0);
    EXPECT_EQ(requests[0].mode, 0);
    EXPECT_TRUE(requests[0].answered);
}

TEST_F(ValidateTest, RestoresTheHostsResourceHandle)
{
    // An arbitrary non-null value that is only set and compared, never meant to be a loaded
    // module.
    const HINSTANCE host = reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(0x1000));
    AfxSetResourceHandle(host);
    // Level 0 lies below the lowest level, 32, and forces a message. Without one, no string would
    // have to be loaded and the resource handle might never be switched.
    UseUart(0, 0);
    EXPECT_EQ(Validate(), (Lines{"UART0 : " + kRange + "(32 ~ 224)"}));
    EXPECT_EQ(AfxGetResourceHandle(), host);
}

// ------------------------------------------------------- interrupt levels

struct LevelCase {
    // Becomes the last part of the test name through the lambda of the instantiation, so it must
    // be unique in its table and made of letters, digits and underscores.
    const char* name;
    int bits;                  // priority bits of the description
    int kernel;                // kernel mask level; -1: the kernel plug-in does not answer
    int systick;               // SysTick level; -1: SysTick not used
    std::vector<int> uarts;    // levels of UART0.., -1: not used
    Lines expected;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type. Failures then show the case name instead of a dump of the struct.
void PrintTo(const LevelCase& c, std::ostream* os)
{
    *os << c.name;
}

class LevelTest : public ValidateTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelTest, GivesTheExpectedLines)
{
    const LevelCase& c = GetParam();
    SetPriorityBits(c.bits);
    // Skipped for -1, so that the host double has no answer to give.
    if (c.kernel >= 0)
        SetKernelMaskLevel(c.kernel);
    if (c.systick >= 0) {
        Configs().core.systickUse = true;
        Configs().core.systickLevel = c.systick;
    } else {
        Configs().core.systickUse = false;
        Configs().core.systickLevel = 0;
    }
    // Must come before the loop, because UseUart throws for an index the vector does not have.
    Configs().uarts.resize(c.uarts.size());
    for (std::size_t i = 0; i < c.uarts.size(); ++i) {
        if (c.uarts[i] >= 0)
            UseUart(static_cast<int>(i), c.uarts[i]);
        else
            Configs().uarts[i].intLevel = 0;   // never looked at
    }
    EXPECT_EQ(Validate(), c.expected);
}

const std::string kUart2 = "UART2 : ";

// The range is tested before the kernel level: with 3 bits and mask 128, SysTick level 16 breaks
// both rules but gives only the range line. Both tests share one search over the UARTs, which ends
// at the first bad one: with levels 64 and 0 on UART1 and UART2 and mask 64, only UART1's kernel
// line appears. SysTick is judged apart from the UARTs, so each can add a line. Bit counts outside
// 1 to 8 are clamped: 9 acts as 8 and accepts level 1, 0 acts as 1 and accepts only 128.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelTest,
    ::testing::Values(
        LevelCase{"Uart2BelowRange", 3, 64, -1, {-1, 96, 16}, {kUart2 + kRange + "(32 ~ 224)"}},
        LevelCase{"Uart2AtKernelLevel", 3, 64, -1, {-1, 96, 64}, {kUart2 + kKernel}},
        LevelCase{"Uart2AboveRange", 3, 64, -1, {-1, -1, 225}, {kUart2 + kRange + "(32 ~ 224)"}},
        LevelCase{"Uart2Passes", 3, 64, -1, {-1, 96, 96}, {}},
        LevelCase{"OnlyTheFirstBadUart", 3, 64, -1, {-1, 240, 0, 32}, {"UART1 : " + kRange + "(32 ~ 224)"}},
        LevelCase{"FirstBadUartByKernelLevel", 3, 64, -1, {-1, 64, 0}, {"UART1 : " + kKernel}},
        LevelCase{"UnusedUartsNeverReported", 3, 64, -1, {-1, -1, -1}, {}},
        LevelCase{"UnansweredKernelLevelIsZero", 3, -1, 32, {32}, {}},
        LevelCase{"SystickNotUsed", 3, 255, -1, {}, {}},
        LevelCase{"SystickAtBothBoundsP2", 2, 0, 64, {192}, {}},
        LevelCase{"SystickBelowLowestP2", 2, 0, 63, {}, {"Systick : " + kRange}},
        LevelCase{"SystickAboveHighestP2", 2, 0, 193, {}, {"Systick : " + kRange}},
        LevelCase{"SystickAtKernelLevel", 2, 128, 128, {}, {"Systick : " + kKernel}},
        LevelCase{"SystickOutOfRangeBeforeKernel", 3, 128, 16, {}, {"Systick : " + kRange}},
        LevelCase{"BoundsP4", 4, 0, 16, {240, 15, 241}, {"UART1 : " + kRange + "(16 ~ 240)"}},
        LevelCase{"BoundsP8", 8, 0, 255, {1, 0}, {"UART1 : " + kRange + "(1 ~ 255)"}},
        LevelCase{"BoundsP1", 1, 0, 128, {129}, {"UART0 : " + kRange + "(128 ~ 128)"}},
        LevelCase{"BitsAboveEightAreEight", 9, 0, 255, {1}, {}},
        LevelCase{"BitsBelowOneAreOne", 0, 0, 128, {}, {}},
        LevelCase{"SystickAndUartEachOnce", 3, 64, 0, {16, 0}, {"Systick : " + kRange, "UART0 : " + kRange + "(32 ~ 224)"}}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------- device ids, flow control

TEST_F(ValidateTest, DeviceIdAndLevelGiveOneMessageEach)
{
    UseUart(0, 96);
    UseUart(1, 16);
    // UART3 is spoilt before UART2, yet UART2 is the one reported: the search goes by index.
    // UART1's bad level does not stop the id check, which looks for its own first offender.
    UseUart(3, 96).deviceId.clear();
    UseUart(2, 96).deviceId.clear();
    Configs().uarts[0].deviceId.clear();
    Configs().uarts[0].use = false;   // an unused UART's empty id is not reported
    EXPECT_EQ(Validate(), (Lines{"UART1 : " + kRange + "(32 ~ 224)", "UART2 : " + kDeviceId}));
}

struct FlowCase {
    const char* name;
    int rx;
    int xoff;
    int xon;
    bool passes;
};

void PrintTo(const FlowCase& c, std::ostream* os)
{
    *os << c.name;
}

class FlowTest : public ValidateTest, public ::testing::WithParamInterface<FlowCase> {};

// Both comparisons are strict. A buffer of 257 with XOFF 256 passes, while 256 with 256 fails, and
// so does XON equal to XOFF.
TEST_P(FlowTest, NeedsReceiveBufferAboveXoffAboveXon)
{
    const FlowCase& c = GetParam();
    UartRecord& uart = UseUart(1, 96);
    uart.rxBufSize = c.rx;
    uart.xoff = c.xoff;
    uart.xon = c.xon;
    EXPECT_EQ(Validate(), c.passes ? Lines{} : Lines{"UART1 : " + kFlow});
}

INSTANTIATE_TEST_SUITE_P(Table, FlowTest,
                         ::testing::Values(FlowCase{"XoffEqualsBuffer", 256, 256, 64, false},
                                           FlowCase{"BufferAboveXoff", 257, 256, 64, true},
                                           FlowCase{"XonEqualsXoff", 256, 128, 128, false},
                                           FlowCase{"XonAboveXoff", 256, 64, 128, false},
                                           FlowCase{"Defaults", 256, 192, 64, true}),
                         [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

// Level, id and flow control are separate passes over the UARTs, so the lines are grouped by check
// and UART0's flow line comes after UART2's id line. What a pass finds after its first offender
// stays silent: UART2's level 0 behind UART1's 16, UART3's empty id behind UART2's, and UART3's
// XON 500 behind UART0's XOFF 300.
TEST_F(ValidateTest, OnlyTheFirstUartOfEachCheckAndTheClockLast)
{
    Configs().core.systickUse = true;
    Configs().core.systickLevel = 255;
    UseUart(0, 96).xoff = 300;
    UseUart(1, 16);
    UseUart(2, 0).deviceId.clear();
    UseUart(3, 96).deviceId.clear();
    Configs().uarts[3].xon = 500;
    Clock().outClk[0].freq = 1;
    EXPECT_EQ(Validate(), (Lines{"Systick : " + kRange, "UART1 : " + kRange + "(32 ~ 224)", "UART2 : " + kDeviceId,
                                 "UART0 : " + kFlow, AtMost("OUTCLK_0_CTRL", "0")}));
}

// --------------------------------------------------------------- clock

struct ClockCase {
    const char* name;
    // Applied to a clock record that SetUp has just reset, so a case states only how it differs
    // from the defaults.
    std::function<void(ClockRecord&)> change;
    Lines expected;
};

void PrintTo(const ClockCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClockTest : public ValidateTest, public ::testing::WithParamInterface<ClockCase> {};

// SysTick is off and every UART unused here, so all lines come from the clock checks.
TEST_P(ClockTest, GivesTheExpectedLines)
{
    GetParam().change(Clock());
    EXPECT_EQ(Validate(), GetParam().expected);
}

// A PLL running inside the fixture's ranges.
void RunPll0(ClockRecord& c, int source)
{
    c.pll0.enable = true;
    c.pll0.source = source;
    c.pll0.inFreq = 12000000;
    c.pll0.outFreq = 480000000;
}

// The output of 180000000 sits exactly on PLL1's upper bound, so one hertz more is reported. The
// input of 12000000 lies well inside 1000000 to 50000000.
void RunPll1(ClockRecord& c, int source)
{
    c.pll1.enable = true;
    c.pll1.source = source;
    c.pll1.inFreq = 12000000;
    c.pll1.outFreq = 180000000;
}

const std::string kCrystal = "Crystal OSC";

// A source is reported when it is off and something in use selects it. Lines are grouped by
// source: 32kHz oscillator, crystal, ENET_RX, ENET_TX, GP_CLKIN, PLL0, PLL1. This is not the order
// of the source numbers, as the crystal is 6 and ENET_RX is 2. Within one source the users follow
// as PLLs, dividers, then base clocks.
INSTANTIATE_TEST_SUITE_P(
    Sources, ClockTest,
    ::testing::Values(
        ClockCase{"CrystalOffFeedsPll1AndBaseClock3",
                  [](ClockRecord& c) {
                      c.useExt = false;
                      RunPll1(c, 6);
                      c.outClk[3].source = 6;
                  },
                  {Disabled(kCrystal, "PLL1"), Disabled(kCrystal, "BASE_APB3_CLK")}},
        ClockCase{"Pll0OffFeedsIdivC",
                  [](ClockRecord& c) { c.idiv[2].source = 7; },
                  {"Clock: PLL0は無効状態のためIDIVCのクロックソースに使用できません。"}},
        ClockCase{"UsersInOrderPllsDividersBaseClocks",
                  [](ClockRecord& c) {
                      // The users are set up in the reverse of the expected order, so the result
                      // cannot simply follow the order of assignment.
                      c.useExt = false;
                      c.outClk[2].source = 6;
                      c.idiv[3].source = 6;
                      RunPll1(c, 6);
                      RunPll0(c, 6);
                      c.idiv[4] = IdivRecord{false, 6, 1, 0};   // unused: not reported
                      c.outClk[4] = OutClkRecord{false, 6, 0};
                  },
                  {Disabled(kCrystal, "PLL0"), Disabled(kCrystal, "PLL1"), Disabled(kCrystal, "IDIVD"),
                   Disabled(kCrystal, "OUTCLK_2_CTRL")}},
        ClockCase{"EveryDisabledSourceInRowOrder",
                  [](ClockRecord& c) {
                      c.use32k = false;
                      c.useExt = false;
                      c.useEnetRx = false;
                      c.useEnetTx = false;
                      c.useGp = false;
                      c.outClk[9].source = 9;
                      c.idiv[4].source = 7;
                      c.outClk[5].source = 4;
                      c.outClk[7].source = 3;
                      c.idiv[1].source = 2;
                      c.outClk[0].source = 6;
                      c.idiv[0].source = 0;
                  },
                  {Disabled("32kHz OSC", "IDIVA"), Disabled(kCrystal, "OUTCLK_0_CTRL"), Disabled("ENET_RX_CLK", "IDIVB"),
                   Disabled("ENET_TX_CLK", "OUTCLK_7_CTRL"), Disabled("GP_CLKIN", "BASE_M3_CLK"),
                   "Clock: PLL0は無効状態のためIDIVEのクロックソースに使用できません。",
                   "Clock: PLL1は無効状態のためOUTCLK_9_CTRLのクロックソースに使用できません。"}},
        ClockCase{"PllsFeedEachOther",
                  [](ClockRecord& c) {
                      RunPll1(c, 7);
                      c.pll1.inFreq = 12000000;
                      c.pll0.source = 9;   // disabled: not a user
                  },
                  {"Clock: PLL0は無効状態のためPLL1のクロックソースに使用できません。"}},
        ClockCase{"DividerFedSourcesAreNotChecked",
                  [](ClockRecord& c) {
                      c.idiv[0].use = false;
                      c.outClk[3].source = 12;
                      c.idiv[1].source = 12;
                      c.use32k = true;   // the IRC needs nothing
                  },
                  {}},
        ClockCase{"EnabledSourcesHaveNoMessage",
                  [](ClockRecord& c) {
                      c.use32k = c.useEnetRx = c.useEnetTx = c.useGp = true;
                      // Frequencies of 0 stay below every input maximum, so turning these inputs
                      // on adds no lines of its own.
                      c.enetRxFreq = c.enetTxFreq = c.gpFreq = 0;
                      RunPll0(c, 0);
                      RunPll1(c, 2);
                      c.idiv[0].source = 3;
                      c.idiv[1].source = 4;
                      c.outClk[0].source = 7;
                      c.outClk[3].source = 9;
                  },
                  {}}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

// Maxima are inclusive: a crystal of 25000000 passes and 25000001 does not. Unlike the UART
// checks, these do not stop at the first offender, so each input in use can give its own line.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ClockTest,
    ::testing::Values(
        ClockCase{"CrystalAtItsMaximum", [](ClockRecord& c) { c.extFreq = 25000000; }, {}},
        ClockCase{"CrystalAboveItsMaximum",
                  [](ClockRecord& c) { c.extFreq = 25000001; },
                  {AtMost(kCrystal, "25000000")}},
        ClockCase{"UnusedInputsAreNotChecked",
                  [](ClockRecord& c) {
                      c.useExt = false;
                      c.extFreq = 90000000;
                      c.enetRxFreq = c.enetTxFreq = c.gpFreq = 90000000;
                  },
                  {}},
        ClockCase{"EveryInputInOrder",
                  [](ClockRecord& c) {
                      c.useEnetRx = c.useEnetTx = c.useGp = true;
                      c.gpFreq = 33000001;
                      c.enetTxFreq = 50000001;
                      c.enetRxFreq = 50000001;
                      // The ULL suffix makes this a 64-bit product; 8000000000 does not fit into
                      // 32 bits.
                      c.extFreq = 4000000000ULL * 2;
                  },
                  {AtMost(kCrystal, "25000000"), AtMost("ENET_RX_CLK", "50000000"), AtMost("ENET_TX_CLK", "50000000"),
                   AtMost("GP_CLKIN", "33000000")}}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

std::string PllIn(int n, const std::string& lower, const std::string& upper)
{
    return "Clock: PLL" + std::to_string(n) + "への入力周波数は" + lower + "[Hz] - " + upper +
           "[Hz]の範囲内でなければなりません。";
}

// For a PLL fed by the crystal. Only the lower bound varies, since the upper one is 25000000 for
// either PLL.
std::string CrystalPllIn(int n, const std::string& lower)
{
    return "Clock: Crytal OSCからPLL" + std::to_string(n) + "への入力周波数は" + lower +
           "[Hz] - 25000000[Hz]の範囲内でなければなりません。";
}

std::string PllOut(int n, const std::string& lower, const std::string& upper)
{
    return "Clock: PLL" + std::to_string(n) + "の出力周波数は" + lower + "[Hz] - " + upper +
           "[Hz]の範囲内でなければなりません。";
}

// The upper input bound depends on the source. PLL1 at 26000000 is reported when fed by the
// crystal (source 6), whose cap is 25000000, but passes with source 1, where the range reaches
// 50000000. The check reads the PLL's own inFreq: these cases leave extFreq alone, and no line
// about the crystal itself is expected.
INSTANTIATE_TEST_SUITE_P(
    Plls, ClockTest,
    ::testing::Values(
        ClockCase{"CrystalFedPll1CappedAt25MHz",
                  [](ClockRecord& c) {
                      RunPll1(c, 6);
                      c.pll1.inFreq = 26000000;
                  },
                  {CrystalPllIn(1, "1000000")}},
        ClockCase{"CrystalFedPll1At25MHz",
                  [](ClockRecord& c) {
                      RunPll1(c, 6);
                      c.pll1.inFreq = 25000000;
                  },
                  {}},
        ClockCase{"CrystalFedPll0BelowLower",
                  [](ClockRecord& c) {
                      RunPll0(c, 6);
                      c.pll0.inFreq = 13999;
                  },
                  {CrystalPllIn(0, "14000")}},
        ClockCase{"OtherSourceUsesTheRangesUpperBound",
                  [](ClockRecord& c) {
                      RunPll1(c, 1);
                      c.pll1.inFreq = 26000000;
                  },
                  {}},
        ClockCase{"OtherSourceAboveUpper",
                  [](ClockRecord& c) {
                      RunPll1(c, 1);
                      c.pll1.inFreq = 50000001;
                  },
                  {PllIn(1, "1000000", "50000000")}},
        ClockCase{"Pll0AtItsBounds",
                  [](ClockRecord& c) {
                      RunPll0(c, 1);
                      c.pll0.inFreq = 14000;
                      c.pll0.outFreq = 550000000;
                  },
                  {}},
        ClockCase{"InputThenOutputPll0ThenPll1",
                  [](ClockRecord& c) {
                      // PLL1 is spoilt first but reported last. PLL0's bad input does not hide its
                      // bad output, so one PLL can give two lines.
                      RunPll1(c, 1);
                      c.pll1.outFreq = 9749999;
                      RunPll0(c, 1);
                      c.pll0.inFreq = 25000001;
                      c.pll0.outFreq = 550000001;
                  },
                  {PllIn(0, "14000", "25000000"), PllOut(0, "275000000", "550000000"),
                   PllOut(1, "9750000", "180000000")}},
        ClockCase{"DisabledPllsAreNotChecked",
                  [](ClockRecord& c) {
                      c.pll0.inFreq = c.pll1.inFreq = 1;
                      c.pll0.outFreq = c.pll1.outFreq = 4000000000ULL;
                  },
                  {}}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

// A base clock is named by its alias in the description, or by its built-in OUTCLK name if it has
// none. A missing range counts as a maximum of 0, so even 1 Hz is too much; the alias still
// applies then, as BASE_APB3_CLK shows.
INSTANTIATE_TEST_SUITE_P(
    BaseClocks, ClockTest,
    ::testing::Values(
        ClockCase{"AtItsMaximum", [](ClockRecord& c) { c.outClk[5].freq = 180000000; }, {}},
        ClockCase{"NamedByItsAlias",
                  [](ClockRecord& c) { c.outClk[5].freq = 180000001; },
                  {AtMost("BASE_M3_CLK", "180000000")}},
        ClockCase{"NotAParameterKeepsTheBuiltInName",
                  [](ClockRecord& c) { c.outClk[7].freq = 204000001; },
                  {AtMost("OUTCLK_7_CTRL", "204000000")}},
        ClockCase{"WithoutRangeAnyFrequencyIsTooHigh",
                  [](ClockRecord& c) {
                      c.outClk[27].freq = 1;
                      c.outClk[3].freq = 5;
                  },
                  {AtMost("BASE_APB3_CLK", "0"), AtMost("OUTCLK_27_CTRL", "0")}},
        ClockCase{"UnusedBaseClocksAreNotChecked",
                  [](ClockRecord& c) {
                      for (OutClkRecord& o : c.outClk)
                          o = OutClkRecord{false, 6, 4000000000ULL};
                      c.useExt = false;
                  },
                  {}}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

// A missing bound works in two ways. The crystal at 90000000 and PLL0's input of 1 Hz go
// unreported because there is nothing to compare them with, while the base clock falls back to a
// maximum of 0 and is reported at 1 Hz.
TEST_F(ValidateTest, WithoutAClockCategoryNamesFallBackAndInputsHaveNoBound)
{
    Settings().children.erase("Clock");
    Clock().extFreq = 90000000;
    RunPll0(Clock(), 1);
    Clock().pll0.inFreq = 1;
    Clock().outClk[5].freq = 1;
    EXPECT_EQ(Validate(), (Lines{AtMost("OUTCLK_5_CTRL", "0")}));
}

TEST_F(ValidateTest, AChecksMissingBoundSkipsOnlyThatCheck)
{
    WEMEL::CVRTWemelElement* clock = Settings().FindChild("Clock");
    ASSERT_NE(clock, nullptr);
    // Removes the bounds of ENET_TX_CLK and of PLL1's input. Their neighbours ENET_RX_CLK and
    // GP_CLKIN and PLL1's output keep theirs and must still be reported.
    clock->children.erase("CFG_LPC18_CLOCK_ENET_TX_CLK");
    clock->children.erase("CFG_LPC18_CLOCK_PLLFCLKIN1");
    Clock().useEnetRx = Clock().useEnetTx = Clock().useGp = true;
    Clock().enetRxFreq = 50000001;
    Clock().enetTxFreq = 90000000;
    Clock().gpFreq = 33000001;
    RunPll1(Clock(), 6);
    // Above the 25000000 cap for a crystal-fed PLL, yet no line is expected: without the input
    // range the cap is not applied either.
    Clock().pll1.inFreq = 26000000;
    Clock().pll1.outFreq = 180000001;
    EXPECT_EQ(Validate(), (Lines{AtMost("ENET_RX_CLK", "50000000"), AtMost("GP_CLKIN", "33000000"),
                                 PllOut(1, "9750000", "180000000")}));
}

} // namespace
