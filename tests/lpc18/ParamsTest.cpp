/*
 * Checks how the plug-in's document answers named parameter queries, and which of them it hands on
 * to the host. One parameterised test runs the table rows through AskInt or AskText, then looks at
 * what the host double received. A name answered from the document must leave no request at the
 * host, while a refused get must arrive there under the same name. Separate tests cover set
 * requests, text cutting, the Ethernet switch with its kernel objects, and forwarding. The
 * forwarding tests put another host window in place, so they read that window's records.
 */
#include "lpc18/document/ClockArithmetic.h"
#include "model/kernel/KernelObjKind.h"
#include "model/wemel/VRTWemelUart.h"
#include "tests/lpc18/ExampleProject.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Stands in a variable before a get, so that a refused query can be told from one that wrote. A
// row that expected this very number could not show the difference, so keep it out of the table.
constexpr int kUnset = 0x5A5A5A5A;

enum class Project { Defaults, Changed };

// What one query answers: an int, a text, or nothing from this plug-in.
enum class Expect { Int, Text, IntNotAnswered, TextNotAnswered };

// One row of the answer table. The last two fields belong to one kind each: number is compared
// when expect is Int, text when it is Text, and rows that expect no answer use neither. The index
// goes to GetParam unchanged, so for pins and Ethernet functions it holds two packed numbers.
struct AnswerCase {
    const char* name;
    int index;
    Project project;
    Expect expect;
    // Wider than int, so a row can hold an unsigned constant above INT_MAX; the test casts it to
    // int before comparing.
    long long number;   // Int
    // Must point to a text, even an empty one, when expect is Text: the test compares a
    // std::string with it, which a null pointer would break.
    const char* text;   // Text
};

// Builds a row that expects an integer. The text stays null because the test does not read it for
// this kind. Without a project argument the query runs on the values as the fixture loads them.
AnswerCase Int(const char* name, int index, long long number, Project project = Project::Defaults)
{
    return {name, index, project, Expect::Int, number, nullptr};
}

// Builds a row that expects a text. An empty text is an answer too and differs from a NoText row:
// CFG_EXCEPTION_HDR answers "" for index 1 by default, but nothing for index -1.
AnswerCase Text(const char* name, int index, const char* text, Project project = Project::Defaults)
{
    return {name, index, project, Expect::Text, 0, text};
}

// Builds a row whose integer query has to be refused and forwarded. Number and text are fillers:
// AskInt checks by itself that the variable was not written.
AnswerCase NoInt(const char* name, int index, Project project = Project::Defaults)
{
    return {name, index, project, Expect::IntNotAnswered, 0, nullptr};
}

// The text counterpart of NoInt: AskText checks the buffer, so the null text is not read.
AnswerCase NoText(const char* name, int index, Project project = Project::Defaults)
{
    return {name, index, project, Expect::TextNotAnswered, 0, nullptr};
}

// Short form for the table's last column, where it marks the rows that run after ChangeValues.
constexpr Project C = Project::Changed;

// GoogleTest finds this through argument-dependent lookup when it prints a row, so it has to stay
// in the namespace of AnswerCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name << " index " << c.index << (c.project == Project::Changed ? " (changed values)" : "");
}

// Values a user changed, over the LPC1857 defaults.
void ChangeValues(CLpc18Configs& configs)
{
    // The records are changed in place. At least three UART channels and one Ethernet channel must
    // be loaded, since at() throws std::out_of_range otherwise. These values and the table rows
    // marked C belong together, so a change on one side needs the other.
    configs.core.preemptionBits = 2;
    configs.core.systickUse = false;
    configs.core.exceptions[1].hdr = "my_hard_fault";

    ClockRecord& clock = configs.clock;
    // Inputs and PLLs: neighbouring fields differ, so a swapped field shows.
    clock.use32k = true;
    clock.useExt = false;
    clock.extBypass = 1;
    clock.useEnetRx = true;
    clock.enetRxFreq = 50000000;
    clock.useEnetTx = false;
    clock.enetTxFreq = 25000000;
    clock.useGp = true;
    clock.gpFreq = 33000000;
    clock.pll0.enable = true;
    clock.pll0.source = ClockSourceGpClkIn;
    clock.pll1.enable = false;
    clock.pll1.source = ClockSourceIdivC;
    clock.pll1.outFreq = 180000000;
    clock.extFreq = 4294967296ull + 25;  // answered modulo 2^32
    clock.pll0.m = 100;
    // Bit 32 is set above the low word 480000000. The CFG_LPC18_CLOCK_PLLFCLKOUT0 row expects the
    // low word alone, because an int answer has no room for the rest.
    clock.pll0.outFreq = 0x100000000ull | 480000000u;
    clock.pll1.n = 0;
    // Index 4 is the last of five dividers, and outClk 27 below is the last of 28 clocks, so both
    // lists are tested at their upper end. The table also asks for 5 and 28 and expects no answer.
    clock.idiv[4].source = ClockSourcePll1;
    clock.idiv[4].divider = 7;
    clock.idiv[4].use = false;
    clock.outClk[27].source = ClockSourceIdivE;
    // As a 32-bit int this is 3000000000 - 4294967296 = -1294967296, which the table row reaches
    // through its own cast.
    clock.outClk[27].freq = 3000000000u;  // above INT_MAX: its bit pattern
    clock.emcDiv = 2;

    UartRecord& uart = configs.uarts.at(2);
    uart.use = true;
    uart.deviceId = "DID_COM2";
    uart.intLevel = 96;
    uart.txBufSize = 1024;
    uart.rxBufSize = 512;
    uart.xoff = 300;
    uart.xon = 20;
    uart.fifo = false;
    uart.rxTrigger = 14;

    // The table reaches these two words by port × 256 + pin: port 3 pin 5 is 0x0305, and port 15
    // pin 20 is 0x0F14, the last pin slot of the last port.
    configs.io.sfs.pins[3][5] = 0x000000F2;
    configs.io.sfs.pins[15][20] = 0x000003FF;
    configs.io.sfs.clk[3] = 0x55;
    configs.io.sfs.usb = 0x35;
    configs.io.sfs.i2c0 = 0x8484;
    // Both words have the top bit set, so their int answers are negative; 0xFFFFFFFF comes back as
    // -1.
    configs.io.gpio[7].dir = 0x80000001u;
    configs.io.gpio[7].port = 0xFFFFFFFFu;

    // The table also asks for channel 5, which does not exist, and expects the defaults of a plain
    // record. For the level that is 64 here against 224 there, which tells the two sources apart.
    EtherRecord& ether = configs.ethers.at(0);
    ether.use = true;
    ether.name = "Ethernet0";
    ether.intLevel = 64;
    ether.phyId = 3;
    ether.mii = 0;
    ether.phyMode = 4;
    ether.filterMode = 3;
    ether.checksum = 1;
    ether.txBuffers = 8;
    ether.rxBuffers = 16;
    configs.vlan = false;

    configs.dspLog.use = true;
    configs.dspLog.startAtOsStart = true;
    configs.dspLog.timer = 2;
    configs.dspLog.mode = 2;
    configs.dspLog.bufferCount = 100;
}

