// Hostile inputs for every reader: each is read as far as it goes, refused
// with the reader's error where its parser refuses it, and never crashes.
// Kept crash inputs of the fuzzers (fixtures/) run here too.
#include "framework/DeviceInfo.h"
#include "framework/PluginFile.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/WemelFactory.h"
#include "platform/headless/Hooks.h"
#include "tests/hostile/HostileDocument.h"
#include "tests/hostile/HostileText.h"
#include "tests/util/TempFolder.h"
#include "util/Numbers.h"
#include "util/XmlReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using hostile::BinaryBytes;
using hostile::Repeat;

const char kXmlDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// The text is held as a function, so the multi-megabyte inputs are built when a test writes its
// file and not when the table is made or its rows are copied.
struct HostileInput {
    const char* name;
    std::function<std::string()> make;
    bool tinyXmlReads;   // what the plug-in and chip description readers answer
    bool treeReads;      // what the property-tree reader answers
};

const std::vector<HostileInput>& Inputs()
{
    // Broken syntax is refused by both parsers, and so is deep_nesting although its 100000 tags
    // all close: depth must end in an error and not in an exhausted stack. Size alone is no reason
    // to refuse, so the 8388608-byte attribute value and the 1048576-byte name are read.
    // unclosed_multibyte stops after 0xF0, the lead byte of a four-byte sequence, where a decoder
    // that trusts the lead byte would run past the end.
    static const std::vector<HostileInput> inputs = {
        {"empty", [] { return std::string(); }, false, true},
        {"binary", BinaryBytes, false, true},
        {"truncated", [] { return std::string(kXmlDeclaration) + "<Plugin class=\"cpu\"><DllFile>x"; }, false, false},
        {"deep_nesting", [] { return Repeat("<a>", 100000) + Repeat("</a>", 100000); }, false, false},
        {"huge_attribute", [] { return "<Plugin class=\"" + std::string(8 << 20, 'x') + "\"/>"; }, true, true},
        {"siblings_100000", [] { return "<Plugin>" + Repeat("<DllFile>x</DllFile>", 100000) + "</Plugin>"; }, true, true},
        {"name_1mb", [] { const std::string name(1 << 20, 'n'); return "<" + name + "></" + name + ">"; }, true, true},
        {"invalid_utf8", [] { return std::string(kXmlDeclaration) + "<Plugin class=\"\xC3\x28\xF0\x28\x8C\"><DllFile>\xFF\xFE\xE0</DllFile></Plugin>"; }, false, true},
        {"unclosed_multibyte", [] { return std::string("<Plugin class=\"a\xF0"); }, false, false},
    };
    return inputs;
}

class HostileXml : public ::testing::TestWithParam<HostileInput> {
protected:
    std::string Write() const { return folder.Write("input.xml", GetParam().make()); }

    TempFolder folder;
    OrvMessageBoxRecorder boxes;
};

TEST_P(HostileXml, PluginDescriptionFile)
{
    CVRTpPluginFileCpu file;
    std::string error;
    const bool read = file.Load(Write().c_str(), error);
    EXPECT_EQ(read, GetParam().tinyXmlReads) << error.substr(0, 200);
    if (!read) {
        // The text may stand anywhere in the error here, while the property-tree test wants it at
        // the very start.
        EXPECT_NE(error.find("XMLException Error at file"), std::string::npos) << error.substr(0, 200);
    }
}

TEST_P(HostileXml, ChipDescriptionFile)
{
    DeviceInfo devices;
    std::string error;
    const bool read = ReadDeviceInfo(error, Write().c_str(), &devices);
    EXPECT_EQ(read, GetParam().tinyXmlReads) << error.substr(0, 200);
    if (!read) {
        EXPECT_NE(error.find("XMLException Error at file"), std::string::npos) << error.substr(0, 200);
        // A refused file must leave no half-read chips behind.
        EXPECT_TRUE(devices.chips.empty());
    }
}

TEST_P(HostileXml, PropertyTreeReaderAndMarkupElements)
{
    CKVXXmlReader reader(Write().c_str());
    std::string error;
    const bool read = reader.Read(&error);
    EXPECT_EQ(read, GetParam().treeReads) << error.substr(0, 200);
    if (!read) {
        EXPECT_EQ(error.rfind("XMLException Error at file", 0), 0u) << error.substr(0, 200);
        // Besides filling the error text, a refusal shows exactly one message box.
        ASSERT_EQ(boxes.Calls().size(), 1u);
        return;
    }
    std::unique_ptr<WEMEL::CVRTWemelElement> root = WEMEL::CreateWemelElement("Category");
    ASSERT_TRUE(root);
    // Each top-level node is read as a Category whatever its tag, so the element code meets shapes
    // it does not expect. Nothing is checked afterwards: coming back from Read is the result.
    for (const auto& top : reader.tree)
        root->Read(top.second, nullptr);
}

