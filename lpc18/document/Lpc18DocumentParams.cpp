// Parameter queries: the seven group handlers, forwarding to the host and the
// extended requests.
//
// Rules shared by every group:
// - a get (mode 0) writes through value: an int for an "int" name asked with
//   type 0, at most 255 bytes of text and a terminator for a "text" name
//   asked with type 1. A request of the other type, a set request for a name
//   that is only read, or a null value writes nothing and is not answered;
// - an index outside its list, word array or port range is not answered
//   and nothing beyond the list is read (the Ethernet group answers the
//   channel defaults instead, as its callers expect);
// - a longer text is cut to 255 bytes, never inside a double-byte character.
#include "lpc18/document/Lpc18Document.h"

#include "framework/ORVTrlCpuLPC18.h"
#include "framework/PluginApi.h"
#include "lpc18/document/ClockArithmetic.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum class Kind { Int, Text, Set };

enum { kTypeInteger = 0, kTypeString = 1 };
enum { kModeGet = 0, kModeSet = 1 };

// The fixed PLL0 N/P divider word.
constexpr int kPll0NpDivider = 0x00302062;

// What one query reads from.
struct Query {
    CLpc18Document& doc;
    CLpc18Configs& configs;
    CLpc18Settings& settings;
    int index;
    std::intptr_t value;     // the flag of a set request
    EtherRecord ether;       // the Ethernet group's channel record
};

// The answer of one name; the entry's kind says which member counts.
struct Answer {
    int number = 0;
    std::string text;
};

// False when the name is not answered (missing element, index outside).
typedef bool (*Getter)(Query& q, Answer& a);

struct Entry {
    const char* name;
    Kind kind;
    Getter get;
};

bool IsCp932LeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// The longest prefix of at most limit bytes that ends on a character
// boundary of code page 932.
std::size_t Cp932PrefixLength(const std::string& text, std::size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    std::size_t length = 0;
    while (length < text.size()) {
        const std::size_t step = IsCp932LeadByte(static_cast<unsigned char>(text[length])) ? 2 : 1;
        if (length + step > limit)
            break;
        length += step;
    }
    return length;
}

constexpr std::size_t kMaxTextLength = 255;

void WriteText(std::intptr_t value, const std::string& text)
{
    char* buffer = reinterpret_cast<char*>(value);
    const std::size_t length = Cp932PrefixLength(text, kMaxTextLength);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

template <std::size_t N>
const Entry* FindEntry(const Entry (&table)[N], const char* name)
{
    for (const Entry& entry : table) {
        if (std::strcmp(entry.name, name) == 0)
            return &entry;
    }
    return nullptr;
}

template <std::size_t N>
int AnswerFrom(const Entry (&table)[N], const char* name, int type, int mode, std::intptr_t value,
               Query& q)
{
    if (!name)
        return 0;
    const Entry* entry = FindEntry(table, name);
    if (!entry)
        return 0;
    Answer answer;
    if (entry->kind == Kind::Set)
        return entry->get(q, answer) ? 1 : 0;
    const int expectedType = entry->kind == Kind::Int ? kTypeInteger : kTypeString;
    if (type != expectedType || mode != kModeGet || value == 0)
        return 0;
    if (!entry->get(q, answer))
        return 0;
    if (entry->kind == Kind::Int)
        *reinterpret_cast<int*>(value) = answer.number;
    else
        WriteText(value, answer.text);
    return 1;
}

template <class T>
const T* At(const std::vector<T>& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[index] : nullptr;
}

int Flag(bool flag) { return flag ? 1 : 0; }

// Frequencies are answered as their low 32 bits.
int Low32(std::uint64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }

int Word(std::uint32_t value) { return static_cast<int>(value); }

int Count(std::size_t size) { return static_cast<int>(size); }

bool Set(Answer& a, int number)
{
    a.number = number;
    return true;
}

bool SetText(Answer& a, const std::string& text)
{
    a.text = text;
    return true;
}

std::string Numbered(const char* format, int number)
{
    char name[32];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

bool EqualNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const unsigned char x = static_cast<unsigned char>(*a);
        const unsigned char y = static_cast<unsigned char>(*b);
        const unsigned char lx = x >= 'A' && x <= 'Z' ? x + ('a' - 'A') : x;
        const unsigned char ly = y >= 'A' && y <= 'Z' ? y + ('a' - 'A') : y;
        if (lx != ly)
            return false;
        if (x == 0)
            return true;
    }
}

