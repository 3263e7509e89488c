/*
 * Checks how the CPU section of a project file is written and read back. A test takes Fresh
 * values, saves them into a copy of the host's project or loads hand-written XML, and compares
 * records, file bytes or recorded message boxes. A loaded value can come from the file, from a
 * fixed read default when a present section leaves it out, or from the chip's description. Texts
 * are held in code page 932 and written as UTF-8, so the tests spell out bytes on both sides. The
 * failure tests also check that the file stays as it was.
 */
#include "tests/lpc18/ConfigsFixture.h"

#include "lpc18/document/Lpc18ProjectFile.h"
#include "model/wemel/VRTWemelParameter.h"
#include "util/Cp932.h"
#include "util/XmlReader.h"

#include <boost/property_tree/ptree.hpp>

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// Reads in binary so that comparisons see the exact bytes, line ends included. It takes a system
// path, not the Windows path that Load and Save get; a file that cannot be opened gives an empty
// text.
std::string ReadFile(const std::string& systemPath)
{
    std::ifstream stream(systemPath, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Searching on from at + 1 would also count overlapping matches; the parts searched for here
// cannot overlap themselves.
std::size_t CountOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Every value that the file stores, compared field by field.
void ExpectSameStoredValues(const CLpc18Configs& a, const CLpc18Configs& b)
{
    // Values computed from others, such as the clock frequencies, are left out, so a record that
    // has not been calculated can equal one that has.
    EXPECT_EQ(a.core.preemptionBits, b.core.preemptionBits);
    EXPECT_EQ(a.core.systickUse, b.core.systickUse);
    EXPECT_EQ(a.core.systickLevel, b.core.systickLevel);
    EXPECT_EQ(a.core.sleepMode, b.core.sleepMode);
    // The sizes are asserted before the loops index both lists. A failed ASSERT leaves this
    // function, not the calling test, which goes on with its next line.
    ASSERT_EQ(a.core.exceptions.size(), b.core.exceptions.size());
    for (std::size_t i = 0; i < a.core.exceptions.size(); ++i) {
        EXPECT_EQ(a.core.exceptions[i].no, b.core.exceptions[i].no) << i;
        EXPECT_EQ(a.core.exceptions[i].type, b.core.exceptions[i].type) << i;
        EXPECT_EQ(a.core.exceptions[i].hdr, b.core.exceptions[i].hdr) << i;
        EXPECT_EQ(a.core.exceptions[i].defaultHdr, b.core.exceptions[i].defaultHdr) << i;
    }

    const ClockRecord& x = a.clock;
    const ClockRecord& y = b.clock;
    EXPECT_EQ(x.use32k, y.use32k);
    EXPECT_EQ(x.useExt, y.useExt);
    EXPECT_EQ(x.extFreq, y.extFreq);
    EXPECT_EQ(x.extBypass, y.extBypass);
    EXPECT_EQ(x.useEnetRx, y.useEnetRx);
    EXPECT_EQ(x.enetRxFreq, y.enetRxFreq);
    EXPECT_EQ(x.useEnetTx, y.useEnetTx);
    EXPECT_EQ(x.enetTxFreq, y.enetTxFreq);
    EXPECT_EQ(x.useGp, y.useGp);
    EXPECT_EQ(x.gpFreq, y.gpFreq);
    EXPECT_EQ(x.pll0.enable, y.pll0.enable);
    EXPECT_EQ(x.pll0.source, y.pll0.source);
    EXPECT_EQ(x.pll0.m, y.pll0.m);
    EXPECT_EQ(x.pll1.enable, y.pll1.enable);
    EXPECT_EQ(x.pll1.source, y.pll1.source);
    EXPECT_EQ(x.pll1.n, y.pll1.n);
    EXPECT_EQ(x.pll1.m, y.pll1.m);
    for (int i = 0; i < ClockRecord::kIdivCount; ++i) {
        EXPECT_EQ(x.idiv[i].use, y.idiv[i].use) << i;
        EXPECT_EQ(x.idiv[i].source, y.idiv[i].source) << i;
        EXPECT_EQ(x.idiv[i].divider, y.idiv[i].divider) << i;
    }
    for (int i = 0; i < ClockRecord::kOutClkCount; ++i) {
        EXPECT_EQ(x.outClk[i].use, y.outClk[i].use) << i;
        EXPECT_EQ(x.outClk[i].source, y.outClk[i].source) << i;
    }
    EXPECT_EQ(x.emcDiv, y.emcDiv);

    for (int i = 0; i < IoRecord::kGpioPorts; ++i) {
        EXPECT_EQ(a.io.gpio[i].dir, b.io.gpio[i].dir) << i;
        EXPECT_EQ(a.io.gpio[i].port, b.io.gpio[i].port) << i;
    }
    for (int p = 0; p < SfsPinBlock::kPorts; ++p)
        for (int i = 0; i < SfsPinBlock::kPinsPerPort; ++i)
            EXPECT_EQ(a.io.sfs.pins[p][i], b.io.sfs.pins[p][i]) << "P" << p << "_" << i;
    for (int i = 0; i < SfsPinBlock::kClkPins; ++i)
        EXPECT_EQ(a.io.sfs.clk[i], b.io.sfs.clk[i]) << i;
    EXPECT_EQ(a.io.sfs.usb, b.io.sfs.usb);
    EXPECT_EQ(a.io.sfs.i2c0, b.io.sfs.i2c0);

    ASSERT_EQ(a.uarts.size(), b.uarts.size());
    for (std::size_t i = 0; i < a.uarts.size(); ++i) {
        const UartRecord& u = a.uarts[i];
        const UartRecord& v = b.uarts[i];
        EXPECT_EQ(u.use, v.use) << i;
        EXPECT_EQ(u.deviceId, v.deviceId) << i;
        EXPECT_EQ(u.intLevel, v.intLevel) << i;
        EXPECT_EQ(u.txBufSize, v.txBufSize) << i;
        EXPECT_EQ(u.rxBufSize, v.rxBufSize) << i;
        EXPECT_EQ(u.xoff, v.xoff) << i;
        EXPECT_EQ(u.xon, v.xon) << i;
        EXPECT_EQ(u.fifo, v.fifo) << i;
        EXPECT_EQ(u.rxTrigger, v.rxTrigger) << i;
    }
    ASSERT_EQ(a.ethers.size(), b.ethers.size());
    for (std::size_t i = 0; i < a.ethers.size(); ++i) {
        const EtherRecord& e = a.ethers[i];
        const EtherRecord& f = b.ethers[i];
        EXPECT_EQ(e.use, f.use) << i;
        EXPECT_EQ(e.name, f.name) << i;
        EXPECT_EQ(e.intLevel, f.intLevel) << i;
        EXPECT_EQ(e.phyId, f.phyId) << i;
        EXPECT_EQ(e.mii, f.mii) << i;
        EXPECT_EQ(e.phyMode, f.phyMode) << i;
        EXPECT_EQ(e.filterMode, f.filterMode) << i;
        EXPECT_EQ(e.checksum, f.checksum) << i;
        EXPECT_EQ(e.txBuffers, f.txBuffers) << i;
        EXPECT_EQ(e.rxBuffers, f.rxBuffers) << i;
    }
    // The timer count comes from the chip's description on reading, so a caller that saved records
    // without a description has to set it before comparing.
    EXPECT_EQ(a.dspLog.timerCount, b.dspLog.timerCount);
    EXPECT_EQ(a.dspLog.name, b.dspLog.name);
    EXPECT_EQ(a.dspLog.use, b.dspLog.use);
    EXPECT_EQ(a.dspLog.timer, b.dspLog.timer);
    EXPECT_EQ(a.dspLog.mode, b.dspLog.mode);
    EXPECT_EQ(a.dspLog.bufferCount, b.dspLog.bufferCount);
    EXPECT_EQ(a.dspLog.startAtOsStart, b.dspLog.startAtOsStart);
}

// Sets every stored value apart from the built-in and the description
// defaults; only words of described pins are set.
void ChangeEveryValue(CLpc18Configs& c)
{
    // Indexes records without checking, so the values have to come from a loaded TESTCHIP: at
    // least two exceptions, two UARTs and one Ethernet channel.
    c.core.preemptionBits = 2;
    c.core.systickUse = false;
    c.core.systickLevel = 96;
    c.core.sleepMode = false;
    c.core.exceptions[1].hdr = "app_hard_fault";
    // Angle brackets, the ampersand and quotes make the writer escape them in attribute values and
    // the reader undo it.
    c.core.exceptions.push_back({11, "SVCall <&>", "svc \"x\"", "except_svc"});

    ClockRecord& k = c.clock;
    k.use32k = true;
    k.useExt = false;
    // The largest frequency that the reader accepts; 4294967296 would read back as the default.
    k.extFreq = 4294967295u;
    k.extBypass = 1;
    k.useEnetRx = true;
    k.enetRxFreq = 50000000;
    k.useEnetTx = true;
    k.enetTxFreq = 25000000;
    k.useGp = true;
    k.gpFreq = 10000000;
    k.pll0 = {true, 6, 7, 40, 1, 2, 3};
    k.pll1 = {true, 9, 2, 17, 4, 5, 6};
    for (int i = 0; i < ClockRecord::kIdivCount; ++i)
        k.idiv[i] = {i % 2 == 0, 12 + i, 2 + i, 0};
    // Sources run from 0 to 16 and then start again, and base clocks 0, 3, 6 and so on are unused,
    // so a list shifted by one place shows up as a difference.
    for (int i = 0; i < ClockRecord::kOutClkCount; ++i)
        k.outClk[i] = {i % 3 != 0, i % 17, 0};
    k.emcDiv = 2;

    // Shifting gives the ports different words: port 0 has dir 0x80000001, port 1 has 0x00000002
    // since the top bit falls out, and 0xA5A5A5A5 becomes 0x52D2D2D2 for port 1.
    for (int i = 0; i < IoRecord::kGpioPorts; ++i)
        c.io.gpio[i] = {0x80000001u << i, 0xA5A5A5A5u >> i};
    // Pairs of port and number of described pins. The words count down from 0x3FF by port * 32 +
    // pin, so no two of these pins share one: P1_20 gets 0x3FF - 52 = 0x3CB.
    const int described[][2] = {{0, 3}, {1, 21}, {3, 1}};
    for (const auto& port : described)
        for (int i = 0; i < port[1]; ++i)
            c.io.sfs.pins[port[0]][i] = 0x3FFu - static_cast<std::uint32_t>(port[0] * 32 + i);
    c.io.sfs.clk[0] = 0x2F1;
    c.io.sfs.clk[1] = 0x0;
    c.io.sfs.clk[2] = 0x1;
    c.io.sfs.clk[3] = 0xFFFFFFFF;
    c.io.sfs.usb = 0x37;
    c.io.sfs.i2c0 = 0x8C8D;

    c.uarts[0] = UartRecord();
    c.uarts[0].use = true;
    c.uarts[0].deviceId = "DID_CONSOLE";
    c.uarts[0].intLevel = 128;
    c.uarts[0].txBufSize = 1024;
    c.uarts[0].rxBufSize = 512;
    c.uarts[0].xoff = 400;
    c.uarts[0].xon = 100;
    c.uarts[0].fifo = false;
    c.uarts[0].rxTrigger = 14;
    // An empty id has to be written as an empty element, because a UART section that lacks the id
    // element reads back as DID_UART.
    c.uarts[1].deviceId = "";

    EtherRecord& e = c.ethers[0];
    e = {true, "Ethernet0", 64, 3, 1, 2, 3, 1, 8, 16};
    c.dspLog.use = true;
    c.dspLog.timer = 1;
    c.dspLog.mode = 2;
    c.dspLog.bufferCount = 1000;
    c.dspLog.startAtOsStart = true;
}

class ProjectFileTest : public ConfigsFixture {
protected:
    void SetUp() override { LoadDescription("TESTCHIP"); }

    // Values as the document holds them after the description load.
    std::unique_ptr<CLpc18Configs> Fresh()
    {
        // The values keep a pointer to settings, which the fixture owns, so they must not outlive
        // the test. Reset gives the built-in values first, and the description then replaces what
        // it defines.
        auto configs = std::make_unique<CLpc18Configs>(&settings);
        configs->Reset();
        configs->ApplyDescription(&settings);
        return configs;
    }

    // A project file as the host writes it, around the given CPU part.
    std::string WriteProject(const std::string& cpu, const std::string& name = "p.tqp")
    {
        // An empty cpu gives a project without a CPU section. Another call with the same name in
        // one test replaces the file, which the loops below rely on.
        return folder.Write(name, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                  "<OrvProject version=\"3.01\">\n  <Project name=\"p\"/>\n" +
                                      cpu + "\n</OrvProject>\n");
    }

    std::string CopyHostProject()
    {
        // Save changes the file in place, so it works on a copy and the fixture stays as it is.
        // The copy has no CPU section until the first Save adds one.
        return folder.Write("golden.tqp", ReadFile(FixtureSystemPath("host.tqp")));
    }
};

// Compared byte for byte, so indentation, attribute order and number formats count as well. A
// changed value in ChangeEveryValue or a changed layout needs a matching golden.tqp in the
// fixtures.
TEST_F(ProjectFileTest, WrittenTextMatchesTheGoldenFile)
{
    const std::string path = CopyHostProject();
    auto configs = Fresh();
    ChangeEveryValue(*configs);
    ASSERT_TRUE(configs->Save(path.c_str(), nullptr));
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(ReadFile(folder.SystemPath("golden.tqp")), ReadFile(FixtureSystemPath("golden.tqp")));
}

// SaveXml is held to the same golden text as Save, so the two cannot drift apart.
TEST_F(ProjectFileTest, SaveXmlWritesTheSameText)
{
    const std::string path = CopyHostProject();
    auto configs = Fresh();
    ChangeEveryValue(*configs);
    ASSERT_TRUE(configs->SaveXml(path.c_str(), nullptr));
    EXPECT_EQ(ReadFile(folder.SystemPath("golden.tqp")), ReadFile(FixtureSystemPath("golden.tqp")));
}

TEST_F(ProjectFileTest, RoundTripPreservesEveryStoredValue)
{
    const std::string path = CopyHostProject();
    auto saved = Fresh();
    ChangeEveryValue(*saved);
    ASSERT_TRUE(saved->Save(path.c_str(), nullptr));

    // Reading starts from Fresh values, so the changed ones can come from the file and nowhere
    // else.
    auto read = Fresh();
    ASSERT_TRUE(read->Load(path.c_str(), nullptr));
    ExpectSameStoredValues(*saved, *read);
    // Neither is among the values compared above: after a load the flag is set and the pointer
    // still leads to the same description.
    EXPECT_TRUE(read->vlan);
    EXPECT_EQ(read->settings, &settings);
}

TEST_F(ProjectFileTest, RoundTripOfTheBuiltInDefaults)
{
    const std::string path = CopyHostProject();
    // No description is applied here, so the lists are sized by hand to TESTCHIP's two UARTs and
    // one Ethernet channel.
    CLpc18Configs saved(&settings);
    saved.uarts.resize(2);
    saved.ethers.resize(1);
    ASSERT_TRUE(saved.Save(path.c_str(), nullptr));

    auto read = Fresh();
    ASSERT_TRUE(read->Load(path.c_str(), nullptr));
    // The trace takes the chip's timer count when it is read.
    saved.dspLog.timerCount = 4;
    ExpectSameStoredValues(saved, *read);
}

TEST_F(ProjectFileTest, SaveAppendsASecondCpuSectionAndLoadReadsTheFirst)
{
    const std::string path = CopyHostProject();
    auto configs = Fresh();
    configs->uarts[0].deviceId = "FIRST";
    ASSERT_TRUE(configs->Save(path.c_str(), nullptr));
    configs->uarts[0].deviceId = "SECOND";
    // File version, then plug-in version; with nullptr, as in the first Save, the section gets 301
    // and 100.
    const int versions[] = {302, 101};
    ASSERT_TRUE(configs->Save(path.c_str(), versions));

    const std::string text = ReadFile(folder.SystemPath("golden.tqp"));
    EXPECT_EQ(CountOf(text, "<CPU "), 2u);
    EXPECT_EQ(CountOf(text, "<Kernel "), 1u);
    EXPECT_NE(text.find("<CPU fileversion=\"301\" pluginversion=\"100\">"), std::string::npos);
    EXPECT_NE(text.find("<CPU fileversion=\"302\" pluginversion=\"101\">"), std::string::npos);
    EXPECT_LT(text.find("FIRST"), text.find("SECOND"));

    // The appended section is not the one that is read: to get new values back, the host has to
    // hand Save a file without the earlier CPU sections.
    auto read = Fresh();
    ASSERT_TRUE(read->Load(path.c_str(), nullptr));
    EXPECT_EQ(read->uarts[0].deviceId, "FIRST");
}

TEST_F(ProjectFileTest, MissingSectionsTakeTheirReadDefaults)
{
    // Core and Clock are present, so what they lack takes fixed values. IOConfig is absent and
    // Ethernet and DSPLOG are empty, so description values or earlier ones stay, apart from the
    // port pins.
    const std::string path = WriteProject(
        "<CPU fileversion=\"301\"><Core/>"
        "<Clock><PLL1><CFG_LPC18_CLOCK_PLLMSEL1>30</CFG_LPC18_CLOCK_PLLMSEL1></PLL1></Clock>"
        "<UART/><Ethernet/><Ethernet>text only</Ethernet><DSPLOG/></CPU>");
    auto configs = Fresh();
    // The two kinds of pin words behave differently without an IOConfig: the CLK words stay, while
    // the 0x77 put into a port pin is cleared to 0.
    const std::uint32_t clk0 = configs->io.sfs.clk[0];
    configs->io.sfs.pins[0][0] = 0x77;
    ASSERT_TRUE(configs->Load(path.c_str(), nullptr));

    // The core's four values take the fixed read defaults, the rest the
    // description's.
    EXPECT_EQ(configs->core.preemptionBits, 3);
    EXPECT_TRUE(configs->core.systickUse);
    EXPECT_EQ(configs->core.systickLevel, 255);
    EXPECT_FALSE(configs->core.sleepMode);
    // A Core that is present replaces the description's exception list, even with none of its own.
    EXPECT_TRUE(configs->core.exceptions.empty());
    EXPECT_EQ(configs->core.intNoMax, 68);

    // Built-in clock defaults, not the description's.
    EXPECT_EQ(configs->clock.extFreq, 25000000u);
    EXPECT_EQ(configs->clock.pll1.m, 30);
    EXPECT_EQ(configs->clock.pll1.n, 3);
    EXPECT_EQ(configs->clock.pll1.source, 1);
    EXPECT_FALSE(configs->clock.outClk[1].use);

    // The number of records follows the UART elements, not the chip's two channels. A wholly empty
    // element gives a record without an id, while one with an attribute gets DID_UART, as the next
    // test shows.
    ASSERT_EQ(configs->uarts.size(), 1u);
    EXPECT_FALSE(configs->uarts[0].use);
    EXPECT_EQ(configs->uarts[0].deviceId, "");
    EXPECT_EQ(configs->uarts[0].intLevel, 224);

    // Empty Ethernet elements are ignored: one description default per channel.
    ASSERT_EQ(configs->ethers.size(), 1u);
    EXPECT_EQ(configs->ethers[0].intLevel, 160);
    // An empty DSPLOG is ignored: the description's trace stays.
    EXPECT_EQ(configs->dspLog.bufferCount, 256);
    EXPECT_EQ(configs->dspLog.timer, 3);

    EXPECT_EQ(configs->io.sfs.clk[0], clk0);
    EXPECT_EQ(configs->io.sfs.pins[0][0], 0u);
    EXPECT_TRUE(configs->vlan);
}

TEST_F(ProjectFileTest, SectionsWithOnlyAttributesTakeTheReadDefaults)
{
    // One attribute is enough to make a section count as given, so its missing children take the
    // read defaults instead of the section being ignored.
    const std::string path = WriteProject(
        "<CPU><Core><CFG_PREEMPTION>4</CFG_PREEMPTION><Exception/><Exception no=\"3\" hdr=\"h\"/></Core>"
        "<UART enable=\"true\"/><UART name=\"x\"><CFG_LPC18_UARTID/></UART>"
        "<Ethernet enable=\"true\"/><Ethernet name=\"Eth\"/>"
        "<DSPLOG enable=\"true\"/></CPU>");
    auto configs = Fresh();
    ASSERT_TRUE(configs->Load(path.c_str(), nullptr));

    ASSERT_EQ(configs->core.exceptions.size(), 2u);
    // An Exception without attributes is still listed, with number 0 and an empty default handler.
    EXPECT_EQ(configs->core.exceptions[0].no, 0);
    EXPECT_EQ(configs->core.exceptions[0].defaultHdr, "");
    EXPECT_EQ(configs->core.exceptions[1].no, 3);
    EXPECT_EQ(configs->core.exceptions[1].hdr, "h");

    ASSERT_EQ(configs->uarts.size(), 2u);
    const UartRecord& u = configs->uarts[0];
    EXPECT_TRUE(u.use);
    EXPECT_EQ(u.deviceId, "DID_UART");
    EXPECT_EQ(u.intLevel, 224);
    EXPECT_EQ(u.txBufSize, 256);
    EXPECT_EQ(u.rxBufSize, 256);
    EXPECT_EQ(u.xoff, 192);
    EXPECT_EQ(u.xon, 64);
    EXPECT_TRUE(u.fifo);
    EXPECT_EQ(u.rxTrigger, 8);
    // No enable attribute means not used, and an id element that is present but empty gives an
    // empty id rather than the default.
    EXPECT_FALSE(configs->uarts[1].use);
    EXPECT_EQ(configs->uarts[1].deviceId, "");

    // Two elements make two records although the chip has one channel.
    ASSERT_EQ(configs->ethers.size(), 2u);
    const EtherRecord& e = configs->ethers[0];
    EXPECT_TRUE(e.use);
    EXPECT_EQ(e.name, "Ethernet0");
    EXPECT_EQ(e.intLevel, 224);
    EXPECT_EQ(e.phyId, 1);
    EXPECT_EQ(e.mii, 0);
    EXPECT_EQ(e.txBuffers, 2);
    EXPECT_EQ(e.rxBuffers, 4);
    EXPECT_FALSE(configs->ethers[1].use);
    EXPECT_EQ(configs->ethers[1].name, "Eth");

    // The attribute makes this section count, so the buffer count falls to 2 where the
    // description's 256 stayed in the previous test; the timer count still comes from the chip.
    const DspLogRecord& d = configs->dspLog;
    EXPECT_TRUE(d.use);
    EXPECT_EQ(d.name, "DSPLOG");
    EXPECT_EQ(d.timer, 0);
    EXPECT_EQ(d.mode, 1);
    EXPECT_EQ(d.bufferCount, 2);
    EXPECT_FALSE(d.startAtOsStart);
    EXPECT_EQ(d.timerCount, 4);
}

TEST_F(ProjectFileTest, ClockListsAreFilledInOrderUpToTheirSize)
{
    std::string outClks;
    for (int i = 0; i < 29; ++i)
        outClks += "<OUTCLK><CFG_LPC18_CLOCK_OUTCLK_CLKSEL>9</CFG_LPC18_CLOCK_OUTCLK_CLKSEL></OUTCLK>";
    std::string idivs;
    // Two Divider blocks with six IDIV elements give more than the list holds, and the surplus
    // must not run past its end. The Other elements between them take no place, or divider 1 would
    // not get 3.
    for (int i = 0; i < 6; ++i)
        idivs += "<IDIV><CFG_LPC18_CLOCK_IDIV>" + std::to_string(2 + i) + "</CFG_LPC18_CLOCK_IDIV></IDIV><Other/>";
    const std::string path = WriteProject("<CPU><Core/><Clock><Divider>" + idivs + "</Divider><Divider>" + idivs +
                                          "</Divider><Generator>" + outClks + "</Generator>"
                                          "<EMC><CFG_LPC18_CLOCK_EMCDIV>2</CFG_LPC18_CLOCK_EMCDIV></EMC></Clock></CPU>");
    auto configs = Fresh();
    ASSERT_TRUE(configs->Load(path.c_str(), nullptr));
    for (int i = 0; i < ClockRecord::kIdivCount; ++i) {
        EXPECT_EQ(configs->clock.idiv[i].divider, 2 + i) << i;
        // An IDIV or OUTCLK that does not say whether it is used counts as used.
        EXPECT_TRUE(configs->clock.idiv[i].use) << i;
    }
    for (int i = 0; i < ClockRecord::kOutClkCount; ++i) {
        EXPECT_EQ(configs->clock.outClk[i].source, 9) << i;
        EXPECT_TRUE(configs->clock.outClk[i].use) << i;
    }
    EXPECT_EQ(configs->clock.emcDiv, 2);
    // The file has no PLL0 section, so M is the built-in 20.
    EXPECT_EQ(configs->clock.pll0.m, 20);
}

TEST_F(ProjectFileTest, PinBlocksGoToThePortsTheirNamesGive)
{
    std::string manyPins;
    // Port 2 gets 22 pins; those beyond kPinsPerPort must not run over into port 3, whose first
    // word is expected to stay 0.
    for (int i = 0; i < 22; ++i)
        manyPins += "<Pin>" + std::to_string(100 + i) + "</Pin>";
    // The name picks the place: P0_n is port 0 and PA_n port 10, the digit being hexadecimal.
    // Inside a block the words are placed by counting Pin elements, so Other is passed over and
    // 0x12 goes to pin 1.
    const std::string path = WriteProject(
        "<CPU><Core/><IOConfig>"
        "<Pins name=\"P0_n\"><Pin name=\"P0_0\">0x00000011</Pin><Other>5</Other><Pin>0x12</Pin></Pins>"
        "<Pins name=\"P2_n\">" + manyPins + "</Pins>"
        "<Pins name=\"PA_n\"><Pin>0xA0</Pin></Pins>"
        "<Pins><Pin>0xB0</Pin></Pins>"
        "<Pins name=\"CLK_n\"><Pin>1</Pin><Pin>2</Pin><Pin>3</Pin><Pin>4</Pin><Pin>5</Pin></Pins>"
        "<Pins name=\"USB\"><Pin>0x00000035</Pin><Pin>0x1</Pin></Pins>"
        "<Pins name=\"I2C\"/>"
        "</IOConfig></CPU>");
    auto configs = Fresh();
    // Preset so that the 0 expected below has to come from the load, which meets an empty I2C
    // block.
    configs->io.sfs.i2c0 = 0x1234;
    ASSERT_TRUE(configs->Load(path.c_str(), nullptr));
    const auto& pins = configs->io.sfs.pins;
    EXPECT_EQ(pins[0][0], 0x11u);
    EXPECT_EQ(pins[0][1], 0x12u);
    // Port 1 has no block in the file, so its pins read as 0.
    EXPECT_EQ(pins[1][0], 0u);
    for (int i = 0; i < SfsPinBlock::kPinsPerPort; ++i)
        EXPECT_EQ(pins[2][i], static_cast<std::uint32_t>(100 + i)) << i;
    EXPECT_EQ(pins[3][0], 0u);
    EXPECT_EQ(pins[10][0], 0xA0u);
    // A block without a port name follows the previous block.
    EXPECT_EQ(pins[11][0], 0xB0u);
    // From a list that is too long the leading words count: four of the five for CLK, one of the
    // two for USB.
    EXPECT_EQ(configs->io.sfs.clk[0], 1u);
    EXPECT_EQ(configs->io.sfs.clk[3], 4u);
    EXPECT_EQ(configs->io.sfs.usb, 0x35u);
    EXPECT_EQ(configs->io.sfs.i2c0, 0u);
}

TEST_F(ProjectFileTest, UnnamedPinBlocksFillPortsInOrderUpToSixteen)
{
    // The name "block" gives no port, so the blocks are placed by counting from port 0. The
    // seventeenth has no port left and must not reach the CLK words.
    std::string blocks;
    for (int p = 0; p < 17; ++p)
        blocks += "<Pins name=\"block\"><Pin>" + std::to_string(p + 1) + "</Pin></Pins>";
    const std::string path = WriteProject("<CPU><Core/><IOConfig>" + blocks + "</IOConfig></CPU>");
    auto configs = Fresh();
    const std::uint32_t clk0 = configs->io.sfs.clk[0];
    ASSERT_TRUE(configs->Load(path.c_str(), nullptr));
    for (int p = 0; p < SfsPinBlock::kPorts; ++p)
        EXPECT_EQ(configs->io.sfs.pins[p][0], static_cast<std::uint32_t>(p + 1)) << p;
    // Without a CLK_n block the CLK words stay.
    EXPECT_EQ(configs->io.sfs.clk[0], clk0);
}

TEST_F(ProjectFileTest, GpioElementsFillPortsInOrderAndTheLaterValueWins)
{
    // The ninth GPIO and the second CPU section with Dir 0x5 are there to be passed over; port 0
    // keeps the 1 from the first section.
    std::string gpio;
    for (int i = 0; i < 9; ++i)
        gpio += "<GPIO><Dir>" + std::to_string(i + 1) + "</Dir><Port>0x10</Port></GPIO>";
    const std::string path = WriteProject("<CPU><Core/>" + gpio +
                                          "</CPU>"
                                          "<CPU><Core/><GPIO><Dir>0x5</Dir></GPIO></CPU>");
    auto configs = Fresh();
    ASSERT_TRUE(configs->Load(path.c_str(), nullptr));
    for (int i = 0; i < IoRecord::kGpioPorts; ++i) {
        EXPECT_EQ(configs->io.gpio[i].dir, static_cast<std::uint32_t>(i + 1)) << i;
        EXPECT_EQ(configs->io.gpio[i].port, 0x10u) << i;
    }

    // Loaded into the same values: the port word goes back from 0x10 to 0 because this file does
    // not give it, so a load does not merge with the one before. Of two Dir elements the second
    // counts.
    const std::string second = WriteProject("<CPU><Core/><GPIO><Dir>1</Dir><Dir>2</Dir></GPIO></CPU>", "q.tqp");
    ASSERT_TRUE(configs->Load(second.c_str(), nullptr));
    EXPECT_EQ(configs->io.gpio[0].dir, 2u);
    EXPECT_EQ(configs->io.gpio[0].port, 0u);
}

// ------------------------------------------------------------ encodings

struct ReadCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* element;  // the value's element
    const char* text;
    // Wide enough for both -2 and 4294967295.
    std::int64_t expected;
};

class ReadEncodingTest : public ProjectFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadEncodingTest, ReadsTheTextOrTheReadDefault)
{
    const ReadCase& c = GetParam();
    const std::string element = c.element;
    const std::string value = "<" + element + ">" + c.text + "</" + element + ">";
    std::string cpu;
    // The element decides which section the value is put in; a name that is not listed here goes
    // into Core.
    if (element == "Dir")
        cpu = "<CPU><Core/><GPIO>" + value + "</GPIO></CPU>";
    else if (element == "CFG_LPC18_CLOCK_EXT_CLK")
        cpu = "<CPU><Core/><Clock><Input>" + value + "</Input></Clock></CPU>";
    else
        cpu = "<CPU><Core>" + value + "</Core></CPU>";
    const std::string path = WriteProject(cpu);
    auto configs = Fresh();
    ASSERT_TRUE(configs->Load(path.c_str(), nullptr));

