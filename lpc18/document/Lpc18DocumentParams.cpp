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

#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "framework/PluginApi.h"
#include "lpc18/document/ClockArithmetic.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Int and Text entries are reads, checked and written back by AnswerFrom; a Set entry does its
// work inside its getter and leaves the answer unused.
enum class Kind { Int, Text, Set };

enum { kTypeInteger = 0, kTypeString = 1 };
enum { kModeGet = 0, kModeSet = 1 };

// The fixed PLL0 N/P divider word.
constexpr int kPll0NpDivider = 0x00302062;

// What one query reads from.
struct Query {
    // The three references reach the live document, so a getter can change the project through
    // them, as EtherSetUse does.
    CLpc18Document& doc;
    CLpc18Configs& configs;
    CLpc18Settings& settings;
    // Its meaning depends on the name: a list position, a packed port and pin, or a packed channel
    // and operation.
    int index;
    std::intptr_t value;     // the flag of a set request
    // Held by value: a getter that wrote here would not change the project's channel.
    EtherRecord ether;       // the Ethernet group's channel record
};

// The answer of one name; the entry's kind says which member counts.
struct Answer {
    int number = 0;
    std::string text;
};

// False when the name is not answered (missing element, index outside).
typedef bool (*Getter)(Query& q, Answer& a);

// One row of a group's table. The getter is a plain function pointer, so Field and Fixed instances
// fit as well as lambdas without captures.
struct Entry {
    const char* name;
    Kind kind;
    Getter get;
};