// Packed indexes carry two numbers: port above the low byte and pin in it, or Ethernet channel in
// the upper 16 bits and function in the lower. Pin offsets follow from both parts: 0x0305 gives 3
// × 0x80 + 5 × 4 = 0x194, and 0x0205 gives 0x114. Either part can cause a refusal: 0x0315 names
// pin 21, 0x1000 names port 16, 0x00010002 names channel 1. Offset 0x0005 is refused as well, port
// 0 having two pins. New rows at the end leave the earlier test names as they are.
const AnswerCase kAnswerCases[] = {
    // core
    Int("CFG_PREEMPTION", 0, 3),
    Int("CFG_PREEMPTION", 0, 2, C),
    Int("CFG_PREEMPTION_MAX", 0, 3, C),
    Int("CFG_SYSTICK_USE", 0, 1),
    Int("CFG_SYSTICK_USE", 0, 0, C),
    Int("CFG_SYSTICK_INTLVL", 0, 224),
    Int("CFG_SYSTICK_INTNO", 0, 15),
    Text("CFG_SYSTICK_ISR", 0, "lpc18_systick_isr"),
    Text("CFG_SYSTICK_EXINF", 0, "0"),
    Text("CFG_SYSTICK_INIT", 0, "lpc18_systick_init"),
    Int("CFG_SLEEP_MODE", 0, 0),
    Int("CFG_INTNOMAX", 0, 68),
    Int("CFG_EXCEPTION_COUNT", 0, 6),
    Int("CFG_EXCEPTION_INTNO", 5, 12),
    Text("CFG_EXCEPTION_DEFHDR", 1, "except_hard_fault"),
    Text("CFG_EXCEPTION_HDR", 1, ""),
    Text("CFG_EXCEPTION_HDR", 1, "my_hard_fault", C),
    NoInt("CFG_EXCEPTION_INTNO", 6),
    NoText("CFG_EXCEPTION_HDR", -1),
    Int("CFG_CPUID", 0, 1800),
    Text("CFG_CPU_TARGET", 0, "LPC1857-EVB"),
    Int("CFG_CPU_CORE_COUNT", 0, 1),
    Int("CFG_CPU_COREID", 0, 3),
    Text("CFG_CPU_CORE", 0, "Cortex-M3"),
    Text("CFG_CPU_CORE_DIR", 0, ""),
    Int("CFG_PERIPH_MPU", 0, 1),
    Int("CFG_PERIPH_FPU", 0, 0),
    Int("CFG_LPC18_FLASH_LOC", 0, 0x1A000000),
    Int("CFG_FLASH_LOC", 0, 0x1A000000),
    Int("CFG_LPC18_FLASH_SIZE", 0, 0x80000),
    Int("CFG_FLASH_SIZE", 0, 0x80000),
    Int("CFG_LPC18_SRAM_LOC", 0, 0x10000000),
    Int("CFG_SRAM_LOC", 0, 0x10000000),
    Int("CFG_LPC18_SRAM_SIZE", 0, 0x8000),
    Int("CFG_SRAM_SIZE", 0, 0x8000),
    // clock
    Int("CFG_LPC18_CLOCK_USE_32K", 0, 1, C),
    Int("CFG_LPC18_CLOCK_USE_EXT", 0, 0, C),
    Int("CFG_LPC18_CLOCK_EXT_BYPASS", 0, 1, C),
    Int("CFG_LPC18_CLOCK_EXT_CLK", 0, 12000000),
    Int("CFG_LPC18_CLOCK_EXT_CLK", 0, 25, C),
    Int("CFG_LPC18_CLOCK_USE_ENET_RX", 0, 1, C),
    Int("CFG_LPC18_CLOCK_ENET_RX_CLK", 0, 50000000, C),
    Int("CFG_LPC18_CLOCK_USE_ENET_TX", 0, 0, C),
    Int("CFG_LPC18_CLOCK_ENET_TX_CLK", 0, 25000000, C),
    Int("CFG_LPC18_CLOCK_USE_GP", 0, 1, C),
    Int("CFG_LPC18_CLOCK_GP_CLKIN", 0, 33000000, C),
    Int("CFG_LPC18_CLOCK_PLLCLKEN0", 0, 1, C),
    Int("CFG_LPC18_CLOCK_PLLCLKSEL0", 0, ClockSourceGpClkIn, C),
    Int("CFG_LPC18_CLOCK_PLLMSEL0", 0, 20),
    Int("CFG_LPC18_CLOCK_PLL0_MDIV", 0, 0x06167FFA),
    Int("CFG_LPC18_CLOCK_PLL0_MDIV", 0, 0x093E1BDB, C),
    Int("CFG_LPC18_CLOCK_PLL0_NPDIV", 0, 0x00302062),
    Int("CFG_LPC18_CLOCK_PLL0_NPDIV", 0, 0x00302062, C),
    Int("CFG_LPC18_CLOCK_PLLFCLKOUT0", 0, 480000000, C),
    Int("CFG_LPC18_CLOCK_PLLCLKEN1", 0, 0, C),
    Int("CFG_LPC18_CLOCK_PLLCLKSEL1", 0, ClockSourceIdivC, C),
    Int("CFG_LPC18_CLOCK_PLLNSEL1", 0, 1),
    Int("CFG_LPC18_CLOCK_PLLNSEL1", 0, 0, C),
    Int("CFG_LPC18_CLOCK_PLLMSEL1", 0, 15),
    Int("CFG_LPC18_CLOCK_PLLFCLKOUT1", 0, 180000000, C),
    Int("CFG_LPC18_CLOCK_IDIV_CNT", 0, 5),
    Int("CFG_LPC18_CLOCK_IDIV_USE", 4, 0, C),
    Int("CFG_LPC18_CLOCK_IDIV_CLKSEL", 4, ClockSourcePll1, C),
    Int("CFG_LPC18_CLOCK_IDIV", 4, 7, C),
    NoInt("CFG_LPC18_CLOCK_IDIV", 5),
    NoInt("CFG_LPC18_CLOCK_IDIV_USE", -1),
    Int("CFG_LPC18_CLOCK_OUTCLK_CNT", 0, 28),
    Int("CFG_LPC18_CLOCK_OUTCLK_CLKSEL", 27, ClockSourceIdivE, C),
    Int("CFG_LPC18_CLOCK_OUTCLK", 27, static_cast<int>(3000000000u), C),
    NoInt("CFG_LPC18_CLOCK_OUTCLK", 28),
    NoInt("CFG_LPC18_CLOCK_OUTCLK_USE", -1),
    Int("CFG_LPC18_CLOCK_EMCDIV", 0, 2, C),
    // UART
    Int("CFG_LPC18_UART_COUNT", 0, 4),
    Int("CFG_PERIPH_UART", 0, 4),
    Int("CFG_LPC18_UART_USE", 2, 1, C),
    Int("CFG_PERIPH_UART_USE", 2, 1, C),
    Text("CFG_LPC18_UARTID", 0, "DID_UART0"),
    Text("CFG_PERIPH_UARTID", 2, "DID_COM2", C),
    Text("CFG_LPC18_UART_INIT", 0, "lpc18_uart_init"),
    Int("CFG_LPC18_UART_IRQ", 0, 40),
    Int("CFG_LPC18_UART_IRQ", 3, 43),
    NoInt("CFG_LPC18_UART_IRQ", 4),
    Int("CFG_LPC18_UART_INTLVL", 0, 192),
    Int("CFG_LPC18_UART_INTLVL", 2, 96, C),
    Int("CFG_LPC18_UART_TXBUFSZ", 2, 1024, C),
    Int("CFG_LPC18_UART_RXBUFSZ", 2, 512, C),
    Int("CFG_LPC18_UART_XOFF", 2, 300, C),
    Int("CFG_LPC18_UART_XON", 2, 20, C),
    Int("CFG_LPC18_UART_FIFO", 0, 1),
    Int("CFG_LPC18_UART_FIFO", 2, 0, C),
    Int("CFG_LPC18_UART_RTRG", 0, 8),
    Int("CFG_LPC18_UART_RTRG", 2, 14, C),
    Text("CFG_LPC18_UART_TX_SEMID", 1, "ID_SEM_UART1_TX"),
    Text("CFG_LPC18_UART_RX_SEMID", 3, "ID_SEM_UART3_RX"),
    NoText("CFG_LPC18_UART_TX_SEMID", 4),
    NoInt("CFG_LPC18_UART_USE", 4),
    NoText("CFG_LPC18_UARTID", -1),
    // pins: port × 256 + pin
    Int("CFG_LPC18_IO_DIGI_PORT_CNT", 0, 16),
    Int("CFG_LPC18_IO_DIGI_PIN_CNT", 0, 2),
    Int("CFG_LPC18_IO_DIGI_PIN_CNT", 10, 5),
    Int("CFG_LPC18_IO_DIGI_PIN_CNT", 15, 12),
    NoInt("CFG_LPC18_IO_DIGI_PIN_CNT", 16),
    Int("CFG_LPC18_IO_DIGI_PIN_SFS", 0x0305, 0xF2, C),
    Int("CFG_LPC18_IO_DIGI_PIN_SFS", 0x0F14, 0x3FF, C),
    NoInt("CFG_LPC18_IO_DIGI_PIN_SFS", 0x0315),
    NoInt("CFG_LPC18_IO_DIGI_PIN_SFS", 0x1000),
    NoInt("CFG_LPC18_IO_DIGI_PIN_SFS", 0x10305),
    NoInt("CFG_LPC18_IO_DIGI_PIN_SFS", -1),
    Int("CFG_LPC18_IO_DIGI_PIN_OFFSET", 0x0305, 0x194),
    Int("CFG_LPC18_IO_DIGI_PIN_OFFSET", 0x0205, 0x114),
    NoInt("CFG_LPC18_IO_DIGI_PIN_OFFSET", 0x0005),
    NoInt("CFG_LPC18_IO_DIGI_PIN_OFFSET", 0x1005),
    Int("CFG_LPC18_IO_CLK_PIN_CNT", 0, 4),
    Int("CFG_LPC18_IO_CLK_PIN_SFS", 3, 0x55, C),
    NoInt("CFG_LPC18_IO_CLK_PIN_SFS", 4),
    Int("CFG_LPC18_IO_CLK_PIN_OFFSET", 2, 0xC08),
    NoInt("CFG_LPC18_IO_CLK_PIN_OFFSET", 4),
    Int("CFG_LPC18_IO_USB_PIN_SFS", 0, 0x35, C),
    Int("CFG_LPC18_IO_USB_PIN_OFFSET", 0, 0xC80),
    Int("CFG_LPC18_IO_I2C_PIN_SFS", 0, 0x8484, C),
    Int("CFG_LPC18_IO_I2C_PIN_OFFSET", 0, 0xC84),
    // GPIO
    Int("CFG_LPC18_GPIO_CNT", 0, 8),
    Int("CFG_LPC18_GPIO_DIR", 7, static_cast<int>(0x80000001u), C),
    Int("CFG_LPC18_GPIO_DATA", 7, -1, C),
    Int("CFG_LPC18_GPIO_DATA", 0, 0, C),
    NoInt("CFG_LPC18_GPIO_DIR", 8),
    // Ethernet: a channel beyond the list answers the record defaults
    Int("CFG_PERIPH_ETHER", 0, 1),
    Int("CFG_PERIPH_ETHER_USE", 0, 1, C),
    Int("CFG_LPC18_ETHER_USE", 0, 1, C),
    Text("CFG_PERIPH_ETHER_NAME", 0, "Ethernet0"),
    Int("CFG_LPC18_ETHER_INTLVL", 0, 160),
    Int("CFG_LPC18_ETHER_INTLVL", 0, 64, C),
    Int("CFG_LPC18_ETHER_PHYID", 0, 3, C),
    Int("CFG_LPC18_ETHER_MII", 0, 1),
    Int("CFG_LPC18_ETHER_PHYMODE", 0, 4, C),
    Int("CFG_LPC18_ETHER_FILTERMODE", 0, 3, C),
    Int("CFG_LPC18_ETHER_CHECKSUM", 0, 1, C),
    Int("CFG_LPC18_ETHER_TXBUFFER", 0, 8, C),
    Int("CFG_LPC18_ETHER_RXBUFFER", 0, 16, C),
    Int("CFG_PERIPH_ETHER_RXBUFFER", 0, 16, C),
    Int("CFG_PERIPH_ETHER_USE", 5, 0, C),
    Text("CFG_PERIPH_ETHER_NAME", 5, "", C),
    Int("CFG_LPC18_ETHER_INTLVL", 5, 224, C),
    Int("CFG_LPC18_ETHER_PHYID", 5, 1, C),
    Int("CFG_LPC18_ETHER_MII", 5, 0, C),
    Int("CFG_LPC18_ETHER_PHYMODE", -1, 0, C),
    Int("CFG_LPC18_ETHER_FILTERMODE", 5, 0, C),
    Int("CFG_LPC18_ETHER_CHECKSUM", 5, 0, C),
    Int("CFG_LPC18_ETHER_TXBUFFER", 5, 2, C),
    Int("CFG_LPC18_ETHER_RXBUFFER", 5, 4, C),
    Int("CFG_PERIPH_ETHER_OPS_COUNT", 0, 6),
    Int("CFG_PERIPH_ETHER_OPS_COUNT", 1, 0),
    Text("CFG_PERIPH_ETHER_OPS_FUNC", 0x00000002, "lpc18_ether0_send"),
    Text("CFG_PERIPH_ETHER_OPS_FUNC", 0x00000005, "lpc18_ether0_get_mac"),
    NoText("CFG_PERIPH_ETHER_OPS_FUNC", 0x00000006),
    NoText("CFG_PERIPH_ETHER_OPS_FUNC", 0x00010002),
    Int("CFG_PERIPH_ETHER_VLAN", 0, 1),
    Int("CFG_PERIPH_ETHER_VLAN", 0, 0, C),
    Int("CFG_PERIPH_ETHER_SNMP_USE", 0, 0),
    // dispatch trace
    Int("CFG_LPC18_DSPLOG_USE", 0, 0),
    Int("CFG_LPC18_DSPLOG_USE", 0, 1, C),
    Int("CFG_LPC18_DSPLOG_STA", 0, 1, C),
    Int("CFG_LPC18_DSPLOG_TMR", 0, 3),
    Int("CFG_LPC18_DSPLOG_TMR", 0, 2, C),
    Int("CFG_LPC18_DSPLOG_MODE", 0, 2, C),
    Int("CFG_LPC18_DSPLOG_CNT", 0, 256),
    Int("CFG_LPC18_DSPLOG_CNT", 0, 100, C),
    Text("CFG_LPC18_DSPLOG_INIT", 0, "lpc18_dsplog_init"),
    // names no group knows, and one that only looks like a group's name
    NoInt("CFG_PERIPH", 0),
    NoInt("cfg_preemption", 0),
    NoInt("CFG_PREEMPTION ", 0),
};

