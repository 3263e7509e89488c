/*
 * Checks how a chip description is read from XML, emptied and filled with defaults. A first test
 * reads one element that holds every kind of part, many of them repeated or malformed, and
 * compares the members. The others show how Clear, SetDefaults and a second Read act on what is
 * already there, which matters because Read does not start from an empty chip.
 */
#include "WemelTestUtil.h"

#include "model/wemel/VRTWemelChip.h"

#include <gtest/gtest.h>

namespace {

using namespace WEMEL;
using modeltest::ReadElementFrom;

TEST(Chip, ReadsEveryPart)
{
    CVRTWemelChip chip;
    ReadElementFrom(chip,
             "<chip name=\"LPC1857\">"
             "  <peripheral uart=\"4\" ether=\"1\" tmr=\"0x4\" gpio_port=\"8abc\"/>"
             "  <peripheral uart=\"2\" sfsp_port=\" 16 \"/>"
             "  <peripheral/>"
             "  <flash location=\"0x1A000000\" size=\"524288\"/>"
             "  <sram location=\"0x10000000\"/>"
             "  <sram location=\"0x1G\" size=\"0x8000\"/>"
             "  <ScriptFiles><file>a.lua</file><file>b.lua</file></ScriptFiles>"
             "  <ScriptFiles><file>c.lua</file></ScriptFiles>"
             "  <CopyFiles><file>x.c</file></CopyFiles>"
             "  <target name=\"Flash\"><init-project>one</init-project>"
             "     <init-project>two</init-project>"
             "     <CopyFiles><file>f1</file></CopyFiles><CopyFiles><file>f2</file></CopyFiles></target>"
             "  <target><init-project>noname</init-project></target>"
             "  <port>LPC18_Port.wemel</port>"
             "  <linker target=\"Flash\" code_start=\"0x1A000000\" code_end=\"0x1A07FFFF\""
             "          data_start=\"268435456\"/>"
             "  <Category name=\"ignored\"/>"
             "</chip>");
    EXPECT_EQ(chip.name, "LPC1857");
    // The first value of a peripheral stays, so uart is 4 and not 2. Counts must be wholly decimal
    // apart from outer white space: "0x4" and "8abc" give 0, " 16 " gives 16.
    EXPECT_EQ(chip.peripherals,
              (std::map<std::string, int>{{"uart", 4}, {"ether", 1}, {"tmr", 0}, {"gpio_port", 0},
                                          {"sfsp_port", 16}}));
    EXPECT_EQ(chip.flashLocation, 0x1A000000u);
    EXPECT_EQ(chip.flashSize, 524288u);
    // Here the later element wins: its unreadable "0x1G" puts 0 in place of the good address
    // before it.
    EXPECT_EQ(chip.sramLocation, 0u);
    EXPECT_EQ(chip.sramSize, 0x8000u);
    // A second list replaces the first instead of extending it, so a.lua and b.lua are gone.
    // Inside a target, init-project and CopyFiles follow the same rule.
    EXPECT_EQ(chip.ScriptFiles, std::vector<std::string>{"c.lua"});
    EXPECT_EQ(chip.CopyFiles, std::vector<std::string>{"x.c"});
    ASSERT_EQ(chip.targets.size(), 2u);
    EXPECT_EQ(chip.targets[0].name, "Flash");
    EXPECT_EQ(chip.targets[0].initProject, "two");
    EXPECT_EQ(chip.targets[0].copyFiles, std::vector<std::string>{"f2"});
    EXPECT_EQ(chip.targets[1].name, "");
    EXPECT_EQ(chip.port, "LPC18_Port.wemel");
    ASSERT_EQ(chip.linkers.size(), 1u);
    EXPECT_EQ(chip.linkers[0].target, "Flash");
    EXPECT_EQ(chip.linkers[0].code_start, 0x1A000000u);
    EXPECT_EQ(chip.linkers[0].code_end, 0x1A07FFFFu);
    // Linker addresses may be decimal too: 268435456 is 0x10000000.
    EXPECT_EQ(chip.linkers[0].data_start, 0x10000000u);
    EXPECT_EQ(chip.linkers[0].data_end, 0u);
    // The Category inside the chip is passed over, not stored as a child.
    EXPECT_TRUE(chip.children.empty());
    EXPECT_NE(chip.AsOther(), nullptr);

    EXPECT_EQ(chip.GetTarget("Flash").initProject, "two");
    EXPECT_EQ(chip.GetTarget("").initProject, "noname");
    // Names are compared with regard to case, so "flash" is not "Flash". The answer is then a
    // target with the requested name and nothing else in it, not an error.
    const CVRTWemelChip::Target unknown = chip.GetTarget("flash");
    EXPECT_EQ(unknown.name, "flash");
    EXPECT_EQ(unknown.initProject, "");
    EXPECT_TRUE(unknown.copyFiles.empty());
}

TEST(Chip, ClearThenDefaults)
{
    CVRTWemelChip chip;
    ReadElementFrom(chip, "<chip name=\"A\"><peripheral pin=\"1\" ether=\"2\"/><port>p</port>"
                   "<target name=\"t\"/><linker/><ScriptFiles><file>s</file></ScriptFiles></chip>");
    chip.Clear();
    // Clear leaves the name standing.
    EXPECT_EQ(chip.name, "A");
    chip.SetDefaults();
    // The ether entry is gone through Clear, and SetDefaults then supplies just these two.
    EXPECT_EQ(chip.peripherals, (std::map<std::string, int>{{"pin", 120}, {"uart", 8}}));
    EXPECT_EQ(chip.flashLocation, 0u);
    EXPECT_EQ(chip.flashSize, 0x80000u);
    EXPECT_EQ(chip.sramLocation, 0x20000000u);
    EXPECT_EQ(chip.sramSize, 0x8000u);
    EXPECT_TRUE(chip.ScriptFiles.empty());
    EXPECT_TRUE(chip.CopyFiles.empty());
    EXPECT_TRUE(chip.targets.empty());
    EXPECT_TRUE(chip.port.empty());
    EXPECT_TRUE(chip.linkers.empty());

    // Defaults assign over what is there and leave other entries.
    ReadElementFrom(chip, "<chip><peripheral uart=\"2\" tmr=\"4\"/></chip>");
    chip.SetDefaults();
    EXPECT_EQ(chip.peripherals, (std::map<std::string, int>{{"pin", 120}, {"tmr", 4}, {"uart", 8}}));
}

TEST(Chip, ReadDoesNotEmptyFirst)
{
    CVRTWemelChip chip;
    ReadElementFrom(chip, "<chip><peripheral uart=\"2\"/><target name=\"a\"/><port>p</port></chip>");
    // The second read adds to the first: uart keeps its 2, ether is new, the targets become two,
    // and the port stays because this element has none. Call Clear in between to start afresh.
    ReadElementFrom(chip, "<chip><peripheral uart=\"5\" ether=\"1\"/><target name=\"b\"/></chip>");
    EXPECT_EQ(chip.peripherals.at("uart"), 2);
    EXPECT_EQ(chip.peripherals.at("ether"), 1);
    EXPECT_EQ(chip.targets.size(), 2u);
    EXPECT_EQ(chip.port, "p");
}

} // namespace
