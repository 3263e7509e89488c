/*
 * Checks how ReadDeviceInfo turns a chip description in XML into a DeviceInfo, and how its chips
 * and targets are then looked up by name. Each test writes its input through the fixture's
 * temporary folder, reads it into a local DeviceInfo and compares the result. Later tests read
 * again into the same object, to show what a second file replaces and what a failed read must
 * leave as it was. The error text is checked as well, since it carries the file path and position.
 */
#include "framework/DeviceInfo.h"
#include "tests/util/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Holds entries the reader must skip or settle: a second description, a non-target inside targets,
// a second targets list, a comment and a non-chip between the chips, and a chip with no file name
// or targets.
const char* const kChips =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<chips vendor=\"NXP\" family=\"LPC18xx\" core=\"Cortex-M3\">\n"
    "  <chip name=\"LPC1857\" wemel_file=\"LPC1857.wemel\">\n"
    "    <description>first</description>\n"
    "    <description>second</description>\n"
    "    <targets>\n"
    "      <target name=\"board\" init-project=\"init\\board.tqp\"/>\n"
    "      <other name=\"not a target\"/>\n"
    "      <target name=\"bare\"/>\n"
    "    </targets>\n"
    "    <targets><target name=\"from the second list\"/></targets>\n"
    "  </chip>\n"
    "  <!-- between the chips -->\n"
    "  <board name=\"not a chip\"/>\n"
    "  <chip name=\"LPC1837\"><description/></chip>\n"
    "</chips>\n";

class DeviceInfoTest : public ::testing::Test {
protected:
    TempFolder m_folder;
};

TEST_F(DeviceInfoTest, ReadsChipsAndTargetsInFileOrder)
{
    const std::string path = m_folder.Write("chips.xml", kChips);
    DeviceInfo info;
    std::string error;
    ASSERT_TRUE(ReadDeviceInfo(error, path.c_str(), &info)) << error;
    EXPECT_EQ(info.vendor, "NXP");
    EXPECT_EQ(info.family, "LPC18xx");
    EXPECT_EQ(info.core, "Cortex-M3");
    ASSERT_EQ(info.chips.size(), 2u);

    const ChipInfo& first = info.chips[0];
    // The back pointer must lead to the caller's object, not to a temporary used while reading.
    EXPECT_EQ(first.owner, &info);
    EXPECT_EQ(first.name, "LPC1857");
    EXPECT_EQ(first.wemel_file, "LPC1857.wemel");
    EXPECT_EQ(first.description, "first");
    // Two, because the other element and the whole second targets list are ignored.
    ASSERT_EQ(first.targets.size(), 2u);
    EXPECT_EQ(first.targets[0].name, "board");
    EXPECT_EQ(first.targets[0].initProject, "init\\board.tqp");
    EXPECT_EQ(first.targets[1].name, "bare");
    EXPECT_EQ(first.targets[1].initProject, "");

    const ChipInfo& second = info.chips[1];
    EXPECT_EQ(second.name, "LPC1837");
    EXPECT_EQ(second.wemel_file, "");
    EXPECT_EQ(second.description, "");
    EXPECT_TRUE(second.targets.empty());
}

TEST_F(DeviceInfoTest, LookupsCompareWholeNamesExactly)
{
    const std::string path = m_folder.Write("chips.xml", kChips);
    DeviceInfo info;
    std::string error;
    ASSERT_TRUE(ReadDeviceInfo(error, path.c_str(), &info));
    EXPECT_EQ(info.FindChip("LPC1837"), info.chips.begin() + 1);
    EXPECT_EQ(info.FindChip("lpc1837"), info.chips.end());
    // A prefix of both chip names must not match either.
    EXPECT_EQ(info.FindChip("LPC18"), info.chips.end());
    const ChipInfo& chip = info.chips[0];
    EXPECT_EQ(chip.FindTarget("bare"), chip.targets.begin() + 1);
    EXPECT_EQ(chip.FindTarget("Board"), chip.targets.end());
    // A chip without targets returns its own end iterator, so callers compare against the same
    // chip's list.
    EXPECT_EQ(info.chips[1].FindTarget("board"), info.chips[1].targets.end());
}