// Helpers that send gets to the document: mode 0, a null sender, and the address of the caller's
// variable packed into the value argument. GetParam takes name, type, index, mode, value and
// sender in this order, with type 0 for an integer and 1 for a text.
class ParamsTest : public ExampleProjectTest {
protected:
    // The answer of an integer get, or kUnset when not answered (the
    // variable then keeps its value).
    int AskInt(const char* name, int index, bool* answered = nullptr)
    {
        int value = kUnset;
        const int result = m_document->GetParam(name, 0, index, 0, reinterpret_cast<std::intptr_t>(&value), nullptr);
        if (answered)
            *answered = result != 0;
        // Refusal and untouched variable are checked together here. Whether a refusal was right is
        // left to the caller through answered, so a test that leaves that argument out judges the
        // value alone.
        if (!result) {
            EXPECT_EQ(value, kUnset) << name << ": written although not answered";
        }
        return value;
    }

    // Returns false on a refusal and then leaves text as it was. The expectations inside record a
    // failure but do not stop the calling test.
    bool AskText(const char* name, int index, std::string& text)
    {
        // GetParam is told no length, so the buffer must have room for the longest answer: 255
        // bytes and the terminator.
        char buffer[256];
        // The fill makes both checks below possible: a refused query leaves the first byte at 'x',
        // and an answer without a terminator leaves no zero byte among the 256.
        std::memset(buffer, 'x', sizeof buffer);
        const int result =
            m_document->GetParam(name, 1, index, 0, reinterpret_cast<std::intptr_t>(buffer), nullptr);
        if (!result) {
            EXPECT_EQ(buffer[0], 'x') << name << ": written although not answered";
            return false;
        }
        EXPECT_NE(std::memchr(buffer, '\0', sizeof buffer), nullptr) << name << ": no terminator";
        // strnlen stops at the end of the buffer, so a missing terminator ends in the failure
        // above and not in a read past the array.
        text.assign(buffer, strnlen(buffer, sizeof buffer));
        return true;
    }

