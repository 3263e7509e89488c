/*
 * Carries the plug-in's configuration to and from the CPU element of an XML project file. Saving
 * reads the existing file into a tree, appends a freshly built CPU section under OrvProject and
 * replaces the file in one step. Loading finds that section, first turns its value texts into code
 * page 932 in place, and only then resets the configuration and fills it section by section.
 * Repeated elements such as UART, GPIO, IDIV and OUTCLK are matched by their order, so the writing
 * and reading halves must change together. Absent or unreadable numbers and flags fall back to
 * fixed values instead of failing the load.
 */
#include "lpc18/document/Lpc18ProjectFile.h"

#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18Settings.h"
#include "model/wemel/VRTWemelParameter.h"
#include "platform/win32/Win32.h"
#include "util/Cp932.h"
#include "util/Numbers.h"
#include "util/Paths.h"
#include "util/XmlReader.h"

#include <boost/optional.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <sstream>

namespace pt = boost::property_tree;
using pt::ptree;

namespace {

// Boost's XML reader and writer keep an element's attributes as children of a pseudo-child with
// this key, so attributes are reached through it and must not be mistaken for an element.
const char kAttributes[] = "<xmlattr>";
// These two stand in when the caller of BuildCpuSection passes no version pair.
constexpr int kDefaultFileVersion = 301;
constexpr int kDefaultPluginVersion = 100;

// The format must hold exactly one conversion that takes an int. Results longer than 63 characters
// would be cut; the longest name built here, "CFG_LPC18_CLOCK_OUTCLK27_USE", has 28.
std::string Format(const char* format, int number)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, number);
    return buffer;
}

// ------------------------------------------------------------------ writing

std::string IntText(int value)
{
    return std::to_string(value);
}

// A negative value is written as its unsigned 32-bit counterpart, so -1 becomes 4294967295.
std::string UnsignedText(int value)
{
    return std::to_string(static_cast<unsigned int>(value));
}

std::string BoolText(bool value)
{
    return value ? "true" : "false";
}

std::string FrequencyText(std::uint64_t value)
{
    return std::to_string(value);
}

// UTF-8 text as XML 1.0 can hold it: a byte that begins no well-formed
// sequence becomes "?", and the characters XML excludes (control codes but
// tab, line feed and carriage return; U+FFFE, U+FFFF) are left out.
std::string XmlCharacters(const std::string& utf8)
{
    std::string text;
    text.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    for (std::size_t at = 0; at < utf8.size();) {
        // The remaining byte count goes along so that a sequence cut off by the end of the text is
        // not read past it.
        const std::size_t length = Utf8SequenceLength(bytes + at, utf8.size() - at);
        if (length == 0) {
            text += '?';
            // Skips one byte only, so the byte after it is judged afresh: 81 41 comes out as "?A",
            // not as a single "?".
            ++at;
            continue;
        }
        const unsigned char lead = bytes[at];
        const bool control = lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r';
        // U+FFFE and U+FFFF are EF BF BE and EF BF BF, so the test on the third byte catches just
        // these two; U+FFFD, EF BF BD, is kept.
        const bool nonCharacter = length == 3 && lead == 0xEF && bytes[at + 1] == 0xBF && bytes[at + 2] >= 0xBE;
        if (!control && !nonCharacter)
            text.append(utf8, at, length);
        at += length;
    }
    return text;
}

// A text of the project values (code page 932) as the file holds it.
std::string FileText(const std::string& cp932)
{
    // The conversion has to come first, because the filter walks UTF-8 sequences and would turn
    // raw code page 932 bytes into question marks.
    return XmlCharacters(Cp932ToUtf8(cp932));
}

// Appends a new element name (a sibling of any of the same name).
ptree& Add(ptree& parent, const std::string& name, const std::string& text = std::string())
{
    // push_back takes the name literally and keeps elements of the same name apart. The put
    // function of the tree would split the name at dots and overwrite an element already there.
    return parent.push_back(ptree::value_type(name, ptree(text)))->second;
}

// Appends without looking for an attribute of the same name, so set a name once per node; a second
// call would leave it there twice.
void SetAttribute(ptree& node, const char* name, const std::string& value)
{
    auto attributes = node.find(kAttributes);
    ptree& list = attributes != node.not_found() ? attributes->second : Add(node, kAttributes);
    Add(list, name, value);
}

// Without a description the count is 0, which makes BuildCpuSection leave out the Ethernet and
// DSPLOG elements.
int Count(const CLpc18Settings* settings, const char* name)
{
    return settings ? settings->GetPeriphCount(name) : 0;
}

// The alias of "CFG_LPC18_CLOCK_OUTCLK%d_USE" under the description's
// "Clock" category; empty when either is missing or not of its kind.
std::string BaseClockLabel(const CLpc18Settings* settings, int index)
{
    WEMEL::CVRTWemelElement* clock = settings ? settings->FindChild("Clock") : nullptr;
    if (!clock || !clock->AsCategory())
        return std::string();
    WEMEL::CVRTWemelElement* use = clock->FindChild(Format("CFG_LPC18_CLOCK_OUTCLK%d_USE", index));
    WEMEL::CVRTWemelParameter* parameter = use ? use->AsParameter() : nullptr;
    return parameter ? parameter->GetAlias() : std::string();
}

