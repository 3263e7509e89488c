// The built module, loaded through the host double as the configurator host
// loads it.
#include "host/HostSession.h"
#include "host/OrvHost.h"
#include "platform/win32/Files.h"
#include "platform/headless/Hooks.h"
#include "platform/win32/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <boost/property_tree/xml_parser.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Win(const std::string& systemPath)
{
    return WinPathFromSystem(systemPath.c_str());
}

const std::string kExamples = ORV_E2E_EXAMPLES;

// Loads the module but does not start it, so a test can change m_config or look at the unstarted
// table before it calls Start itself.
class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(m_host.Load(Win(ORV_E2E_MODULE), error)) << error;
        m_api = m_host.Api();
        ASSERT_NE(m_api, nullptr);
        m_config.pluginFile = Win(kExamples + "/OrvTrlCpuLPC18.xml");
        m_config.cfgDir = Win(kExamples + "/cfg");
        m_config.orvRoot = Win(kExamples + "/orv");
        m_config.vendor = "NXP";
        m_config.chip = "LPC1857";
        m_config.target = "LPC1857-EVB";
    }

    PluginInfo Info() const
    {
        // Zeroed first, so a field that GetInfo leaves alone reads as null and not as garbage.
        PluginInfo info{};
        m_api->GetInfo(&info);
        return info;
    }

    // Declared before m_host, so it exists before the host and is destroyed after it; boxes shown
    // while the host is torn down still find the recorder.
    OrvMessageBoxRecorder m_boxes;
    COrvHost m_host;
    PluginApiTable* m_api = nullptr;
    HostConfig m_config;
};

// The answers of the table when no application object exists.
void ExpectFixedAnswers(PluginApiTable& api)
{
    EXPECT_EQ(api.GetInterfaceVersion(), 0);
    // The preset name shows that GetInfo leaves the record alone here: a cleared or filled record
    // would lose "kept".
    PluginInfo info{"kept", nullptr, nullptr, nullptr, nullptr, nullptr};
    api.GetInfo(&info);
    EXPECT_STREQ(info.displayName, "kept");
    EXPECT_EQ(api.GetIconId(), 0);
    EXPECT_EQ(api.GetBitmapId(), 0);
    EXPECT_EQ(api.LoadIcon(), nullptr);
    EXPECT_EQ(api.LoadBitmap(), nullptr);
    EXPECT_EQ(api.HandleMessage(HostCommand::GetFormCount, 0, nullptr), 0);
    EXPECT_EQ(api.NewProject(nullptr), -1);
    EXPECT_EQ(api.OpenProject("Z:\\none.tqp"), -1);
    EXPECT_EQ(api.ResetProject(0), -1);
    EXPECT_EQ(api.SaveProject("Z:\\none.tqp"), -1);
    EXPECT_EQ(api.Generate("Z:\\none"), -1);
    EXPECT_EQ(api.ReservedEntry13(0), -1);
    EXPECT_FALSE(api.Validate());
    EXPECT_FALSE(api.ReservedEntry15(0));
    EXPECT_EQ(api.ReservedEntry16(0, 0), -1);
}

// The same fixed answers are expected on both sides of the started phase, so Finish has to bring
// the table back to its state before Start. The values in between differ from them, which shows
// that Start took effect.
TEST_F(ModuleTest, TableAnswersFixedValuesBeforeStartAndAfterFinish)
{
    ExpectFixedAnswers(*m_api);
    ASSERT_EQ(m_host.Start(m_config), 0);
    EXPECT_EQ(m_api->GetInterfaceVersion(), 110);
    EXPECT_EQ(m_api->GetIconId(), 6001);
    EXPECT_EQ(m_api->GetBitmapId(), 6002);
    EXPECT_EQ(m_api->ReservedEntry13(0), 0);
    EXPECT_FALSE(m_api->ReservedEntry15(0));
    EXPECT_EQ(m_api->ReservedEntry16(0, 0), 0);
    EXPECT_TRUE(m_boxes.Calls().empty());
    m_host.Finish();
    ExpectFixedAnswers(*m_api);
    // The table stays at the same address after Finish, so a pointer fetched before Start remains
    // usable as long as the module is loaded.
    EXPECT_EQ(m_host.Api(), m_api);
}

