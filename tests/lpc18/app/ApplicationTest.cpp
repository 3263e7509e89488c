/*
 * Checks the plug-in application's start, its descriptive answers and its project entries, and
 * then the document class by itself. The application tests start CORVTrlCpuLPC18 with host and
 * chip records and read back what GetInfo, the message boxes and the fields show. Where the
 * document's answer matters, a scripted document is put in m_pDocument, so that the application's
 * translation of results is seen without real files. The document tests call CLpc18Document
 * directly and need no started application.
 */
#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "lpc18/document/Lpc18Document.h"
#include "platform/headless/Hooks.h"
#include "tests/util/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct DisplayNameCase {
    const char* chip;
    const char* target;
    const char* displayName;
};

class DisplayNameTest : public ::testing::TestWithParam<DisplayNameCase> {};

TEST_P(DisplayNameTest, FollowsTheTargetRule)
{
    const DisplayNameCase& c = GetParam();
    OrvMessageBoxRecorder boxes;
    CORVTrlCpuLPC18 app;
    const HostStartInfo host{nullptr, 1041, "", ""};
    const ChipSelection chip{"NXP", c.chip, c.target};
    ASSERT_EQ(app.Start(&host, &chip, ""), 0);
    PluginInfo info{};
    app.GetInfo(&info);
    EXPECT_STREQ(info.displayName, c.displayName);
    EXPECT_STREQ(info.guid, "{4522AEE2-C8D7-4975-94F5-D42611C8A39F}");
}

// A target of exactly "-" gives the bare chip name, and the other targets here are put in
// parentheses. The comparison takes the whole string, so "--" gives "LPC1857(--)" and an empty
// target still gives "LPC1857()".
INSTANTIATE_TEST_SUITE_P(Table, DisplayNameTest,
                         ::testing::Values(DisplayNameCase{"LPC1857", "-", "LPC1857"},
                                           DisplayNameCase{"LPC1857", "board", "LPC1857(board)"},
                                           DisplayNameCase{"LPC1857", "", "LPC1857()"},
                                           DisplayNameCase{"LPC1857", "--", "LPC1857(--)"},
                                           DisplayNameCase{"", "-", ""}));