bool IsCp932LeadByte(unsigned char c)
{
    // The gap from 0xA0 to 0xDF is left out on purpose: the half-width katakana there are single
    // bytes.
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// The longest prefix of at most limit bytes that ends on a character
// boundary of code page 932.
std::size_t Cp932PrefixLength(const std::string& text, std::size_t limit)
{
    // A text that fits is returned whole, without looking at its characters.
    if (text.size() <= limit)
        return text.size();
    // The scan has to start at the first byte, because a second byte can have the same value as a
    // lead byte and cannot be told apart when looked at alone.
    std::size_t length = 0;
    while (length < text.size()) {
        const std::size_t step = IsCp932LeadByte(static_cast<unsigned char>(text[length])) ? 2 : 1;
        // With a limit of 255 and a double-byte character starting at offset 254, 254 + 2 exceeds
        // 255, so the prefix ends at 254 bytes and the character is dropped whole.
        if (length + step > limit)
            break;
        length += step;
    }
    return length;
}

// Excludes the terminator, so the caller's buffer must hold 256 bytes.
constexpr std::size_t kMaxTextLength = 255;

// The request carries no buffer size, so nothing here can check the caller's room. The value must
// be a non-null buffer address, which AnswerFrom tests before calling.
void WriteText(std::intptr_t value, const std::string& text)
{
    char* buffer = reinterpret_cast<char*>(value);
    const std::size_t length = Cp932PrefixLength(text, kMaxTextLength);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

// Compares names exactly, including case, and takes the first match. The result points into the
// table itself, so it stays valid as long as the table does.
template <std::size_t N>
const Entry* FindEntry(const Entry (&table)[N], const char* name)
{
    for (const Entry& entry : table) {
        if (std::strcmp(entry.name, name) == 0)
            return &entry;
    }
    return nullptr;
}

// Answers name from table for the document; ether is the Ethernet group's
// channel record.
template <std::size_t N>
int AnswerFrom(const Entry (&table)[N], CLpc18Document& doc, const char* name, int type, int index, int mode,
               std::intptr_t value, const EtherRecord& ether = EtherRecord())
{
    // Tested before the lookup, since strcmp must not be given a null name.
    if (!name)
        return 0;
    const Entry* entry = FindEntry(table, name);
    if (!entry)
        return 0;
    // The initializers follow the member order of Query; a member added there in another place
    // would shift them.
    Query q{doc, doc.Configs(), doc.Settings(), index, value, ether};
    Answer answer;
    // Handled ahead of the type, mode and null checks because value is a flag here: 0 means "off",
    // not a missing buffer.
    if (entry->kind == Kind::Set)
        return entry->get(q, answer) ? 1 : 0;
    const int expectedType = entry->kind == Kind::Int ? kTypeInteger : kTypeString;
    // A mismatch returns 0 just like an unknown name, so GetParam goes on to the next group.
    if (type != expectedType || mode != kModeGet || value == 0)
        return 0;
    // The getter fills a local answer, so when it declines, the caller's buffer has not been
    // touched.
    if (!entry->get(q, answer))
        return 0;
    if (entry->kind == Kind::Int)
        *reinterpret_cast<int*>(value) = answer.number;
    else
        WriteText(value, answer.text);
    return 1;
}

// Gives null for a negative index and for one at or past the end. The pointer leads into the list
// and is good only until the list is resized.
template <class T>
const T* At(const std::vector<T>& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[index] : nullptr;
}

// The same test for built-in arrays, with the bound deduced from the array type so that it cannot
// drift from the declaration.
template <class T, int N>
const T* At(const T (&array)[N], int index)
{
    return index >= 0 && index < N ? &array[index] : nullptr;
}

// The Put overloads are chosen by the type of the field. They return true so that a getter can end
// in "pointer && Put(...)", which reads as "answered if found".
bool Put(Answer& a, bool flag)
{
    a.number = flag ? 1 : 0;
    return true;
}

bool Put(Answer& a, int number)
{
    a.number = number;
    return true;
}

// Unsigned words are answered as their bit pattern, frequencies and counts as
// their low 32 bits.
bool Put(Answer& a, std::uint32_t word)
{
    // For example 0xFFFFFFFF is answered as -1; the caller gets the word back by casting to
    // unsigned.
    a.number = static_cast<int>(word);
    return true;
}

// Together with the 32-bit overload this also takes the std::size_t counts, whichever width the
// build gives them. A value of 0x100000005 would be answered as 5.
bool Put(Answer& a, std::uint64_t number) { return Put(a, static_cast<std::uint32_t>(number)); }

bool Put(Answer& a, const std::string& text)
{
    a.text = text;
    return true;
}

// Needed for literals: without it a const char* would convert to bool in preference to
// std::string, and the text would be answered as the number 1.
bool Put(Answer& a, const char* text) { return Put(a, std::string(text)); }

// The field Member of the record that Of finds for the query; not answered
// when there is no such record.
template <auto Of, auto Member>
bool Field(Query& q, Answer& a)
{
    // For index 2 in a list of two records, Of returns null and the && stops before the member is
    // read. A new plain field therefore needs just a table row, with no range check of its own.
    const auto* record = Of(q);
    return record && Put(a, record->*Member);
}

// Ignores the query, so these names give the same number for whatever index is asked.
template <int Number>
bool Fixed(Query&, Answer& a)
{
    return Put(a, Number);
}

// The format must hold exactly one int conversion. snprintf cuts the result to 31 characters and
// always terminates it.
std::string Numbered(const char* format, int number)
{
    char name[32];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// Folds only A to Z, independent of the locale, so "Ether" equals "ether". Both pointers must be
// non-null.
bool EqualNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const unsigned char x = static_cast<unsigned char>(*a);
        const unsigned char y = static_cast<unsigned char>(*b);
        const unsigned char lx = x >= 'A' && x <= 'Z' ? x + ('a' - 'A') : x;
        const unsigned char ly = y >= 'A' && y <= 'Z' ? y + ('a' - 'A') : y;
        if (lx != ly)
            return false;
        // Testing one side is enough: the folded characters are equal here, so both strings end
        // together.
        if (x == 0)
            return true;
    }
}

// ---- core

typedef CPU::Tersa::CVRTCpuCortexM Core;
typedef Kernel::Tersa::CVRTIsr Isr;
typedef WEMEL::CVRTWemelChip Chip;

// The finders from here on are template arguments of Field. Those that return the address of a
// member cannot fail; those that go through At return null for an index outside the list.
const Core* CoreOf(Query& q) { return &q.configs.core; }
const Isr* SystickIsrOf(Query& q) { return &q.configs.core.systickIsr; }
const CPU::CVRTDeviceDriver* SystickDriverOf(Query& q) { return &q.configs.core.systickDriver; }
// The index is a position in the exception list, not an exception number; CFG_EXCEPTION_INTNO
// translates one into the other.
const Core::Exception* ExceptionOf(Query& q) { return At(q.configs.core.exceptions, q.index); }
const Chip* ChipOf(Query& q) { return &q.settings.chip; }

// Several rows answer the same field under a CFG_LPC18_ name and a general one, so a change to one
// of a pair belongs in both. While the plug-in is not started, the target and core names are
// answered as empty text rather than left unanswered.
const Entry kCoreParams[] = {
    {"CFG_PREEMPTION", Kind::Int, Field<CoreOf, &Core::preemptionBits>},
    {"CFG_PREEMPTION_MAX", Kind::Int,
     [](Query& q, Answer& a) { return Put(a, q.settings.GetCoreDefaults().preemptionBits); }},
    {"CFG_SYSTICK_USE", Kind::Int, Field<CoreOf, &Core::systickUse>},
    {"CFG_SYSTICK_INTLVL", Kind::Int, Field<CoreOf, &Core::systickLevel>},
    {"CFG_SYSTICK_INTNO", Kind::Int, Field<SystickIsrOf, &Isr::intno>},
    {"CFG_SYSTICK_ISR", Kind::Text, Field<SystickIsrOf, &Isr::isr>},
    {"CFG_SYSTICK_EXINF", Kind::Text, Field<SystickIsrOf, &Isr::exinf>},
    {"CFG_SYSTICK_INIT", Kind::Text, Field<SystickDriverOf, &CPU::CVRTDeviceDriver::init>},
    {"CFG_SLEEP_MODE", Kind::Int, Field<CoreOf, &Core::sleepMode>},
    {"CFG_INTNOMAX", Kind::Int, Field<CoreOf, &Core::intNoMax>},
    {"CFG_EXCEPTION_COUNT", Kind::Int, [](Query& q, Answer& a) { return Put(a, q.configs.core.exceptions.size()); }},
    {"CFG_EXCEPTION_INTNO", Kind::Int, Field<ExceptionOf, &Core::Exception::no>},
    {"CFG_EXCEPTION_DEFHDR", Kind::Text, Field<ExceptionOf, &Core::Exception::defaultHdr>},
    {"CFG_EXCEPTION_HDR", Kind::Text, Field<ExceptionOf, &Core::Exception::hdr>},
    {"CFG_CPUID", Kind::Int, Fixed<1800>},
    {"CFG_CPU_TARGET", Kind::Text,
     [](Query&, Answer& a) { return Put(a, thePlugin ? thePlugin->GetTargetName() : std::string()); }},
    {"CFG_CPU_CORE_COUNT", Kind::Int, Fixed<1>},
    {"CFG_CPU_COREID", Kind::Int, Fixed<3>},
    {"CFG_CPU_CORE", Kind::Text,
     [](Query&, Answer& a) { return Put(a, thePlugin ? thePlugin->GetCurrentCoreName() : std::string()); }},
    {"CFG_CPU_CORE_DIR", Kind::Text, [](Query&, Answer& a) { return Put(a, ""); }},
    {"CFG_PERIPH_MPU", Kind::Int, [](Query& q, Answer& a) { return Put(a, q.settings.GetPeriphCount("mpu")); }},
    {"CFG_PERIPH_FPU", Kind::Int, [](Query& q, Answer& a) { return Put(a, q.settings.GetPeriphCount("fpu")); }},
    {"CFG_LPC18_FLASH_LOC", Kind::Int, Field<ChipOf, &Chip::flashLocation>},
    {"CFG_FLASH_LOC", Kind::Int, Field<ChipOf, &Chip::flashLocation>},
    {"CFG_LPC18_FLASH_SIZE", Kind::Int, Field<ChipOf, &Chip::flashSize>},
    {"CFG_FLASH_SIZE", Kind::Int, Field<ChipOf, &Chip::flashSize>},
    {"CFG_LPC18_SRAM_LOC", Kind::Int, Field<ChipOf, &Chip::sramLocation>},
    {"CFG_SRAM_LOC", Kind::Int, Field<ChipOf, &Chip::sramLocation>},
    {"CFG_LPC18_SRAM_SIZE", Kind::Int, Field<ChipOf, &Chip::sramSize>},
    {"CFG_SRAM_SIZE", Kind::Int, Field<ChipOf, &Chip::sramSize>},
};

// ---- clock

const ClockRecord* ClockOf(Query& q) { return &q.configs.clock; }
const PllRecord* Pll0Of(Query& q) { return &q.configs.clock.pll0; }
const PllRecord* Pll1Of(Query& q) { return &q.configs.clock.pll1; }
const IdivRecord* IdivOf(Query& q) { return At(q.configs.clock.idiv, q.index); }
// The index picks the output clock, as it picks the divider in IdivOf; the _CNT names of the table
// give a script its loop limit.
const OutClkRecord* OutClkOf(Query& q) { return At(q.configs.clock.outClk, q.index); }

// Most rows read the stored project values as they are. The PLL0 M divider is the exception: its
// word is computed from the stored m at the time of the query, so it follows a change of m without
// being stored itself.
const Entry kClockParams[] = {
    {"CFG_LPC18_CLOCK_USE_32K", Kind::Int, Field<ClockOf, &ClockRecord::use32k>},
    {"CFG_LPC18_CLOCK_USE_EXT", Kind::Int, Field<ClockOf, &ClockRecord::useExt>},
    {"CFG_LPC18_CLOCK_EXT_BYPASS", Kind::Int, Field<ClockOf, &ClockRecord::extBypass>},
    {"CFG_LPC18_CLOCK_EXT_CLK", Kind::Int, Field<ClockOf, &ClockRecord::extFreq>},
    {"CFG_LPC18_CLOCK_USE_ENET_RX", Kind::Int, Field<ClockOf, &ClockRecord::useEnetRx>},
    {"CFG_LPC18_CLOCK_ENET_RX_CLK", Kind::Int, Field<ClockOf, &ClockRecord::enetRxFreq>},
    {"CFG_LPC18_CLOCK_USE_ENET_TX", Kind::Int, Field<ClockOf, &ClockRecord::useEnetTx>},
    {"CFG_LPC18_CLOCK_ENET_TX_CLK", Kind::Int, Field<ClockOf, &ClockRecord::enetTxFreq>},
    {"CFG_LPC18_CLOCK_USE_GP", Kind::Int, Field<ClockOf, &ClockRecord::useGp>},
    {"CFG_LPC18_CLOCK_GP_CLKIN", Kind::Int, Field<ClockOf, &ClockRecord::gpFreq>},
    {"CFG_LPC18_CLOCK_PLLCLKEN0", Kind::Int, Field<Pll0Of, &PllRecord::enable>},
    {"CFG_LPC18_CLOCK_PLLCLKSEL0", Kind::Int, Field<Pll0Of, &PllRecord::source>},
    {"CFG_LPC18_CLOCK_PLLMSEL0", Kind::Int, Field<Pll0Of, &PllRecord::m>},
    {"CFG_LPC18_CLOCK_PLLFCLKOUT0", Kind::Int, Field<Pll0Of, &PllRecord::outFreq>},
    {"CFG_LPC18_CLOCK_PLL0_NPDIV", Kind::Int, Fixed<kPll0NpDivider>},
    {"CFG_LPC18_CLOCK_PLL0_MDIV", Kind::Int,
     [](Query& q, Answer& a) { return Put(a, Pll0MDividerWord(q.configs.clock.pll0.m)); }},
    {"CFG_LPC18_CLOCK_PLLCLKEN1", Kind::Int, Field<Pll1Of, &PllRecord::enable>},
    {"CFG_LPC18_CLOCK_PLLCLKSEL1", Kind::Int, Field<Pll1Of, &PllRecord::source>},
    {"CFG_LPC18_CLOCK_PLLNSEL1", Kind::Int, Field<Pll1Of, &PllRecord::n>},
    {"CFG_LPC18_CLOCK_PLLMSEL1", Kind::Int, Field<Pll1Of, &PllRecord::m>},
    {"CFG_LPC18_CLOCK_PLLFCLKOUT1", Kind::Int, Field<Pll1Of, &PllRecord::outFreq>},
    {"CFG_LPC18_CLOCK_IDIV_CNT", Kind::Int, Fixed<ClockRecord::kIdivCount>},
    {"CFG_LPC18_CLOCK_IDIV_USE", Kind::Int, Field<IdivOf, &IdivRecord::use>},
    {"CFG_LPC18_CLOCK_IDIV_CLKSEL", Kind::Int, Field<IdivOf, &IdivRecord::source>},
    {"CFG_LPC18_CLOCK_IDIV", Kind::Int, Field<IdivOf, &IdivRecord::divider>},
    {"CFG_LPC18_CLOCK_OUTCLK_CNT", Kind::Int, Fixed<ClockRecord::kOutClkCount>},
    {"CFG_LPC18_CLOCK_OUTCLK_USE", Kind::Int, Field<OutClkOf, &OutClkRecord::use>},
    {"CFG_LPC18_CLOCK_OUTCLK_CLKSEL", Kind::Int, Field<OutClkOf, &OutClkRecord::source>},
    {"CFG_LPC18_CLOCK_OUTCLK", Kind::Int, Field<OutClkOf, &OutClkRecord::freq>},
    {"CFG_LPC18_CLOCK_EMCDIV", Kind::Int, Field<ClockOf, &ClockRecord::emcDiv>},
};

// ---- UART

const UartRecord* UartOf(Query& q) { return At(q.configs.uarts, q.index); }

// The id of the first semaphore of the UART's description named exactly name.
bool UartSemaphoreId(Query& q, Answer& a, const char* name)
{
    for (const Kernel::Tersa::CVRTSemaphore& semaphore : q.settings.GetUartSemaphores(q.index)) {
        // Put copies the id into the answer, so nothing refers to the semaphore list after the
        // loop.
        if (semaphore.name == name)
            return Put(a, semaphore.id);
    }
    // Reported as not answered, so GetParam still offers the name to the later groups and then to
    // the host.
    return false;
}

// Counts the UARTs in the project whether they are in use or not, and ignores the index.
bool UartCount(Query& q, Answer& a) { return Put(a, q.configs.uarts.size()); }

const Entry kUartParams[] = {
    {"CFG_LPC18_UART_COUNT", Kind::Int, UartCount},
    {"CFG_PERIPH_UART", Kind::Int, UartCount},
    {"CFG_LPC18_UART_USE", Kind::Int, Field<UartOf, &UartRecord::use>},
    {"CFG_PERIPH_UART_USE", Kind::Int, Field<UartOf, &UartRecord::use>},
    {"CFG_LPC18_UARTID", Kind::Text, Field<UartOf, &UartRecord::deviceId>},
    {"CFG_PERIPH_UARTID", Kind::Text, Field<UartOf, &UartRecord::deviceId>},
    {"CFG_LPC18_UART_INIT", Kind::Text,
     [](Query& q, Answer& a) { return Put(a, q.settings.GetUartCommonDriver().init); }},
    {"CFG_LPC18_UART_IRQ", Kind::Int, [](Query& q, Answer& a) {
         const std::vector<Isr> isrs = q.settings.GetUartIsrs(q.index);
         // The empty test has to come first, as front() on an empty vector is undefined. When
         // there are several routines, the first one's number is the answer.
         return !isrs.empty() && Put(a, isrs.front().intno);
     }},
    {"CFG_LPC18_UART_INTLVL", Kind::Int, Field<UartOf, &UartRecord::intLevel>},
    {"CFG_LPC18_UART_TXBUFSZ", Kind::Int, Field<UartOf, &UartRecord::txBufSize>},
    {"CFG_LPC18_UART_RXBUFSZ", Kind::Int, Field<UartOf, &UartRecord::rxBufSize>},
    {"CFG_LPC18_UART_XOFF", Kind::Int, Field<UartOf, &UartRecord::xoff>},
    {"CFG_LPC18_UART_XON", Kind::Int, Field<UartOf, &UartRecord::xon>},
    {"CFG_LPC18_UART_FIFO", Kind::Int, Field<UartOf, &UartRecord::fifo>},
    {"CFG_LPC18_UART_RTRG", Kind::Int, Field<UartOf, &UartRecord::rxTrigger>},
    {"CFG_LPC18_UART_TX_SEMID", Kind::Text, [](Query& q, Answer& a) { return UartSemaphoreId(q, a, "tx"); }},
    {"CFG_LPC18_UART_RX_SEMID", Kind::Text, [](Query& q, Answer& a) { return UartSemaphoreId(q, a, "rx"); }},
};

// ---- pins

// The category of a port, 0 to 15; null for another number or when the IO
// description has none.
const WEMEL::CWemelSfs* SfsPortOf(Query& q, unsigned port)
{
    // Because port is unsigned, one comparison is enough: an index of -1 arrives as 4294967295 and
    // is refused before the settings are asked.
    return port < static_cast<unsigned>(SfsPinBlock::kPorts)
               ? q.settings.ioSettings.FindSfsPort(static_cast<int>(port))
               : nullptr;
}

// A packed pin index: port in bits 8 and up, pin in bits 0-7.
unsigned PortOfPacked(int index) { return static_cast<unsigned>(index) >> 8; }
// Index 0x0203 (515) stands for port 2, pin 3. An index of -1 gives port 0xFFFFFF, which the port
// checks turn down.
unsigned PinOfPacked(int index) { return static_cast<unsigned>(index) & 0xFFu; }

// The CLK pin of a CLK query: the index's low byte.
unsigned ClkPinOf(int index) { return static_cast<unsigned>(index) & 0xFFu; }

// A null pin means the description has no such pin, and the query then goes unanswered instead of
// giving an offset of 0.
bool PinOffset(Answer& a, const WEMEL::CWemelPin* pin) { return pin && Put(a, pin->offset); }

bool PinCount(Answer& a, const WEMEL::CWemelSfs* category) { return category && Put(a, category->pinCount); }

// The index differs between rows: CFG_LPC18_IO_DIGI_PIN_CNT takes a plain port number, the other
// DIGI_PIN names a packed port and pin, and the CLK pin names a pin in the low byte. The _SFS
// words come from the project, the offsets and counts from the IO description.
const Entry kPinParams[] = {
    {"CFG_LPC18_IO_DIGI_PORT_CNT", Kind::Int, Fixed<SfsPinBlock::kPorts>},
    {"CFG_LPC18_IO_DIGI_PIN_CNT", Kind::Int,
     [](Query& q, Answer& a) { return PinCount(a, SfsPortOf(q, static_cast<unsigned>(q.index))); }},
    {"CFG_LPC18_IO_DIGI_PIN_SFS", Kind::Int, [](Query& q, Answer& a) {
         const unsigned port = PortOfPacked(q.index);
         const unsigned pin = PinOfPacked(q.index);
         // Both bounds are tested before the array is read. Checking the pin alone or the port
         // alone would let the other subscript run past its dimension.
         return port < static_cast<unsigned>(SfsPinBlock::kPorts)
                && pin < static_cast<unsigned>(SfsPinBlock::kPinsPerPort)
                && Put(a, q.configs.io.sfs.pins[port][pin]);
     }},
    {"CFG_LPC18_IO_DIGI_PIN_OFFSET", Kind::Int, [](Query& q, Answer& a) {
         const WEMEL::CWemelSfs* port = SfsPortOf(q, PortOfPacked(q.index));
         return port && PinOffset(a, WEMEL::FindPin(port, static_cast<int>(PinOfPacked(q.index))));
     }},
    {"CFG_LPC18_IO_CLK_PIN_CNT", Kind::Int,
     [](Query& q, Answer& a) { return PinCount(a, q.settings.ioSettings.FindSfsClk()); }},
    {"CFG_LPC18_IO_CLK_PIN_SFS", Kind::Int, [](Query& q, Answer& a) {
         // At supplies the range check: the low byte can be as large as 255, whatever the size of
         // the word array.
         const std::uint32_t* word = At(q.configs.io.sfs.clk, static_cast<int>(ClkPinOf(q.index)));
         return word && Put(a, *word);
     }},
    {"CFG_LPC18_IO_CLK_PIN_OFFSET", Kind::Int, [](Query& q, Answer& a) {
         // Index 2 looks up the key "CFG_CLK2".
         const std::string key = Numbered("CFG_CLK%d", static_cast<int>(ClkPinOf(q.index)));
         return PinOffset(a, WEMEL::FindPinByKey(key, q.settings.ioSettings.FindSfsClk()));
     }},
    {"CFG_LPC18_IO_USB_PIN_SFS", Kind::Int, [](Query& q, Answer& a) { return Put(a, q.configs.io.sfs.usb); }},
    {"CFG_LPC18_IO_USB_PIN_OFFSET", Kind::Int, [](Query& q, Answer& a) {
         // The block is found by a fixed key, so the index plays no part; the I2C row works the
         // same way.
         return PinOffset(a, WEMEL::FindPinByKey("CFG_USB", q.settings.ioSettings.FindSfsUsb()));
     }},
    {"CFG_LPC18_IO_I2C_PIN_SFS", Kind::Int, [](Query& q, Answer& a) { return Put(a, q.configs.io.sfs.i2c0); }},
    {"CFG_LPC18_IO_I2C_PIN_OFFSET", Kind::Int, [](Query& q, Answer& a) {
         return PinOffset(a, WEMEL::FindPinByKey("CFG_I2C0", q.settings.ioSettings.FindSfsI2c()));
     }},
};

// ---- GPIO

const GpioPortRecord* GpioOf(Query& q) { return At(q.configs.io.gpio, q.index); }

// The index is the port number for the direction and data rows, and GpioOf leaves a port outside
// the array unanswered.
const Entry kGpioParams[] = {
    {"CFG_LPC18_GPIO_CNT", Kind::Int, Fixed<IoRecord::kGpioPorts>},
    {"CFG_LPC18_GPIO_DIR", Kind::Int, Field<GpioOf, &GpioPortRecord::dir>},
    {"CFG_LPC18_GPIO_DATA", Kind::Int, Field<GpioOf, &GpioPortRecord::port>},
};

// ---- Ethernet

const EtherRecord* EtherOf(Query& q) { return &q.ether; }

// Switches every channel on or off, announcing or withdrawing its objects.
bool EtherSetUse(Query& q, Answer&)
{
    const bool use = q.value != 0;
    // A reference to the project's own list; q.ether is a copy and would lose the change.
    std::vector<EtherRecord>& ethers = q.configs.ethers;
    for (std::size_t i = 0; i < ethers.size(); ++i) {
        ethers[i].use = use;
        q.doc.RegisterEtherObjects(static_cast<int>(i), use);
        // Switching on also sets the filter mode to 2 over whatever the project held, while
        // switching off leaves it alone. The size is read again after the registration call,
        // before the element is touched.
        if (use && i < ethers.size())
            ethers[i].filterMode = 2;
    }
    return true;
}

// Rows built on EtherOf read the record that GetEtherParam picked for the index. The two OPS rows
// ask the settings for the driver instead, and the SET_USE row ignores the index and switches all
// channels.
const Entry kEtherParams[] = {
    {"CFG_PERIPH_ETHER", Kind::Int, [](Query& q, Answer& a) { return Put(a, q.configs.ethers.size()); }},
    {"CFG_PERIPH_ETHER_USE", Kind::Int, Field<EtherOf, &EtherRecord::use>},
    {"CFG_LPC18_ETHER_USE", Kind::Int, Field<EtherOf, &EtherRecord::use>},
    {"CFG_PERIPH_ETHER_NAME", Kind::Text, Field<EtherOf, &EtherRecord::name>},
    {"CFG_PERIPH_ETHER_OPS_COUNT", Kind::Int, [](Query& q, Answer& a) {
         return Put(a, q.settings.etherSettings.GetEtherDriver(q.index).operations.size());
     }},
    {"CFG_PERIPH_ETHER_OPS_FUNC", Kind::Text, [](Query& q, Answer& a) {
         // Channel in bits 16-31, operation in bits 0-15.
         const unsigned packed = static_cast<unsigned>(q.index);
         // Index 0x00010002 means channel 1, operation 2. The driver is kept in a local so that
         // the pointer into its operation list stays valid until Put has copied the text.
         const CPU::CVRTDeviceDriver driver =
             q.settings.etherSettings.GetEtherDriver(static_cast<int>(packed >> 16));
         const std::string* operation = At(driver.operations, static_cast<int>(packed & 0xFFFFu));
         return operation && Put(a, *operation);
     }},
    {"CFG_PERIPH_ETHER_VLAN", Kind::Int, [](Query& q, Answer& a) { return Put(a, q.configs.vlan); }},
    {"CFG_LPC18_ETHER_INTLVL", Kind::Int, Field<EtherOf, &EtherRecord::intLevel>},
    {"CFG_LPC18_ETHER_PHYID", Kind::Int, Field<EtherOf, &EtherRecord::phyId>},
    {"CFG_LPC18_ETHER_MII", Kind::Int, Field<EtherOf, &EtherRecord::mii>},
    {"CFG_LPC18_ETHER_PHYMODE", Kind::Int, Field<EtherOf, &EtherRecord::phyMode>},
    {"CFG_LPC18_ETHER_FILTERMODE", Kind::Int, Field<EtherOf, &EtherRecord::filterMode>},
    {"CFG_LPC18_ETHER_CHECKSUM", Kind::Int, Field<EtherOf, &EtherRecord::checksum>},
    {"CFG_LPC18_ETHER_TXBUFFER", Kind::Int, Field<EtherOf, &EtherRecord::txBuffers>},
    {"CFG_LPC18_ETHER_RXBUFFER", Kind::Int, Field<EtherOf, &EtherRecord::rxBuffers>},
    {"CFG_PERIPH_ETHER_RXBUFFER", Kind::Int, Field<EtherOf, &EtherRecord::rxBuffers>},
    {"CFG_PERIPH_ETHER_SNMP_USE", Kind::Int, Fixed<0>},
    {"CFG_PERIPH_ETHER_SET_USE", Kind::Set, EtherSetUse},
};

// ---- dispatch trace

const DspLogRecord* DspLogOf(Query& q) { return &q.configs.dspLog; }

// There is a single trace record, so the index is ignored throughout this table.
const Entry kDspLogParams[] = {
    {"CFG_LPC18_DSPLOG_USE", Kind::Int, Field<DspLogOf, &DspLogRecord::use>},
    {"CFG_LPC18_DSPLOG_STA", Kind::Int, Field<DspLogOf, &DspLogRecord::startAtOsStart>},
    {"CFG_LPC18_DSPLOG_TMR", Kind::Int, Field<DspLogOf, &DspLogRecord::timer>},
    {"CFG_LPC18_DSPLOG_MODE", Kind::Int, Field<DspLogOf, &DspLogRecord::mode>},
    {"CFG_LPC18_DSPLOG_CNT", Kind::Int, Field<DspLogOf, &DspLogRecord::bufferCount>},
    {"CFG_LPC18_DSPLOG_INIT", Kind::Text,
     [](Query& q, Answer& a) { return Put(a, q.settings.dspLogSettings.GetDspLogDriver().init); }},
};

// The own host link, null while the plug-in is not started.
CVRTpApp* OwnHostLink()
{
    return thePlugin;
}

} // namespace

