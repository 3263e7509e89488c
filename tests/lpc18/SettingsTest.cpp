/*
 * Checks how LPC18xx chip descriptions are loaded and how the default getters answer from them,
 * both on the example set and on small XML files written to a temporary folder. Control runs from
 * SelectChip, which decides the chip a load reads, through CLpc18Settings::Load to
 * LoadSubDescriptions, which fills the pin, Ethernet and dispatch-trace parts by the chip's
 * peripheral counts. The getters then answer from the loaded elements or, where one is absent or
 * of the wrong kind, from built-in values. The plugin pointer is global, so the fixture sets it
 * before each of its tests and clears it afterwards. Small string builders supply the XML, which
 * lets a test vary the kind, name or index of a single descriptor.
 */
#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "lpc18/document/DspLogSettings.h"
#include "lpc18/document/EtherSettings.h"
#include "lpc18/document/Lpc18IOSettings.h"
#include "lpc18/document/Lpc18Settings.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/VRTWemelCortexM.h"
#include "model/wemel/VRTWemelParameter.h"
#include "model/wemel/VRTWemelUart.h"
#include "platform/win32/Files.h"
#include "platform/headless/Hooks.h"
#include "tests/util/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace {

using WEMEL::CVRTWemelElement;

// The build has to define ORV_EXAMPLE_CFG as a string literal naming the folder of the example
// descriptions, without a trailing slash, since ExampleWemel appends one.
const std::string kExampleFolder = ORV_EXAMPLE_CFG;

std::string ExampleWemel()
{
    // The folder comes in the host system's notation, while the loaders are given a Windows-style
    // path, hence the conversion.
    return WinPathFromSystem((kExampleFolder + "/LPC18xx.wemel").c_str());
}

// Makes the application's chip selection the chip the descriptions are read
// for, and swallows the message boxes of the loads.
class SettingsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a test that selects another chip does not
    // affect the next one, which starts again with LPC1857.
    void SetUp() override { SelectChip("LPC1857"); }
    // The global points at the member app, which is destroyed with the fixture right after this;
    // without the reset it would dangle between tests.
    void TearDown() override { thePlugin = nullptr; }

    // Can be called again in the middle of a test. It affects later loads: a CLpc18Settings that
    // is already loaded keeps the chip it read.
    void SelectChip(const char* name)
    {
        const HostStartInfo host{nullptr, 1041, "", ""};
        const ChipSelection chip{"NXP", name, "-"};
        app.Start(&host, &chip, "");
        thePlugin = &app;
        // Drops whatever the start may have recorded, so that a later check of the message boxes
        // counts those of the loads alone.
        boxes.Clear();
    }

    // The document's load: the chip description, then its further files.
    bool LoadAll(CLpc18Settings& settings, const std::string& path)
    {
        // The result tells only whether the chip description loaded. The answer of
        // LoadSubDescriptions is not passed on, so tests that care about it call that function
        // themselves.
        if (!settings.Load(path))
            return false;
        LoadSubDescriptions(path, settings);
        return true;
    }

    // Members are built in this order and destroyed in reverse, so the recorder is in place before
    // app is constructed and outlives it.
    OrvMessageBoxRecorder boxes;
    CORVTrlCpuLPC18 app;
    TempFolder folder;
};

// A chip description around the given Configurations content.
std::string ChipDescription(const std::string& peripherals, const std::string& configurations,
                            const std::string& port = "Port.wemel")
{
    // The peripherals text is pasted in as attributes, for example uart="2", and the port argument
    // names the pin description file that LoadSubDescriptions opens beside the chip file. The chip
    // is always LPC1857 and the script list always holds a.lua, which tests use to see whether the
    // reading got as far as the last section.
    return "<Settings><Identity fileversion=\"2.5\"/>"
           "<chips><chip name=\"LPC1857\"><peripheral " + peripherals + "/><port>" + port +
           "</port></chip></chips>"
           "<Configurations>" + configurations + "</Configurations>"
           "<SourceGeneration><ScriptFiles><file>a.lua</file></ScriptFiles></SourceGeneration>"
           "</Settings>";
}

// Builds the form of the further files, which have a Configurations section but no chips or source
// generation. The version 1.0 written here is what GetName answers after the load.
std::string Description(const std::string& configurations)
{
    return "<Settings><Identity fileversion=\"1.0\"/><Configurations>" + configurations +
           "</Configurations></Settings>";
}

// Nothing is escaped, so the arguments must be plain XML attribute text. The parameter and control
// names are independent, which lets a test put a spin box under a name where a getter expects a
// check box.
std::string Spin(const char* parameter, const char* control, int pos)
{
    return std::string("<Parameter symbol=\"") + parameter + "\"><SpinBox name=\"" + control +
           "\" pos=\"" + std::to_string(pos) + "\"/></Parameter>";
}

std::string Check(const char* parameter, const char* control, bool checked)
{
    return std::string("<Parameter symbol=\"") + parameter + "\"><CheckBox name=\"" + control +
           "\" checked=\"" + (checked ? "true" : "false") + "\"/></Parameter>";
}

// The selected argument is a position in data, not a value: with 1 and the items "1" and "0x9" the
// chosen value is 9. It is written unchecked, so that tests can pass -1 or a position past the
// end.
std::string Combo(const char* parameter, const char* control, int selected,
                  const std::vector<const char*>& data)
{
    std::string xml = std::string("<Parameter symbol=\"") + parameter + "\"><ComboBox name=\"" +
                      control + "\" selectedindex=\"" + std::to_string(selected) + "\">";
    // The item texts are all the same because the tests depend on the data values alone.
    for (const char* d : data)
        xml += std::string("<Item text=\"x\" data=\"") + d + "\"/>";
    return xml + "</ComboBox></Parameter>";
}

// ------------------------------------------------------------ the examples