    // The names the host was asked, by the forwarding of this plug-in.
    std::vector<std::string> ForwardedNames() const
    {
        // Lists plain requests to the kernel plug-in alone. Extended requests travel as
        // HostMessage::ForwardRequest and are left out, so a test that must prove complete silence
        // looks at ParamRequests() instead.
        std::vector<std::string> names;
        for (const HostParamRequest& request : m_frame.ParamRequests()) {
            if (request.message == HostMessage::RequestParameter && request.pluginKind == PluginKernel)
                names.push_back(request.name);
        }
        return names;
    }
};

// WithParamInterface adds just the row access, because ParamsTest already brings in the GoogleTest
// base class.
class ParamAnswerTest : public ParamsTest, public ::testing::WithParamInterface<AnswerCase> {};

// Runs once for each row, in a fixture object of its own. The values are changed before the query,
// so the answer has to come from the records and not from something computed at load time.
TEST_P(ParamAnswerTest, AnswersAsTabled)
{
    const AnswerCase& c = GetParam();
    if (c.project == Project::Changed)
        ChangeValues(Configs());

    switch (c.expect) {
    case Expect::Int: {
        // Starts at the opposite of the expected result, so AskInt has to set the flag for the
        // check to pass. The refusal branch starts at true for the same reason.
        bool answered = false;
        const int value = AskInt(c.name, c.index, &answered);
        EXPECT_TRUE(answered);
        EXPECT_EQ(value, static_cast<int>(c.number));
        // An answer from the document's own values must be complete on the spot; asking the kernel
        // plug-in as well would add an entry here.
        EXPECT_TRUE(ForwardedNames().empty());
        break;
    }
    case Expect::Text: {
        std::string text;
        EXPECT_TRUE(AskText(c.name, c.index, text));
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(ForwardedNames().empty());
        break;
    }
    case Expect::IntNotAnswered: {
        bool answered = true;
        AskInt(c.name, c.index, &answered);
        EXPECT_FALSE(answered);
        // Not answered here: it went on to the kernel plug-in.
        EXPECT_EQ(ForwardedNames(), std::vector<std::string>{c.name});
        break;
    }
    case Expect::TextNotAnswered: {
        std::string text;
        EXPECT_FALSE(AskText(c.name, c.index, text));
        // Exactly one request under the unchanged name: a repeated request or a rewritten name
        // would fail the comparison.
        EXPECT_EQ(ForwardedNames(), std::vector<std::string>{c.name});
        break;
    }
    }
}