TEST(Application, StartShowsMessage6004ForAMissingDescriptionAndGoesOn)
{
    OrvMessageBoxRecorder boxes;
    CORVTrlCpuLPC18 app;
    const HostStartInfo host{nullptr, 1041, "D:\\orv", "D:\\cfg"};
    const ChipSelection chip{"NXP", "LPC1857", "-"};
    TempFolder folder;
    const std::string missing = folder.WinPath("plugin.xml");
    EXPECT_EQ(app.Start(&host, &chip, missing.c_str()), 0);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    // The path appears twice, once from the outer message and once inside the parser's own text.
    // Line and column are 0 because the file could not be opened, so no position was reached.
    EXPECT_EQ(boxes.Calls()[0].text, "Error: File " + missing + "\nMessage: XMLException Error at file \"" + missing +
                                         "\", line 0, column 0\n   Message: Failed to open file");
    // Masking leaves just the icon bits, so the check does not depend on which buttons the box
    // has.
    EXPECT_EQ(boxes.Calls()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_TRUE(app.GetDeviceInfo().chips.empty());
    EXPECT_EQ(app.m_wLanguage, 1041);
    EXPECT_STREQ(app.m_strCfgDir, "D:\\cfg");
}

TEST(Application, StartToleratesNullRecords)
{
    OrvMessageBoxRecorder boxes;
    CORVTrlCpuLPC18 app;
    EXPECT_EQ(app.Start(nullptr, nullptr, nullptr), 0);
    PluginInfo info{};
    app.GetInfo(&info);
    // Null records leave chip and target empty. An empty target is not "-", so the parentheses
    // stay around nothing.
    EXPECT_STREQ(info.displayName, "()");
    app.GetInfo(nullptr);
}

// A document whose answers the tests choose.
class ScriptedDocument : public CLpc18Document {
public:
    bool Save(const char*) override { return saveAnswer; }
    bool Validate(LogCallback) override { return validateAnswer; }
    // The base class answers false here, so a true result from the application cannot come from
    // the plain document.
    bool ReservedOp3(std::intptr_t, LogCallback) override { return true; }
    bool saveAnswer = false;
    bool validateAnswer = false;
};

TEST(Application, ProjectEntriesAnswerTheDocumentsResultsAsTheTableSays)
{
    CORVTrlCpuLPC18 app;
    auto document = std::make_unique<ScriptedDocument>();
    // The application takes ownership on the next line. The reference stays valid because moving
    // the unique_ptr does not move the object, and it lets the test change the answers afterwards.
    ScriptedDocument& scripted = *document;
    app.m_pDocument = std::move(document);

    // SaveProject turns the document's bool into 0 or 1, where 1 means saved. Other entries below,
    // such as NewProject and Generate, return 0 without that meaning failure.
    EXPECT_EQ(app.SaveProject("x.tqp"), 0);
    scripted.saveAnswer = true;
    EXPECT_EQ(app.SaveProject("x.tqp"), 1);
    EXPECT_FALSE(app.Validate());
    scripted.validateAnswer = true;
    EXPECT_TRUE(app.Validate());
    EXPECT_TRUE(app.ReservedEntry15(0));
    EXPECT_EQ(app.ReservedEntry13(0), 0);
    EXPECT_EQ(app.ReservedEntry16(1, 2), 0);
    EXPECT_EQ(app.Generate("D:\\out"), 0);
    EXPECT_EQ(app.ResetProject(0), 0);
    EXPECT_EQ(app.NewProject(nullptr), 0);
    EXPECT_EQ(app.AsCpuPlugin(), &app);
    EXPECT_EQ(app.AsKernelPlugin(), nullptr);
    EXPECT_EQ(app.AsNetStackPlugin(), nullptr);
}

TEST(Lpc18Document, SaveDispatchesOnTheExactExtension)
{
    // Only the two writers are replaced, so the real Save runs and the counters show which writer
    // it picked. The comma operator counts the call and then returns true.
    struct Recording : CLpc18Document {
        bool SaveProjectFile(const char*) override { return ++projectFiles, true; }
        bool SaveXml(const char*) override { return ++xmlFiles, true; }
        int projectFiles = 0;
        int xmlFiles = 0;
    } document;
    EXPECT_TRUE(document.Save("E:\\p\\x.tqp"));
    EXPECT_TRUE(document.Save("E:\\p\\x.xml"));
    // These differ in letter case, have no extension, carry the dot in a folder name, or end in a
    // further extension after ".tqp".
    for (const char* path : {"E:\\p\\x.TQP", "E:\\p\\x.Xml", "E:\\p\\x", "E:\\p.tqp\\x", "E:\\p\\x.tqp.bak"})
        EXPECT_FALSE(document.Save(path)) << path;
    EXPECT_FALSE(document.Save(nullptr));
    // Still 1 after the refused paths, so a refusal happens before a writer is called.
    EXPECT_EQ(document.projectFiles, 1);
    EXPECT_EQ(document.xmlFiles, 1);
}

TEST(Lpc18Document, ReservedOperationsAnswerZeroOrFalse)
{
    CLpc18Document document;
    // Both fields get values unlike the cleared state, otherwise the checks after Reset would
    // prove nothing.
    document.m_strPath = "E:\\p\\x.tqp";
    document.m_bModified = true;
    document.ReservedOp1();
    EXPECT_EQ(document.ReservedOp2(1, nullptr), 0);
    EXPECT_FALSE(document.ReservedOp3(1, nullptr));
    EXPECT_EQ(document.ReservedOp4(1, 2, nullptr), 0);
    EXPECT_EQ(document.HandleNetStackRequest(nullptr, "x"), 0);
    document.Reset();
    EXPECT_EQ(document.m_strPath, "");
    EXPECT_FALSE(document.m_bModified);
    EXPECT_TRUE(document.GetMemUsageList().items.empty());
}

} // namespace