TEST_F(ModuleTest, InfoRecordCarriesTheDisplayNameVersionStringsAndIdentifier)
{
    ASSERT_EQ(m_host.Start(m_config), 0);
    const PluginInfo info = Info();
    EXPECT_STREQ(info.displayName, "LPC1857(LPC1857-EVB)");
    // These texts only have to be present and not empty; the file version alone is pinned to a
    // value below.
    for (const char* text : {info.productName, info.fileVersion, info.fileDescription, info.legalNotice}) {
        ASSERT_NE(text, nullptr);
        EXPECT_STRNE(text, "");
    }
    EXPECT_STREQ(info.fileVersion, "1.0.0.0");
    EXPECT_STREQ(info.guid, "{4522AEE2-C8D7-4975-94F5-D42611C8A39F}");

    // A second start runs again with the new selection.
    m_config.target = "-";
    // Start is called again without Finish. The target "-" stands for no target, so the name loses
    // its brackets: "LPC1857" and not "LPC1857(-)".
    ASSERT_EQ(m_host.Start(m_config), 0);
    EXPECT_STREQ(Info().displayName, "LPC1857");
}

TEST_F(ModuleTest, IconAndBitmapComeFromTheModuleInEveryLanguage)
{
    // 1033 is the language of the EnglishSatellite case below, which has message texts of its own;
    // the icon and the bitmap must load all the same.
    m_config.language = 1033;
    ASSERT_EQ(m_host.Start(m_config), 0);
    // The caller owns both handles and releases them at the end of the test.
    HICON icon = m_api->LoadIcon();
    HBITMAP bitmap = m_api->LoadBitmap();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(bitmap, nullptr);
    ::DestroyIcon(icon);
    ::DeleteObject(bitmap);
}

struct MessageCase {
    // Becomes the suffix of the test name, so it has to be unique and free of spaces and
    // punctuation.
    const char* name;
    LANGID language;
    const char* format;   // message 6004 of that language
};

// ModuleTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Message6004Test : public ModuleTest, public ::testing::WithParamInterface<MessageCase> {};