// The exceptions are written in list order, and ReadCore rebuilds the list in that same order.
void AddCore(ptree& cpu, const CPU::Tersa::CVRTCpuCortexM& core)
{
    ptree& node = Add(cpu, "Core");
    SetAttribute(node, "processor", "Cortex-M3");
    Add(node, "CFG_PREEMPTION", UnsignedText(core.preemptionBits));
    Add(node, "CFG_SYSTICK_USE", BoolText(core.systickUse));
    Add(node, "CFG_SYSTICK_INTLVL", UnsignedText(core.systickLevel));
    Add(node, "CFG_SLEEP_MODE", BoolText(core.sleepMode));
    for (const CPU::Tersa::CVRTCpuCortexM::Exception& e : core.exceptions) {
        ptree& exception = Add(node, "Exception");
        SetAttribute(exception, "no", IntText(e.no));
        SetAttribute(exception, "type", FileText(e.type));
        SetAttribute(exception, "hdr", FileText(e.hdr));
        SetAttribute(exception, "default", FileText(e.defaultHdr));
    }
}

// Stores the choices, not their results: the input and output frequencies of the PLLs and the
// frequencies of the base clocks are neither written here nor read by ReadClockSection.
void AddClock(ptree& cpu, const ClockRecord& clock, const CLpc18Settings* settings)
{
    ptree& node = Add(cpu, "Clock");
    ptree& input = Add(node, "Input");
    Add(input, "CFG_LPC18_CLOCK_USE_32K", BoolText(clock.use32k));
    Add(input, "CFG_LPC18_CLOCK_USE_EXT", BoolText(clock.useExt));
    Add(input, "CFG_LPC18_CLOCK_EXT_CLK", FrequencyText(clock.extFreq));
    Add(input, "CFG_LPC18_CLOCK_EXT_BYPASS", IntText(clock.extBypass));
    Add(input, "CFG_LPC18_CLOCK_USE_ENET_RX", BoolText(clock.useEnetRx));
    Add(input, "CFG_LPC18_CLOCK_ENET_RX_CLK", FrequencyText(clock.enetRxFreq));
    Add(input, "CFG_LPC18_CLOCK_USE_ENET_TX", BoolText(clock.useEnetTx));
    Add(input, "CFG_LPC18_CLOCK_ENET_TX_CLK", FrequencyText(clock.enetTxFreq));
    Add(input, "CFG_LPC18_CLOCK_USE_GP", BoolText(clock.useGp));
    Add(input, "CFG_LPC18_CLOCK_GP_CLKIN", FrequencyText(clock.gpFreq));

    ptree& pll0 = Add(node, "PLL0");
    Add(pll0, "CFG_LPC18_CLOCK_PLLCLKEN0", BoolText(clock.pll0.enable));
    Add(pll0, "CFG_LPC18_CLOCK_PLLCLKSEL0", IntText(clock.pll0.source));
    Add(pll0, "CFG_LPC18_CLOCK_PLLMSEL0", IntText(clock.pll0.m));

    ptree& pll1 = Add(node, "PLL1");
    Add(pll1, "CFG_LPC18_CLOCK_PLLCLKEN1", BoolText(clock.pll1.enable));
    Add(pll1, "CFG_LPC18_CLOCK_PLLCLKSEL1", IntText(clock.pll1.source));
    Add(pll1, "CFG_LPC18_CLOCK_PLLNSEL1", IntText(clock.pll1.n));
    Add(pll1, "CFG_LPC18_CLOCK_PLLMSEL1", IntText(clock.pll1.m));

    ptree& divider = Add(node, "Divider");
    // Unused dividers are written too, because ReadClockSection assigns IDIV elements by position.
    // Leaving one out would shift the later ones down; the name, IDIVC for i = 2, is not
    // consulted.
    for (int i = 0; i < ClockRecord::kIdivCount; ++i) {
        ptree& idiv = Add(divider, "IDIV");
        SetAttribute(idiv, "name", std::string("IDIV") + static_cast<char>('A' + i));
        Add(idiv, "CFG_LPC18_CLOCK_IDIV_USE", BoolText(clock.idiv[i].use));
        Add(idiv, "CFG_LPC18_CLOCK_IDIV_CLKSEL", IntText(clock.idiv[i].source));
        Add(idiv, "CFG_LPC18_CLOCK_IDIV", IntText(clock.idiv[i].divider));
    }

    ptree& generator = Add(node, "Generator");
    for (int i = 0; i < ClockRecord::kOutClkCount; ++i) {
        ptree& outClk = Add(generator, "OUTCLK");
        // The label is informative, since the reader goes by position. It skips the code page
        // conversion that FileText makes, so the alias is treated as UTF-8 already.
        SetAttribute(outClk, "name", XmlCharacters(BaseClockLabel(settings, i)));
        Add(outClk, "CFG_LPC18_CLOCK_OUTCLK_USE", BoolText(clock.outClk[i].use));
        Add(outClk, "CFG_LPC18_CLOCK_OUTCLK_CLKSEL", IntText(clock.outClk[i].source));
    }

    ptree& emc = Add(node, "EMC");
    Add(emc, "CFG_LPC18_CLOCK_EMCDIV", IntText(clock.emcDiv));
}

// A channel section: its "name" (code page 932) and "enable" attributes.
ptree& AddChannel(ptree& cpu, const char* tag, const std::string& name, bool use)
{
    ptree& node = Add(cpu, tag);
    SetAttribute(node, "name", FileText(name));
    SetAttribute(node, "enable", BoolText(use));
    return node;
}

