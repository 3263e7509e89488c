// The document's roads over the examples/ description set: description load,
// open, save by extension with the style-sheet copy, reset.
#include "platform/headless/Hooks.h"
#include "tests/util/TempFolder.h"
#include "tests/lpc18/ExampleProject.h"

#include <boost/property_tree/xml_parser.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using boost::property_tree::ptree;

// Opened in binary mode so that line ends are compared as they are stored. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadBytes(const std::string& systemPath)
{
    std::ifstream in(systemPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Whitespace is trimmed so that indentation added by a save does not count as a difference. The
// parser throws on a missing or malformed file, which fails the calling test.
ptree ReadTree(const std::string& systemPath)
{
    ptree tree;
    boost::property_tree::read_xml(systemPath, tree, boost::property_tree::xml_parser::trim_whitespace);
    return tree;
}

// Keeps document order and duplicates, so two CPU sections show up as two entries. The attributes
// of the node itself are stored by the property tree as a child named <xmlattr> and are left out.
std::vector<std::string> ChildTags(const ptree& node)
{
    std::vector<std::string> tags;
    for (const auto& child : node)
        if (child.first != "<xmlattr>")
            tags.push_back(child.first);
    return tags;
}

// Adds a temporary folder to the started application of the example project, so that saves work on
// copies and the files under examples/ stay unchanged.
class DocumentTest : public ExampleProjectTest {
protected:
    // A copy of the sample project in the test's folder; its Windows path.
    std::string CopySample(const std::string& name)
    {
        // The bytes are kept so that a test can later compare the file with what was written, as
        // the refused saves do.
        m_sampleBytes = ReadBytes(ExampleFolder() + "/projects/sample.tqp");
        return m_folder.Write(name, m_sampleBytes);
    }

    // Creates one level and answers false if the folder already exists, so callers assert it once
    // for each new folder.
    bool MakeFolder(const std::string& name) { return std::filesystem::create_directory(m_folder.SystemPath(name)); }

    TempFolder m_folder;
    std::string m_sampleBytes;
};

TEST_F(DocumentTest, DescriptionLoadGivesTheChipsDefaults)
{
    // The fixture has already loaded this description. The reset empties the lists first, so that
    // the four UARTs counted below come from the load under test.
    m_document->Reset();
    // Set after Reset, which clears the flag itself; set earlier, it would prove nothing about the
    // load.
    m_document->m_bModified = true;
    ASSERT_TRUE(m_document->LoadDescription(ExamplePath("cfg/Tersa/LPC18/LPC18xx.wemel").c_str()));
    EXPECT_FALSE(m_document->m_bModified);
    EXPECT_NE(Settings().FindChild("Core"), nullptr);
    EXPECT_NE(Settings().etherSettings.FindEther(0), nullptr);
    EXPECT_NE(Settings().dspLogSettings.FindDspLog(), nullptr);

    EXPECT_EQ(Configs().uarts.size(), 4u);
    ASSERT_EQ(Configs().ethers.size(), 1u);
    EXPECT_EQ(Configs().ethers[0].name, "Ethernet0");
    EXPECT_EQ(Configs().ethers[0].intLevel, 160);
    EXPECT_FALSE(Configs().ethers[0].use);
    EXPECT_EQ(Configs().dspLog.timerCount, 4);
    EXPECT_EQ(Configs().dspLog.timer, 3);
    EXPECT_EQ(Configs().dspLog.bufferCount, 256);
    EXPECT_FALSE(Configs().dspLog.use);
    EXPECT_TRUE(Configs().vlan);
    EXPECT_FALSE(Configs().core.sleepMode);
    EXPECT_EQ(Configs().core.systickLevel, 224);
    EXPECT_EQ(Configs().clock.extFreq, 12000000u);
    // The clock tree of the defaults is computed with them.
    EXPECT_NE(Configs().clock.pll1.outFreq, 0u);
    EXPECT_NE(Configs().clock.outClk[1].freq, 0u);
}

TEST_F(DocumentTest, OpenReadsTheProjectOverTheDefaults)
{
    const std::string sample = ExamplePath("projects/sample.tqp");
    // The flag is raised so that the check after opening shows it being cleared.
    m_document->m_bModified = true;
    ASSERT_TRUE(m_document->Open(sample.c_str()));
    EXPECT_FALSE(m_document->m_bModified);
    EXPECT_EQ(m_document->m_strPath, sample);

    EXPECT_TRUE(Configs().core.sleepMode);
    ASSERT_EQ(Configs().core.exceptions.size(), 6u);
    EXPECT_EQ(Configs().core.exceptions[1].hdr, "app_hard_fault");
    EXPECT_EQ(Configs().clock.pll1.m, 15);
    // Computed on open: crystal 12 MHz / N 1 x M 15.
    EXPECT_EQ(Configs().clock.pll1.inFreq, 12000000u);
    EXPECT_EQ(Configs().clock.pll1.outFreq, 180000000u);
    EXPECT_TRUE(Configs().clock.useEnetTx);
    ASSERT_EQ(Configs().uarts.size(), 4u);
    EXPECT_TRUE(Configs().uarts[0].use);
    EXPECT_EQ(Configs().uarts[2].rxBufSize, 1024);
    EXPECT_EQ(Configs().io.gpio[7].dir, 0x20u);
    // 0xF2 is function 2 in bits 0-2 and 0x1E in the mode bits 3-9.
    EXPECT_EQ(Configs().io.sfs.pins[0][0], 0xF2u);
    ASSERT_EQ(Configs().ethers.size(), 1u);
    EXPECT_TRUE(Configs().ethers[0].use);
    EXPECT_EQ(Configs().ethers[0].filterMode, 2);
    EXPECT_TRUE(Configs().dspLog.use);
    // The description's default is 256, so 128 shows that the project's value was laid over it.
    EXPECT_EQ(Configs().dspLog.bufferCount, 128);
    EXPECT_EQ(Configs().dspLog.timerCount, 4);
}

TEST_F(DocumentTest, OpenOfAFileWithoutCpuSectionKeepsTheDefaults)
{
    // Catches the message boxes of both failed opens, so that they can be counted at the end.
    OrvMessageBoxRecorder boxes;
    const std::string file = m_folder.Write("host-only.tqp", "<?xml version=\"1.0\"?><OrvProject><Kernel/></OrvProject>");
    // A value that differs from the default marks the current state. Reloading the defaults, or
    // clearing the list before the CPU section is found, would lose it.
    Configs().uarts[1].intLevel = 33;
    EXPECT_FALSE(m_document->Open(file.c_str()));
    EXPECT_TRUE(m_document->m_strPath.empty());
    ASSERT_EQ(Configs().uarts.size(), 4u);
    EXPECT_EQ(Configs().uarts[1].intLevel, 33);

    EXPECT_FALSE(m_document->Open(m_folder.WinPath("missing.tqp").c_str()));
    EXPECT_TRUE(m_document->m_strPath.empty());
    // The count covers both opens, so the first one, which read its file but found no CPU section,
    // has shown no message.
    EXPECT_EQ(boxes.Calls().size(), 1u);   // the reader's message for the missing file
}

TEST_F(DocumentTest, UnreadableDescriptionAppliesNoDefaults)
{
    OrvMessageBoxRecorder boxes;
    // Without this reset the lists would still hold the fixture's records, and their emptiness
    // below could not be checked.
    m_document->Reset();
    EXPECT_FALSE(m_document->LoadDescription(m_folder.WinPath("none.wemel").c_str()));
    EXPECT_TRUE(Configs().uarts.empty());
    EXPECT_TRUE(Configs().ethers.empty());
    EXPECT_EQ(Settings().FindChild("Core"), nullptr);
}

TEST_F(DocumentTest, ResetEmptiesDescriptionValuesMemUsageAndPath)
{
    ASSERT_TRUE(m_document->Open(ExamplePath("projects/sample.tqp").c_str()));
    // The usage list is filled explicitly and asserted, because an already empty list would make
    // the later check meaningless.
    m_document->UpdateMemUsage();
    ASSERT_EQ(m_document->GetMemUsageList().items.size(), 1u);
    m_document->m_bModified = true;

    m_document->Reset();
    EXPECT_TRUE(m_document->m_strPath.empty());
    EXPECT_FALSE(m_document->m_bModified);
    EXPECT_TRUE(m_document->GetMemUsageList().items.empty());
    EXPECT_EQ(Settings().FindChild("Core"), nullptr);
    EXPECT_EQ(Settings().etherSettings.FindEther(0), nullptr);
    EXPECT_TRUE(Configs().uarts.empty());
    EXPECT_TRUE(Configs().ethers.empty());
    EXPECT_FALSE(Configs().vlan);
    EXPECT_EQ(Configs().clock.pll1.m, 24);
}

TEST_F(DocumentTest, SaveTqpAppendsACpuSectionAndKeepsTheHostsElements)
{
    const std::string project = CopySample("project.tqp");
    // Changes one value of the last UART, so the saved section can be recognised as coming from
    // the configs in memory and not from the sample file.
    Configs().uarts[3].intLevel = 96;
    m_document->m_bModified = true;
    ASSERT_TRUE(m_document->Save(project.c_str()));
    EXPECT_FALSE(m_document->m_bModified);
    EXPECT_EQ(m_document->m_strPath, project);

    const ptree saved = ReadTree(m_folder.SystemPath("project.tqp"));
    const ptree original = ReadTree(ExampleFolder() + "/projects/sample.tqp");
    const ptree& root = saved.get_child("OrvProject");
    EXPECT_EQ(ChildTags(root), (std::vector<std::string>{"Project", "Kernel", "Network", "Output", "CPU", "CPU"}));
    // The property tree comparison covers tags, text and child order, so an element that was
    // altered or rearranged fails it.
    EXPECT_EQ(root.get_child("Kernel"), original.get_child("OrvProject.Kernel"));
    // The first CPU section is the one that was there; the new one is last.
    EXPECT_EQ(root.get_child("CPU"), original.get_child("OrvProject.CPU"));
    // A lookup by the name CPU finds the first such section, so the new one has to be fetched as
    // the last child of the root.
    const ptree& added = std::prev(root.end())->second;
    EXPECT_EQ(added.get<std::string>("chip.<xmlattr>.name"), "LPC1857");
    // Stays 0 if the section has fewer than four UART elements, which then fails against 96.
    int uart3Level = 0;
    int index = 0;
    // The counter moves on only for UART elements, because the tag is tested first. The fourth
    // UART is therefore met with index 3, whatever other elements stand between them.
    for (const auto& child : added)
        if (child.first == "UART" && index++ == 3)
            uart3Level = child.second.get<int>("CFG_LPC18_UART_INTLVL");
    EXPECT_EQ(uart3Level, 96);
    // No style sheet comes with a project file.
    EXPECT_FALSE(OrvFileExists(m_folder.WinPath("OrvProjectLPC18.xsl").c_str()));
}

TEST_F(DocumentTest, SaveAnswersFalseAndWritesNothingForOtherExtensions)
{
    // The extension is compared with case, and the last one decides: upper or mixed case, no
    // extension and a trailing .bak are all refused.
    for (const char* name : {"p.TQP", "p.Xml", "p", "p.tqp.bak"}) {
        const std::string project = CopySample(name);
        EXPECT_FALSE(m_document->Save(project.c_str())) << name;
        EXPECT_EQ(ReadBytes(m_folder.SystemPath(name)), m_sampleBytes) << name;
    }
    EXPECT_TRUE(m_document->m_strPath.empty());
}

TEST_F(DocumentTest, SaveOfAFileWithoutProjectRootAnswersFalse)
{
    // The style sheet exists and the extension is accepted, so the wrong root element is what
    // makes the save fail. The sheet must then not be copied either.
    const std::string sheet = m_folder.Write("view.xsl", "sheet");
    m_app.GetPluginFile().m_strStyleSheet = sheet;
    ASSERT_TRUE(MakeFolder("out"));
    const std::string project = m_folder.Write("out/p.xml", "<?xml version=\"1.0\"?><Other/>");
    EXPECT_FALSE(m_document->Save(project.c_str()));
    EXPECT_FALSE(OrvFileExists(m_folder.WinPath("out\\view.xsl").c_str()));
}

// The "xml" save: where the style sheet comes from and what it answers.
struct StyleSheetCase {
    const char* name;
    // In the table 1041 takes the sheet under its plain name, and 1033 takes the variant with the
    // number in its name.
    LANGID language;
    const char* sheetFolder;      // folder of the plug-in description's style sheet
    const char* sheet;            // its file name
    // Entries are separated by semicolons and split at their first equals sign, so a content may
    // hold an equals sign but no semicolon.
    const char* variants;         // files written there: "name=content;..."
    bool answer;
    const char* copied;           // content of <project folder>\<sheet> afterwards; null: absent
};

// Takes the document and temporary folder from DocumentTest and adds the table row as parameter.
class StyleSheetTest : public DocumentTest, public ::testing::WithParamInterface<StyleSheetCase> {};

TEST_P(StyleSheetTest, CopiesTheLanguagesSheetUnderItsPlainName)
{
    const StyleSheetCase& c = GetParam();
    ASSERT_TRUE(MakeFolder("project"));
    // The project folder was made just above, and MakeFolder answers false for an existing folder,
    // so the rows that keep the sheet beside the project must skip this step.
    if (std::string(c.sheetFolder) != "project") {
        ASSERT_TRUE(MakeFolder(c.sheetFolder));
    }
    std::istringstream variants(c.variants);
    std::string variant;
    while (std::getline(variants, variant, ';')) {
        const std::size_t equals = variant.find('=');
        m_folder.Write(std::string(c.sheetFolder) + "/" + variant.substr(0, equals), variant.substr(equals + 1));
    }
    // The configured path names the plain sheet in every row. The save derives the variant from it
    // by placing the language number before the extension: view.xsl becomes view.1033.xsl, and
    // view becomes view.1033.
    m_app.GetPluginFile().m_strStyleSheet = m_folder.WinPath(std::string(c.sheetFolder) + "\\" + c.sheet);
    m_app.m_wLanguage = c.language;

    const std::string project = m_folder.WinPath("project\\p.xml");
    m_folder.Write("project/p.xml", ReadBytes(ExampleFolder() + "/projects/sample.tqp"));
    EXPECT_EQ(m_document->Save(project.c_str()), c.answer);
    // The project file is written first, whatever becomes of the sheet.
    EXPECT_EQ(ChildTags(ReadTree(m_folder.SystemPath("project/p.xml")).get_child("OrvProject")).back(), "CPU");
    EXPECT_EQ(ReadTree(m_folder.SystemPath("project/p.xml")).get_child("OrvProject").count("CPU"), 2u);

    const std::string destination = m_folder.SystemPath(std::string("project/") + c.sheet);
    // A null content stands for a failed copy. The destination must then be absent, so that no
    // sheet of the wrong language is left there.
    if (!c.copied) {
        EXPECT_FALSE(OrvFileExists(m_folder.WinPath(std::string("project\\") + c.sheet).c_str()));
        return;
    }
    EXPECT_EQ(ReadBytes(destination), c.copied);
}

// MissingVariant shows that there is no fallback to the plain sheet. In SheetBesideTheProject
// source and destination are the same file, which must still succeed and keep its content. In
// VariantBesideTheProject the plain sheet is overwritten with the variant, so its content changes
// from ja to en.
INSTANTIATE_TEST_SUITE_P(
    Table, StyleSheetTest,
    ::testing::Values(
        StyleSheetCase{"BuiltInLanguage", 1041, "sheets", "view.xsl", "view.xsl=ja;view.1033.xsl=en", true, "ja"},
        StyleSheetCase{"OtherLanguageVariant", 1033, "sheets", "view.xsl", "view.xsl=ja;view.1033.xsl=en", true, "en"},
        StyleSheetCase{"MissingVariant", 1033, "sheets", "view.xsl", "view.xsl=ja", false, nullptr},
        StyleSheetCase{"MissingSheet", 1041, "sheets", "view.xsl", "other.xsl=x", false, nullptr},
        StyleSheetCase{"SheetBesideTheProject", 1041, "project", "view.xsl", "view.xsl=ja", true, "ja"},
        StyleSheetCase{"VariantBesideTheProject", 1033, "project", "view.xsl", "view.xsl=ja;view.1033.xsl=en", true,
                       "en"},
        StyleSheetCase{"SheetWithoutExtension", 1041, "sheets", "view", "view=ja;view.1033=en", true, "ja"},
        StyleSheetCase{"VariantWithoutExtension", 1033, "sheets", "view", "view=ja;view.1033=en", true, "en"}),
    [](const ::testing::TestParamInfo<StyleSheetCase>& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, XmlSaveReplacesANewerSheetAndGivesItTheSourcesTimes)
{
    ASSERT_TRUE(MakeFolder("sheets"));
    ASSERT_TRUE(MakeFolder("project"));
    const std::string sheet = m_folder.Write("sheets/view.xsl", "sheet");
    // The source gets a time far in the past, while the sheet already in the project folder is
    // written just now. A copy that went by modification time would keep the newer one; this save
    // has to replace it.
    __utimbuf64 old{1000000000, 1000000000};
    ASSERT_EQ(_utime64(sheet.c_str(), &old), 0);
    const std::string placed = m_folder.Write("project/view.xsl", "newer copy");
    m_app.GetPluginFile().m_strStyleSheet = sheet;

    const std::string project = m_folder.Write("project/p.xml", ReadBytes(ExampleFolder() + "/projects/sample.tqp"));
    ASSERT_TRUE(m_document->Save(project.c_str()));
    EXPECT_EQ(ReadBytes(m_folder.SystemPath("project/view.xsl")), "sheet");
    // The replaced file must carry the time of the source and not the time of the save.
    struct __stat64 status;
    ASSERT_EQ(_stat64(placed.c_str(), &status), 0);
    EXPECT_EQ(status.st_mtime, 1000000000);
    // An xml save does not make the file the document's project.
    EXPECT_TRUE(m_document->m_strPath.empty());
}

} // namespace