TEST_F(DeviceInfoTest, SecondFileReplacesChipsAndKeepsAbsentRootAttributes)
{
    DeviceInfo info;
    std::string error;
    ASSERT_TRUE(ReadDeviceInfo(error, m_folder.Write("a.xml", kChips).c_str(), &info));
    // The root is named r here and has just a family attribute: the root's name does not matter,
    // and vendor and core keep their values from the first file.
    ASSERT_TRUE(ReadDeviceInfo(error, m_folder.Write("b.xml", "<r family=\"F\"><chip name=\"X\"/></r>").c_str(), &info));
    ASSERT_EQ(info.chips.size(), 1u);
    EXPECT_EQ(info.chips[0].name, "X");
    EXPECT_EQ(info.vendor, "NXP");
    EXPECT_EQ(info.family, "F");
    EXPECT_EQ(info.core, "Cortex-M3");

    // A well-formed file without any element empties the chip list.
    ASSERT_TRUE(ReadDeviceInfo(error, m_folder.Write("c.xml", "<?xml version=\"1.0\"?><!-- none -->").c_str(), &info));
    EXPECT_TRUE(info.chips.empty());
    EXPECT_EQ(info.vendor, "NXP");
}

TEST_F(DeviceInfoTest, UnreadableFilesLeaveTheListUnchanged)
{
    DeviceInfo info;
    std::string error;
    ASSERT_TRUE(ReadDeviceInfo(error, m_folder.Write("a.xml", kChips).c_str(), &info));

    const std::string missing = m_folder.WinPath("missing.xml");
    EXPECT_FALSE(ReadDeviceInfo(error, missing.c_str(), &info));
    EXPECT_EQ(error, "XMLException Error at file \"" + missing + "\", line 0, column 0\n   Message: Failed to open file");

    std::string deep = "<r>";
    for (int i = 0; i < 50000; ++i)
        deep += "<chip>";
    // End tags outside every element close nothing: they do not lift the
    // nesting limit for the elements after them.
    std::string stray;
    // If each stray end tag lowered a depth counter, the 200256 start tags that follow would reach
    // a depth of only 256 instead of 200256.
    for (int i = 0; i < 200000; ++i)
        stray += "</x>";
    for (int i = 0; i < 200256; ++i)
        stray += "<chip>";
    // The binary entry passes its length because it begins with a NUL, at which a plain C string
    // would end. The folder entry is a marker: its bytes are unused and the loop passes a
    // directory instead.
    const std::pair<const char*, std::string> bad[] = {
        {"empty.xml", ""},
        {"binary.xml", std::string("\0\x01\x02\xff<chip name=\"Z\"", 17)},
        {"malformed.xml", "<r><chip name=\"Z\"></r>"},
        {"deep.xml", deep},
        {"stray.xml", stray},
        {"folder", ""},
    };
    std::filesystem::create_directory(m_folder.SystemPath("dir"));
    for (const auto& [name, bytes] : bad) {
        const std::string path = std::string(name) == "folder" ? m_folder.WinPath("dir") : m_folder.Write(name, bytes);
        // Cleared so that a message from the previous entry cannot satisfy the check below.
        error.clear();
        EXPECT_FALSE(ReadDeviceInfo(error, path.c_str(), &info)) << name;
        // rfind with position 0 tests for a prefix; the line, column and message after it differ
        // between entries.
        EXPECT_EQ(error.rfind("XMLException Error at file \"" + path + "\", line ", 0), 0u) << name << ": " << error;
        // Still the two chips from a.xml, even where a chip element comes before the error.
        EXPECT_EQ(info.chips.size(), 2u) << name;
    }
}

} // namespace