// The position serves only to form the name. On loading, a UART gets its index from its place
// among the UART elements, which is why disabled ones are written as well.
void AddUart(ptree& cpu, const UartRecord& uart, int position)
{
    ptree& node = AddChannel(cpu, "UART", Format("UART%d", position), uart.use);
    Add(node, "CFG_LPC18_UARTID", FileText(uart.deviceId));
    Add(node, "CFG_LPC18_UART_INTLVL", IntText(uart.intLevel));
    Add(node, "CFG_LPC18_UART_TXBUFSZ", IntText(uart.txBufSize));
    Add(node, "CFG_LPC18_UART_RXBUFSZ", IntText(uart.rxBufSize));
    Add(node, "CFG_LPC18_UART_XOFF", IntText(uart.xoff));
    Add(node, "CFG_LPC18_UART_XON", IntText(uart.xon));
    Add(node, "CFG_LPC18_UART_FIFO", BoolText(uart.fifo));
    Add(node, "CFG_LPC18_UART_RTRG", IntText(uart.rxTrigger));
}

ptree& AddPins(ptree& ioConfig, const std::string& name)
{
    ptree& pins = Add(ioConfig, "Pins");
    SetAttribute(pins, "name", name);
    return pins;
}

// The word is the element's text and the name an attribute. ReadPinWords ignores that name and
// fills the words in order, so pins must be added from 0 upwards without gaps.
void AddPin(ptree& pins, const std::string& name, std::uint32_t word)
{
    ptree& pin = Add(pins, "Pin", FormatWord(word));
    SetAttribute(pin, "name", name);
}

// What the description knows decides what is written. With null settings the result has no port
// blocks and three empty blocks for CLK_n, USB and I2C.
void AddIoConfig(ptree& cpu, const IoRecord& io, const CLpc18Settings* settings)
{
    ptree& node = Add(cpu, "IOConfig");
    const CLpc18IOSettings* ioSettings = settings ? &settings->ioSettings : nullptr;
    for (int p = 0; p < SfsPinBlock::kPorts; ++p) {
        const WEMEL::CWemelSfs* port = ioSettings ? ioSettings->FindSfsPort(p) : nullptr;
        // A port left out here does not shift the later ones on loading, because
        // ReadIoConfigSection places a block by the port digit in its name.
        if (!port)
            continue;
        char name[32];
        // The port is one hexadecimal digit, so port 10 gives "PA_n" here and "PA_3" for its pin 3
        // below. PortOfBlockName depends on this form.
        std::snprintf(name, sizeof name, "P%X_n", p);
        ptree& pins = AddPins(node, name);
        // The pin count comes from the description, so it is held to the size of the array that
        // the loop indexes.
        const int count = std::min(port->pinCount, SfsPinBlock::kPinsPerPort);
        for (int i = 0; i < count; ++i) {
            std::snprintf(name, sizeof name, "P%X_%d", p, i);
            AddPin(pins, name, io.sfs.pins[p][i]);
        }
    }

    // Unlike the port blocks, this one and the two after it are written even when they hold no
    // pin. An empty USB or I2C block reads back as word 0.
    ptree& clkPins = AddPins(node, "CLK_n");
    if (const WEMEL::CWemelSfs* clk = ioSettings ? ioSettings->FindSfsClk() : nullptr) {
        const int count = std::min(clk->pinCount, SfsPinBlock::kClkPins);
        for (int i = 0; i < count; ++i)
            AddPin(clkPins, Format("CLK_%d", i), io.sfs.clk[i]);
    }
    ptree& usbPins = AddPins(node, "USB");
    if (ioSettings && ioSettings->FindSfsUsb())
        AddPin(usbPins, "SFSUSB", io.sfs.usb);
    ptree& i2cPins = AddPins(node, "I2C");
    if (ioSettings && ioSettings->FindSfsI2c())
        AddPin(i2cPins, "SFSI2C0", io.sfs.i2c0);
}

// Every port is written, used or not, since the loader numbers the GPIO elements by counting them.
void AddGpio(ptree& cpu, const IoRecord& io)
{
    for (int i = 0; i < IoRecord::kGpioPorts; ++i) {
        ptree& node = Add(cpu, "GPIO");
        SetAttribute(node, "name", Format("GPIO%d", i));
        Add(node, "Dir", FormatWord(io.gpio[i].dir));
        Add(node, "Port", FormatWord(io.gpio[i].port));
    }
}

void AddEther(ptree& cpu, const EtherRecord& ether)
{
    ptree& node = AddChannel(cpu, "Ethernet", ether.name, ether.use);
    Add(node, "CFG_LPC18_ETHER_INTLVL", IntText(ether.intLevel));
    Add(node, "CFG_LPC18_ETHER_PHYID", IntText(ether.phyId));
    Add(node, "CFG_LPC18_ETHER_MII", IntText(ether.mii));
    Add(node, "CFG_LPC18_ETHER_PHYMODE", IntText(ether.phyMode));
    Add(node, "CFG_LPC18_ETHER_FILTERMODE", IntText(ether.filterMode));
    Add(node, "CFG_LPC18_ETHER_CHECKSUM", IntText(ether.checksum));
    Add(node, "CFG_LPC18_ETHER_TXBUFFER", IntText(ether.txBuffers));
    Add(node, "CFG_LPC18_ETHER_RXBUFFER", IntText(ether.rxBuffers));
}

// The number of timers is not stored; the loader takes it from the description again.
void AddDspLog(ptree& cpu, const DspLogRecord& dspLog)
{
    ptree& node = AddChannel(cpu, "DSPLOG", dspLog.name, dspLog.use);
    Add(node, "CFG_LPC18_DSPLOG_STA", BoolText(dspLog.startAtOsStart));
    Add(node, "CFG_LPC18_DSPLOG_TMR", IntText(dspLog.timer));
    Add(node, "CFG_LPC18_DSPLOG_MODE", IntText(dspLog.mode));
    Add(node, "CFG_LPC18_DSPLOG_CNT", IntText(dspLog.bufferCount));
}