// ---- core

typedef CPU::Tersa::CVRTCpuCortexM::Exception CoreException;

const CoreException* ExceptionAt(Query& q) { return At(q.configs.core.exceptions, q.index); }

const Entry kCoreParams[] = {
    {"CFG_PREEMPTION", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.configs.core.preemptionBits); }},
    {"CFG_PREEMPTION_MAX", Kind::Int,
     [](Query& q, Answer& a) { return Set(a, q.settings.GetCoreDefaults().preemptionBits); }},
    {"CFG_SYSTICK_USE", Kind::Int, [](Query& q, Answer& a) { return Set(a, Flag(q.configs.core.systickUse)); }},
    {"CFG_SYSTICK_INTLVL", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.configs.core.systickLevel); }},
    {"CFG_SYSTICK_INTNO", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.configs.core.systickIsr.intno); }},
    {"CFG_SYSTICK_ISR", Kind::Text, [](Query& q, Answer& a) { return SetText(a, q.configs.core.systickIsr.isr); }},
    {"CFG_SYSTICK_EXINF", Kind::Text,
     [](Query& q, Answer& a) { return SetText(a, q.configs.core.systickIsr.exinf); }},
    {"CFG_SYSTICK_INIT", Kind::Text,
     [](Query& q, Answer& a) { return SetText(a, q.configs.core.systickDriver.init); }},
    {"CFG_SLEEP_MODE", Kind::Int, [](Query& q, Answer& a) { return Set(a, Flag(q.configs.core.sleepMode)); }},
    {"CFG_INTNOMAX", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.configs.core.intNoMax); }},
    {"CFG_EXCEPTION_COUNT", Kind::Int,
     [](Query& q, Answer& a) { return Set(a, Count(q.configs.core.exceptions.size())); }},
    {"CFG_EXCEPTION_INTNO", Kind::Int, [](Query& q, Answer& a) {
         const CoreException* e = ExceptionAt(q);
         return e && Set(a, e->no);
     }},
    {"CFG_EXCEPTION_DEFHDR", Kind::Text, [](Query& q, Answer& a) {
         const CoreException* e = ExceptionAt(q);
         return e && SetText(a, e->defaultHdr);
     }},
    {"CFG_EXCEPTION_HDR", Kind::Text, [](Query& q, Answer& a) {
         const CoreException* e = ExceptionAt(q);
         return e && SetText(a, e->hdr);
     }},
    {"CFG_CPUID", Kind::Int, [](Query&, Answer& a) { return Set(a, 1800); }},
    {"CFG_CPU_TARGET", Kind::Text,
     [](Query&, Answer& a) { return SetText(a, thePlugin ? thePlugin->GetTargetName() : std::string()); }},
    {"CFG_CPU_CORE_COUNT", Kind::Int, [](Query&, Answer& a) { return Set(a, 1); }},
    {"CFG_CPU_COREID", Kind::Int, [](Query&, Answer& a) { return Set(a, 3); }},
    {"CFG_CPU_CORE", Kind::Text,
     [](Query&, Answer& a) { return SetText(a, thePlugin ? thePlugin->GetCurrentCoreName() : std::string()); }},
    {"CFG_CPU_CORE_DIR", Kind::Text, [](Query&, Answer& a) { return SetText(a, std::string()); }},
    {"CFG_PERIPH_MPU", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.settings.GetPeriphCount("mpu")); }},
    {"CFG_PERIPH_FPU", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.settings.GetPeriphCount("fpu")); }},
    {"CFG_LPC18_FLASH_LOC", Kind::Int, [](Query& q, Answer& a) { return Set(a, Word(q.settings.chip.flashLocation)); }},
    {"CFG_FLASH_LOC", Kind::Int, [](Query& q, Answer& a) { return Set(a, Word(q.settings.chip.flashLocation)); }},
    {"CFG_LPC18_FLASH_SIZE", Kind::Int, [](Query& q, Answer& a) { return Set(a, Word(q.settings.chip.flashSize)); }},
    {"CFG_FLASH_SIZE", Kind::Int, [](Query& q, Answer& a) { return Set(a, Word(q.settings.chip.flashSize)); }},
    {"CFG_LPC18_SRAM_LOC", Kind::Int, [](Query& q, Answer& a) { return Set(a, Word(q.settings.chip.sramLocation)); }},
    {"CFG_SRAM_LOC", Kind::Int, [](Query& q, Answer& a) { return Set(a, Word(q.settings.chip.sramLocation)); }},
    {"CFG_LPC18_SRAM_SIZE", Kind::Int, [](Query& q, Answer& a) { return Set(a, Word(q.settings.chip.sramSize)); }},
    {"CFG_SRAM_SIZE", Kind::Int, [](Query& q, Answer& a) { return Set(a, Word(q.settings.chip.sramSize)); }},
};