bool IsOwnRequest(const CVRTpApp* sender, const CVRTpApp* own)
{
    // Null on either side is no match, so a request without a sender is still served while the
    // plug-in is not started.
    return sender && own && sender == own;
}

// Offers the name to the groups one after another and passes an unanswered get on to the host. A
// nonzero result means answered, and the data itself has then been written through value.
int CLpc18Document::GetParam(const char* name, int type, int index, int mode, std::intptr_t value,
                             CVRTpApp* sender)
{
    CVRTpApp* own = OwnHostLink();
    // Requests forwarded below carry this plug-in as sender. Refusing them here stops a query that
    // comes back from being forwarded again without end.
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
        // Zero covers an unknown name as well as a wrong type or index, so the search goes on in
        // each of these cases.
        if (const int answered = (this->*group)(name, type, index, mode, value))
            return answered;
    }

    // Only a get travels on: the other plug-in writes its answer through
    // value, which a set request does not point with.
    if (!own || mode != kModeGet || value == 0)
        return 0;
    // Lives on the stack, so it is valid only until SendHostMessage returns. Naming own as the
    // sender is what lets the check at the top recognize the request.
    ParamRequest request{name, type, index, kModeGet, value, own};
    return static_cast<int>(
        own->SendHostMessage(HostMessage::RequestParameter, PluginKernel, reinterpret_cast<LPARAM>(&request)));
}