// Builds a unique test name from letters, digits and underscores. The first row becomes
// CFG_PREEMPTION_0_0, the second CFG_PREEMPTION_0_changed_1, and index -1 is spelled _minus1. The
// row's position at the end keeps names apart that would otherwise be equal, such as the two rows
// for CFG_LPC18_CLOCK_IDIV_USE on different projects or a name whose blank turned into an
// underscore.
std::string AnswerCaseName(const ::testing::TestParamInfo<AnswerCase>& info)
{
    std::string name;
    // isalnum is undefined for a negative char value, hence the cast to unsigned char.
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    name += info.param.index < 0 ? "_minus" + std::to_string(-info.param.index) : "_" + std::to_string(info.param.index);
    if (info.param.project == Project::Changed)
        name += "_changed";
    return name + "_" + std::to_string(info.index);
}

// ValuesIn copies the table. A single row can be run by its full name, for instance
// Tables/ParamAnswerTest.AnswersAsTabled/CFG_PREEMPTION_0_0.
INSTANTIATE_TEST_SUITE_P(Tables, ParamAnswerTest, ::testing::ValuesIn(kAnswerCases), AnswerCaseName);

// ---- kinds, modes and long texts

TEST_F(ParamsTest, RequestOfTheOtherTypeWritesNothingAndGoesOn)
{
    // A text name asked for an integer: the int keeps its value.
    int number = kUnset;
    // Type 0 asks for an integer while the name belongs to a text. The mismatch counts as not
    // answered, so the request goes on like one for an unknown name.
    EXPECT_EQ(m_document->GetParam("CFG_SYSTICK_ISR", 0, 0, 0, reinterpret_cast<std::intptr_t>(&number), nullptr), 0);
    EXPECT_EQ(number, kUnset);
    // An integer name asked for a text: the buffer stays as it was.
    char buffer[256] = "untouched";
    EXPECT_EQ(m_document->GetParam("CFG_PREEMPTION", 1, 0, 0, reinterpret_cast<std::intptr_t>(buffer), nullptr), 0);
    EXPECT_STREQ(buffer, "untouched");
    // The requests are expected in the order they were made. The extra parentheses keep the comma
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ForwardedNames(), (std::vector<std::string>{"CFG_SYSTICK_ISR", "CFG_PREEMPTION"}));
}