// ---- clock

const IdivRecord* IdivAt(Query& q)
{
    return q.index >= 0 && q.index < ClockRecord::kIdivCount ? &q.configs.clock.idiv[q.index] : nullptr;
}

const OutClkRecord* OutClkAt(Query& q)
{
    return q.index >= 0 && q.index < ClockRecord::kOutClkCount ? &q.configs.clock.outClk[q.index] : nullptr;
}

const Entry kClockParams[] = {
    {"CFG_LPC18_CLOCK_USE_32K", Kind::Int, [](Query& q, Answer& a) { return Set(a, Flag(q.configs.clock.use32k)); }},
    {"CFG_LPC18_CLOCK_USE_EXT", Kind::Int, [](Query& q, Answer& a) { return Set(a, Flag(q.configs.clock.useExt)); }},
    {"CFG_LPC18_CLOCK_EXT_BYPASS", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.configs.clock.extBypass); }},
    {"CFG_LPC18_CLOCK_EXT_CLK", Kind::Int, [](Query& q, Answer& a) { return Set(a, Low32(q.configs.clock.extFreq)); }},
    {"CFG_LPC18_CLOCK_USE_ENET_RX", Kind::Int,
     [](Query& q, Answer& a) { return Set(a, Flag(q.configs.clock.useEnetRx)); }},
    {"CFG_LPC18_CLOCK_ENET_RX_CLK", Kind::Int,
     [](Query& q, Answer& a) { return Set(a, Low32(q.configs.clock.enetRxFreq)); }},
    {"CFG_LPC18_CLOCK_USE_ENET_TX", Kind::Int,
     [](Query& q, Answer& a) { return Set(a, Flag(q.configs.clock.useEnetTx)); }},
    {"CFG_LPC18_CLOCK_ENET_TX_CLK", Kind::Int,
     [](Query& q, Answer& a) { return Set(a, Low32(q.configs.clock.enetTxFreq)); }},
    {"CFG_LPC18_CLOCK_USE_GP", Kind::Int, [](Query& q, Answer& a) { return Set(a, Flag(q.configs.clock.useGp)); }},
    {"CFG_LPC18_CLOCK_GP_CLKIN", Kind::Int, [](Query& q, Answer& a) { return Set(a, Low32(q.configs.clock.gpFreq)); }},
    {"CFG_LPC18_CLOCK_PLLCLKEN0", Kind::Int,
     [](Query& q, Answer& a) { return Set(a, Flag(q.configs.clock.pll0.enable)); }},
    {"CFG_LPC18_CLOCK_PLLCLKSEL0", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.configs.clock.pll0.source); }},
    {"CFG_LPC18_CLOCK_PLLMSEL0", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.configs.clock.pll0.m); }},
    {"CFG_LPC18_CLOCK_PLLFCLKOUT0", Kind::Int,
     [](Query& q, Answer& a) { return Set(a, Low32(q.configs.clock.pll0.outFreq)); }},
    {"CFG_LPC18_CLOCK_PLL0_NPDIV", Kind::Int, [](Query&, Answer& a) { return Set(a, kPll0NpDivider); }},
    {"CFG_LPC18_CLOCK_PLL0_MDIV", Kind::Int,
     [](Query& q, Answer& a) { return Set(a, Word(Pll0MDividerWord(q.configs.clock.pll0.m))); }},
    {"CFG_LPC18_CLOCK_PLLCLKEN1", Kind::Int,
     [](Query& q, Answer& a) { return Set(a, Flag(q.configs.clock.pll1.enable)); }},
    {"CFG_LPC18_CLOCK_PLLCLKSEL1", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.configs.clock.pll1.source); }},
    {"CFG_LPC18_CLOCK_PLLNSEL1", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.configs.clock.pll1.n); }},
    {"CFG_LPC18_CLOCK_PLLMSEL1", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.configs.clock.pll1.m); }},
    {"CFG_LPC18_CLOCK_PLLFCLKOUT1", Kind::Int,
     [](Query& q, Answer& a) { return Set(a, Low32(q.configs.clock.pll1.outFreq)); }},
    {"CFG_LPC18_CLOCK_IDIV_CNT", Kind::Int, [](Query&, Answer& a) { return Set(a, ClockRecord::kIdivCount); }},
    {"CFG_LPC18_CLOCK_IDIV_USE", Kind::Int, [](Query& q, Answer& a) {
         const IdivRecord* d = IdivAt(q);
         return d && Set(a, Flag(d->use));
     }},
    {"CFG_LPC18_CLOCK_IDIV_CLKSEL", Kind::Int, [](Query& q, Answer& a) {
         const IdivRecord* d = IdivAt(q);
         return d && Set(a, d->source);
     }},
    {"CFG_LPC18_CLOCK_IDIV", Kind::Int, [](Query& q, Answer& a) {
         const IdivRecord* d = IdivAt(q);
         return d && Set(a, d->divider);
     }},
    {"CFG_LPC18_CLOCK_OUTCLK_CNT", Kind::Int, [](Query&, Answer& a) { return Set(a, ClockRecord::kOutClkCount); }},
    {"CFG_LPC18_CLOCK_OUTCLK_USE", Kind::Int, [](Query& q, Answer& a) {
         const OutClkRecord* o = OutClkAt(q);
         return o && Set(a, Flag(o->use));
     }},
    {"CFG_LPC18_CLOCK_OUTCLK_CLKSEL", Kind::Int, [](Query& q, Answer& a) {
         const OutClkRecord* o = OutClkAt(q);
         return o && Set(a, o->source);
     }},
    {"CFG_LPC18_CLOCK_OUTCLK", Kind::Int, [](Query& q, Answer& a) {
         const OutClkRecord* o = OutClkAt(q);
         return o && Set(a, Low32(o->freq));
     }},
    {"CFG_LPC18_CLOCK_EMCDIV", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.configs.clock.emcDiv); }},
};