// Sorts extended requests by name: two names are handled in this class and the rest go to the
// host.
int CLpc18Document::HandleRequest(ParamRequestEx* request)
{
    if (!request)
        return 0;
    CVRTpApp* own = OwnHostLink();
    if (request->sender && IsOwnRequest(request->sender, own))
        return 0;
    if (!request->name)
        return 0;
    // The handler's result is returned directly, so a declined CFG_PERIPH request is not forwarded
    // to the host; the same holds for the next name.
    if (std::strcmp(request->name, "CFG_PERIPH") == 0)
        return HandlePeriphRequest(request, request->subName);
    if (std::strcmp(request->name, "CFG_CPU_PYLO") == 0)
        return HandleNetStackRequest(request, request->subName);
    if (!own)
        return 0;
    // The forwarded request is a copy with a new sender, which leaves the caller's structure and
    // its original sender unchanged.
    ParamRequestEx copy = *request;
    copy.sender = own;
    return static_cast<int>(own->SendHostMessage(HostMessage::ForwardRequest, 1, reinterpret_cast<LPARAM>(&copy)));
}

int CLpc18Document::GetCoreParam(const char* name, int type, int index, int mode, std::intptr_t value)
{
    return AnswerFrom(kCoreParams, *this, name, type, index, mode, value);
}