TEST_F(SettingsTest, ExampleDescriptionGivesItsDefaults)
{
    CLpc18Settings settings;
    ASSERT_TRUE(settings.Load(ExampleWemel()));
    // The answer is that of the last further load, so the empty message list on the next line is
    // needed to show that the earlier ones raised no message either.
    EXPECT_TRUE(LoadSubDescriptions(ExampleWemel(), settings));
    EXPECT_TRUE(boxes.Calls().empty());

    EXPECT_EQ(settings.GetName(), "1.00");
    EXPECT_EQ(settings.chip.name, "LPC1857");
    EXPECT_EQ(settings.GetPeriphCount("uart"), 4);
    EXPECT_EQ(settings.GetPeriphCount("ether"), 1);
    EXPECT_EQ(settings.GetPeriphCount("tmr"), 4);
    EXPECT_EQ(settings.GetPeriphCount("sfsp_port"), 16);
    EXPECT_EQ(settings.GetPeriphCount("gpio_port"), 8);
    EXPECT_EQ(settings.GetPeriphCount("pin"), 0);
    // Comparing whole vectors also fixes the order of the scripts, which must be that of the
    // description.
    EXPECT_EQ(settings.ScriptFiles, (std::vector<std::string>{"gen\\lpc18_cpu_cfg.lua", "gen\\lpc18_clock_cfg.lua",
                                                              "gen\\lpc18_pin_cfg.lua"}));
    EXPECT_EQ(settings.CopyFiles.size(), 6u);

    // These literals repeat the example files, not the built-in values, so a change to the
    // example's defaults has to be made here too.
    const CPU::Tersa::CVRTCpuCortexM core = settings.GetCoreDefaults();
    EXPECT_EQ(core.preemptionBits, 3);
    EXPECT_FALSE(core.sleepMode);
    EXPECT_EQ(core.intNoMax, 68);
    EXPECT_EQ(core.systickLevel, 224);
    EXPECT_EQ(core.systickIsr.isr, "lpc18_systick_isr");
    EXPECT_EQ(core.systickDriver.init, "lpc18_systick_init");
    EXPECT_EQ(core.systickDriver.copyFiles.size(), 2u);

    const ClockRecord clock = settings.GetClockDefaults();
    EXPECT_EQ(clock.ircFreq, 12000000u);
    EXPECT_EQ(clock.freq32k, 32768u);
    EXPECT_TRUE(clock.useExt);
    EXPECT_EQ(clock.extFreq, 12000000u);
    EXPECT_EQ(clock.enetTxFreq, 50000000u);
    EXPECT_EQ(clock.pll0.source, 6);
    EXPECT_TRUE(clock.pll1.enable);
    EXPECT_EQ(clock.pll1.source, 6);
    EXPECT_EQ(clock.pll1.n, 1);
    EXPECT_EQ(clock.pll1.m, 15);
    // The divider index counts from A, so idiv[1] is the record of the parameters named IDIVB.
    EXPECT_EQ(clock.idiv[1].source, 9);
    EXPECT_EQ(clock.idiv[1].divider, 2);
    EXPECT_FALSE(clock.idiv[2].use);
    EXPECT_FALSE(clock.outClk[27].use);
    EXPECT_EQ(clock.emcDiv, 2);
    long lower = 0, upper = 0;
    EXPECT_TRUE(settings.GetClockRange(lower, upper, "CFG_LPC18_CLOCK_PLLFCLKOUT1"));
    EXPECT_EQ(lower, 9750000);
    EXPECT_EQ(upper, 180000000);

    const UartRecord uart = settings.GetUartDefaults(0);
    EXPECT_FALSE(uart.use);
    EXPECT_EQ(uart.deviceId, "DID_UART0");
    EXPECT_EQ(uart.intLevel, 192);
    EXPECT_EQ(uart.rxTrigger, 8);
    EXPECT_EQ(settings.GetUartDefaults(3).deviceId, "DID_UART3");
    EXPECT_EQ(settings.GetUartCommonDriver().operations.size(), 5u);
    // This has to be an ASSERT: the next line indexes the first entry, and an EXPECT would carry
    // on into an empty vector.
    ASSERT_EQ(settings.GetUartIsrs(0).size(), 1u);
    EXPECT_EQ(settings.GetUartIsrs(0)[0].intno, 40);
    ASSERT_EQ(settings.GetUartSemaphores(1).size(), 2u);

    const EtherRecord ether = settings.GetEtherDefaults(0);
    EXPECT_EQ(ether.name, "Ethernet0");
    EXPECT_EQ(ether.intLevel, 160);
    EXPECT_EQ(ether.mii, 1);
    EXPECT_EQ(ether.filterMode, 1);
    EXPECT_EQ(settings.etherSettings.GetEtherDriver(0).init, "lpc18_ether0_init");
    EXPECT_EQ(settings.etherSettings.GetEtherIsrs(0).size(), 1u);
    EXPECT_EQ(settings.etherSettings.GetEtherTasks(0).size(), 2u);
    EXPECT_EQ(settings.etherSettings.GetEtherEventFlags(0).size(), 1u);
    EXPECT_EQ(settings.etherSettings.GetEtherMailboxes(0).size(), 1u);

    // The argument is the number of timers and comes back unchanged in timerCount, while the other
    // fields come from the DSPLOG category.
    const DspLogRecord log = settings.GetDspLogDefaults(4);
    EXPECT_EQ(log.timerCount, 4);
    EXPECT_EQ(log.name, "DSPLOG");
    EXPECT_EQ(log.timer, 3);
    EXPECT_EQ(log.mode, 1);
    EXPECT_EQ(log.bufferCount, 256);
    EXPECT_EQ(settings.dspLogSettings.GetDspLogIsrs().size(), 4u);
    EXPECT_EQ(settings.dspLogSettings.GetDspLogDriver().init, "lpc18_dsplog_init");
    EXPECT_EQ(settings.dspLogSettings.GetParamValue("CFG_OBJSZ_LOG_CORE"), 64);
    EXPECT_EQ(settings.dspLogSettings.GetParamValue("CFG_OBJSZ_LOG_UNIT"), 16);

    const CLpc18IOSettings& io = settings.ioSettings;
    for (int port = 0; port < 16; ++port)
        EXPECT_NE(io.FindSfsPort(port), nullptr) << port;
    // Ports run from 0 to 15, so 16 is the first number past the end and must give null, not some
    // neighbouring element.
    EXPECT_EQ(io.FindSfsPort(16), nullptr);
    EXPECT_NE(io.FindSfsClk(), nullptr);
    EXPECT_NE(io.FindSfsUsb(), nullptr);
    EXPECT_NE(io.FindSfsI2c(), nullptr);
    EXPECT_NE(WEMEL::FindDescriptor(io.FindGpio(), "CFG_PIN_DIR", "IDC_CMB_DIR"), nullptr);
    // The mode is composed from the selected options of the pin type; PinModeTest further down
    // works through how the bits add up.
    EXPECT_EQ(GetDefaultPinMode(io.FindPinMode("NORMAL")), 0x08);
    EXPECT_EQ(GetDefaultPinMode(io.FindPinMode("HIGHSPEED")), 0x18);
    EXPECT_EQ(GetDefaultPinMode(io.FindPinMode("HIGHDRIVE")), 0x08);
}

// Every pin of the example has its function list, register offset and pin
// mode, and every chip of the chip list is described.
TEST_F(SettingsTest, ExamplePinsAndChipsAreAllDescribed)
{
    CLpc18Settings settings;
    ASSERT_TRUE(LoadAll(settings, ExampleWemel()));
    const CLpc18IOSettings& io = settings.ioSettings;
    // The pins of each port (P0_0-1 to PF_0-11), each with its function list
    // and its SFSPp_n register offset p * 0x80 + n * 4.
    const int pinCounts[16] = {2, 21, 14, 9, 11, 8, 13, 8, 9, 7, 5, 7, 15, 17, 16, 12};
    // A port's block of 0x80 bytes has room for 32 pins of 4 bytes, more than the largest count of
    // 21, so no two ports overlap. The last pin, port 15 number 11, lies at 0x780 + 0x2C = 0x7AC,
    // below the clock pins at 0xC00.
    for (int port = 0; port < 16; ++port) {
        const WEMEL::CWemelSfs* sfs = io.FindSfsPort(port);
        ASSERT_NE(sfs, nullptr) << port;
        EXPECT_EQ(sfs->pinCount, pinCounts[port]) << port;
        // Runs to the loaded count and not to the table's, so after a count mismatch the pins that
        // were read are still checked.
        for (int n = 0; n < sfs->pinCount; ++n) {
            const WEMEL::CWemelPin* pin = WEMEL::FindPin(sfs, n);
            ASSERT_NE(pin, nullptr) << port << " " << n;
            EXPECT_EQ(pin->offset, static_cast<std::uint32_t>(port * 0x80 + n * 4)) << port << " " << n;
            // The function list is numbered by the pin within its port, so the same control name
            // occurs in several ports and is looked up inside its pin, never across the whole
            // description.
            CVRTWemelElement* functions = pin->FindChild("IDC_CMB_FUNC" + std::to_string(n));
            EXPECT_TRUE(functions && functions->AsComboBox()) << port << " " << n;
        }
    }
    for (int n = 0; n < 4; ++n) {
        // The clock, USB and I2C pins are found by their key because their names do not follow the
        // port scheme. The four clock offsets run from 0xC00 to 0xC0C.
        const WEMEL::CWemelPin* pin = WEMEL::FindPinByKey("CFG_CLK" + std::to_string(n), io.FindSfsClk());
        ASSERT_NE(pin, nullptr) << n;
        EXPECT_EQ(pin->offset, static_cast<std::uint32_t>(0xC00 + n * 4)) << n;
    }
    ASSERT_NE(WEMEL::FindPinByKey("CFG_USB", io.FindSfsUsb()), nullptr);
    EXPECT_EQ(WEMEL::FindPinByKey("CFG_USB", io.FindSfsUsb())->offset, 0xC80u);
    ASSERT_NE(WEMEL::FindPinByKey("CFG_I2C0", io.FindSfsI2c()), nullptr);
    EXPECT_EQ(WEMEL::FindPinByKey("CFG_I2C0", io.FindSfsI2c())->offset, 0xC84u);

    // Collects the pins that carry a pin mode type: the clock group and the sixteen ports. The USB
    // and I2C groups are not walked here; their pins have options of their own, which the next
    // test looks up.
    std::vector<WEMEL::CWemelSfs*> groups{io.FindSfsClk()};
    for (int port = 0; port < 16; ++port)
        groups.push_back(io.FindSfsPort(port));
    for (WEMEL::CWemelSfs* group : groups) {
        ASSERT_NE(group, nullptr);
        for (const auto& child : group->children) {
            // A group may also hold children that are not pins; the cast gives null for those and
            // they are skipped.
            const auto* pin = dynamic_cast<const WEMEL::CWemelPin*>(child.second.get());
            if (pin) {
                EXPECT_NE(io.FindPinMode(pin->type), nullptr) << group->name << " " << pin->name;
            }
        }
    }

    // Ethernet, on-chip flash (bank A) and local SRAM at 0x10000000 of each
    // chip, as the LPC18xx user manual gives them.
    struct Chip {
        const char* name;
        // Expected count of Ethernet units, 0 or 1. The loop uses the same number for the vlan
        // count.
        int ether;
        // Sizes are in bytes: 0x80000 is 512 KB, 0x18000 is 96 KB and 0x8000 is 32 KB. A flash
        // size of 0 stands for a chip without on-chip flash.
        std::uint32_t flashSize, sramSize;
    };
    for (const Chip& chip : {Chip{"LPC1850", 1, 0, 0x18000}, Chip{"LPC1830", 1, 0, 0x18000},
                             Chip{"LPC1820", 0, 0, 0x18000}, Chip{"LPC1810", 0, 0, 0x10000},
                             Chip{"LPC1857", 1, 0x80000, 0x8000}, Chip{"LPC1853", 1, 0x40000, 0x8000},
                             Chip{"LPC1837", 1, 0x80000, 0x8000}, Chip{"LPC1833", 1, 0x40000, 0x8000},
                             Chip{"LPC1827", 0, 0x80000, 0x8000}, Chip{"LPC1817", 0, 0x80000, 0x8000}}) {
        // The selection must come before the load, because Load picks the chip element by the
        // selected name. A new settings object for each chip keeps the values of the previous one
        // out of the comparison.
        SelectChip(chip.name);
        CLpc18Settings other;
        ASSERT_TRUE(other.Load(ExampleWemel()));
        EXPECT_EQ(other.chip.name, chip.name);
        EXPECT_EQ(other.GetPeriphCount("uart"), 4) << chip.name;
        EXPECT_EQ(other.GetPeriphCount("ether"), chip.ether) << chip.name;
        EXPECT_EQ(other.GetPeriphCount("vlan"), chip.ether) << chip.name;
        EXPECT_EQ(other.chip.flashSize, chip.flashSize) << chip.name;
        EXPECT_EQ(other.chip.sramLocation, 0x10000000u) << chip.name;
        EXPECT_EQ(other.chip.sramSize, chip.sramSize) << chip.name;
        ASSERT_FALSE(other.chip.linkers.empty()) << chip.name;
        // This file name is where LoadSubDescriptions finds the pins; the ten chips of the example
        // share one pin description.
        EXPECT_EQ(other.chip.port, "LPC18xx_Port.wemel") << chip.name;
    }
}