// ---- UART

const UartRecord* UartAt(Query& q) { return At(q.configs.uarts, q.index); }

// The id of the first semaphore of the UART's description named exactly name.
bool UartSemaphoreId(Query& q, Answer& a, const char* name)
{
    for (const Kernel::Tersa::CVRTSemaphore& semaphore : q.settings.GetUartSemaphores(q.index)) {
        if (semaphore.name == name)
            return SetText(a, semaphore.id);
    }
    return false;
}

bool UartCount(Query& q, Answer& a) { return Set(a, Count(q.configs.uarts.size())); }

bool UartUse(Query& q, Answer& a)
{
    const UartRecord* u = UartAt(q);
    return u && Set(a, Flag(u->use));
}

bool UartId(Query& q, Answer& a)
{
    const UartRecord* u = UartAt(q);
    return u && SetText(a, u->deviceId);
}

const Entry kUartParams[] = {
    {"CFG_LPC18_UART_COUNT", Kind::Int, UartCount},
    {"CFG_PERIPH_UART", Kind::Int, UartCount},
    {"CFG_LPC18_UART_USE", Kind::Int, UartUse},
    {"CFG_PERIPH_UART_USE", Kind::Int, UartUse},
    {"CFG_LPC18_UARTID", Kind::Text, UartId},
    {"CFG_PERIPH_UARTID", Kind::Text, UartId},
    {"CFG_LPC18_UART_INIT", Kind::Text,
     [](Query& q, Answer& a) { return SetText(a, q.settings.GetUartCommonDriver().init); }},
    {"CFG_LPC18_UART_IRQ", Kind::Int, [](Query& q, Answer& a) {
         const std::vector<Kernel::Tersa::CVRTIsr> isrs = q.settings.GetUartIsrs(q.index);
         return !isrs.empty() && Set(a, isrs.front().intno);
     }},
    {"CFG_LPC18_UART_INTLVL", Kind::Int, [](Query& q, Answer& a) {
         const UartRecord* u = UartAt(q);
         return u && Set(a, u->intLevel);
     }},
    {"CFG_LPC18_UART_TXBUFSZ", Kind::Int, [](Query& q, Answer& a) {
         const UartRecord* u = UartAt(q);
         return u && Set(a, u->txBufSize);
     }},
    {"CFG_LPC18_UART_RXBUFSZ", Kind::Int, [](Query& q, Answer& a) {
         const UartRecord* u = UartAt(q);
         return u && Set(a, u->rxBufSize);
     }},
    {"CFG_LPC18_UART_XOFF", Kind::Int, [](Query& q, Answer& a) {
         const UartRecord* u = UartAt(q);
         return u && Set(a, u->xoff);
     }},
    {"CFG_LPC18_UART_XON", Kind::Int, [](Query& q, Answer& a) {
         const UartRecord* u = UartAt(q);
         return u && Set(a, u->xon);
     }},
    {"CFG_LPC18_UART_FIFO", Kind::Int, [](Query& q, Answer& a) {
         const UartRecord* u = UartAt(q);
         return u && Set(a, Flag(u->fifo));
     }},
    {"CFG_LPC18_UART_RTRG", Kind::Int, [](Query& q, Answer& a) {
         const UartRecord* u = UartAt(q);
         return u && Set(a, u->rxTrigger);
     }},
    {"CFG_LPC18_UART_TX_SEMID", Kind::Text, [](Query& q, Answer& a) { return UartSemaphoreId(q, a, "tx"); }},
    {"CFG_LPC18_UART_RX_SEMID", Kind::Text, [](Query& q, Answer& a) { return UartSemaphoreId(q, a, "rx"); }},
};