// The box has no owner window and holds up the caller until it is dismissed. Failures that belong
// to no XML line pass 0 as the line.
void ShowWriteError(const std::string& fileName, unsigned long line, const std::string& message)
{
    const std::string text = "XMLException Error at file \"" + fileName + "\", line " + std::to_string(line) +
                             "\n  Message: " + message;
    MessageBoxA(nullptr, text.c_str(), nullptr, MB_ICONERROR);
}

// Writes tree to the file at path; a failure is shown and answered false.
// The file is replaced whole or not at all: after a failure it holds what
// it held before.
bool WriteProjectFile(const ptree& tree, const char* path)
{
    // Rendered first, so that nothing in the tree can fail once the file is
    // being written.
    std::ostringstream text;
    try {
        // The encoding name only labels the XML declaration and converts nothing, so the texts in
        // the tree must be UTF-8 by now; FileText sees to that for the project values.
        pt::write_xml(text, tree, pt::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
    } catch (const pt::xml_parser_error& e) {
        ShowWriteError(path, e.line(), e.message());
        return false;
    }
    CReplacementFile file(path);
    if (!file.Create()) {
        ShowWriteError(path, 0, "cannot open file");
        return false;
    }
    const std::string bytes = text.str();
    // The order of the two tests matters: Commit is reached only when every byte was accepted, so
    // a short write cannot replace the old file.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.Stream()) != bytes.size() || !file.Commit()) {
        ShowWriteError(path, 0, "write error");
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ reading

bool IsMarkupKey(const std::string& key)
{
    return key == kAttributes || key == "<xmlcomment>" || key == "<xmltext>";
}

// At least one attribute or child element; text alone does not count.
bool HasContent(const ptree& node)
{
    for (const auto& child : node) {
        // An element such as UART with just an enable attribute counts as having content, while an
        // empty Clock element does not.
        if (child.first == kAttributes ? !child.second.empty() : !IsMarkupKey(child.first))
            return true;
    }
    return false;
}

// The first child called name in document order, or null.
template <typename Tree>
Tree* FirstChild(Tree& node, const std::string& name)
{
    // Walks the children because the tree's own find does not promise which of several children
    // with the same key it returns.
    for (auto& child : node) {
        if (child.first == name)
            return &child.second;
    }
    return nullptr;
}

// Null means either that the node has no attributes or that this one is missing; callers treat
// both alike.
template <typename Tree>
Tree* Attribute(Tree& node, const char* name)
{
    Tree* attributes = FirstChild(node, kAttributes);
    return attributes ? FirstChild(*attributes, name) : nullptr;
}

template <typename T>
T ValueOf(const ptree* node, T fallback)
{
    if (!node)
        return fallback;
    // The whole text must convert, apart from surrounding white space. "12" gives 12, while
    // "12abc" and an empty text give the fallback.
    const boost::optional<T> value = node->get_value_optional<T>();
    return value ? *value : fallback;
}

// A number outside the range of int is not clamped but replaced by the fallback. No narrower range
// is checked, so values can still fail Validate later.
int ReadInt(const ptree& parent, const char* name, int fallback)
{
    return ValueOf<int>(FirstChild(parent, name), fallback);
}

// Boost's conversion takes 1 and 0 as well as true and false in lower case; another spelling such
// as "TRUE" takes the fallback.
bool ReadBool(const ptree& parent, const char* name, bool fallback)
{
    return ValueOf<bool>(FirstChild(parent, name), fallback);
}

bool ReadBoolAttribute(const ptree& node, const char* name, bool fallback)
{
    return ValueOf<bool>(Attribute(node, name), fallback);
}

// The fallback is for a missing node only. A node that is present but empty gives an empty string,
// so an emptied UART device id stays empty and Validate can report it.
std::string ReadString(const ptree* node, const std::string& fallback)
{
    return node ? node->data() : fallback;
}

// An unsigned 32-bit decimal; a text that does not fit, a negative one
// included, takes the fallback.
std::uint64_t ReadFrequency(const ptree& parent, const char* name, std::uint64_t fallback)
{
    // The sign has to be refused before converting, because stream extraction into an unsigned
    // type accepts "-1" and wraps it to 4294967295.
    const ptree* node = FirstChild(parent, name);
    if (!node || node->data().find('-') != std::string::npos)
        return fallback;
    // The fallback is narrowed to 32 bits here; the callers pass at most 75000000, which fits.
    return ValueOf<unsigned int>(node, static_cast<unsigned int>(fallback));
}

// The port of a block name "P%X_n" (P0_n .. PF_n); -1 for any other name.
int PortOfBlockName(const std::string& name)
{
    // Exactly four characters with an upper-case digit are accepted: "PA_n" gives 10, while "Pa_n"
    // and "P10_n" give -1.
    if (name.size() != 4 || name[0] != 'P' || name.compare(2, 2, "_n") != 0)
        return -1;
    const char digit = name[1];
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

std::uint32_t ReadWordText(const ptree* node)
{
    return ParseWord(node ? node->data() : std::string("0x0"));
}

// The value texts of a CPU section: those that the readers take as text
// (the exception names, the UART device ids, the Ethernet and trace names)
// and the chip that the project probe reads. Numbers, flags and words are
// not among them.
template <typename Tree, typename Visit>
void ForEachValueText(Tree& cpu, const Visit& visit)
{
    // The same walk serves a const tree when the encoding is judged and a mutable one when the
    // texts are rewritten, so both see the same set. A new text value in the section must be added
    // here, or it would be read without conversion.
    auto attributes = [&](Tree& node, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (Tree* value = Attribute(node, name))
                visit(value->data());
        }
    };
    if (Tree* chip = FirstChild(cpu, "chip"))
        attributes(*chip, {"vendor", "name", "target"});
    if (Tree* core = FirstChild(cpu, "Core")) {
        for (auto& child : *core) {
            if (child.first == "Exception")
                attributes(child.second, {"type", "hdr", "default"});
        }
    }
    // UART, Ethernet and DSPLOG elements are siblings that can repeat, so the walk visits each of
    // them and not just the first of a name.
    for (auto& child : cpu) {
        if (child.first == "UART") {
            if (Tree* id = FirstChild(child.second, "CFG_LPC18_UARTID"))
                visit(id->data());
        } else if (child.first == "Ethernet" || child.first == "DSPLOG") {
            attributes(child.second, {"name"});
        }
    }
}

// What a text's bytes can be. Code page 932 of earlier writers is hardly
// ever well-formed UTF-8: the lead bytes of kana and of the common kanji
// (0x81-0x9F) cannot begin a UTF-8 sequence. Pairs of half-width katakana
// (0xA1-0xDF) can: 0xC2-0xDF then 0xA1-0xBF is a two-byte UTF-8 sequence.
enum class TextBytes {
    Ascii,
    Utf8,            // well-formed, with a sequence of three or four bytes
    Utf8OrKatakana,  // well-formed, with two-byte sequences only
    Cp932,           // not well-formed UTF-8
};

// The result only moves from Ascii through Utf8OrKatakana to Utf8, and one malformed sequence ends
// the scan as Cp932. E3 81 82 is one three-byte sequence and gives Utf8; C3 B1 gives
// Utf8OrKatakana; a lone B1 gives Cp932.
TextBytes BytesOf(const std::string& text)
{
    TextBytes kind = TextBytes::Ascii;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(bytes + at, text.size() - at);
        if (length == 0)
            return TextBytes::Cp932;
        if (length > 2)
            kind = TextBytes::Utf8;
        else if (length == 2 && kind == TextBytes::Ascii)
            kind = TextBytes::Utf8OrKatakana;
        at += length;
    }
    return kind;
}

// How the value texts of one CPU section are read into code page 932.
struct SectionTextReading {
    bool declaredCp932 = false;  // the file declares code page 932
    bool holdsCp932 = false;     // a value text is not well-formed UTF-8
};

// Looks at every value text before any is converted, since one malformed text settles how the
// ambiguous ones of the whole section are read.
SectionTextReading DecideTextReading(const ptree& cpu, bool declaredCp932)
{
    SectionTextReading reading;
    reading.declaredCp932 = declaredCp932;
    ForEachValueText(cpu, [&](const std::string& text) {
        reading.holdsCp932 = reading.holdsCp932 || BytesOf(text) == TextBytes::Cp932;
    });
    return reading;
}

// Each text is read by what it holds: UTF-8 is converted, anything else is
// kept byte for byte as earlier writers left it. A text that reads as UTF-8
// and as katakana pairs alike follows the section: byte for byte beside code
// page 932. A file declared in code page 932 is kept byte for byte.
std::string ReadValueText(const std::string& text, const SectionTextReading& reading)
{
    if (reading.declaredCp932)
        return text;
    switch (BytesOf(text)) {
    case TextBytes::Utf8:
        return Utf8ToCp932(text);
    case TextBytes::Utf8OrKatakana:
        // C3 B1 could be one UTF-8 character or two katakana. If another text of the section is
        // malformed as UTF-8, the two bytes are kept; otherwise they are converted.
        return reading.holdsCp932 ? text : Utf8ToCp932(text);
    case TextBytes::Ascii:
    case TextBytes::Cp932:
        break;
    }
    return text;
}

// Converts the value texts of a CPU section to code page 932 in place.
void DecodeCpuSectionTexts(ptree& cpu, bool declaredCp932)
{
    // The decision is fixed before the first text is rewritten. Converted texts hold code page 932
    // bytes and would sway the judgement if they were looked at again.
    const SectionTextReading reading = DecideTextReading(cpu, declaredCp932);
    ForEachValueText(cpu, [&](std::string& text) { text = ReadValueText(text, reading); });
}

// Overwrites the defaults that the loader copied in: an element missing from Core takes the fixed
// fallback given here, not the description's value.
void ReadCore(const ptree& node, CPU::Tersa::CVRTCpuCortexM& core)
{
    core.preemptionBits = ReadInt(node, "CFG_PREEMPTION", 3);
    core.systickUse = ReadBool(node, "CFG_SYSTICK_USE", true);
    core.systickLevel = ReadInt(node, "CFG_SYSTICK_INTLVL", 255);
    core.sleepMode = ReadBool(node, "CFG_SLEEP_MODE", false);
    // Drops exceptions that came with the defaults, so the list ends up holding the file's entries
    // alone; a Core without any leaves it empty.
    core.exceptions.clear();
    for (const auto& child : node) {
        if (child.first != "Exception")
            continue;
        CPU::Tersa::CVRTCpuCortexM::Exception exception;
        CPU::Tersa::ReadCoreException(child.second, exception);
        core.exceptions.push_back(exception);
    }
}

} // namespace