// Every element and descriptor that the default getters, the parameter
// answers and the validation look up is in the example set, of the kind they
// read, so none of them falls back to a built-in value.
TEST_F(SettingsTest, ExampleDescribesEveryLookedUpElement)
{
    CLpc18Settings settings;
    ASSERT_TRUE(LoadAll(settings, ExampleWemel()));
    EXPECT_TRUE(boxes.Calls().empty());

    // The kind says what the getter expects to find: a control with a state, a Range element with
    // its bounds, or, for kText, a parameter that holds its value as plain text.
    enum Kind { kCheck, kSpin, kCombo, kRange, kText };
    // The container is a borrowed pointer into settings, which therefore has to outlive the list.
    // It may be null, and the checking loop then reports it under the name in where.
    struct Lookup {
        const CVRTWemelElement* container;
        std::string where, parameter, control; // control empty: the parameter itself
        Kind kind;
    };
    std::vector<Lookup> lookups;
    // Only collects rows and checks nothing, so a missing container can be passed on as null
    // instead of being handled at each call.
    auto add = [&lookups](const CVRTWemelElement* container, const std::string& where,
                          const std::vector<std::tuple<std::string, std::string, Kind>>& rows) {
        for (const auto& row : rows)
            lookups.push_back({container, where, std::get<0>(row), std::get<1>(row), std::get<2>(row)});
    };

    const CVRTWemelElement* core = settings.FindChild("Core");
    add(core, "Core",
        {{"CFG_PREEMPTION", "IDC_ED_PREEMP_BIT", kSpin}, {"CFG_SLEEP_MODE", "IDC_CHK_SLEEP", kCheck},
         {"CFG_INTNOMAX", "", kText}});
    // FindChild may not be called through a null core, hence the guard. The null then reaches the
    // checking loop, which fails with the name Systick in its trace.
    add(core ? core->FindChild("Systick") : nullptr, "Systick", {{"CFG_SYSTICK_INTLVL", "IDC_ED_INTLVL", kSpin}});

    const CVRTWemelElement* clock = settings.FindChild("Clock");
    // The CFC_ in the 32K row is the spelling that is looked up, so keep it: a later test shows
    // that a description with CFG_ there leaves use32k at its built-in value.
    add(clock, "Clock",
        {{"CFG_LPC18_IRC_RANGE", "", kRange},
         {"CFC_LPC18_CLOCK_USE_32K", "IDC_CHK_OSC_32K", kCheck},
         {"CFG_LPC18_OSC32K_RANGE", "", kRange},
         {"CFG_LPC18_CLOCK_USE_EXT", "IDC_CHK_OSC_EXT", kCheck},
         {"CFG_LPC18_CLOCK_EXT_CLK", "IDC_EDIT_EXT", kSpin},
         {"CFG_LPC18_CLOCK_EXT_BYPASS", "IDC_CB_USE_OSC", kCombo},
         {"CFG_LPC18_CLOCK_USE_ENET_RX", "IDC_CHK_ENET_RX_CLK", kCheck},
         {"CFG_LPC18_CLOCK_ENET_RX_CLK", "IDC_EDIT_ENET_RX_CLK", kSpin},
         {"CFG_LPC18_CLOCK_USE_ENET_TX", "IDC_CHK_ENET_TX_CLK", kCheck},
         {"CFG_LPC18_CLOCK_ENET_TX_CLK", "IDC_EDIT_ENET_TX_CLK", kSpin},
         {"CFG_LPC18_CLOCK_USE_GP", "IDC_CHK_GP_CLKIN", kCheck},
         {"CFG_LPC18_CLOCK_GP_CLKIN", "IDC_EDIT_GP_CLKIN", kSpin},
         {"CFG_LPC18_CLOCK_PLLCLKEN0", "IDC_CHK_PLLCLKEN0", kCheck},
         {"CFG_LPC18_CLOCK_PLLCLKSEL0", "IDC_CMB_PLLCLKSEL0", kCombo},
         {"CFG_LPC18_CLOCK_PLLMSEL0", "IDC_EDIT_MSEL0", kSpin},
         {"CFG_LPC18_CLOCK_PLLFCLKIN0", "", kRange},
         {"CFG_LPC18_CLOCK_PLLFCLKOUT0", "", kRange},
         {"CFG_LPC18_CLOCK_PLLCLKEN1", "IDC_CHK_PLLCLKEN1", kCheck},
         {"CFG_LPC18_CLOCK_PLLCLKSEL1", "IDC_CMB_PLLCLKSEL1", kCombo},
         {"CFG_LPC18_CLOCK_PLLNSEL1", "IDC_EDIT_NSEL1", kSpin},
         {"CFG_LPC18_CLOCK_PLLMSEL1", "IDC_EDIT_MSEL1", kSpin},
         {"CFG_LPC18_CLOCK_PLLFCLKIN1", "", kRange},
         {"CFG_LPC18_CLOCK_PLLFCLKOUT1", "", kRange},
         {"CFG_LPC18_CLOCK_EMCDIV", "IDC_CMB_EMCDIV", kCombo}});
    // The parameter and two of the controls go by letter, but the source list goes by number: for
    // i = 2 the names are IDIVC, IDC_CHK_IDIVC and IDC_CMB_CLKSEL2.
    for (int i = 0; i < ClockRecord::kIdivCount; ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        add(clock, "Clock",
            {{"CFG_LPC18_CLOCK_IDIV" + letter + "_USE", "IDC_CHK_IDIV" + letter, kCheck},
             {"CFG_LPC18_CLOCK_IDIV" + letter + "_CLKSEL", "IDC_CMB_CLKSEL" + std::to_string(i), kCombo},
             {"CFG_LPC18_CLOCK_IDIV" + letter, "IDC_EDIT_IDIV" + letter, kSpin}});
    }
    // The source lists reuse the control names of the dividers, for example IDC_CMB_CLKSEL2 under
    // both IDIVC and OUTCLK2. A control is therefore identified by parameter and control name
    // together.
    for (int n = 0; n < ClockRecord::kOutClkCount; ++n) {
        const std::string parameter = "CFG_LPC18_CLOCK_OUTCLK" + std::to_string(n);
        add(clock, "Clock",
            {{parameter + "_USE", "IDC_CHK_OUTCLK" + std::to_string(n) + "_CTRL", kCheck},
             {parameter + "_CLKSEL", "IDC_CMB_CLKSEL" + std::to_string(n), kCombo},
             {parameter + "_RANGE", "", kRange}});
        CVRTWemelElement* use = clock ? clock->FindChild(parameter + "_USE") : nullptr;
        // Stops the test before the alias is read through a null pointer.
        ASSERT_TRUE(use && use->AsParameter()) << n;
        const std::string& alias = use->AsParameter()->GetAlias();
        // Finding the text at position 0 while searching no further than 0 is a prefix test, so an
        // alias that merely contains BASE_ further on does not pass.
        EXPECT_TRUE(alias.rfind("BASE_", 0) == 0 || alias.rfind("RESERVED_", 0) == 0) << n << " " << alias;
    }

    ASSERT_NE(settings.FindChild("UART-COMMON"), nullptr);
    // Checks as many channels as the chip claims to have, so a channel that is counted but not
    // described shows up as a null container.
    for (int index = 0; index < settings.GetPeriphCount("uart"); ++index) {
        const std::string name = "UART" + std::to_string(index);
        add(settings.FindChild(name), name,
            {{"CFG_DEVID", "", kText},
             {"CFG_INTLVL", "IDC_ED_INTLVL", kSpin},
             {"CFG_BUFSZ_TX", "IDC_ED_BUFSZ_TX", kSpin},
             {"CFG_BUFSZ_RX", "IDC_ED_BUFSZ_RX", kSpin},
             {"CFG_XOFF_LVL", "IDC_ED_XOFF_LVL", kSpin},
             {"CFG_XON_LVL", "IDC_ED_XON_LVL", kSpin},
             {"CFG_FIFO", "IDC_CHK_FIFO", kCheck},
             {"CFG_RTRG", "IDC_CMB_RTRG", kCombo}});
        EXPECT_EQ(settings.GetUartIsrs(index).size(), 1u) << name;
        // The names are compared as a list because their order counts as well: the transmit
        // semaphore comes first.
        std::vector<std::string> semaphores;
        for (const auto& semaphore : settings.GetUartSemaphores(index))
            semaphores.push_back(semaphore.name);
        EXPECT_EQ(semaphores, (std::vector<std::string>{"tx", "rx"})) << name;
    }

    add(settings.etherSettings.FindEther(0), "Ethernet0",
        {{"CFG_ETHER_USE", "IDC_CHK_USE", kCheck},
         {"CFG_INTLVL", "IDC_ED_INTLVL", kSpin},
         {"CFG_PHYID", "IDC_ED_PHYID", kSpin},
         {"CFG_MII", "IDC_CB_MII", kCombo},
         {"CFG_PHYMODE", "IDC_CB_PHY_MODE", kCombo},
         {"CFG_FILTERMODE", "IDC_CB_FILTER_MODE", kCombo},
         {"CFG_CHECKSUM", "IDC_CB_CHECKSUM", kCombo},
         {"CFG_TXBUFFER", "IDC_ED_TX_BUFFER", kSpin},
         {"CFG_RXBUFFER", "IDC_ED_RX_BUFFER", kSpin}});
    add(settings.dspLogSettings.FindDspLog(), "DSPLOG",
        {{"CFG_LPC18_DSPLOG_USE", "IDC_CHK_LOG", kCheck},
         {"CFG_LPC18_DSPLOG_STA", "IDC_CHK_LOG_STA", kCheck},
         {"CFG_LPC18_DSPLOG_TMR", "IDC_CB_LOG_TMR", kCombo},
         {"CFG_LPC18_DSPLOG_MODE", "IDC_CB_LOG_MODE", kCombo},
         {"CFG_LPC18_DSPLOG_CNT", "IDC_ED_LOG_CNT", kSpin},
         {"CFG_OBJSZ_LOG_CORE", "", kText},
         {"CFG_OBJSZ_LOG_UNIT", "", kText}});
    std::vector<std::string> timers;
    for (const auto& isr : settings.dspLogSettings.GetDspLogIsrs())
        timers.push_back(isr.name);
    EXPECT_EQ(timers, (std::vector<std::string>{"TIM0", "TIM1", "TIM2", "TIM3"}));

    const CLpc18IOSettings& io = settings.ioSettings;
    add(io.FindGpio(), "GPIO", {{"CFG_PIN_DIR", "IDC_CMB_DIR", kCombo}});
    // The options sit below the pin CFG_USB inside the group, so the pin and not the group is the
    // container. The guard lets a missing group reach the checking loop as null.
    add(io.FindSfsUsb() ? io.FindSfsUsb()->FindChild("CFG_USB") : nullptr, "SFSUSB",
        {{"CFG_USB_AIM", "IDC_CMB_USB_AIM", kCombo},
         {"CFG_USB_ESEA", "IDC_CMB_USB_ESEA", kCombo},
         {"CFG_USB_EPD", "IDC_CMB_USB_EPD", kCombo},
         {"CFG_USB_EPWR", "IDC_CMB_USB_EPWR", kCombo},
         {"CFG_USB_VBUS", "IDC_CMB_USB_VBUS", kCombo}});
    for (const char* pin : {"SCL", "SDA"}) {
        const std::string p = pin;
        add(io.FindSfsI2c() ? io.FindSfsI2c()->FindChild("CFG_I2C0") : nullptr, "SFSI2C0",
            {{"CFG_" + p + "_EHD", "IDC_CMB_" + p + "_EHD", kCombo},
             {"CFG_" + p + "_EZI", "IDC_CHK_" + p + "_EZI", kCheck},
             {"CFG_" + p + "_ZIF", "IDC_CHK_" + p + "_ZIF", kCheck},
             {"CFG_" + p + "_EFP", "IDC_CMB_" + p + "_EFP", kCombo}});
    }
    // The three types have to describe the same five options, because GetDefaultPinMode asks for
    // the same names whatever the type is.
    for (const char* type : {"NORMAL", "HIGHSPEED", "HIGHDRIVE"}) {
        add(io.FindPinMode(type), type,
            {{"CFG_PIN_RESISTOR", "IDC_CMB_RESISTOR", kCombo},
             {"CFG_PIN_EHS", "IDC_CMB_EHS", kCombo},
             {"CFG_PIN_EZI", "IDC_CHK_EZI", kCheck},
             {"CFG_PIN_ZIF", "IDC_CHK_ZIF", kCheck},
             {"CFG_PIN_EHD", "IDC_CMB_EHD", kCombo}});
    }

    // The trace is attached to any failure inside this turn of the loop and names the row. A null
    // container or element ends the whole test, so later rows are then not reported.
    for (const Lookup& l : lookups) {
        SCOPED_TRACE(l.where + " " + l.parameter + " " + l.control);
        ASSERT_NE(l.container, nullptr);
        // Ranges and text values are direct children of the container, while a control is found
        // through its parameter.
        CVRTWemelElement* element = l.control.empty() ? l.container->FindChild(l.parameter)
                                                      : WEMEL::FindDescriptor(l.container, l.parameter, l.control);
        ASSERT_NE(element, nullptr);
        switch (l.kind) {
        case kCheck: EXPECT_NE(element->AsCheckBox(), nullptr); break;
        case kSpin: EXPECT_NE(element->AsSpinBox(), nullptr); break;
        case kRange: EXPECT_NE(element->AsRange(), nullptr); break;
        case kText:
            // A control below the parameter would mean that the value is kept in that control and
            // not in the text, so both conditions are needed.
            EXPECT_TRUE(element->children.empty());
            EXPECT_FALSE(element->data.empty());
            break;
        case kCombo: {
            WEMEL::CVRTWemelComboBox* combo = element->AsComboBox();
            ASSERT_NE(combo, nullptr);
            // With a selected index of -1 or one past the items, the getters keep their built-in
            // value, so such a list would be present and still not be used. The cast below is only
            // for comparing with the unsigned size.
            EXPECT_GE(combo->selectedindex, 0);
            EXPECT_LT(static_cast<std::size_t>(combo->selectedindex), combo->items.size());
            break;
        }
        }
    }
}