// ---- pins

// A packed pin index: port in bits 8 and up, pin in bits 0-7.
struct PackedPin {
    unsigned port;
    unsigned pin;
};

PackedPin UnpackPin(int index)
{
    const unsigned packed = static_cast<unsigned>(index);
    return {packed >> 8, packed & 0xFFu};
}

bool IsPort(unsigned port) { return port < static_cast<unsigned>(SfsPinBlock::kPorts); }

// The CLK pin of a CLK query: the index's low byte.
unsigned ClkPin(int index) { return static_cast<unsigned>(index) & 0xFFu; }

bool PinOffset(Answer& a, const WEMEL::CWemelPin* pin) { return pin && Set(a, Word(pin->offset)); }

const Entry kPinParams[] = {
    {"CFG_LPC18_IO_DIGI_PORT_CNT", Kind::Int, [](Query&, Answer& a) { return Set(a, SfsPinBlock::kPorts); }},
    {"CFG_LPC18_IO_DIGI_PIN_CNT", Kind::Int, [](Query& q, Answer& a) {
         if (q.index < 0 || !IsPort(static_cast<unsigned>(q.index)))
             return false;
         const WEMEL::CWemelSfs* port = q.settings.ioSettings.FindSfsPort(q.index);
         return port && Set(a, port->pinCount);
     }},
    {"CFG_LPC18_IO_DIGI_PIN_SFS", Kind::Int, [](Query& q, Answer& a) {
         const PackedPin p = UnpackPin(q.index);
         return IsPort(p.port) && p.pin < static_cast<unsigned>(SfsPinBlock::kPinsPerPort)
                && Set(a, Word(q.configs.io.sfs.pins[p.port][p.pin]));
     }},
    {"CFG_LPC18_IO_DIGI_PIN_OFFSET", Kind::Int, [](Query& q, Answer& a) {
         const PackedPin p = UnpackPin(q.index);
         if (!IsPort(p.port))
             return false;
         const WEMEL::CWemelSfs* port = q.settings.ioSettings.FindSfsPort(static_cast<int>(p.port));
         return port && PinOffset(a, WEMEL::FindPin(port, static_cast<int>(p.pin)));
     }},
    {"CFG_LPC18_IO_CLK_PIN_CNT", Kind::Int, [](Query& q, Answer& a) {
         const WEMEL::CWemelSfs* clk = q.settings.ioSettings.FindSfsClk();
         return clk && Set(a, clk->pinCount);
     }},
    {"CFG_LPC18_IO_CLK_PIN_SFS", Kind::Int, [](Query& q, Answer& a) {
         const unsigned clk = ClkPin(q.index);
         return clk < static_cast<unsigned>(SfsPinBlock::kClkPins) && Set(a, Word(q.configs.io.sfs.clk[clk]));
     }},
    {"CFG_LPC18_IO_CLK_PIN_OFFSET", Kind::Int, [](Query& q, Answer& a) {
         const std::string key = Numbered("CFG_CLK%d", static_cast<int>(ClkPin(q.index)));
         return PinOffset(a, WEMEL::FindPinByKey(key, q.settings.ioSettings.FindSfsClk()));
     }},
    {"CFG_LPC18_IO_USB_PIN_SFS", Kind::Int, [](Query& q, Answer& a) { return Set(a, Word(q.configs.io.sfs.usb)); }},
    {"CFG_LPC18_IO_USB_PIN_OFFSET", Kind::Int, [](Query& q, Answer& a) {
         return PinOffset(a, WEMEL::FindPinByKey("CFG_USB", q.settings.ioSettings.FindSfsUsb()));
     }},
    {"CFG_LPC18_IO_I2C_PIN_SFS", Kind::Int, [](Query& q, Answer& a) { return Set(a, Word(q.configs.io.sfs.i2c0)); }},
    {"CFG_LPC18_IO_I2C_PIN_OFFSET", Kind::Int, [](Query& q, Answer& a) {
         return PinOffset(a, WEMEL::FindPinByKey("CFG_I2C0", q.settings.ioSettings.FindSfsI2c()));
     }},
};