// ----------------------------------------------------------- value encodings

std::string FormatWord(std::uint32_t word)
{
    // The result is always ten characters, for example "0x0000001F" for 31, and fits the buffer
    // with its terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned int>(word));
    return buffer;
}

std::uint32_t ParseWord(const std::string& text)
{
    return ParseUnsignedNumberText(text);
}

// --------------------------------------------------------------- chip probe

ProjectChipIdentity ReadProjectChipIdentity(const CKVXXmlReader& file)
{
    ProjectChipIdentity identity;
    const ptree* root = FirstChild(file.tree, "OrvProject");
    const ptree* cpu = root ? FirstChild(*root, "CPU") : nullptr;
    const ptree* chip = cpu ? FirstChild(*cpu, "chip") : nullptr;
    // A file without the chip element yields an identity of empty strings rather than an error.
    if (!chip)
        return identity;
    // Judged over the whole CPU section, not the chip alone, so an ambiguous chip name is read
    // here just as a full load would read it. The tree itself is left unchanged.
    const SectionTextReading reading = DecideTextReading(*cpu, IsCp932EncodingName(file.encoding));
    auto read = [&](const char* name) { return ReadValueText(ReadString(Attribute(*chip, name), ""), reading); };
    identity.vendor = read("vendor");
    identity.name = read("name");
    identity.target = read("target");
    return identity;
}