TEST_F(ParamsTest, SetRequestOrNullValueForAReadNameWritesNothingAndIsNotForwarded)
{
    // A set carries its integer in value: nothing may be written through it.
    int target = kUnset;
    // Mode 1 makes this a set, so the address in value counts as a plain number; a write through
    // it would show in target.
    EXPECT_EQ(m_document->GetParam("CFG_PREEMPTION", 0, 0, 1, reinterpret_cast<std::intptr_t>(&target), nullptr), 0);
    EXPECT_EQ(target, kUnset);
    // A get without an address has nowhere to put its answer, so it ends with 0. The next two
    // calls show that GetParam also keeps an unknown name to itself when it comes as a set or with
    // a null address.
    EXPECT_EQ(m_document->GetParam("CFG_PREEMPTION", 0, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(m_document->GetParam("CFG_UNKNOWN", 0, 0, 1, 7, nullptr), 0);
    EXPECT_EQ(m_document->GetParam("CFG_UNKNOWN", 0, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(m_document->GetParam(nullptr, 0, 0, 0, reinterpret_cast<std::intptr_t>(&target), nullptr), 0);
    // Looks at the whole request list, so a request to some other plug-in kind would fail here as
    // well.
    EXPECT_TRUE(m_frame.ParamRequests().empty());
}

TEST_F(ParamsTest, LongTextIsCutTo255BytesOnACharacterBoundary)
{
    std::string text;
    // 300 bytes do not fit: 255 of them and the terminator fill AskText's 256-byte buffer exactly.
    Configs().uarts[0].deviceId = std::string(300, 'A');
    ASSERT_TRUE(AskText("CFG_LPC18_UARTID", 0, text));
    EXPECT_EQ(text, std::string(255, 'A'));

    // A double-byte character across the limit is left out whole.
    Configs().uarts[0].deviceId = std::string(254, 'A') + "\x82\xA0" + "B";
    // 254 letters and two bytes make 256, one more than the limit. A cut by bytes alone would
    // leave the lead byte 0x82 at the end, so the text stops at 254.
    ASSERT_TRUE(AskText("CFG_LPC18_UARTID", 0, text));
    EXPECT_EQ(text, std::string(254, 'A'));

    // Here 253 + 2 = 255 just fits, and B falls away. The literal is split before B because a hex
    // escape takes in the hexadecimal digits that follow it, so B would become part of the escape.
    Configs().uarts[0].deviceId = std::string(253, 'A') + "\x82\xA0" + "B";
    ASSERT_TRUE(AskText("CFG_LPC18_UARTID", 0, text));
    EXPECT_EQ(text, std::string(253, 'A') + "\x82\xA0");
}

TEST_F(ParamsTest, SemaphoreNamesCompareExactly)
{
    auto* uart = dynamic_cast<WEMEL::CVRTWemelUart*>(Settings().FindChild("UART0"));
    ASSERT_NE(uart, nullptr);
    // Only the semaphore named tx is renamed. Its query then finds no match while rx still
    // answers, so a lookup that ignored letter case or went by position would fail here.
    for (Kernel::Tersa::CVRTSemaphore& semaphore : uart->semaphores)
        semaphore.name = semaphore.name == "tx" ? "TX" : semaphore.name;
    std::string text;
    EXPECT_FALSE(AskText("CFG_LPC18_UART_TX_SEMID", 0, text));
    ASSERT_TRUE(AskText("CFG_LPC18_UART_RX_SEMID", 0, text));
    EXPECT_EQ(text, "ID_SEM_UART0_RX");
}

// ---- switching the Ethernet channels

std::vector<std::string> HeldNames(const CHostFrame& frame, unsigned kind)
{
    // Keeps the order in which the host double holds the objects, so the tests below also fix that
    // order, for instance rx before phy.
    std::vector<std::string> names;
    for (const auto& object : frame.HeldObjects(kind))
        names.push_back(object->name);
    return names;
}

TEST_F(ParamsTest, EtherSetUseSwitchesEveryChannelAndItsObjects)
{
    // A second channel without a description element has no objects.
    Configs().ethers.push_back(EtherRecord());
    // Two different modes, neither of them 2, so the loop below proves that switching on sets both
    // channels to 2.
    Configs().ethers[0].filterMode = 1;
    Configs().ethers[1].filterMode = 0;

    // The value itself is the flag, whatever the mode says.
    EXPECT_EQ(m_document->GetParam("CFG_PERIPH_ETHER_SET_USE", 0, 0, 0, 1, nullptr), 1);
    for (const EtherRecord& ether : Configs().ethers) {
        EXPECT_TRUE(ether.use);
        EXPECT_EQ(ether.filterMode, 2);
    }
    // Two channels are switched on but one set of objects appears, since only the first channel
    // has a description element.
    EXPECT_EQ(HeldNames(m_frame, KernelObjIsr), std::vector<std::string>{"ETHER0"});
    EXPECT_EQ(HeldNames(m_frame, KernelObjTask), (std::vector<std::string>{"rx", "phy"}));
    EXPECT_EQ(HeldNames(m_frame, KernelObjEventFlag), std::vector<std::string>{"event"});
    EXPECT_EQ(HeldNames(m_frame, KernelObjMailbox), std::vector<std::string>{"rx"});
    // The events recorded so far must carry a copy of their object, marked for external use. The
    // null check ends the test before a missing copy is read.
    for (const HostKernelEvent& event : m_frame.KernelEvents()) {
        ASSERT_NE(event.copy, nullptr);
        EXPECT_TRUE(event.copy->externaluse);
    }

    // Mode 3 has to outlive the next call: switching off clears use and withdraws the kernel
    // objects but does not touch filterMode.
    Configs().ethers[0].filterMode = 3;
    // Type and mode are both 1 here and were 0 in the first call; the flag is still taken from
    // value, now 0.
    EXPECT_EQ(m_document->GetParam("CFG_PERIPH_ETHER_SET_USE", 1, 0, 1, 0, nullptr), 1);
    EXPECT_FALSE(Configs().ethers[0].use);
    EXPECT_FALSE(Configs().ethers[1].use);
    EXPECT_EQ(Configs().ethers[0].filterMode, 3);
    for (unsigned kind : {KernelObjIsr, KernelObjTask, KernelObjEventFlag, KernelObjMailbox})
        EXPECT_TRUE(HeldNames(m_frame, kind).empty()) << "kind " << kind;
    EXPECT_TRUE(m_frame.ParamRequests().empty());

    // Without channels it still answers.
    Configs().ethers.clear();
    EXPECT_EQ(m_document->GetParam("CFG_PERIPH_ETHER_SET_USE", 0, 0, 1, 1, nullptr), 1);
}

TEST_F(ParamsTest, PeriphRequestCountsAndSwitchesEthernet)
{
    int count = kUnset;
    // The braces zero the fields that are not set below: mode 0 makes this a get, and the null
    // sender keeps the guard for the plug-in's own requests out of play.
    ParamRequestEx request{};
    request.name = "CFG_PERIPH";
    request.subName = "uart";
    request.value = reinterpret_cast<std::intptr_t>(&count);
    EXPECT_EQ(m_document->HandleRequest(&request), 1);
    EXPECT_EQ(count, 4);
    // A count of 0 is an answer too: the result is 1, and count is overwritten.
    request.subName = "dma";
    EXPECT_EQ(m_document->HandleRequest(&request), 1);
    EXPECT_EQ(count, 0);

    // A set for "uart" changes nothing.
    request.mode = 1;
    // With mode 1 the value is the flag itself and no longer the address of count.
    request.value = 1;
    EXPECT_EQ(m_document->HandleRequest(&request), 0);
    EXPECT_FALSE(Configs().ethers[0].use);

    // "ether" in any letter case switches the channels; filter modes stay.
    Configs().ethers[0].filterMode = 1;
    request.subName = "ETHER";
    EXPECT_EQ(m_document->HandleRequest(&request), 1);
    EXPECT_TRUE(Configs().ethers[0].use);
    // Unlike CFG_PERIPH_ETHER_SET_USE, this way of switching on leaves filterMode at 1 and does
    // not set it to 2.
    EXPECT_EQ(Configs().ethers[0].filterMode, 1);
    EXPECT_EQ(HeldNames(m_frame, KernelObjIsr), std::vector<std::string>{"ETHER0"});
    request.value = 0;
    EXPECT_EQ(m_document->HandleRequest(&request), 1);
    EXPECT_FALSE(Configs().ethers[0].use);
    EXPECT_TRUE(HeldNames(m_frame, KernelObjIsr).empty());

    // This name ends with 0 and is not handed to the host, unlike CFG_OTHER in the forwarding
    // tests below. The record still carries mode 1 and value 0 from the steps above.
    request.name = "CFG_CPU_PYLO";
    EXPECT_EQ(m_document->HandleRequest(&request), 0);
    EXPECT_TRUE(m_frame.ParamRequests().empty());
}

// ---- forwarding

// The host double, also keeping the sender and value of every request.
class SenderFrame : public CHostFrame {
public:
    // Plain copies of the fields, because the record behind lParam is only borrowed for the
    // duration of the message.
    struct Seen {
        UINT message;
        CVRTpApp* sender;
        std::intptr_t value;
    };
    std::vector<Seen> seen;

protected:
    // Notes sender and value, then lets the base class handle the message, so the answers are
    // those of the plain host double. Both messages are read through ParamRequest, which needs the
    // extended record to keep the two fields where ParamRequest has them.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == HostMessage::RequestParameter || message == HostMessage::ForwardRequest) {
            const ParamRequest* request = reinterpret_cast<const ParamRequest*>(lParam);
            seen.push_back({message, request->sender, request->value});
        }
        return CHostFrame::WindowProc(message, wParam, lParam);
    }
};

// Runs its tests with SenderFrame as the host window. Requests then arrive at m_senderFrame, so
// ForwardedNames(), which reads m_frame, is of no use here.
class ForwardTest : public ParamsTest {
protected:
    void SetUp() override
    {
        // The base part runs first and the window is exchanged after it, so nothing in the base
        // can undo the exchange.
        ParamsTest::SetUp();
        ASSERT_TRUE(m_senderFrame.CreateFrame());
        m_app.m_pMainWnd = &m_senderFrame;
    }
    void TearDown() override
    {
        // The usual window is put back before the base cleans up, also after the test that sets
        // the pointer to null.
        m_app.m_pMainWnd = &m_frame;
        ParamsTest::TearDown();
    }

    SenderFrame m_senderFrame;
};

TEST_F(ForwardTest, UnknownNameReachesTheKernelPluginAsAGetWithTheOwnSender)
{
    // The value is registered under the kernel plug-in's kind, so the answer 96 proves that the
    // request was addressed there.
    m_senderFrame.SetIntParam(PluginKernel, "CFG_KNLMSKLVL", 96);
    int value = kUnset;
    const std::intptr_t pointer = reinterpret_cast<std::intptr_t>(&value);
    EXPECT_EQ(m_document->GetParam("CFG_KNLMSKLVL", 0, 3, 0, pointer, nullptr), 1);
    EXPECT_EQ(value, 96);

    // Unknown to the host as well: 0, and the caller's value stays.
    value = kUnset;
    // The made-up pointer 0x10 plays another plug-in as sender. It may be compared or replaced but
    // must not be dereferenced; the same goes for 0x20 and 0x30 further down.
    EXPECT_EQ(m_document->GetParam("CFG_NOBODY", 0, 0, 0, pointer, reinterpret_cast<CVRTpApp*>(0x10)), 0);
    EXPECT_EQ(value, kUnset);

    const std::vector<HostParamRequest>& requests = m_senderFrame.ParamRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].pluginKind, unsigned(PluginKernel));
    EXPECT_EQ(requests[0].name, "CFG_KNLMSKLVL");
    EXPECT_EQ(requests[0].type, 0);
    EXPECT_EQ(requests[0].index, 3);
    EXPECT_EQ(requests[0].mode, 0);
    EXPECT_EQ(requests[1].name, "CFG_NOBODY");
    // Covers both requests. The plug-in puts its own application in place of the caller's sender,
    // null in the first call and 0x10 in the second, so that a request coming back can be
    // recognised. The address passes through unchanged, and the answer is written straight into
    // the caller's variable.
    for (const SenderFrame::Seen& seen : m_senderFrame.seen) {
        EXPECT_EQ(seen.sender, static_cast<CVRTpApp*>(&m_app));
        EXPECT_EQ(seen.value, pointer);
    }
}