// ---- GPIO

const GpioPortRecord* GpioAt(Query& q)
{
    return q.index >= 0 && q.index < IoRecord::kGpioPorts ? &q.configs.io.gpio[q.index] : nullptr;
}

const Entry kGpioParams[] = {
    {"CFG_LPC18_GPIO_CNT", Kind::Int, [](Query&, Answer& a) { return Set(a, IoRecord::kGpioPorts); }},
    {"CFG_LPC18_GPIO_DIR", Kind::Int, [](Query& q, Answer& a) {
         const GpioPortRecord* g = GpioAt(q);
         return g && Set(a, Word(g->dir));
     }},
    {"CFG_LPC18_GPIO_DATA", Kind::Int, [](Query& q, Answer& a) {
         const GpioPortRecord* g = GpioAt(q);
         return g && Set(a, Word(g->port));
     }},
};

// ---- Ethernet

bool EtherUse(Query& q, Answer& a) { return Set(a, Flag(q.ether.use)); }
bool EtherRxBuffers(Query& q, Answer& a) { return Set(a, q.ether.rxBuffers); }

// Switches every channel on or off, announcing or withdrawing its objects.
bool EtherSetUse(Query& q, Answer&)
{
    const bool use = q.value != 0;
    std::vector<EtherRecord>& ethers = q.configs.ethers;
    for (std::size_t i = 0; i < ethers.size(); ++i) {
        ethers[i].use = use;
        q.doc.RegisterEtherObjects(static_cast<int>(i), use);
        if (use && i < ethers.size())
            ethers[i].filterMode = 2;
    }
    return true;
}