// ------------------------------------------------------- the root structure

TEST_F(SettingsTest, CategoriesBecomeTheirElementsByName)
{
    // The sections are deliberately out of order, with chips last, to show that they are found by
    // name. The file also holds two lists of scripts, a second Clock and a second LPC1857, so the
    // checks below can tell whether entries are joined or the first one wins.
    const std::string path = folder.Write(
        "chip.wemel",
        "<Settings>"
        "<SourceGeneration><ScriptFiles><file>1.lua</file></ScriptFiles><Other/>"
        "<CopyFiles><file>c</file></CopyFiles><ScriptFiles><file>2.lua</file></ScriptFiles></SourceGeneration>"
        "<Configurations>"
        "<Category name=\"UART-COMMON\"/><Category name=\"UART12\"/><Category name=\"CoreX\"/>"
        "<category name=\"UART7\"/><Unknown name=\"x\"/>"
        "<Category name=\"Clock\"><Range name=\"CFG_X\" lower=\"1\" upper=\"2\"/></Category>"
        "<Category name=\"Clock\"><Range name=\"CFG_Y\" lower=\"1\" upper=\"2\"/></Category>"
        "</Configurations>"
        "<chips><chip name=\"LPC1850\"/><chip name=\"LPC1857\"><peripheral uart=\"13\"/></chip>"
        "<chip name=\"LPC1857\"><peripheral uart=\"2\"/></chip></chips>"
        "</Settings>");
    CLpc18Settings settings;
    ASSERT_TRUE(settings.Load(path));
    // The first chip element with the selected name counts: 13 comes from it, and the 2 of its
    // duplicate is ignored.
    EXPECT_EQ(settings.GetPeriphCount("uart"), 13);
    EXPECT_NE(dynamic_cast<WEMEL::CVRTWemelUartCommon*>(settings.FindChild("UART-COMMON")), nullptr);
    // The element class follows from the start of the name: UART12 and CoreX get the special
    // classes although the example has no such names. UART-COMMON also starts with UART but must
    // get its own class.
    EXPECT_NE(dynamic_cast<WEMEL::CVRTWemelUart*>(settings.FindChild("UART12")), nullptr);
    EXPECT_NE(dynamic_cast<WEMEL::CVRTWemelCortexM*>(settings.FindChild("CoreX")), nullptr);
    // The tag is case-sensitive where the class is chosen: a lower-case category is kept and can
    // be found, but as a plain category even with a UART name.
    CVRTWemelElement* lower = settings.FindChild("UART7");
    ASSERT_NE(lower, nullptr);
    EXPECT_NE(lower->AsCategory(), nullptr);
    EXPECT_EQ(dynamic_cast<WEMEL::CVRTWemelUart*>(lower), nullptr);
    // The five are UART-COMMON, UART12, CoreX, UART7 and the first Clock. The Unknown element and
    // the second Clock are dropped.
    EXPECT_EQ(settings.children.size(), 5u);
    long low = 0, high = 0;
    // CFG_X belongs to the first Clock and CFG_Y to the dropped one, so the duplicate is neither
    // merged nor put in place of the first.
    EXPECT_TRUE(settings.GetClockRange(low, high, "CFG_X"));
    EXPECT_FALSE(settings.GetClockRange(low, high, "CFG_Y"));
    // Two ScriptFiles lists are joined in file order, and the unknown element between them does
    // not end the reading.
    EXPECT_EQ(settings.ScriptFiles, (std::vector<std::string>{"1.lua", "2.lua"}));
    EXPECT_EQ(settings.CopyFiles, (std::vector<std::string>{"c"}));
    // The core of another name is not the core.
    EXPECT_EQ(settings.GetCoreDefaults().preemptionBits, CPU::Tersa::CVRTCpuCortexM().preemptionBits);
}

