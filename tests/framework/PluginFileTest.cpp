/*
 * Checks how a plug-in description in XML is loaded into a record, and what the record and the
 * error text hold when loading fails. Most tests write a file into a temporary folder, call Load
 * and compare fields. Macros in the path and in the elements are expanded through the global
 * thePlugin, which the fixture points at its own application object, so Load has to run between
 * SetUp and TearDown.
 */
#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "framework/PluginFile.h"
#include "tests/util/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Started-looking application object whose folders the macros expand to.
class PluginFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_app.m_strOrvRoot = "D:\\orv";
        m_app.m_strCfgDir = "D:\\cfg";
        thePlugin = &m_app;
    }
    // Runs before m_app is destroyed, so the global does not keep pointing at a dead object.
    void TearDown() override { thePlugin = nullptr; }

    CORVTrlCpuLPC18 m_app;
    TempFolder m_folder;
};

TEST_F(PluginFileTest, ReadsEveryElementWithMacrosExpanded)
{
    // Mixes elements that count with some that must not: the later of two StyleSheet elements
    // wins, while the lower-case chipfile and the ChipFile inside Nested leave the chip file
    // alone.
    const std::string path = m_folder.Write("plugin.xml",
        "<?xml version=\"1.0\"?>\n"
        "<Plugin class=\"cpu\" other=\"x\">\n"
        "  <DllFile>OrvTrlCpuLPC18.dll</DllFile>\n"
        "  <WemelFile>$(ORV_CFG_TRL)\\lpc18.wemel</WemelFile>\n"
        "  <CompilerDir>$(ORV_ROOT)\\gcc\\</CompilerDir>\n"
        "  <KernelPlugin>kernel</KernelPlugin>\n"
        "  <!-- a comment -->\n"
        "  <StyleSheet>first.xsl</StyleSheet>\n"
        "  <StyleSheet>$(ORV_CFG_PLN)\\second.xsl</StyleSheet>\n"
        "  <ChipFile>$(ORV_CFG)\\chips.xml</ChipFile>\n"
        "  <chipfile>ignored.xml</chipfile>\n"
        "  <Nested><ChipFile>deeper.xml</ChipFile></Nested>\n"
        "</Plugin>\n");
    CVRTpPluginFileCpu file;
    std::string error;
    ASSERT_TRUE(file.Load(path.c_str(), error)) << error;
    EXPECT_EQ(file.m_strPath, path);
    EXPECT_EQ(file.m_strClass, "cpu");
    EXPECT_EQ(file.m_strDllFile, "OrvTrlCpuLPC18.dll");
    EXPECT_EQ(file.m_strWemelFile, "D:\\cfg\\Tersa\\lpc18.wemel");
    // The expansion also drops the trailing backslash of the element's text.
    EXPECT_EQ(file.m_strCompilerDir, "D:\\orv\\gcc");
    EXPECT_EQ(file.m_strKernelPlugin, "kernel");
    EXPECT_EQ(file.m_strStyleSheet, "D:\\cfg\\Plenu\\second.xsl");
    EXPECT_EQ(file.m_strChipFile, "D:\\cfg\\chips.xml");
    EXPECT_TRUE(error.empty());
}

TEST_F(PluginFileTest, BaseRecordIgnoresChipFileAndEmptyElementsStoreEmpty)
{
    const std::string path = m_folder.Write("plugin.xml",
        "<Plugin><ChipFile>chips.xml</ChipFile><StyleSheet/><DllFile></DllFile></Plugin>");
    CVRTpPluginFile file;
    // Old values show that an empty element overwrites the field and is not merely skipped.
    file.m_strStyleSheet = "old";
    file.m_strDllFile = "old";
    std::string error;
    ASSERT_TRUE(file.Load(path.c_str(), error));
    EXPECT_EQ(file.m_strStyleSheet, "");
    EXPECT_EQ(file.m_strDllFile, "");
    EXPECT_EQ(file.m_strClass, "");
}