// Nine inputs by three tests make 27 runs. GoogleTest wants these names unique and made of
// letters, digits and underscores, which a new row has to keep to.
INSTANTIATE_TEST_SUITE_P(Inputs, HostileXml, ::testing::ValuesIn(Inputs()),
                         [](const ::testing::TestParamInfo<HostileInput>& info) { return info.param.name; });

// Combo items with bytes that are no UTF-8 keep every item, each bad byte
// becoming one replacement character.
TEST(HostileMarkup, InvalidUtf8InComboTexts)
{
    TempFolder folder;
    // 0xFF occurs nowhere in UTF-8, and 0xC3 needs a continuation byte but meets the closing
    // quote. The third item is valid, to show that good text after bad is still converted.
    const std::string path = folder.Write(
        "combo.wemel",
        "<ComboBox name=\"IDC_X\"><Item text=\"\xFF\" data=\"1\"/><Item text=\"a\xC3\" data=\"0x2\"/>"
        "<Item text=\"\xE3\x81\x82\" data=\"3\"/></ComboBox>");
    CKVXXmlReader reader(path.c_str());
    std::string error;
    ASSERT_TRUE(reader.Read(&error)) << error;
    std::unique_ptr<WEMEL::CVRTWemelElement> combo = WEMEL::CreateWemelElement("ComboBox");
    combo->Read(reader.tree.get_child("ComboBox"), nullptr);
    ASSERT_NE(combo->AsComboBox(), nullptr);
    const auto& items = combo->AsComboBox()->items;
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0].text, "?");
    EXPECT_EQ(items[1].text, "a?");
    // E3 81 82 in UTF-8 and 82 A0 in code page 932 are the same Japanese letter, so item texts are
    // held in that code page.
    EXPECT_EQ(items[2].text, "\x82\xA0");
    EXPECT_EQ(ParseItemData(items[1]), 2);
}

TEST(HostileNumbers, AtAndPastThe32BitLimits)
{
    struct Case {
        const char* text;
        long value;
    };
    // Out of range gives 0 and neither clamps nor wraps: 0x80000000 counts as 2147483648, one past
    // the largest signed value, and not as the smallest negative one. The lower limit is written
    // as a subtraction because 2147483648 does not fit a 32-bit long.
    const Case cases[] = {
        {"2147483647", 2147483647L}, {"2147483648", 0},  {"-2147483648", -2147483647L - 1},
        {"-2147483649", 0},          {"0x7FFFFFFF", 2147483647L}, {"0x80000000", 0},
        {"0xFFFFFFFFFFFFFFFF", 0},    {"99999999999999999999999", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNumberText(c.text), c.value) << c.text;
        WEMEL::CVRTWemelComboBoxItem item{"", c.text};
        EXPECT_EQ(ParseItemData(item), static_cast<int>(c.value)) << c.text;
    }
    EXPECT_EQ(ParseUnsignedNumberText("4294967295"), 4294967295u);
    EXPECT_EQ(ParseUnsignedNumberText("0xFFFFFFFF"), 4294967295u);
}

// Inputs the fuzzers found: fixtures/<reader>_<what>.<ext>.
TEST(HostileFixtures, KeptFuzzerFindingsReadWithoutFault)
{
    OrvMessageBoxRecorder boxes;
    for (const auto& entry : std::filesystem::directory_iterator(HOSTILE_FIXTURES)) {
        const std::string name = entry.path().filename().string();
        const std::string path = WinPathFromSystem(entry.path().string().c_str());
        std::string error;
        SCOPED_TRACE(name);
        // The readers' answers are ignored, since a kept input may be read or refused. rfind at
        // position 0 tests for a prefix.
        if (name.rfind("chip_file_", 0) == 0) {
            DeviceInfo devices;
            ReadDeviceInfo(error, path.c_str(), &devices);
        } else if (name.rfind("plugin_file_", 0) == 0) {
            CVRTpPluginFileCpu file;
            file.Load(path.c_str(), error);
        } else if (name.rfind("settings_", 0) == 0) {
            ReadSettingsFixture(entry.path().string());
        } else if (name.rfind("project_file_", 0) == 0) {
            ReadProjectFileFixture(entry.path().string());
        } else {
            // A misnamed fixture fails here instead of being skipped unnoticed, and the loop goes
            // on with the rest.
            ADD_FAILURE() << "fixture of no known reader";
        }
    }
}

} // namespace