// ----------------------------------------------------------------- sections

ptree BuildCpuSection(const CLpc18Configs& configs, const int* versions, const ProjectChipIdentity& chip)
{
    const CLpc18Settings* settings = configs.settings;
    ptree cpu;
    // When given, versions must point to at least two ints, the file version first and the plug-in
    // version second.
    SetAttribute(cpu, "fileversion", IntText(versions ? versions[0] : kDefaultFileVersion));
    SetAttribute(cpu, "pluginversion", IntText(versions ? versions[1] : kDefaultPluginVersion));

    ptree& chipNode = Add(cpu, "chip");
    SetAttribute(chipNode, "vendor", FileText(chip.vendor));
    SetAttribute(chipNode, "name", FileText(chip.name));
    SetAttribute(chipNode, "target", FileText(chip.target));

    AddCore(cpu, configs.core);
    AddClock(cpu, configs.clock, settings);
    for (std::size_t i = 0; i < configs.uarts.size(); ++i)
        AddUart(cpu, configs.uarts[i], static_cast<int>(i));
    AddIoConfig(cpu, configs.io, settings);
    AddGpio(cpu, configs.io);
    // Records of a peripheral that the description does not count are left out of the file, even
    // when the configuration holds some.
    if (Count(settings, "ether") > 0) {
        for (const EtherRecord& ether : configs.ethers)
            AddEther(cpu, ether);
    }
    if (Count(settings, "tmr") > 0)
        AddDspLog(cpu, configs.dspLog);
    return cpu;
}

void ReadClockSection(const ptree& clock, ClockRecord& record)
{
    // Two levels of defaults apply: a missing group such as PLL0 keeps what Reset sets, while a
    // missing element inside a group that is present takes the fallback in its read call.
    record.Reset();
    if (const ptree* input = FirstChild(clock, "Input")) {
        record.use32k = ReadBool(*input, "CFG_LPC18_CLOCK_USE_32K", false);
        record.useExt = ReadBool(*input, "CFG_LPC18_CLOCK_USE_EXT", true);
        record.extFreq = ReadFrequency(*input, "CFG_LPC18_CLOCK_EXT_CLK", 25000000);
        record.extBypass = ReadInt(*input, "CFG_LPC18_CLOCK_EXT_BYPASS", 0);
        record.useEnetRx = ReadBool(*input, "CFG_LPC18_CLOCK_USE_ENET_RX", false);
        record.enetRxFreq = ReadFrequency(*input, "CFG_LPC18_CLOCK_ENET_RX_CLK", 75000000);
        record.useEnetTx = ReadBool(*input, "CFG_LPC18_CLOCK_USE_ENET_TX", false);
        record.enetTxFreq = ReadFrequency(*input, "CFG_LPC18_CLOCK_ENET_TX_CLK", 75000000);
        record.useGp = ReadBool(*input, "CFG_LPC18_CLOCK_USE_GP", false);
        record.gpFreq = ReadFrequency(*input, "CFG_LPC18_CLOCK_GP_CLKIN", 75000000);
    }
    if (const ptree* pll0 = FirstChild(clock, "PLL0")) {
        record.pll0.enable = ReadBool(*pll0, "CFG_LPC18_CLOCK_PLLCLKEN0", false);
        record.pll0.source = ReadInt(*pll0, "CFG_LPC18_CLOCK_PLLCLKSEL0", 1);
        record.pll0.m = ReadInt(*pll0, "CFG_LPC18_CLOCK_PLLMSEL0", 20);
    }
    if (const ptree* pll1 = FirstChild(clock, "PLL1")) {
        record.pll1.enable = ReadBool(*pll1, "CFG_LPC18_CLOCK_PLLCLKEN1", false);
        record.pll1.source = ReadInt(*pll1, "CFG_LPC18_CLOCK_PLLCLKSEL1", 1);
        record.pll1.n = ReadInt(*pll1, "CFG_LPC18_CLOCK_PLLNSEL1", 3);
        record.pll1.m = ReadInt(*pll1, "CFG_LPC18_CLOCK_PLLMSEL1", 24);
    }
    if (const ptree* divider = FirstChild(clock, "Divider")) {
        int i = 0;
        for (const auto& child : *divider) {
            // The index advances on IDIV elements only, so other children do not disturb the
            // positions. Surplus elements are ignored, and dividers without an element keep their
            // reset values.
            if (child.first != "IDIV" || i >= ClockRecord::kIdivCount)
                continue;
            IdivRecord& idiv = record.idiv[i++];
            idiv.use = ReadBool(child.second, "CFG_LPC18_CLOCK_IDIV_USE", true);
            idiv.source = ReadInt(child.second, "CFG_LPC18_CLOCK_IDIV_CLKSEL", 1);
            idiv.divider = ReadInt(child.second, "CFG_LPC18_CLOCK_IDIV", 1);
        }
    }
    if (const ptree* generator = FirstChild(clock, "Generator")) {
        int i = 0;
        for (const auto& child : *generator) {
            // Same scheme as the dividers: the third OUTCLK element fills outClk[2] whatever its
            // name attribute says.
            if (child.first != "OUTCLK" || i >= ClockRecord::kOutClkCount)
                continue;
            OutClkRecord& outClk = record.outClk[i++];
            outClk.use = ReadBool(child.second, "CFG_LPC18_CLOCK_OUTCLK_USE", true);
            outClk.source = ReadInt(child.second, "CFG_LPC18_CLOCK_OUTCLK_CLKSEL", 1);
        }
    }
    if (const ptree* emc = FirstChild(clock, "EMC"))
        record.emcDiv = ReadInt(*emc, "CFG_LPC18_CLOCK_EMCDIV", 1);
}