TEST_F(PluginFileTest, MissingFileNamesTheExpandedPath)
{
    CVRTpPluginFileCpu file;
    file.m_strChipFile = "kept.xml";
    std::string error;
    EXPECT_FALSE(file.Load("$(ORV_CFG)\\nowhere\\plugin.xml", error));
    // The path is stored in expanded form even though the file could not be opened.
    EXPECT_EQ(file.m_strPath, "D:\\cfg\\nowhere\\plugin.xml");
    EXPECT_EQ(error, "XMLException Error at file \"D:\\cfg\\nowhere\\plugin.xml\", line 0, column 0\n"
                     "   Message: Failed to open file");
    EXPECT_EQ(file.m_strChipFile, "kept.xml");
}

struct BadFileCase {
    const char* name;
    // A std::string, because the binary case contains null bytes that would end a C string early.
    std::string bytes;
    const char* errorPart;   // expected within the error text
};

// Builds on the fixture above, so these cases get the same folders and temporary folder.
class PluginFileBadInput : public PluginFileTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(PluginFileBadInput, AnswersFalseWithTheErrorTextAndKeepsValues)
{
    const BadFileCase& param = GetParam();
    const std::string path = m_folder.Write(param.name, param.bytes);
    CVRTpPluginFileCpu file;
    file.m_strChipFile = "kept.xml";
    std::string error;
    EXPECT_FALSE(file.Load(path.c_str(), error));
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(error.rfind("XMLException Error at file \"" + path + "\", line ", 0), 0u) << error;
    EXPECT_NE(error.find("\n   Message: "), std::string::npos) << error;
    EXPECT_NE(error.find(param.errorPart), std::string::npos) << error;
    EXPECT_EQ(file.m_strChipFile, "kept.xml");
}

// Opens depth elements inside one another and then closes them; Nested(2) gives <a><a></a></a>.
std::string Nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

// The column in the deep case follows from the limit: <Plugin> takes 8 characters and the 255
// allowed <a> tags take 765, so the first tag too deep starts at column 774.
INSTANTIATE_TEST_SUITE_P(
    Files, PluginFileBadInput,
    ::testing::Values(
        BadFileCase{"empty.xml", "", "line 0, column 0\n   Message: Error document empty."},
        BadFileCase{"unclosed.xml", "<Plugin>\n  <ChipFile>x</ChipFile>\n",
                    "line 3, column 1\n   Message: Error reading end tag."},
        BadFileCase{"mismatch.xml", "<Plugin>\n<ChipFile>x</StyleSheet>\n</Plugin>", "line 2, column "},
        BadFileCase{"binary.xml", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe<<\x01", 20), "Message: "},
        BadFileCase{"deep.xml", "<Plugin>" + Nested(100000) + "</Plugin>",
                    "line 1, column 774\n   Message: Elements nested deeper than 256 levels."}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) {
        // A test name may not contain a dot, so the extension is cut off: "empty.xml" becomes
        // "empty".
        std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });

TEST_F(PluginFileTest, NestingUpToTheLimitIsRead)
{
    // The root and 255 levels below it.
    const std::string path = m_folder.Write("deep.xml", "<Plugin><ChipFile>c.xml</ChipFile>" + Nested(255) + "</Plugin>");
    CVRTpPluginFileCpu file;
    std::string error;
    EXPECT_TRUE(file.Load(path.c_str(), error)) << error;
    EXPECT_EQ(file.m_strChipFile, "c.xml");
}

TEST_F(PluginFileTest, DocumentWithoutElementReadsNothing)
{
    // A declaration and a comment without a root element count as a successful load that changes
    // no field, unlike an empty file, which is an error.
    const std::string path = m_folder.Write("none.xml", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n");
    CVRTpPluginFileCpu file;
    file.m_strChipFile = "kept.xml";
    std::string error;
    EXPECT_TRUE(file.Load(path.c_str(), error));
    EXPECT_EQ(file.m_strChipFile, "kept.xml");
}

} // namespace