    // No row expects this number, so an element without a branch below makes the test fail.
    std::int64_t read = -12345;
    if (element == "Dir")
        read = configs->io.gpio[0].dir;
    else if (element == "CFG_LPC18_CLOCK_EXT_CLK")
        read = static_cast<std::int64_t>(configs->clock.extFreq);
    else if (element == "CFG_PREEMPTION")
        read = configs->core.preemptionBits;
    else if (element == "CFG_SYSTICK_USE")
        read = configs->core.systickUse;
    else if (element == "CFG_SLEEP_MODE")
        read = configs->core.sleepMode;
    EXPECT_EQ(read, c.expected);
}

// Words take a lower-case 0x prefix or decimal digits: 12abc gives 12, while 0x1G and numbers
// beyond 32 bits give 0. The other kinds fall back to their read default. Switches accept 1, 0,
// true and false in lower case, so yes gives 0 for the sleep mode but 1 for the tick. Frequencies
// fall back to 25000000 and whole numbers to 3; there the complete text has to be a number, so
// 4abc gives 3.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadEncodingTest,
    ::testing::Values(
        ReadCase{"WordHex", "Dir", "0x0000001F", 31}, ReadCase{"WordDecimal", "Dir", "31", 31},
        ReadCase{"WordUpperPrefix", "Dir", "0X1F", 0}, ReadCase{"WordLetters", "Dir", "abc", 0},
        ReadCase{"WordPrefixOnly", "Dir", "0x", 0}, ReadCase{"WordBadHex", "Dir", "0x1G", 0},
        ReadCase{"WordLeadingDigits", "Dir", "12abc", 12}, ReadCase{"WordEmpty", "Dir", "", 0},
        ReadCase{"WordAllBits", "Dir", "0xFFFFFFFF", 0xFFFFFFFF},
        ReadCase{"WordDecimalTooLarge", "Dir", "4294967296", 0},
        ReadCase{"BoolOne", "CFG_SLEEP_MODE", "1", 1}, ReadCase{"BoolTrue", "CFG_SLEEP_MODE", "true", 1},
        ReadCase{"BoolZero", "CFG_SYSTICK_USE", "0", 0}, ReadCase{"BoolFalse", "CFG_SYSTICK_USE", "false", 0},
        ReadCase{"BoolYes", "CFG_SLEEP_MODE", "yes", 0}, ReadCase{"BoolYesKeepsTrue", "CFG_SYSTICK_USE", "yes", 1},
        ReadCase{"BoolUpperCase", "CFG_SYSTICK_USE", "FALSE", 1}, ReadCase{"BoolTwo", "CFG_SYSTICK_USE", "2", 1},
        ReadCase{"BoolEmpty", "CFG_SYSTICK_USE", "", 1},
        ReadCase{"FrequencyDecimal", "CFG_LPC18_CLOCK_EXT_CLK", "12000000", 12000000},
        ReadCase{"FrequencyLargest", "CFG_LPC18_CLOCK_EXT_CLK", "4294967295", 4294967295},
        ReadCase{"FrequencyTooLarge", "CFG_LPC18_CLOCK_EXT_CLK", "4294967296", 25000000},
        ReadCase{"FrequencyNegative", "CFG_LPC18_CLOCK_EXT_CLK", "-1", 25000000},
        ReadCase{"FrequencyHex", "CFG_LPC18_CLOCK_EXT_CLK", "0x100", 25000000},
        ReadCase{"FrequencyEmpty", "CFG_LPC18_CLOCK_EXT_CLK", "", 25000000},
        ReadCase{"IntDecimal", "CFG_PREEMPTION", "5", 5}, ReadCase{"IntNegative", "CFG_PREEMPTION", "-2", -2},
        ReadCase{"IntHex", "CFG_PREEMPTION", "0x10", 3}, ReadCase{"IntTrailing", "CFG_PREEMPTION", "4abc", 3},
        ReadCase{"IntTooLarge", "CFG_PREEMPTION", "2147483648", 3}, ReadCase{"IntEmpty", "CFG_PREEMPTION", "", 3}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(ProjectFileEncoding, WrittenTexts)
{
    EXPECT_EQ(FormatWord(31), "0x0000001F");
    EXPECT_EQ(FormatWord(0xFFFFFFFFu), "0xFFFFFFFF");
    EXPECT_EQ(FormatWord(0), "0x00000000");

    CLpc18Configs configs(nullptr);
    // The preemption bits are written as an unsigned number, so -1 becomes 4294967295, while the
    // bypass value below keeps its sign and is written as -1.
    configs.core.preemptionBits = -1;
    configs.core.systickLevel = 224;
    // Does not fit in 32 bits and is still written in full.
    configs.clock.extFreq = 5000000000u;
    configs.clock.useExt = false;
    configs.clock.extBypass = -1;
    const ProjectChipIdentity chip{"NXP", "LPC1857", "-"};
    const boost::property_tree::ptree cpu = BuildCpuSection(configs, nullptr, chip);
    EXPECT_EQ(cpu.get<std::string>("Core.CFG_PREEMPTION"), "4294967295");
    EXPECT_EQ(cpu.get<std::string>("Core.CFG_SYSTICK_INTLVL"), "224");
    EXPECT_EQ(cpu.get<std::string>("Core.CFG_SYSTICK_USE"), "true");
    EXPECT_EQ(cpu.get<std::string>("Clock.Input.CFG_LPC18_CLOCK_EXT_CLK"), "5000000000");
    EXPECT_EQ(cpu.get<std::string>("Clock.Input.CFG_LPC18_CLOCK_USE_EXT"), "false");
    EXPECT_EQ(cpu.get<std::string>("Clock.Input.CFG_LPC18_CLOCK_EXT_BYPASS"), "-1");
    EXPECT_EQ(cpu.get<std::string>("chip.<xmlattr>.target"), "-");
    // Without a description: no port blocks, no Ethernet, no trace; the
    // other IOConfig blocks are always there.
    EXPECT_EQ(cpu.get_child("IOConfig").size(), 3u);
    EXPECT_EQ(cpu.count("Ethernet"), 0u);
    EXPECT_EQ(cpu.count("DSPLOG"), 0u);
    // The GPIO sections do not depend on a description: eight are written here as well.
    EXPECT_EQ(cpu.count("GPIO"), 8u);
    // Base clock names come from the description, so the attribute is there but empty without one.
    EXPECT_EQ(cpu.get<std::string>("Clock.Generator.OUTCLK.<xmlattr>.name"), "");
}

// ------------------------------------------------------------------ texts

const std::string kJapaneseCp932 = "\x93\xFA\x96\x7B\x8C\xEA\x82\x60\x82\x61";  // 日本語ＡＢ
const std::string kHandlerCp932 = "\x83\x6E\x83\x93\x83\x68\x83\x89";           // ハンドラ

// Every text of the values set to text (one UART, one exception).
void SetEveryText(CLpc18Configs& configs, const std::string& text)
{
    configs.uarts.resize(1);
    configs.uarts[0].deviceId = text;
    // Replaces the list with one exception, numbered 2, whose type, handler and default handler
    // hold the same text.
    configs.core.exceptions = {{2, text, text, text}};
    configs.ethers.resize(1);
    configs.ethers[0].name = text;
    configs.dspLog.name = text;
}

TEST_F(ProjectFileTest, EveryTextIsWrittenAsUtf8WithOnlyXmlCharacters)
{
    // A lead byte whose follower cannot complete it gives one question mark, and the follower is
    // kept: 82 20 41 82 becomes "? A?". 80 and FF give one mark each, and the undefined pair 85 40
    // gives a single one. Control codes vanish without a mark, as XML 1.0 does not allow them. The
    // literal with \x01 is split before the B because the hex escape would otherwise take it as a
    // digit.
    struct Case {
        const char* name;
        std::string value;   // code page 932
        std::string written; // UTF-8
    } const cases[] = {
        {"ascii", "DID_UART\\1", "DID_UART\\1"},
        {"kanji and full-width letters", kJapaneseCp932, "日本語ＡＢ"},
        {"half-width katakana", "\xC2\xB1", "ﾂｱ"},
        {"control codes left out", "A\x01" "B\x1B\x1F" "C", "ABC"},
        {"tab, line feed and carriage return kept", "A\tB\nC\rD", "A\tB\nC\rD"},
        {"lead byte without trail byte", "\x82 A\x82", "? A?"},
        {"undefined bytes", "\x80\xFF\x85\x40", "???"},
    };
    for (const Case& c : cases) {
        auto configs = Fresh();
        SetEveryText(*configs, c.value);
        const boost::property_tree::ptree cpu = BuildCpuSection(*configs, nullptr, {c.value, c.value, c.value});
        // Nine places are looked up by path, so a text that skips the conversion is named in the
        // failure.
        for (const char* at : {"chip.<xmlattr>.vendor", "chip.<xmlattr>.name", "chip.<xmlattr>.target",
                               "Core.Exception.<xmlattr>.type", "Core.Exception.<xmlattr>.hdr",
                               "Core.Exception.<xmlattr>.default", "UART.CFG_LPC18_UARTID",
                               "Ethernet.<xmlattr>.name", "DSPLOG.<xmlattr>.name"})
            EXPECT_EQ(cpu.get<std::string>(at), c.written) << c.name << ": " << at;
    }
}

TEST_F(ProjectFileTest, BaseClockLabelsKeepTheirUtf8WithOnlyXmlCharacters)
{
    // Labels come from the alias in the description, which is already UTF-8, so they are filtered
    // but not converted from code page 932. The alias belongs to this test's own settings, so
    // changing it reaches no other test.
    WEMEL::CVRTWemelParameter* use =
        settings.FindChild("Clock")->FindChild("CFG_LPC18_CLOCK_OUTCLK0_USE")->AsParameter();
    ASSERT_NE(use, nullptr);
    auto configs = Fresh();
    // Of the control code 01, the stray byte FF and U+FFFE, which XML does not allow, a single
    // question mark is left; the tab in the first label stays.
    for (const auto& label : {std::make_pair("基本\tクロック", "基本\tクロック"),
                              std::make_pair("SAFE\x01\xFF\xEF\xBF\xBE_CLK", "SAFE?_CLK")}) {
        use->alias = label.first;
        const boost::property_tree::ptree cpu = BuildCpuSection(*configs, nullptr, {});
        EXPECT_EQ(cpu.get<std::string>("Clock.Generator.OUTCLK.<xmlattr>.name"), label.second);
    }
}

TEST_F(ProjectFileTest, JapaneseTextsRoundTripThroughAWellFormedFile)
{
    const std::string path = CopyHostProject();
    auto saved = Fresh();
    ChangeEveryValue(*saved);
    SetEveryText(*saved, kJapaneseCp932);
    // The control code at the end of the handler is dropped on writing, so the saved value has to
    // lose it before the comparison.
    saved->core.exceptions.push_back({3, "Hard fault", kHandlerCp932 + "\x01", ""});
    ASSERT_TRUE(saved->Save(path.c_str(), nullptr));

    const std::string text = ReadFile(folder.SystemPath("golden.tqp"));
    // The whole file is checked, the host's part included.
    EXPECT_TRUE(IsWellFormedUtf8(text));
    EXPECT_EQ(text.find('\x01'), std::string::npos);
    EXPECT_NE(text.find("<CFG_LPC18_UARTID>日本語ＡＢ</CFG_LPC18_UARTID>"), std::string::npos);
    EXPECT_NE(text.find("hdr=\"ハンドラ\""), std::string::npos);

    auto read = Fresh();
    ASSERT_TRUE(read->Load(path.c_str(), nullptr));
    saved->core.exceptions.back().hdr = kHandlerCp932;  // without its control code
    ExpectSameStoredValues(*saved, *read);
}

// Each value text of the CPU section is read by what it holds; a text that
// is also a run of katakana pairs follows the other value texts; texts the
// plug-in does not read decide nothing; a code page 932 declaration keeps
// every byte.
TEST_F(ProjectFileTest, EachTextIsReadByWhatItHolds)
{
    const std::string surrogate = "\xED\xA0\x80";  // not UTF-8, not code page 932 either
    // Reading gives code page 932. A text that is UTF-8 and no katakana run is converted, and one
    // that is not UTF-8 keeps its bytes, whatever its neighbours hold. C2 B1 can be both: two
    // half-width katakana or U+00B1. Next to a value text that is not UTF-8 its bytes stay;
    // otherwise it is converted to 81 7D. Under a code page 932 declaration even E6 97 A5 stays,
    // although it is valid UTF-8.
    struct Case {
        const char* name;
        std::string encoding;  // declared
        std::string ignored;   // the host's project name and a CPU attribute not read
        std::string id;        // chip name, UART0 device id
        std::string hdr;       // exception handler
        std::string other;     // UART1 device id, Ethernet and trace names
        std::string readId, readHdr, readOther;
    } const cases[] = {
        {"utf-8", "utf-8", "p", "日本語ＡＢ", "ハンドラ", "名", kJapaneseCp932, kHandlerCp932, "\x96\xBC"},
        {"code page 932 of earlier writers", "utf-8", "p", kJapaneseCp932, kHandlerCp932, "\x96\xBC",
         kJapaneseCp932, kHandlerCp932, "\x96\xBC"},
        {"utf-8 beside code page 932", "utf-8", "p", "日本語ＡＢ", "h", kHandlerCp932, kJapaneseCp932, "h",
         kHandlerCp932},
        {"utf-8 beside code page 932 not read", "utf-8", kHandlerCp932, "日本語ＡＢ", "ハンドラ", "o",
         kJapaneseCp932, kHandlerCp932, "o"},
        {"utf-8 beside an invalid sequence", "utf-8", "p", "日本語ＡＢ", "h", surrogate, kJapaneseCp932, "h",
         surrogate},
        // Two half-width katakana that also form a UTF-8 character ("±").
        {"katakana pair alone read as utf-8", "utf-8", "p", "\xC2\xB1", "h", "o", "\x81\x7D", "h", "o"},
        {"katakana pair beside utf-8 read as utf-8", "utf-8", "p", "\xC2\xB1", "ハンドラ", "o", "\x81\x7D",
         kHandlerCp932, "o"},
        {"katakana pair beside code page 932 kept", "utf-8", "p", "\xC2\xB1", kHandlerCp932, "o", "\xC2\xB1",
         kHandlerCp932, "o"},
        {"katakana pair beside an invalid sequence kept", "utf-8", "p", "\xC2\xB1", "h", surrogate,
         "\xC2\xB1", "h", surrogate},
        {"katakana pair beside code page 932 not read", "utf-8", kHandlerCp932, "\xC2\xB1", "h", "o",
         "\x81\x7D", "h", "o"},
        {"Shift_JIS declared", "Shift_JIS", "p", "\xC2\xB1", "h", "\xE6\x97\xA5", "\xC2\xB1", "h",
         "\xE6\x97\xA5"},
        {"another name of code page 932 declared", "windows-31j", "p", "\xC2\xB1", "h", "o", "\xC2\xB1", "h",
         "o"},
        {"character code page 932 lacks", "utf-8", "p", "ID\xF0\x9F\x98\x80", "h", "o", "ID?", "h", "o"},
    };
    for (const Case& c : cases) {
        // The same id goes into the chip name and the first UART, and the same other text into
        // three records, so one row shows that texts of different sections are decided alike.
        const std::string path = folder.Write(
            "texts.tqp", "<?xml version=\"1.0\" encoding=\"" + c.encoding + "\"?>\n<OrvProject><Project name=\"" +
                             c.ignored + "\"/><CPU note=\"" + c.ignored + "\"><chip name=\"" + c.id +
                             "\"/><Core><Exception no=\"2\" hdr=\"" + c.hdr + "\"/></Core><UART><CFG_LPC18_UARTID>" +
                             c.id + "</CFG_LPC18_UARTID></UART><UART><CFG_LPC18_UARTID>" + c.other +
                             "</CFG_LPC18_UARTID></UART><Ethernet name=\"" + c.other + "\"/><DSPLOG name=\"" +
                             c.other + "\"/></CPU></OrvProject>\n");
        auto configs = Fresh();
        ASSERT_TRUE(configs->Load(path.c_str(), nullptr)) << c.name;
        ASSERT_EQ(configs->uarts.size(), 2u) << c.name;
        EXPECT_EQ(configs->uarts[0].deviceId, c.readId) << c.name;
        EXPECT_EQ(configs->uarts[1].deviceId, c.readOther) << c.name;
        ASSERT_EQ(configs->core.exceptions.size(), 1u) << c.name;
        EXPECT_EQ(configs->core.exceptions[0].hdr, c.readHdr) << c.name;
        ASSERT_EQ(configs->ethers.size(), 1u) << c.name;
        EXPECT_EQ(configs->ethers[0].name, c.readOther) << c.name;
        EXPECT_EQ(configs->dspLog.name, c.readOther) << c.name;

        // The project probe reads the chip as the section's texts are read.
        CKVXXmlReader reader(path.c_str());
        ASSERT_TRUE(reader.Read(nullptr)) << c.name;
        // The probe has to look past the chip element: for C2 B1 as the chip's name, the exception
        // handler in Core can be what settles how it is read.
        EXPECT_EQ(ReadProjectChipIdentity(reader).name, c.readId) << c.name;
        EXPECT_EQ(ReadProjectChipIdentity(reader).vendor, "") << c.name;
    }
}

TEST_F(ProjectFileTest, TheHostsPartIsWrittenBackAsItWasRead)
{
    // The host's part and an earlier CPU section in code page 932.
    const std::string host = "  <Project name=\"" + kJapaneseCp932 + "\"/>\n";
    // These are bytes of code page 932 under a UTF-8 declaration, so parsing the document and
    // writing it anew could change them.
    const std::string earlier = "  <CPU>\n    <Core/>\n    <UART>\n      <CFG_LPC18_UARTID>" + kHandlerCp932 +
                                "</CFG_LPC18_UARTID>\n    </UART>\n  </CPU>\n";
    const std::string path = folder.Write("p.tqp", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<OrvProject>\n" + host +
                                                       earlier + "</OrvProject>\n");
    auto configs = Fresh();
    SetEveryText(*configs, kJapaneseCp932);
    ASSERT_TRUE(configs->Save(path.c_str(), nullptr));

    const std::string text = ReadFile(folder.SystemPath("p.tqp"));
    // 13 is the length of the root's line, 12 characters and a line feed, so the untouched text
    // has to follow it directly. With changed bytes find would give npos and the comparison would
    // fail.
    EXPECT_EQ(text.find(host + earlier), text.find("<OrvProject>\n") + 13);
    // The new section is UTF-8 although the parts before it are not.
    EXPECT_NE(text.find("<CFG_LPC18_UARTID>日本語ＡＢ</CFG_LPC18_UARTID>"), std::string::npos);
    // The earlier section is still the one read.
    ASSERT_TRUE(configs->Load(path.c_str(), nullptr));
    EXPECT_EQ(configs->uarts.at(0).deviceId, kHandlerCp932);
}

// --------------------------------------------------------------- failures

TEST_F(ProjectFileTest, UnreadableFilesAnswerFalseAndLeaveTheValues)
{
    const std::string missing = folder.WinPath("missing.tqp");
    const std::string malformed = folder.Write("bad.tqp", "<OrvProject><CPU><Core>");
    auto configs = Fresh();
    configs->uarts[0].deviceId = "KEEP";
    // Both calls are tried on either path and show one box per call, hence the size of 2.
    for (const std::string& path : {missing, malformed}) {
        boxes.Clear();
        EXPECT_FALSE(configs->Load(path.c_str(), nullptr)) << path;
        EXPECT_FALSE(configs->Save(path.c_str(), nullptr)) << path;
        ASSERT_EQ(boxes.Calls().size(), 2u) << path;
        // rfind at position 0 tests for a prefix; the line number and the message that follow it
        // are left open.
        EXPECT_EQ(boxes.Calls()[0].text.rfind("XMLException Error at file \"" + path + "\", line ", 0), 0u);
    }
    EXPECT_EQ(configs->uarts[0].deviceId, "KEEP");
    // A failed Save must not create a file where there was none.
    EXPECT_FALSE(OrvFileExists(missing.c_str()));
    EXPECT_EQ(ReadFile(folder.SystemPath("bad.tqp")), "<OrvProject><CPU><Core>");
}

TEST_F(ProjectFileTest, WithoutRootOrCpuSectionNothingIsReadOrWritten)
{
    const std::string noRoot = "<?xml version=\"1.0\"?>\n<Project><CPU><Core/></CPU></Project>\n";
    const std::string noRootPath = folder.Write("noroot.tqp", noRoot);
    auto configs = Fresh();
    configs->uarts[0].deviceId = "KEEP";
    // The file parses, but its root has another name, so Save and Load refuse it without a message
    // box.
    EXPECT_FALSE(configs->Save(noRootPath.c_str(), nullptr));
    EXPECT_EQ(ReadFile(folder.SystemPath("noroot.tqp")), noRoot);
    EXPECT_FALSE(configs->Load(noRootPath.c_str(), nullptr));

    // No section, an empty one, one with text alone and one in other letter case all count as no
    // CPU section.
    for (const char* cpu : {"", "<CPU/>", "<CPU>text</CPU>", "<Cpu><Core/></Cpu>"}) {
        const std::string path = WriteProject(cpu);
        EXPECT_FALSE(configs->Load(path.c_str(), nullptr)) << cpu;
    }
    // Still the two UARTs of the description: the refusal comes before the lists are cleared.
    EXPECT_EQ(configs->uarts.size(), 2u);
    EXPECT_EQ(configs->uarts[0].deviceId, "KEEP");
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(ProjectFileTest, WithoutCoreLoadAnswersFalseAndReadsEveryOtherSection)
{
    const std::string path = WriteProject(
        "<CPU fileversion=\"301\"><chip vendor=\"NXP\" name=\"TESTCHIP\" target=\"Board\"/>"
        "<Clock><Input><CFG_LPC18_CLOCK_EXT_CLK>12000000</CFG_LPC18_CLOCK_EXT_CLK></Input></Clock>"
        "<UART enable=\"true\"><CFG_LPC18_UARTID>DID_A</CFG_LPC18_UARTID></UART><UART/><UART/>"
        "<IOConfig><Pins name=\"P0_n\"><Pin>0x5</Pin></Pins></IOConfig><GPIO><Dir>0x3</Dir></GPIO>"
        "<Ethernet name=\"Eth\" enable=\"true\"><CFG_LPC18_ETHER_PHYID>7</CFG_LPC18_ETHER_PHYID></Ethernet>"
        "<DSPLOG enable=\"true\"><CFG_LPC18_DSPLOG_CNT>9</CFG_LPC18_DSPLOG_CNT></DSPLOG></CPU>");
    auto configs = Fresh();
    // Differs from the description's 4, so the load is seen to replace it.
    configs->core.preemptionBits = 1;
    // Here false does not mean that the values are untouched, unlike with a file that has no CPU
    // section: the other sections have been read by the time it is returned.
    EXPECT_FALSE(configs->Load(path.c_str(), nullptr));

    EXPECT_EQ(configs->core.preemptionBits, 4);  // the description's core
    EXPECT_EQ(configs->core.exceptions.size(), settings.GetCoreDefaults().exceptions.size());
    EXPECT_EQ(configs->clock.extFreq, 12000000u);
    // The two empty UART elements count as records too.
    ASSERT_EQ(configs->uarts.size(), 3u);
    EXPECT_TRUE(configs->uarts[0].use);
    EXPECT_EQ(configs->uarts[0].deviceId, "DID_A");
    EXPECT_EQ(configs->io.sfs.pins[0][0], 0x5u);
    EXPECT_EQ(configs->io.gpio[0].dir, 0x3u);
    ASSERT_EQ(configs->ethers.size(), 1u);
    EXPECT_EQ(configs->ethers[0].name, "Eth");
    EXPECT_EQ(configs->ethers[0].phyId, 7);
    EXPECT_TRUE(configs->dspLog.use);
    EXPECT_EQ(configs->dspLog.bufferCount, 9);
    EXPECT_TRUE(configs->vlan);

    // Saved as the host saves (its part without the CPU sections), the
    // project keeps every section and gains the core.
    const std::string saved = CopyHostProject();
    // Save adds the Core that the first file lacked, so the second load answers true.
    ASSERT_TRUE(configs->Save(saved.c_str(), nullptr));
    auto reread = Fresh();
    EXPECT_TRUE(reread->Load(saved.c_str(), nullptr));
    ExpectSameStoredValues(*configs, *reread);
}

// Refuses writes to the file at systemPath while it lives; as the superuser
// through the immutable flag, which the file system may not offer.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& systemPath) : m_path(systemPath)
    {
        // Mode bits stop an ordinary user, but the superuser may write regardless of them, which
        // is why the flag is needed in that case.
        if (::geteuid() != 0) {
            m_active = ::chmod(m_path.c_str(), 0444) == 0;
            return;
        }
        m_active = SetImmutable(true);
    }
    // Lifts the protection even when a test leaves early; an immutable file could not be deleted
    // with its folder.
    ~ReadOnlyFile()
    {
        if (::geteuid() != 0)
            ::chmod(m_path.c_str(), 0644);
        else if (m_active)
            SetImmutable(false);
    }
    bool Active() const { return m_active; }

private:
    bool SetImmutable(bool on)
    {
        // Opening for reading is enough for the ioctl calls, and an immutable file could not be
        // opened for writing when the flag is to be cleared.
        const int fd = ::open(m_path.c_str(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        // The flags are read first so that the other ones keep their state. A file system without
        // them fails here, and Active then answers false.
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    std::string m_path;
    bool m_active = false;
};

TEST_F(ProjectFileTest, AFileThatCannotBeOpenedShowsTheWriterMessage)
{
    const std::string path = CopyHostProject();
    const std::string before = ReadFile(folder.SystemPath("golden.tqp"));
    {
        // The block ends the protection before the checks below. The folder itself stays writable,
        // so the refusal has to come from the project file: putting a new file in its place would
        // succeed under mode 0444.
        ReadOnlyFile readOnly(folder.SystemPath("golden.tqp"));
        if (!readOnly.Active())
            GTEST_SKIP() << "the file system cannot refuse writes here";
        auto configs = Fresh();
        EXPECT_FALSE(configs->Save(path.c_str(), nullptr));
    }
    ASSERT_EQ(boxes.Calls().size(), 1u);
    const OrvMessageBoxCall& box = boxes.Calls()[0];
    EXPECT_EQ(box.text, "XMLException Error at file \"" + path + "\", line 0\n  Message: cannot open file");
    EXPECT_EQ(box.owner, nullptr);
    // The type also carries the button bits, so the icon is masked out before comparing.
    EXPECT_EQ(box.type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(ReadFile(folder.SystemPath("golden.tqp")), before);
}

// The names in the folder, sorted.
std::vector<std::string> Entries(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.System()))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, and two listings are compared with each other.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ProjectFileTest, AWriteErrorShowsTheWriterMessage)
{
    const std::string path = CopyHostProject();
    const std::string before = ReadFile(folder.SystemPath("golden.tqp"));
    // Taken before the Save, so a helper file left behind would show up as an additional name.
    const std::vector<std::string> entries = Entries(folder);
    auto configs = Fresh();
    // A file-size limit below the project's size makes the writes fail.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the limit raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, the write fails with an error instead.
    const auto previous = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers the soft limit alone: the hard limit stays, so the old value can be set again without
    // privileges.
    small.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked after the limit and the signal are restored, because both
    // apply to the whole process, which includes any file the test run itself writes.
    const bool written = configs->Save(path.c_str(), nullptr);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    // The message names the write, not the opening as in the test with the read-only file.
    EXPECT_EQ(boxes.Calls()[0].text, "XMLException Error at file \"" + path + "\", line 0\n  Message: write error");
    // The project is as it was, and nothing of the failed write is left.
    EXPECT_EQ(ReadFile(folder.SystemPath("golden.tqp")), before);
    EXPECT_EQ(Entries(folder), entries);
}

TEST_F(ProjectFileTest, OddlyShapedSectionsAreReadAsFarAsTheyGo)
{
    // Stray text, nested elements of the same name, empty sections and a number beyond the int
    // range. Load has to get through them and still answer true, since each body has a Core.
    const char* bodies[] = {
        "<CPU a=\"1\"><Core>3<CFG_SLEEP_MODE><x/>true</CFG_SLEEP_MODE></Core><Clock>text</Clock></CPU>",
        "<CPU><Core/><Clock><Input/><PLL0><PLL0/></PLL0></Clock><IOConfig><Pins name=\"USB\"/>"
        "<Pins name=\"CLK_n\"><Pin><Pin>1</Pin></Pin></Pins><Pins name=\"P0_n\"><Pin name=\"P9_9\">-1</Pin></Pins>"
        "</IOConfig><GPIO/><GPIO><Dir/></GPIO></CPU>",
        "<CPU><Core/><Core><CFG_PREEMPTION>1</CFG_PREEMPTION></Core><UART><UART/></UART>"
        "<Ethernet><Ethernet/></Ethernet><DSPLOG name=\"\"/><DSPLOG><CFG_LPC18_DSPLOG_CNT>99999999999</CFG_LPC18_DSPLOG_CNT></DSPLOG></CPU>",
    };
    for (const char* body : bodies) {
        const std::string path = WriteProject(body);
        auto configs = Fresh();
        EXPECT_TRUE(configs->Load(path.c_str(), nullptr)) << body;
        // 3 is the read default, as no first Core gives a value; the 1 in the third body stands in
        // a second Core.
        EXPECT_EQ(configs->core.preemptionBits, 3) << body;  // the first Core counts
    }
}

} // namespace