// Guards against an endless round: without the check, a request that the host offers to its own
// sender would be forwarded again and again. The sender is therefore decisive even where the name
// could be answered.
TEST_F(ForwardTest, RequestComingBackWithTheOwnSenderAnswersZeroAndSendsNothing)
{
    int value = kUnset;
    const std::intptr_t pointer = reinterpret_cast<std::intptr_t>(&value);
    CVRTpApp* own = &m_app;
    EXPECT_EQ(m_document->GetParam("CFG_NOBODY", 0, 0, 0, pointer, own), 0);
    // Even a name of this plug-in's own tables.
    EXPECT_EQ(m_document->GetParam("CFG_CPUID", 0, 0, 0, pointer, own), 0);
    EXPECT_EQ(value, kUnset);

    ParamRequestEx request{};
    request.name = "CFG_PERIPH";
    request.subName = "uart";
    request.value = pointer;
    request.sender = own;
    // The same name and sub name are answered with 4 when the sender is null, so the 0 here comes
    // from the sender alone.
    EXPECT_EQ(m_document->HandleRequest(&request), 0);
    EXPECT_EQ(value, kUnset);
    EXPECT_TRUE(m_senderFrame.seen.empty());

    // The host routes a request back through HandleMessage: the same guard.
    ParamRequest routed{"CFG_NOBODY", 0, 0, 0, pointer, own};
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetParam, PluginCpu, &routed), 0);
    EXPECT_TRUE(m_senderFrame.seen.empty());
}