TEST_F(SettingsTest, UndescribedChipTakesTheBuiltInChipAndReadsOn)
{
    // A chip name that the written file does not contain, since ChipDescription describes LPC1857
    // alone.
    SelectChip("LPC4357");
    const std::string path = folder.Write("chip.wemel", ChipDescription("uart=\"2\"", "<Category name=\"Clock\"/>"));
    CLpc18Settings settings;
    ASSERT_TRUE(settings.Load(path));
    // The 8 is the built-in count; the file's uart="2" belongs to another chip and must not leak
    // in. The last two checks show that the sections after chips are read all the same.
    EXPECT_EQ(settings.GetPeriphCount("uart"), 8);
    EXPECT_EQ(settings.GetPeriphCount("pin"), 120);
    EXPECT_EQ(settings.GetPeriphCount("ether"), 0);
    EXPECT_EQ(settings.GetPeriphCount("tmr"), 0);
    EXPECT_EQ(settings.GetPeriphCount("sfsp_port"), 0);
    EXPECT_NE(settings.FindChild("Clock"), nullptr);
    EXPECT_EQ(settings.ScriptFiles, (std::vector<std::string>{"a.lua"}));
}

// A description lacking one section, with what must remain of it. The name becomes part of the
// test name, so it has to be unique and may hold only letters and digits.
struct MissingSectionCase {
    const char* name;
    const char* xml;
    int uartCount;
    bool hasChildren;
};

class MissingSectionTest : public SettingsTest, public ::testing::WithParamInterface<MissingSectionCase> {};

// A missing section ends the reading and keeps what was read; nothing of an
// earlier load survives, the generation lists included.
TEST_P(MissingSectionTest, EndsTheReading)
{
    const MissingSectionCase& c = GetParam();
    CLpc18Settings settings;
    // Filling the object from the complete example first gives the second load something to
    // discard; on an empty object the checks for empty lists would prove nothing.
    ASSERT_TRUE(settings.Load(ExampleWemel()));
    ASSERT_FALSE(settings.ScriptFiles.empty());
    ASSERT_TRUE(settings.Load(folder.Write("chip.wemel", c.xml)));
    // For NoChips the count is 0, neither the 4 of the example loaded before nor the built-in 8 of
    // an undescribed chip.
    EXPECT_EQ(settings.GetPeriphCount("uart"), c.uartCount);
    EXPECT_EQ(!settings.children.empty(), c.hasChildren);
    EXPECT_TRUE(settings.ScriptFiles.empty());
    EXPECT_TRUE(settings.CopyFiles.empty());
    EXPECT_TRUE(settings.chip.targets.empty());
}

// The cases show the order of reading: chips, Configurations, SourceGeneration. Without chips,
// category A is not read although it is there; without Configurations, the 3 UARTs stay but script
// x is not reached; without SourceGeneration, both the 3 and category A stay.
INSTANTIATE_TEST_SUITE_P(
    Sections, MissingSectionTest,
    ::testing::Values(
        MissingSectionCase{"NoChips",
                           "<Settings><Configurations><Category name=\"A\"/></Configurations>"
                           "<SourceGeneration><ScriptFiles><file>x</file></ScriptFiles></SourceGeneration></Settings>",
                           0, false},
        MissingSectionCase{"NoConfigurations",
                           "<Settings><chips><chip name=\"LPC1857\"><peripheral uart=\"3\"/></chip></chips>"
                           "<SourceGeneration><ScriptFiles><file>x</file></ScriptFiles></SourceGeneration></Settings>",
                           3, false},
        MissingSectionCase{"NoSourceGeneration",
                           "<Settings><chips><chip name=\"LPC1857\"><peripheral uart=\"3\"/></chip></chips>"
                           "<Configurations><Category name=\"A\"/></Configurations></Settings>",
                           3, true}),
    [](const ::testing::TestParamInfo<MissingSectionCase>& info) { return std::string(info.param.name); });

// --------------------------------------------------------- default getters