const Entry kEtherParams[] = {
    {"CFG_PERIPH_ETHER", Kind::Int, [](Query& q, Answer& a) { return Set(a, Count(q.configs.ethers.size())); }},
    {"CFG_PERIPH_ETHER_USE", Kind::Int, EtherUse},
    {"CFG_LPC18_ETHER_USE", Kind::Int, EtherUse},
    {"CFG_PERIPH_ETHER_NAME", Kind::Text, [](Query& q, Answer& a) { return SetText(a, q.ether.name); }},
    {"CFG_PERIPH_ETHER_OPS_COUNT", Kind::Int, [](Query& q, Answer& a) {
         return Set(a, Count(q.settings.etherSettings.GetEtherDriver(q.index).operations.size()));
     }},
    {"CFG_PERIPH_ETHER_OPS_FUNC", Kind::Text, [](Query& q, Answer& a) {
         const unsigned packed = static_cast<unsigned>(q.index);
         const CPU::CVRTDeviceDriver driver =
             q.settings.etherSettings.GetEtherDriver(static_cast<int>(packed >> 16));
         const std::size_t operation = packed & 0xFFFFu;
         return operation < driver.operations.size() && SetText(a, driver.operations[operation]);
     }},
    {"CFG_PERIPH_ETHER_VLAN", Kind::Int, [](Query& q, Answer& a) { return Set(a, Flag(q.configs.vlan)); }},
    {"CFG_LPC18_ETHER_INTLVL", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.ether.intLevel); }},
    {"CFG_LPC18_ETHER_PHYID", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.ether.phyId); }},
    {"CFG_LPC18_ETHER_MII", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.ether.mii); }},
    {"CFG_LPC18_ETHER_PHYMODE", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.ether.phyMode); }},
    {"CFG_LPC18_ETHER_FILTERMODE", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.ether.filterMode); }},
    {"CFG_LPC18_ETHER_CHECKSUM", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.ether.checksum); }},
    {"CFG_LPC18_ETHER_TXBUFFER", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.ether.txBuffers); }},
    {"CFG_LPC18_ETHER_RXBUFFER", Kind::Int, EtherRxBuffers},
    {"CFG_PERIPH_ETHER_RXBUFFER", Kind::Int, EtherRxBuffers},
    {"CFG_PERIPH_ETHER_SNMP_USE", Kind::Int, [](Query&, Answer& a) { return Set(a, 0); }},
    {"CFG_PERIPH_ETHER_SET_USE", Kind::Set, EtherSetUse},
};

// ---- dispatch trace

const Entry kDspLogParams[] = {
    {"CFG_LPC18_DSPLOG_USE", Kind::Int, [](Query& q, Answer& a) { return Set(a, Flag(q.configs.dspLog.use)); }},
    {"CFG_LPC18_DSPLOG_STA", Kind::Int,
     [](Query& q, Answer& a) { return Set(a, Flag(q.configs.dspLog.startAtOsStart)); }},
    {"CFG_LPC18_DSPLOG_TMR", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.configs.dspLog.timer); }},
    {"CFG_LPC18_DSPLOG_MODE", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.configs.dspLog.mode); }},
    {"CFG_LPC18_DSPLOG_CNT", Kind::Int, [](Query& q, Answer& a) { return Set(a, q.configs.dspLog.bufferCount); }},
    {"CFG_LPC18_DSPLOG_INIT", Kind::Text,
     [](Query& q, Answer& a) { return SetText(a, q.settings.dspLogSettings.GetDspLogDriver().init); }},
};

// The own host link, null while the plug-in is not started.
CVRTpApp* OwnHostLink()
{
    return thePlugin;
}

} // namespace

bool IsOwnRequest(const CVRTpApp* sender, const CVRTpApp* own)
{
    return sender && own && sender == own;
}

int CLpc18Document::GetParam(const char* name, int type, int index, int mode, std::intptr_t value,
                             CVRTpApp* sender)
{
    CVRTpApp* own = OwnHostLink();
    if (sender && IsOwnRequest(sender, own))
        return 0;
    if (!name)
        return 0;

    typedef int (CLpc18Document::*Group)(const char*, int, int, int, std::intptr_t);
    static const Group groups[] = {
        &CLpc18Document::GetCoreParam, &CLpc18Document::GetClockParam, &CLpc18Document::GetUartParam,
        &CLpc18Document::GetPinParam,  &CLpc18Document::GetGpioParam,  &CLpc18Document::GetEtherParam,
        &CLpc18Document::GetDspLogParam,
    };
    for (Group group : groups) {
        if (const int answered = (this->*group)(name, type, index, mode, value))
            return answered;
    }

    // Only a get travels on: the other plug-in writes its answer through
    // value, which a set request does not point with.
    if (!own || mode != kModeGet || value == 0)
        return 0;
    ParamRequest request{name, type, index, kModeGet, value, own};
    return static_cast<int>(
        own->SendHostMessage(HostMessage::RequestParameter, PluginKernel, reinterpret_cast<LPARAM>(&request)));
}