// Uses HandleMessage, the way in for the host, with a foreign sender. The answers must equal those
// of a direct GetParam, and the packed index has to arrive whole: 0x0305 is port 3 pin 5, offset
// 0x194.
TEST_F(ForwardTest, HostRequestIsAnsweredLikeAScriptQuery)
{
    // A request the host passes on from another plug-in carries that sender.
    char buffer[256] = "";
    ParamRequest request{"CFG_CPU_TARGET", 1, 0, 0, reinterpret_cast<std::intptr_t>(buffer),
                         reinterpret_cast<CVRTpApp*>(0x30)};
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetParam, PluginCpu, &request), 1);
    EXPECT_STREQ(buffer, "LPC1857-EVB");
    int value = kUnset;
    ParamRequest packed{"CFG_LPC18_IO_DIGI_PIN_OFFSET", 0, 0x0305, 0, reinterpret_cast<std::intptr_t>(&value),
                        reinterpret_cast<CVRTpApp*>(0x30)};
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetParam, PluginCpu, &packed), 1);
    EXPECT_EQ(value, 0x194);
    EXPECT_TRUE(m_senderFrame.seen.empty());
}

TEST_F(ForwardTest, ExtendedRequestTravelsWholeWithTheOwnSender)
{
    // An extended request with an unknown name is handed on even as a set, which GetParam does not
    // do. Mode 1 makes 9 a plain number that must reach the host as it is.
    ParamRequestEx request{};
    request.name = "CFG_OTHER";
    request.subName = "sub";
    request.type = 1;
    request.index = 4;
    request.mode = 1;
    request.value = 9;
    request.sender = reinterpret_cast<CVRTpApp*>(0x20);
    EXPECT_EQ(m_document->HandleRequest(&request), 0);
    // Has to stop the test on a wrong count, because the next line takes a reference to the first
    // element.
    ASSERT_EQ(m_senderFrame.ParamRequests().size(), 1u);
    const HostParamRequest& seen = m_senderFrame.ParamRequests()[0];
    EXPECT_EQ(seen.message, unsigned(HostMessage::ForwardRequest));
    EXPECT_EQ(seen.pluginKind, 1u);
    EXPECT_EQ(seen.name, "CFG_OTHER");
    EXPECT_EQ(seen.subName, "sub");
    EXPECT_EQ(seen.type, 1);
    EXPECT_EQ(seen.index, 4);
    EXPECT_EQ(seen.mode, 1);
    EXPECT_EQ(seen.setValue, 9);
    ASSERT_EQ(m_senderFrame.seen.size(), 1u);
    EXPECT_EQ(m_senderFrame.seen[0].sender, static_cast<CVRTpApp*>(&m_app));
    // The caller's record keeps its own sender.
    EXPECT_EQ(request.sender, reinterpret_cast<CVRTpApp*>(0x20));
}

TEST_F(ForwardTest, WithoutHostWindowNothingIsForwarded)
{
    // Without a window there is no host to ask: the unknown name gets 0 and leaves value alone,
    // while the plug-in's own names answer as before.
    m_app.m_pMainWnd = nullptr;
    int value = kUnset;
    EXPECT_EQ(m_document->GetParam("CFG_NOBODY", 0, 0, 0, reinterpret_cast<std::intptr_t>(&value), nullptr), 0);
    EXPECT_EQ(value, kUnset);
    EXPECT_EQ(m_document->GetParam("CFG_CPUID", 0, 0, 0, reinterpret_cast<std::intptr_t>(&value), nullptr), 1);
    EXPECT_EQ(value, 1800);
}

} // namespace