// A description file that cannot be read costs one message box but does not fail the start: Start
// still answers 0, and only what depends on the chip list is unavailable.
TEST_P(Message6004Test, NamesTheMissingDescriptionInTheHostsLanguage)
{
    const MessageCase& c = GetParam();
    m_config.language = c.language;
    m_config.pluginFile = Win(kExamples + "/none.xml");
    ASSERT_EQ(m_host.Start(m_config), 0);
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    const std::string file = m_config.pluginFile;
    const std::string error = "XMLException Error at file \"" + file + "\", line 0, column 0\n   Message: Failed to open file";
    char expected[1024];
    // The format takes the file first and the error second. The path therefore appears twice in
    // the box, the second time inside the error text.
    std::snprintf(expected, sizeof expected, c.format, file.c_str(), error.c_str());
    EXPECT_EQ(m_boxes.Calls()[0].text, expected);
    // The mask leaves only the icon bits, so the button flags of the box are not tested.
    EXPECT_EQ(m_boxes.Calls()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    // The start goes on: the plug-in answers as started, with no chip list.
    EXPECT_EQ(m_api->GetInterfaceVersion(), 110);
    // Preset so that the answer 0 can be shown to leave the caller's buffer unwritten.
    char buffer[16] = "untouched";
    EXPECT_EQ(m_api->HandleMessage(HostCommand::GetInitialProject, sizeof buffer, buffer), 0);
    EXPECT_STREQ(buffer, "untouched");
}

// 1031 has no satellite and expects the same text as 1041: a language without resources of its own
// falls back to the module's built-in message.
INSTANTIATE_TEST_SUITE_P(Languages, Message6004Test,
                         ::testing::Values(MessageCase{"Japanese", 1041, "Error: File %s\nMessage: %s"},
                                           MessageCase{"EnglishSatellite", 1033, "Cannot read file %s\nReason: %s"},
                                           MessageCase{"NoSatellite", 1031, "Error: File %s\nMessage: %s"}),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

TEST_F(ModuleTest, InitialProjectIsBesideTheModule)
{
    ASSERT_EQ(m_host.Start(m_config), 0);
    char buffer[1024];
    // Answers 1 when a path was written and 0 when there is none, as the tests with an "untouched"
    // buffer show.
    ASSERT_EQ(m_api->HandleMessage(HostCommand::GetInitialProject, sizeof buffer, buffer), 1);
    const std::string moduleFolder = Win(std::filesystem::path(ORV_E2E_MODULE).parent_path().string());
    // The name has an underscore where the target "LPC1857-EVB" has a hyphen, so it is not simply
    // the target with an extension.
    EXPECT_EQ(std::string(buffer), moduleFolder + "\\init\\LPC1857_EVB.tqp");
}

TEST_F(ModuleTest, OpenTakesTheProjectsChipAndSaveAnswersOneOrZero)
{
    // Starts with another chip than the sample's, so the name checked after OpenProject can only
    // come from the project file.
    m_config.chip = "LPC1850";
    m_config.target = "-";
    ASSERT_EQ(m_host.Start(m_config), 0);
    EXPECT_EQ(m_api->OpenProject(Win(kExamples + "/projects/sample.tqp").c_str()), 0);
    EXPECT_STREQ(Info().displayName, "LPC1857(LPC1857-EVB)");
    EXPECT_TRUE(m_boxes.Calls().empty());

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orv-e2e-save";
    // The folder name is fixed, so leftovers of an aborted run are removed first; copy_file below
    // throws when copy.tqp already exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // A name ending in .txt is refused with 0. For SaveProject 1 means success, while OpenProject
    // and NewProject answer 0 for it.
    EXPECT_EQ(m_api->SaveProject(Win((folder / "copy.txt").string()).c_str()), 0);
    const std::string saved = Win((folder / "copy.tqp").string());
    // Saving appends to the file there; a missing one gives nothing to append to.
    std::filesystem::copy_file(kExamples + "/projects/sample.tqp", folder / "copy.tqp");
    EXPECT_EQ(m_api->SaveProject(saved.c_str()), 1);
    EXPECT_EQ(m_api->NewProject(nullptr), 0);
    EXPECT_EQ(m_api->OpenProject(saved.c_str()), 0);
    EXPECT_STREQ(Info().displayName, "LPC1857(LPC1857-EVB)");
    std::filesystem::remove_all(folder);
}

TEST_F(ModuleTest, RoadsOfNewWithoutPathAndOfAProjectWithoutTarget)
{
    ASSERT_EQ(m_host.Start(m_config), 0);
    // Without a path there is no project to take a chip from; the selection given to Start stays
    // in force through both calls.
    EXPECT_EQ(m_api->NewProject(nullptr), 0);
    EXPECT_EQ(m_api->ResetProject(0), 0);
    EXPECT_STREQ(Info().displayName, "LPC1857(LPC1857-EVB)");

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orv-e2e-no-target";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path project = folder / "p.tqp";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // OpenProject reads it.
    std::ofstream(project) << "<OrvProject><CPU><chip vendor=\"NXP\" name=\"LPC1853\"/></CPU></OrvProject>";
    EXPECT_EQ(m_api->OpenProject(Win(project.string()).c_str()), 0);
    // A missing target counts as an empty one and keeps the brackets, unlike "-", which drops
    // them.
    EXPECT_STREQ(Info().displayName, "LPC1853()");
    // The target "" is not listed: no initial project.
    char buffer[64] = "untouched";
    EXPECT_EQ(m_api->HandleMessage(HostCommand::GetInitialProject, sizeof buffer, buffer), 0);
    EXPECT_STREQ(buffer, "untouched");
    EXPECT_TRUE(m_boxes.Calls().empty());
    std::filesystem::remove_all(folder);
}

TEST_F(ModuleTest, ValidateAnswersTrueExactlyWhenNoErrorLineWasLogged)
{
    // Set on the host double before the start, so the value is there whenever the plug-in asks the
    // kernel plug-in for it.
    m_host.Frame().SetIntParam(PluginKernel, "CFG_KNLMSKLVL", 64);
    ASSERT_EQ(m_host.Start(m_config), 0);
    ASSERT_EQ(m_api->OpenProject(Win(kExamples + "/projects/sample.tqp").c_str()), 0);
    m_host.Frame().ClearRecords();
    const bool valid = m_api->Validate();
    // The test ties the answer to the error count without fixing either, so it holds whether the
    // sample is valid or not. The next check adds that validation logs nothing but error lines.
    EXPECT_EQ(valid, m_host.Frame().ErrorLineCount() == 0);
    EXPECT_EQ(static_cast<int>(m_host.Frame().LogLines().size()), m_host.Frame().ErrorLineCount());
}

TEST_F(ModuleTest, ParameterQueriesFromTheHostReachOnlyTheCpuPlugin)
{
    ASSERT_EQ(m_host.Start(m_config), 0);
    ASSERT_EQ(m_api->OpenProject(Win(kExamples + "/projects/sample.tqp").c_str()), 0);
    // The request carries the address of this variable, and the answer is written through it. The
    // -1 shows whether a write took place: it survives the query addressed to the kernel and
    // becomes 3 after the one addressed to the CPU plug-in.
    int value = -1;
    ParamRequest request{"CFG_PREEMPTION", 0, 0, 0, reinterpret_cast<std::intptr_t>(&value), nullptr};
    EXPECT_EQ(m_api->HandleMessage(HostCommand::GetParam, PluginKernel, &request), 0);
    EXPECT_EQ(value, -1);
    EXPECT_NE(m_api->HandleMessage(HostCommand::GetParam, PluginCpu, &request), 0);
    EXPECT_EQ(value, 3);

    // A name no group knows goes to the kernel plug-in through the host.
    m_host.Frame().SetIntParam(PluginKernel, "CFG_KERNEL_ONLY", 12);
    ParamRequest forwarded{"CFG_KERNEL_ONLY", 0, 0, 0, reinterpret_cast<std::intptr_t>(&value), nullptr};
    EXPECT_EQ(m_api->HandleMessage(HostCommand::GetParam, PluginCpu, &forwarded), 1);
    EXPECT_EQ(value, 12);
    // Stops the test here when nothing was forwarded, since back() needs a non-empty list.
    ASSERT_FALSE(m_host.Frame().ParamRequests().empty());
    const HostParamRequest& sent = m_host.Frame().ParamRequests().back();
    EXPECT_EQ(sent.name, "CFG_KERNEL_ONLY");
    EXPECT_EQ(sent.pluginKind, static_cast<unsigned>(PluginKernel));
    EXPECT_EQ(sent.mode, 0);
}

// orvhost saves as the configurator host does: it writes its own part of the
// project (everything of the opened file but the CPU sections), then the
// plug-in appends its CPU section.
TEST_F(ModuleTest, HostSaveWritesTheHostsPartAndOneCpuSection)
{
    ASSERT_EQ(m_host.Start(m_config), 0);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orv-e2e-host-save";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Kept as a system path, without Win: the session takes paths in that form, and its error text
    // below repeats the path unchanged.
    const std::string saved = (folder / "saved.tqp").string();

    std::ostringstream out;
    CHostSession session(m_host, out);
    std::string error;
    ASSERT_EQ(session.OpenProject(kExamples + "/projects/sample.tqp", error), CHostSession::Ok) << error;
    ASSERT_EQ(session.SaveProject(saved, error), CHostSession::Ok) << error;
    // Saving what was saved gives one CPU section again.
    ASSERT_EQ(session.OpenProject(saved, error), CHostSession::Ok) << error;
    ASSERT_EQ(session.SaveProject(saved, error), CHostSession::Ok) << error;
    // The plug-in refuses the .txt name, as in the save test above, and the session reports this
    // as Unusable.
    EXPECT_EQ(session.SaveProject((folder / "saved.txt").string(), error), CHostSession::Unusable);
    EXPECT_EQ(error, "the plug-in did not save " + (folder / "saved.txt").string());

    boost::property_tree::ptree file;
    boost::property_tree::read_xml(saved, file);
    const auto& project = file.get_child("OrvProject");
    // Two saves have run by now. If the host's part kept the old CPU section, the appended one
    // would make the count 2.
    EXPECT_EQ(project.count("CPU"), 1u);
    EXPECT_EQ(project.count("Kernel"), 1u);
    EXPECT_EQ(project.get<std::string>("CPU.chip.<xmlattr>.name"), "LPC1857");
    EXPECT_EQ(project.get<std::string>("Kernel.CFG_KNLMSKLVL"), "64");
    std::filesystem::remove_all(folder);
}

} // namespace