int CLpc18Document::HandleRequest(ParamRequestEx* request)
{
    if (!request)
        return 0;
    CVRTpApp* own = OwnHostLink();
    if (request->sender && IsOwnRequest(request->sender, own))
        return 0;
    if (!request->name)
        return 0;
    if (std::strcmp(request->name, "CFG_PERIPH") == 0)
        return HandlePeriphRequest(request, request->subName);
    if (std::strcmp(request->name, "CFG_CPU_PYLO") == 0)
        return HandleNetStackRequest(request, request->subName);
    if (!own)
        return 0;
    ParamRequestEx copy = *request;
    copy.sender = own;
    return static_cast<int>(own->SendHostMessage(HostMessage::ForwardRequest, 1, reinterpret_cast<LPARAM>(&copy)));
}

int CLpc18Document::GetCoreParam(const char* name, int type, int index, int mode, std::intptr_t value)
{
    Query q{*this, Configs(), Settings(), index, value, EtherRecord()};
    return AnswerFrom(kCoreParams, name, type, mode, value, q);
}

int CLpc18Document::GetClockParam(const char* name, int type, int index, int mode, std::intptr_t value)
{
    Query q{*this, Configs(), Settings(), index, value, EtherRecord()};
    return AnswerFrom(kClockParams, name, type, mode, value, q);
}

int CLpc18Document::GetUartParam(const char* name, int type, int index, int mode, std::intptr_t value)
{
    Query q{*this, Configs(), Settings(), index, value, EtherRecord()};
    return AnswerFrom(kUartParams, name, type, mode, value, q);
}

int CLpc18Document::GetPinParam(const char* name, int type, int index, int mode, std::intptr_t value)
{
    Query q{*this, Configs(), Settings(), index, value, EtherRecord()};
    return AnswerFrom(kPinParams, name, type, mode, value, q);
}

int CLpc18Document::GetGpioParam(const char* name, int type, int index, int mode, std::intptr_t value)
{
    Query q{*this, Configs(), Settings(), index, value, EtherRecord()};
    return AnswerFrom(kGpioParams, name, type, mode, value, q);
}

int CLpc18Document::GetEtherParam(const char* name, int type, int index, int mode, std::intptr_t value)
{
    // A channel the project does not have answers the record defaults.
    const std::vector<EtherRecord>& ethers = Configs().ethers;
    const std::size_t channel = static_cast<unsigned>(index);
    Query q{*this, Configs(), Settings(), index, value, channel < ethers.size() ? ethers[channel] : EtherRecord()};
    return AnswerFrom(kEtherParams, name, type, mode, value, q);
}

int CLpc18Document::GetDspLogParam(const char* name, int type, int index, int mode, std::intptr_t value)
{
    Query q{*this, Configs(), Settings(), index, value, EtherRecord()};
    return AnswerFrom(kDspLogParams, name, type, mode, value, q);
}

int CLpc18Document::HandlePeriphRequest(ParamRequestEx* request, const char* subName)
{
    if (!request)
        return 0;
    if (request->mode == kModeGet) {
        if (request->value == 0)
            return 0;
        *reinterpret_cast<int*>(request->value) = Settings().GetPeriphCount(subName ? subName : "");
        return 1;
    }
    if (request->mode == kModeSet && subName && EqualNoCase(subName, "ether")) {
        const bool use = request->value != 0;
        std::vector<EtherRecord>& ethers = Configs().ethers;
        for (std::size_t j = 0; j < ethers.size(); ++j) {
            ethers[j].use = use;
            RegisterEtherObjects(static_cast<int>(j), use);
        }
        return 1;
    }
    return 0;
}

int CLpc18Document::HandleNetStackRequest(ParamRequestEx* /*request*/, const char* /*subName*/)
{
    return 0;
}