int CLpc18Document::GetClockParam(const char* name, int type, int index, int mode, std::intptr_t value)
{
    return AnswerFrom(kClockParams, *this, name, type, index, mode, value);
}

int CLpc18Document::GetUartParam(const char* name, int type, int index, int mode, std::intptr_t value)
{
    return AnswerFrom(kUartParams, *this, name, type, index, mode, value);
}

int CLpc18Document::GetPinParam(const char* name, int type, int index, int mode, std::intptr_t value)
{
    return AnswerFrom(kPinParams, *this, name, type, index, mode, value);
}

int CLpc18Document::GetGpioParam(const char* name, int type, int index, int mode, std::intptr_t value)
{
    return AnswerFrom(kGpioParams, *this, name, type, index, mode, value);
}

int CLpc18Document::GetEtherParam(const char* name, int type, int index, int mode, std::intptr_t value)
{
    // A channel the project does not have answers the record defaults.
    const std::vector<EtherRecord>& ethers = Configs().ethers;
    // A negative index becomes a very large channel number, -1 for instance 4294967295, so it ends
    // up with the defaults like an index past the end.
    const std::size_t channel = static_cast<unsigned>(index);
    // Both branches yield a separate record, so the query works on a snapshot of the channel and
    // not on the list element.
    return AnswerFrom(kEtherParams, *this, name, type, index, mode, value,
                      channel < ethers.size() ? ethers[channel] : EtherRecord());
}

int CLpc18Document::GetDspLogParam(const char* name, int type, int index, int mode, std::intptr_t value)
{
    return AnswerFrom(kDspLogParams, *this, name, type, index, mode, value);
}

// A get stores a peripheral count for the sub-name through value; a set is accepted for "ether"
// alone, in upper or lower case.
int CLpc18Document::HandlePeriphRequest(ParamRequestEx* request, const char* subName)
{
    if (!request)
        return 0;
    if (request->mode == kModeGet) {
        // In a get, value is the address of an int, so null is refused; in the set below it is a
        // flag, where 0 is a valid "off".
        if (request->value == 0)
            return 0;
        *reinterpret_cast<int*>(request->value) = Settings().GetPeriphCount(subName ? subName : "");
        return 1;
    }
    if (request->mode == kModeSet && subName && EqualNoCase(subName, "ether")) {
        const bool use = request->value != 0;
        std::vector<EtherRecord>& ethers = Configs().ethers;
        // Applies the flag to every channel and announces or withdraws its objects, as EtherSetUse
        // does, but leaves the filter mode as it is.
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