void ReadUartSection(const ptree& uart, UartRecord& record)
{
    record.use = ReadBoolAttribute(uart, "enable", false);
    record.deviceId = ReadString(FirstChild(uart, "CFG_LPC18_UARTID"), "DID_UART");
    // With the fallback of 3 preemption bits in ReadCore, Validate allows levels from 256 >> 3 =
    // 32 to (255 << 5) & 255 = 224, so this is the highest level it accepts.
    record.intLevel = ReadInt(uart, "CFG_LPC18_UART_INTLVL", 224);
    record.txBufSize = ReadInt(uart, "CFG_LPC18_UART_TXBUFSZ", 256);
    record.rxBufSize = ReadInt(uart, "CFG_LPC18_UART_RXBUFSZ", 256);
    // The fallbacks keep the order that Validate demands of a used UART: receive buffer 256 above
    // XOFF 192 above XON 64. Change them together.
    record.xoff = ReadInt(uart, "CFG_LPC18_UART_XOFF", 192);
    record.xon = ReadInt(uart, "CFG_LPC18_UART_XON", 64);
    record.fifo = ReadBool(uart, "CFG_LPC18_UART_FIFO", true);
    record.rxTrigger = ReadInt(uart, "CFG_LPC18_UART_RTRG", 8);
}

void ReadPinWords(std::uint32_t* words, int capacity, const ptree& pins)
{
    int i = 0;
    for (const auto& child : pins) {
        if (child.first != "Pin")
            continue;
        // Pins beyond the capacity are dropped, which keeps a longer list in the file from running
        // past the array. Words without a pin element are left as they were.
        if (i >= capacity)
            break;
        words[i++] = ReadWordText(&child.second);
    }
}

void ReadIoConfigSection(IoRecord& record, const ptree& ioConfig)
{
    // Clearing comes first because the blocks may cover only some pins, and the rest must not keep
    // words from before. It also means that a second IOConfig element discards the pin words of
    // the first.
    record.ClearPinWords();
    SfsPinBlock& sfs = record.sfs;
    int port = 0;
    for (const auto& child : ioConfig) {
        if (child.first != "Pins")
            continue;
        const std::string name = ReadString(Attribute(child.second, "name"), "");
        if (name == "CLK_n") {
            ReadPinWords(sfs.clk, SfsPinBlock::kClkPins, child.second);
        } else if (name == "USB") {
            sfs.usb = ReadWordText(FirstChild(child.second, "Pin"));
        } else if (name == "I2C") {
            sfs.i2c0 = ReadWordText(FirstChild(child.second, "Pin"));
        } else {
            // The writer leaves out the ports the description does not
            // describe, so a block goes to the port its name gives; a block
            // of another name goes to the port after the previous block.
            const int named = PortOfBlockName(name);
            // After P0_n and P2_n the counter stands at 3, so a following block with an unknown
            // name fills port 3.
            if (named >= 0)
                port = named;
            // Once the last port is filled the counter equals kPorts, and a further block of
            // another name is skipped instead of being written past the array.
            if (port < SfsPinBlock::kPorts)
                ReadPinWords(sfs.pins[port++], SfsPinBlock::kPinsPerPort, child.second);
        }
    }
}

void ReadGpioSection(int index, IoRecord& record, const ptree& gpio)
{
    // The loader counts on past the last port, so surplus GPIO elements arrive here with too high
    // an index and are ignored.
    if (index < 0 || index >= IoRecord::kGpioPorts)
        return;
    GpioPortRecord& port = record.gpio[index];
    for (const auto& child : gpio) {
        if (child.first == "Dir")
            port.dir = ReadWordText(&child.second);
        else if (child.first == "Port")
            port.port = ReadWordText(&child.second);
    }
}