TEST_F(SettingsTest, GettersKeepDefaultsForMissingOrMismatchedDescriptors)
{
    // The first parameter has text where a spin box is expected and the second a spin box where a
    // check box is expected, so both keep their defaults. The hexadecimal text 0x40 is read as 64.
    // Systick is found by its name although its tag is not a category, which gives the level 96.
    const std::string core =
        "<Category name=\"Core\"><Parameter symbol=\"CFG_PREEMPTION\">2</Parameter>" +
        Spin("CFG_SLEEP_MODE", "IDC_CHK_SLEEP", 1) +
        "<Parameter symbol=\"CFG_INTNOMAX\">0x40</Parameter>"
        "<Other name=\"Systick\">" + Spin("CFG_SYSTICK_INTLVL", "IDC_ED_INTLVL", 96) + "</Other></Category>";
    // Mixes usable and unusable descriptors. Index 2 of two items, index -1, a check box for a
    // frequency and a spin box for a switch are all passed over. IDIVC is good: index 1 selects
    // 0x9, so the source is 9, and the divider is 7.
    const std::string clock =
        "<Category name=\"Clock\">" + Combo("CFG_LPC18_CLOCK_EXT_BYPASS", "IDC_CB_USE_OSC", 2, {"0", "1"}) +
        Combo("CFG_LPC18_CLOCK_EMCDIV", "IDC_CMB_EMCDIV", -1, {"1", "2"}) +
        Check("CFG_LPC18_CLOCK_EXT_CLK", "IDC_EDIT_EXT", true) +
        Combo("CFG_LPC18_CLOCK_IDIVC_CLKSEL", "IDC_CMB_CLKSEL2", 1, {"1", "0x9"}) +
        Spin("CFG_LPC18_CLOCK_IDIVC", "IDC_EDIT_IDIVC", 7) +
        Spin("CFG_LPC18_CLOCK_OUTCLK9_USE", "IDC_CHK_OUTCLK9_CTRL", 0) +
        Check("CFG_LPC18_CLOCK_USE_32K", "IDC_CHK_OSC_32K", true) +
        "<Range name=\"CFG_LPC18_IRC_RANGE\" lower=\"1\" upper=\"11000000\"/>"
        "<Parameter symbol=\"CFG_LPC18_OSC32K_RANGE\">5</Parameter></Category>";
    // Three channels are described, but the chip below counts only two, so UART2 is there to be
    // refused. The lower-case tag makes UART-COMMON a plain category, whose driver is not used.
    const std::string uarts =
        "<Category name=\"UART0\"><Parameter symbol=\"CFG_DEVID\">DID_A</Parameter>" +
        Spin("CFG_INTLVL", "IDC_ED_INTLVL", 64) + "</Category>"
        "<Category name=\"UART1\"><Parameter symbol=\"CFG_DEVID\">DID_B</Parameter></Category>"
        "<Category name=\"UART2\"><Parameter symbol=\"CFG_DEVID\">DID_C</Parameter></Category>"
        "<category name=\"UART-COMMON\"><Driver><init>x</init></Driver></category>";
    CLpc18Settings settings;
    ASSERT_TRUE(settings.Load(folder.Write("chip.wemel", ChipDescription("uart=\"2\"", core + clock + uarts))));

    // Expected fallbacks are taken from a default-constructed record instead of literals, so this
    // test keeps working when a built-in value is changed.
    const CPU::Tersa::CVRTCpuCortexM builtInCore;
    const CPU::Tersa::CVRTCpuCortexM c = settings.GetCoreDefaults();
    EXPECT_EQ(c.preemptionBits, builtInCore.preemptionBits);
    EXPECT_EQ(c.sleepMode, builtInCore.sleepMode);
    EXPECT_EQ(c.intNoMax, 64);
    EXPECT_EQ(c.systickLevel, 96);
    EXPECT_EQ(c.systickDriver.init, builtInCore.systickDriver.init);

    const ClockRecord builtInClock;
    const ClockRecord k = settings.GetClockDefaults();
    EXPECT_EQ(k.extBypass, builtInClock.extBypass);
    EXPECT_EQ(k.emcDiv, builtInClock.emcDiv);
    EXPECT_EQ(k.extFreq, builtInClock.extFreq);
    EXPECT_EQ(k.idiv[2].source, 9);
    EXPECT_EQ(k.idiv[2].divider, 7);
    EXPECT_EQ(k.outClk[9].use, builtInClock.outClk[9].use);
    EXPECT_EQ(k.use32k, builtInClock.use32k); // the description spells it CFC_
    // The frequency is the upper bound of the range, 11000000, and not the lower bound 1. The next
    // check shows that a Parameter in place of a Range is not accepted.
    EXPECT_EQ(k.ircFreq, 11000000u);
    EXPECT_EQ(k.freq32k, builtInClock.freq32k);
    // Start values that no range of the file contains, so the checks below can tell that a failed
    // call leaves both outputs untouched.
    long lower = -5, upper = -5;
    EXPECT_FALSE(settings.GetClockRange(lower, upper, "CFG_LPC18_OSC32K_RANGE"));
    EXPECT_FALSE(settings.GetClockRange(lower, upper, "CFG_NONE"));
    EXPECT_EQ(lower, -5);
    EXPECT_EQ(upper, -5);

    const UartRecord builtInUart;
    EXPECT_EQ(settings.GetUartDefaults(0).deviceId, "DID_A");
    EXPECT_EQ(settings.GetUartDefaults(0).intLevel, 64);
    // Fallback works field by field: UART0 gives its device id and level, and the buffer size it
    // leaves out is the built-in one.
    EXPECT_EQ(settings.GetUartDefaults(0).txBufSize, builtInUart.txBufSize);
    EXPECT_EQ(settings.GetUartDefaults(1).deviceId, "DID_B");
    // Index 2 is described but lies beyond the count of 2, so the count decides and DID_C is not
    // returned. Indexes -1 and 3 are neither counted nor described.
    for (int index : {-1, 2, 3}) {
        EXPECT_EQ(settings.GetUartDefaults(index).deviceId, builtInUart.deviceId) << index;
        EXPECT_EQ(settings.GetUartDefaults(index).intLevel, builtInUart.intLevel) << index;
    }
    EXPECT_TRUE(settings.GetUartIsrs(5).empty());
    EXPECT_TRUE(settings.GetUartSemaphores(-1).empty());
    EXPECT_TRUE(settings.GetUartCommonDriver().init.empty());
    // Peripheral names are matched with their case, and an unknown name counts as 0.
    EXPECT_EQ(settings.GetPeriphCount("Uart"), 0);
}

// The description is UTF-8; a device id it gives becomes a project value,
// in code page 932 like every other text of the values.
TEST_F(SettingsTest, UartDeviceIdDefaultsAreCodePage932Texts)
{
    // The written text goes into the file as UTF-8, so this source has to be compiled with UTF-8
    // string literals. The value holds the expected code page 932 bytes as escapes: the five
    // characters of the second case take 15 bytes in UTF-8 and 10 in the result.
    struct Case {
        const char* written;
        const char* value;
    };
    const Case cases[] = {
        {"DID_UART0", "DID_UART0"},
        {"デバイス０", "\x83\x66\x83\x6F\x83\x43\x83\x58\x82\x4F"},
        // Characters code page 932 lacks: "?", or the nearest it holds.
        {"café ¥ 〜 — 😀", "caf? \\ \x81\x60 \x81\x5C ?"},
    };
    for (const Case& c : cases) {
        const std::string uart =
            std::string("<Category name=\"UART0\"><Parameter symbol=\"CFG_DEVID\">") + c.written +
            "</Parameter></Category>";
        CLpc18Settings settings;
        ASSERT_TRUE(settings.Load(folder.Write("chip.wemel", ChipDescription("uart=\"1\"", uart))));
        EXPECT_EQ(settings.GetUartDefaults(0).deviceId, c.value) << c.written;
    }
}

TEST_F(SettingsTest, GettersOfAnEmptyDescriptionAnswerTheBuiltInValues)
{
    // Nothing is loaded here, so the getters must cope with having no elements at all. The
    // Ethernet name is still formed from the index, 2 giving Ethernet2, and the timer count is
    // still the argument.
    CLpc18Settings settings;
    const ClockRecord builtInClock;
    EXPECT_EQ(settings.GetClockDefaults().pll1.m, builtInClock.pll1.m);
    EXPECT_EQ(settings.GetCoreDefaults().intNoMax, CPU::Tersa::CVRTCpuCortexM().intNoMax);
    EXPECT_EQ(settings.GetUartDefaults(0).intLevel, UartRecord().intLevel);
    EXPECT_EQ(settings.GetEtherDefaults(2).name, "Ethernet2");
    EXPECT_EQ(settings.GetDspLogDefaults(3).timerCount, 3);
    EXPECT_EQ(settings.GetPeriphCount("uart"), 0);
}

// ------------------------------------------------------- further descriptions