void ReadEtherSection(const ptree& ether, EtherRecord& record)
{
    record.name = ReadString(Attribute(ether, "name"), "Ethernet0");
    record.use = ReadBoolAttribute(ether, "enable", false);
    record.intLevel = ReadInt(ether, "CFG_LPC18_ETHER_INTLVL", 224);
    record.phyId = ReadInt(ether, "CFG_LPC18_ETHER_PHYID", 1);
    record.mii = ReadInt(ether, "CFG_LPC18_ETHER_MII", 0);
    record.phyMode = ReadInt(ether, "CFG_LPC18_ETHER_PHYMODE", 0);
    record.filterMode = ReadInt(ether, "CFG_LPC18_ETHER_FILTERMODE", 0);
    record.checksum = ReadInt(ether, "CFG_LPC18_ETHER_CHECKSUM", 0);
    record.txBuffers = ReadInt(ether, "CFG_LPC18_ETHER_TXBUFFER", 2);
    // The count is taken without a bound; UpdateNetBufCount later sums it over the used channels
    // in a wider type and clamps the total.
    record.rxBuffers = ReadInt(ether, "CFG_LPC18_ETHER_RXBUFFER", 4);
}

void ReadDspLogSection(const ptree& dspLog, DspLogRecord& record)
{
    record.name = ReadString(Attribute(dspLog, "name"), "DSPLOG");
    record.use = ReadBoolAttribute(dspLog, "enable", false);
    record.startAtOsStart = ReadBool(dspLog, "CFG_LPC18_DSPLOG_STA", false);
    record.timer = ReadInt(dspLog, "CFG_LPC18_DSPLOG_TMR", 0);
    record.mode = ReadInt(dspLog, "CFG_LPC18_DSPLOG_MODE", 1);
    record.bufferCount = ReadInt(dspLog, "CFG_LPC18_DSPLOG_CNT", 2);
}

// --------------------------------------------------------------- whole file

bool SaveProjectCpuSection(const CLpc18Configs& configs, const char* path, const int* versions)
{
    // The file must already exist and contain OrvProject, since it is read first and its other
    // content is carried over into the new one.
    CKVXXmlReader reader(path);
    if (!reader.Read(nullptr))
        return false;
    const auto root = reader.tree.find("OrvProject");
    if (root == reader.tree.not_found())
        return false;

    ProjectChipIdentity chip;
    // Without a plug-in object the chip element is still written, with empty vendor, name and
    // target.
    if (thePlugin) {
        chip.vendor = thePlugin->GetVendor();
        chip.name = thePlugin->GetChipName();
        chip.target = thePlugin->GetTargetName();
    }
    // The section goes after whatever OrvProject already holds; no existing element is looked up
    // or replaced.
    root->second.push_back(ptree::value_type("CPU", BuildCpuSection(configs, versions, chip)));
    return WriteProjectFile(reader.tree, path ? path : "");
}

bool LoadProjectCpuSection(CLpc18Configs& configs, const char* path)
{
    CKVXXmlReader reader(path);
    if (!reader.Read(nullptr))
        return false;
    ptree* root = FirstChild(reader.tree, "OrvProject");
    // The early returns up to the CPU check come before configs is touched, so a file that cannot
    // be used leaves the current configuration as it was.
    if (!root || !HasContent(*root))
        return false;
    ptree* cpu = FirstChild(*root, "CPU");
    if (!cpu || !HasContent(*cpu))
        return false;
    // Has to precede the section readers, which copy the texts as they find them. It changes the
    // tree in memory, not the file.
    DecodeCpuSectionTexts(*cpu, IsCp932EncodingName(reader.encoding));

    configs.Reset();
    const CLpc18Settings* settings = configs.settings;
    // Copied before Core is read, so that a file without that element still ends up with usable
    // core values.
    if (settings)
        configs.core.Copy(settings->GetCoreDefaults());

    // Without a Core the core keeps the description's defaults; the other
    // sections are read all the same, so that a save keeps them.
    const ptree* coreNode = FirstChild(*cpu, "Core");
    if (coreNode)
        ReadCore(*coreNode, configs.core);

    const ptree* clock = FirstChild(*cpu, "Clock");
    if (clock && HasContent(*clock))
        ReadClockSection(*clock, configs.clock);

    int gpioIndex = 0;
    for (const auto& child : *cpu) {
        const std::string& name = child.first;
        const ptree& node = child.second;
        if (name == "UART") {
            // An empty UART element still adds a record with reset values. Skipping it would give
            // every later UART the wrong index.
            UartRecord uart;
            uart.Reset();
            if (HasContent(node))
                ReadUartSection(node, uart);
            configs.uarts.push_back(uart);
        } else if (name == "IOConfig") {
            ReadIoConfigSection(configs.io, node);
        } else if (name == "GPIO") {
            ReadGpioSection(gpioIndex++, configs.io, node);
        } else if (name == "Ethernet") {
            // An empty Ethernet element adds no record, unlike an empty UART; if none has content,
            // the list is filled from the description below.
            if (HasContent(node)) {
                EtherRecord ether;
                ReadEtherSection(node, ether);
                configs.ethers.push_back(ether);
            }
        } else if (name == "DSPLOG") {
            if (HasContent(node)) {
                // If several DSPLOG elements have content, the last one wins, because the record
                // is reset each time.
                configs.dspLog.Reset();
                ReadDspLogSection(node, configs.dspLog);
                configs.dspLog.timerCount = Count(settings, "tmr");
            }
        }
    }

    // Gives a file without usable Ethernet elements one default record per channel of the
    // description, so two channels yield two records. Without a description the list stays empty.
    if (configs.ethers.empty() && settings) {
        const int etherCount = settings->GetChannelCount("ether");
        for (int i = 0; i < etherCount; ++i)
            configs.ethers.push_back(settings->GetEtherDefaults(i));
    }
    // Follows from the description alone; no element of the file is read for it.
    configs.vlan = Count(settings, "vlan") > 0;
    // False here means just that Core was missing: by this point configs has been replaced by what
    // the file held, in contrast to the early returns above.
    return coreNode != nullptr;
}