TEST_F(SettingsTest, FurtherDescriptionsLoadByTheChipsCounts)
{
    // All three further files exist in each case below, so whether one is loaded depends on the
    // chip's counts alone.
    folder.Write("Port.wemel", Description("<SFS name=\"SFSP0\"/>"));
    folder.Write("Ethernet.wemel", Description("<Category name=\"Ethernet0\"/>"));
    folder.Write("DispatchTrace.wemel", Description("<Category name=\"DSPLOG\"/>"));

    // The peripheral attributes, which of the three parts must then be filled, and the answer of
    // LoadSubDescriptions.
    struct Case {
        const char* peripherals;
        bool io, ether, dspLog, answer;
    };
    // With no count for a further file, nothing is loaded and the answer is false. In the third
    // case tmr is -1, and the trace stays unread because a count has to be positive.
    for (const Case& c : {Case{"uart=\"1\"", false, false, false, false},
                          Case{"sfsp_port=\"1\"", true, false, false, true},
                          Case{"ether=\"1\" tmr=\"-1\"", false, true, false, true},
                          Case{"tmr=\"2\"", false, false, true, true}}) {
        const std::string path = folder.Write("chip.wemel", ChipDescription(c.peripherals, ""));
        CLpc18Settings settings;
        ASSERT_TRUE(settings.Load(path));
        EXPECT_EQ(LoadSubDescriptions(path, settings), c.answer) << c.peripherals;
        EXPECT_EQ(settings.ioSettings.FindSfsPort(0) != nullptr, c.io) << c.peripherals;
        EXPECT_EQ(settings.etherSettings.FindEther(0) != nullptr, c.ether) << c.peripherals;
        EXPECT_EQ(settings.dspLogSettings.FindDspLog() != nullptr, c.dspLog) << c.peripherals;
    }
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(SettingsTest, MissingFurtherFilesKeepTheirDescriptions)
{
    CLpc18Settings settings;
    ASSERT_TRUE(LoadAll(settings, ExampleWemel()));
    // Makes sure the pins of the example are there, since the check for port 3 below relies on
    // their surviving the second load.
    ASSERT_NE(settings.ioSettings.FindSfsPort(3), nullptr);

    // A folder with only the chip description: the port file is missing (a
    // message), Ethernet and the dispatch trace are absent (none).
    const std::string path = folder.Write("chip.wemel", ChipDescription("sfsp_port=\"1\" ether=\"2\" tmr=\"4\"", ""));
    ASSERT_TRUE(settings.Load(path));
    // Limits the count below to messages of the further files.
    boxes.Clear();
    EXPECT_FALSE(LoadSubDescriptions(path, settings));
    EXPECT_EQ(boxes.Calls().size(), 1u);
    // Port 3 can only come from the example, so a failed load of the port file leaves the earlier
    // pins in place. The Ethernet and trace parts, in contrast, are emptied by the reload.
    EXPECT_NE(settings.ioSettings.FindSfsPort(3), nullptr);
    EXPECT_TRUE(settings.etherSettings.children.empty());
    EXPECT_TRUE(settings.dspLogSettings.children.empty());
    // Index 1 has no description left, so the name is formed from the index and the numbers are
    // the built-in ones.
    const EtherRecord ether = settings.GetEtherDefaults(1);
    EXPECT_EQ(ether.name, "Ethernet1");
    EXPECT_EQ(ether.intLevel, EtherRecord().intLevel);
    EXPECT_EQ(ether.rxBuffers, EtherRecord().rxBuffers);
    EXPECT_TRUE(settings.etherSettings.GetEtherDriver(0).init.empty());
    EXPECT_TRUE(settings.etherSettings.GetEtherTasks(0).empty());
    EXPECT_TRUE(settings.dspLogSettings.GetDspLogIsrs().empty());

    // The answer is that of the last load: a missing port file, then a good
    // Ethernet description.
    folder.Write("Ethernet.wemel", Description("<Category name=\"Ethernet0\"/>"));
    EXPECT_TRUE(LoadSubDescriptions(path, settings));
}

TEST_F(SettingsTest, ClearKeepsTheChipAndThePinDescription)
{
    CLpc18Settings settings;
    ASSERT_TRUE(LoadAll(settings, ExampleWemel()));
    settings.Clear();
    EXPECT_TRUE(settings.children.empty());
    EXPECT_TRUE(settings.etherSettings.children.empty());
    EXPECT_TRUE(settings.dspLogSettings.children.empty());
    // The count belongs to the chip, which Clear does not touch, so index 0 is still in range for
    // the getter below although its category is gone.
    EXPECT_EQ(settings.GetPeriphCount("uart"), 4);
    EXPECT_NE(settings.ioSettings.FindSfsPort(0), nullptr);
    EXPECT_EQ(settings.GetUartDefaults(0).deviceId, "");

    // A description that cannot be parsed leaves everything as it was.
    const std::string broken = folder.Write("broken.wemel", "<Settings><chips>");
    // Clear has emptied the object, so it is filled again to give the failing load something it
    // could damage.
    ASSERT_TRUE(LoadAll(settings, ExampleWemel()));
    // The unclosed XML fails in the parser, so Load has to parse before it discards the old
    // content. The two checks below cover the chip file's elements and a further description.
    EXPECT_FALSE(settings.Load(broken));
    EXPECT_EQ(settings.GetUartDefaults(0).deviceId, "DID_UART0");
    EXPECT_NE(settings.etherSettings.FindEther(0), nullptr);
}

// ------------------------------------------------------------ pin description

TEST_F(SettingsTest, PinFindersAreExact)
{
    // Each entry of this file is a near miss or a duplicate of a name the finders ask for, with a
    // few exact ones between them.
    CLpc18IOSettings io;
    ASSERT_TRUE(io.Load(folder.Write(
        "Port.wemel",
        Description("<SFS name=\"SFSPA\"><Pin symbol=\"CFG_P_0\"/></SFS>"
                    "<SFS name=\"SFSPA\"><Pin symbol=\"CFG_P_0\"/><Pin symbol=\"CFG_P_1\"/></SFS>"
                    "<Category name=\"SFSPF\"/><SFS name=\"SFSPb\"/><SFS name=\"SFSP1\"/>"
                    "<SFS name=\"SFSUsb\"/><Category name=\"SFSCLK\"/><SFS name=\"SFSI2C0\"/>"
                    "<Parameter symbol=\"GPIO\">1</Parameter><Unknown name=\"X\"/>"
                    "<Category name=\"PinMode\"><SubCategory name=\"NORMAL\"/></Category>"))));
    // The port number becomes one upper-case hexadecimal digit, so 10 asks for SFSPA. Its
    // duplicate has two pins; the count of 1 shows that the first was kept.
    ASSERT_NE(io.FindSfsPort(10), nullptr);
    EXPECT_EQ(io.FindSfsPort(10)->pinCount, 1);
    // SFSPF exists but as a category, and the port finder accepts only an SFS element. For port 11
    // the name is SFSPB, which the lower-case SFSPb does not match.
    EXPECT_EQ(io.FindSfsPort(15), nullptr);
    EXPECT_EQ(io.FindSfsPort(11), nullptr);
    EXPECT_NE(io.FindSfsPort(1), nullptr);
    EXPECT_EQ(io.FindSfsPort(-1), nullptr);
    EXPECT_EQ(io.FindSfsUsb(), nullptr);
    EXPECT_EQ(io.FindSfsClk(), nullptr);
    EXPECT_NE(io.FindSfsI2c(), nullptr);
    ASSERT_NE(io.FindGpio(), nullptr);
    // Unlike the port finders, FindGpio goes by name alone, so even a plain parameter called GPIO
    // is returned.
    EXPECT_NE(io.FindGpio()->AsParameter(), nullptr);
    EXPECT_NE(io.FindPinMode("NORMAL"), nullptr);
    EXPECT_EQ(io.FindPinMode("normal"), nullptr);
    EXPECT_EQ(io.FindPinMode("HIGHDRIVE"), nullptr);
    // Eleven entries are written; the second SFSPA and the Unknown element are dropped, which
    // leaves nine.
    EXPECT_EQ(io.children.size(), 9u);
    EXPECT_EQ(io.GetName(), "1.0");

    CLpc18IOSettings none;
    // The SFS element stands outside a Configurations section, so it is not read, yet the load
    // still succeeds.
    ASSERT_TRUE(none.Load(folder.Write("None.wemel", "<Settings><SFS name=\"SFSP0\"/></Settings>")));
    EXPECT_TRUE(none.children.empty());
    EXPECT_EQ(none.FindPinMode("NORMAL"), nullptr);
}

// The options are a std::string because the cases below join them from the results of the builder
// functions.
struct PinModeCase {
    const char* name;
    std::string options;
    unsigned expected;
};

// Does without SettingsTest, because the pin description can be loaded and asked without any chip
// selection.
class PinModeTest : public ::testing::TestWithParam<PinModeCase> {};

TEST_P(PinModeTest, BuildsTheOptionBits)
{
    CLpc18IOSettings io;
    TempFolder folder;
    // Wraps the options in a pin type named T, since FindPinMode looks for the type inside the
    // PinMode category.
    ASSERT_TRUE(io.Load(folder.Write(
        "Port.wemel", Description("<Category name=\"PinMode\"><SubCategory name=\"T\">" + GetParam().options +
                                  "</SubCategory></Category>"))));
    ASSERT_NE(io.FindPinMode("T"), nullptr);
    EXPECT_EQ(GetDefaultPinMode(io.FindPinMode("T")), GetParam().expected);
}

// In AllOptions the resistor gives 2, EHD gives 3 shifted left by 5 = 0x60, and EHS, checked EZI
// and unchecked ZIF together give 0x1C, in total 0x7E. ZIF counts when it is unchecked, but a
// missing ZIF adds nothing. In ValuesMasked 7 is cut to 3, EHS 2 to 0 and EHD 6 to 2, so 3 + 0x40
// = 0x43. The last case has a wrong kind, index or control name for each option, so none
// contributes.
INSTANTIATE_TEST_SUITE_P(
    Options, PinModeTest,
    ::testing::Values(
        PinModeCase{"AllOptions",
                    Combo("CFG_PIN_RESISTOR", "IDC_CMB_RESISTOR", 2, {"0", "1", "2"}) +
                        Combo("CFG_PIN_EHS", "IDC_CMB_EHS", 0, {"1"}) + Check("CFG_PIN_EZI", "IDC_CHK_EZI", true) +
                        Check("CFG_PIN_ZIF", "IDC_CHK_ZIF", false) + Combo("CFG_PIN_EHD", "IDC_CMB_EHD", 0, {"3"}),
                    0x7E},
        PinModeCase{"OnlyGlitchFilterOn", Check("CFG_PIN_ZIF", "IDC_CHK_ZIF", true), 0x00},
        PinModeCase{"NoOptions", "", 0x00},
        PinModeCase{"ValuesMasked",
                    Combo("CFG_PIN_RESISTOR", "IDC_CMB_RESISTOR", 0, {"7"}) +
                        Combo("CFG_PIN_EHS", "IDC_CMB_EHS", 0, {"2"}) + Combo("CFG_PIN_EHD", "IDC_CMB_EHD", 0, {"6"}),
                    0x43},
        PinModeCase{"MismatchedKindsAndIndexes",
                    Check("CFG_PIN_RESISTOR", "IDC_CMB_RESISTOR", true) +
                        Combo("CFG_PIN_EHS", "IDC_CMB_EHS", 3, {"1"}) + Spin("CFG_PIN_EZI", "IDC_CHK_EZI", 1) +
                        Combo("CFG_PIN_ZIF", "IDC_CHK_ZIF", 0, {"0"}) + Combo("CFG_PIN_EHD", "IDC_CMB_EHS", 0, {"3"}),
                    0x00}),
    [](const ::testing::TestParamInfo<PinModeCase>& info) { return std::string(info.param.name); });

// FindPinMode answers null for an unknown type, and its result can be passed on directly because
// of this rule.
TEST(PinMode, NullElementGivesZero)
{
    EXPECT_EQ(GetDefaultPinMode(nullptr), 0);
}

// ------------------------------------------- Ethernet and dispatch-trace

TEST_F(SettingsTest, EthernetChannelsByCategoryName)
{
    CEtherSettings ether;
    ASSERT_TRUE(ether.Load(folder.Write(
        "Ethernet.wemel",
        Description("<Category name=\"Ethernet10\"/><Category name=\"EthernetX\"/>"
                    "<Category name=\"Ethernet1\">" + Spin("CFG_INTLVL", "IDC_ED_INTLVL", 96) +
                    Combo("CFG_MII", "IDC_CB_MII", 5, {"1"}) +
                    "<Task name=\"t\"/><Mailbox name=\"m\"/><Driver><init>e1</init></Driver></Category>"
                    "<category name=\"Ethernet2\"><Driver><init>e2</init></Driver></category>"
                    "<Category name=\"ethernet3\"/><Category name=\"Ethernet1\"/>"))));
    // The whole number after Ethernet counts, so 10 is not mistaken for channel 1. EthernetX gets
    // the channel class by its prefix, while the lower-case ethernet3 does not.
    EXPECT_NE(ether.FindEther(10), nullptr);
    EXPECT_NE(dynamic_cast<WEMEL::CVRTWemelEther*>(ether.FindChild("EthernetX")), nullptr);
    EXPECT_EQ(dynamic_cast<WEMEL::CVRTWemelEther*>(ether.FindChild("ethernet3")), nullptr);

    const EtherRecord one = ether.GetEtherDefaults(1);
    const EtherRecord builtIn;
    EXPECT_EQ(one.name, "Ethernet1");
    // The level 96 is in the first Ethernet1; the empty duplicate at the end of the file must not
    // replace it.
    EXPECT_EQ(one.intLevel, 96);
    // CFG_MII selects index 5 of a single item, so the built-in value stays. The fields after it
    // are not described at all and end the same way.
    EXPECT_EQ(one.mii, builtIn.mii);
    EXPECT_EQ(one.use, builtIn.use);
    EXPECT_EQ(one.phyId, builtIn.phyId);
    EXPECT_EQ(one.txBuffers, builtIn.txBuffers);
    EXPECT_EQ(ether.GetEtherDriver(1).init, "e1");
    EXPECT_EQ(ether.GetEtherTasks(1).size(), 1u);
    EXPECT_EQ(ether.GetEtherMailboxes(1).size(), 1u);
    EXPECT_TRUE(ether.GetEtherIsrs(1).empty());

    // A plain category of a channel name counts as absent.
    EXPECT_EQ(ether.FindEther(2), nullptr);
    EXPECT_TRUE(ether.GetEtherDriver(2).init.empty());
    EXPECT_EQ(ether.GetEtherDefaults(2).name, "Ethernet2");

    // As in the pin description, a category outside Configurations is ignored without making the
    // load fail.
    CEtherSettings empty;
    ASSERT_TRUE(empty.Load(folder.Write("Empty.wemel", "<Settings><Category name=\"Ethernet0\"/></Settings>")));
    EXPECT_TRUE(empty.children.empty());
}

TEST_F(SettingsTest, DispatchTraceDefaultsAndValues)
{
    // DSPLOG2 stands first on purpose: it gets the trace class by its prefix, but the getters must
    // go on to the exact name DSPLOG.
    CDspLogSettings log;
    ASSERT_TRUE(log.Load(folder.Write(
        "DispatchTrace.wemel",
        Description("<Category name=\"DSPLOG2\"/>"
                    "<Category name=\"DSPLOG\">" + Check("CFG_LPC18_DSPLOG_USE", "IDC_CHK_LOG", true) +
                    Check("CFG_LPC18_DSPLOG_STA", "IDC_CHK_LOG_STA", true) +
                    Combo("CFG_LPC18_DSPLOG_TMR", "IDC_CB_LOG_TMR", 1, {"0", "2"}) +
                    Combo("CFG_LPC18_DSPLOG_MODE", "IDC_CB_LOG_MODE", 4, {"2"}) +
                    "<Parameter symbol=\"CFG_LPC18_DSPLOG_CNT\">9</Parameter>"
                    "<Parameter symbol=\"CFG_OBJSZ_LOG_UNIT\">0x40</Parameter>"
                    "<Parameter symbol=\"CFG_OBJSZ_LOG_CORE\">12</Parameter>" +
                    Spin("CFG_OBJSZ_X", "IDC_X", 5) +
                    "<NonKnlIsr name=\"TIM0\"/><NonKnlIsr name=\"TIM1\"/><Driver><init>d</init></Driver>"
                    "</Category>"))));
    EXPECT_NE(dynamic_cast<WEMEL::CWemelDspLog*>(log.FindChild("DSPLOG2")), nullptr);
    const DspLogRecord record = log.GetDspLogDefaults(2);
    EXPECT_EQ(record.timerCount, 2);
    EXPECT_EQ(record.name, "DSPLOG");
    EXPECT_TRUE(record.use);
    EXPECT_TRUE(record.startAtOsStart);
    // Index 1 selects the item with data 2. The mode's index 4 lies past its single item, so that
    // field stays built-in.
    EXPECT_EQ(record.timer, 2);
    EXPECT_EQ(record.mode, DspLogRecord().mode);
    // The count is written as the text 9 where a spin box is expected, so it is not taken.
    EXPECT_EQ(record.bufferCount, 0);
    // GetParamValue reads the text of a parameter and understands both notations, 0x40 giving 64
    // and 12 giving 12. A parameter holding a spin box, or an unknown name, gives 0, so a result
    // of 0 does not tell whether the parameter exists.
    EXPECT_EQ(log.GetParamValue("CFG_OBJSZ_LOG_UNIT"), 64);
    EXPECT_EQ(log.GetParamValue("CFG_OBJSZ_LOG_CORE"), 12);
    EXPECT_EQ(log.GetParamValue("CFG_OBJSZ_X"), 0);
    EXPECT_EQ(log.GetParamValue("CFG_NONE"), 0);
    ASSERT_EQ(log.GetDspLogIsrs().size(), 2u);
    EXPECT_EQ(log.GetDspLogIsrs()[1].name, "TIM1");
    EXPECT_EQ(log.GetDspLogDriver().init, "d");

    CDspLogSettings none;
    // A lower-case tag makes DSPLOG a plain category, so the load succeeds but the trace counts as
    // not described.
    ASSERT_TRUE(none.Load(folder.Write("None.wemel", Description("<category name=\"DSPLOG\"/>"))));
    // Here the fallbacks are literals, which pins down the built-in values themselves; the tests
    // that compare with a default-constructed record would not notice a change to them.
    const DspLogRecord defaults = none.GetDspLogDefaults(4);
    EXPECT_EQ(defaults.timerCount, 4);
    EXPECT_EQ(defaults.name, "DSPLOG");
    EXPECT_FALSE(defaults.use);
    EXPECT_EQ(defaults.timer, 0);
    EXPECT_EQ(defaults.mode, 1);
    EXPECT_EQ(defaults.bufferCount, 0);
    EXPECT_FALSE(defaults.startAtOsStart);
    EXPECT_EQ(none.FindDspLog(), nullptr);
    EXPECT_TRUE(none.GetDspLogDriver().init.empty());
    EXPECT_EQ(none.GetParamValue("CFG_OBJSZ_LOG_UNIT"), 0);
}

} // namespace
