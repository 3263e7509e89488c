// The host's project actions on the built module, over a copy of the
// examples/ set that each test may break.
#include "host/HostSession.h"
#include "host/OrvHost.h"
#include "platform/headless/Hooks.h"
#include "platform/win32/Files.h"
#include "tests/util/FileSizeLimit.h"
#include "tests/util/TempFolder.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// The build passes this folder in as a macro. Refresh copies most of it, but the orv folder is
// used in place, so a test must not write there.
const std::string kExamples = ORV_HOST_TEST_EXAMPLES;

// The configuration and the module path are given in Windows form, while the session's project
// paths and the expected messages use the system form.
std::string Win(const std::string& systemPath)
{
    return WinPathFromSystem(systemPath.c_str());
}

// The text in UTF-16 with a byte-order mark, as an editor may save it.
std::string Utf16(const std::string& utf8)
{
    // The plain name UTF-16, with no byte order in it, is what makes iconv put the byte-order mark
    // in front.
    iconv_t convert = ::iconv_open("UTF-16", "UTF-8");
    // Four bytes of room for each input byte, and four more for the mark. Ten ASCII characters get
    // 44 bytes and use 22; iconv lowers outLeft to the 22 that remain, and the resize below cuts
    // those off.
    std::string out(utf8.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* to = &out[0];
    std::size_t outLeft = out.size();
    ::iconv(convert, &in, &inLeft, &to, &outLeft);
    ::iconv_close(convert);
    out.resize(out.size() - outLeft);
    return out;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const std::string& systemPath)
{
    std::ifstream in(systemPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// depth levels of one element inside another, inside the root.
std::string Nested(int depth)
{
    // The text stays well formed at whatever depth is asked for, so the nesting is what a parser
    // has to object to.
    std::string text = "<?xml version=\"1.0\"?><OrvProject><CPU><chip name=\"LPC1857\"/>";
    for (int i = 0; i < depth; ++i)
        text += "<x>";
    for (int i = 0; i < depth; ++i)
        text += "</x>";
    return text + "</CPU></OrvProject>";
}

// The members go away in reverse order: the session before the host and the stream it was made
// from, and the host before the folders its configuration points into. Keep that order when adding
// one.
class HostSessionTest : public ::testing::Test {
protected:
    void SetUp() override { Refresh(); }

    // A fresh copy of the set and of the sample project, and the
    // configuration that starts the plug-in on them.
    void Refresh()
    {
        // The module is unloaded before its files are removed. SetUp also comes through here,
        // before the first load. An earlier session stays in m_session until Start replaces it, so
        // a reference to it must not be used after this call.
        m_host.Unload();
        // The folders are emptied, not made anew, so their paths stay the same and a test may work
        // out file paths once, before several refreshes.
        for (const TempFolder* folder : {&m_set, &m_work}) {
            for (const auto& entry : fs::directory_iterator(folder->System()))
                fs::remove_all(entry.path());
        }
        fs::copy(kExamples + "/cfg", m_set.SystemPath("cfg"), fs::copy_options::recursive);
        fs::copy(kExamples + "/OrvTrlCpuLPC18.xml", m_set.SystemPath("OrvTrlCpuLPC18.xml"));
        fs::copy(kExamples + "/projects/sample.tqp", m_work.SystemPath("sample.tqp"));
        m_config.pluginFile = m_set.WinPath("OrvTrlCpuLPC18.xml");
        m_config.cfgDir = m_set.WinPath("cfg");
        m_config.orvRoot = Win(kExamples + "/orv");
        m_config.vendor = "NXP";
        m_config.chip = "LPC1857";
        m_config.target = "LPC1857-EVB";
    }

    // Loads and starts the module with m_config; the session drives it.
    CHostSession& Start()
    {
        // The configuration is handed over here, so changes to m_config or to the copied files
        // have to come first. A failed load or start is recorded without ending the test, and a
        // session is returned all the same.
        std::string error;
        EXPECT_TRUE(m_host.Load(Win(ORV_HOST_TEST_MODULE), error)) << error;
        EXPECT_EQ(m_host.Start(m_config), 0);
        m_session.reset(new CHostSession(m_host, m_out));
        return *m_session;
    }

    // A path in system form, as the session's error messages spell it; an empty name gives the
    // folder itself.
    std::string ChipFolder(const std::string& name = "") const
    {
        return m_set.SystemPath("cfg/Tersa/LPC18") + (name.empty() ? "" : "/" + name);
    }

    // The names in the work folder, sorted.
    Strings WorkFiles() const
    {
        Strings names;
        for (const auto& entry : fs::directory_iterator(m_work.System()))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order, so without the sort the comparison with a
        // literal list could fail by chance.
        std::sort(names.begin(), names.end());
        return names;
    }

    OrvMessageBoxRecorder m_boxes;
    TempFolder m_set;
    TempFolder m_work;
    HostConfig m_config;
    COrvHost m_host;
    std::ostringstream m_out;
    std::unique_ptr<CHostSession> m_session;
};

TEST_F(HostSessionTest, FilesThatHoldNoReadableProjectStopOpenAndNew)
{
    const std::string sample = m_work.Read("sample.tqp");
    const std::string unreadable = "the plug-in cannot read project file ";
    // Two reasons are told apart: text the parser refuses, and a document that parses but holds no
    // project. The lengths 16 and 17 count the whole literals; without them the strings would end
    // at their first zero byte.
    const struct {
        const char* name;
        std::string content;
        std::string reason;   // followed by the path
    } cases[] = {
        {"image.tqp", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), unreadable},
        {"truncated.tqp", sample.substr(0, sample.size() / 2), unreadable},
        {"utf16.tqp", Utf16(sample), unreadable},
        {"deep.tqp", Nested(100000), unreadable},
        // The parser reads nothing before a zero byte: an empty document.
        {"zeros.tqp", std::string("\0\0\0\1<OrvProject/>", 17), "no project in "},
        {"other.xml", "<?xml version=\"1.0\"?><Settings><CPU/></Settings>", "no project in "},
    };
    CHostSession& session = Start();
    // One session meets the files in turn, so a refusal must also leave it able to judge the next
    // one.
    for (const auto& c : cases) {
        const std::string path = m_work.SystemPath(c.name);
        m_work.Write(c.name, c.content);
        std::string error;
        EXPECT_EQ(session.OpenProject(path, error), CHostSession::Unusable) << c.name;
        EXPECT_EQ(error, c.reason + path);
        // Cleared so that the message left by OpenProject cannot pass for the one NewProject owes.
        error.clear();
        EXPECT_EQ(session.NewProject(path, error), CHostSession::Unusable) << c.name;
        EXPECT_EQ(error, c.reason + path);
        EXPECT_EQ(m_work.Read(c.name), c.content) << c.name;
    }
    // The reason comes back through error alone; the session's output stays empty.
    EXPECT_EQ(m_out.str(), "");
}

TEST_F(HostSessionTest, RoadsWithoutADescriptionForTheChipStop)
{
    const std::string chipList = ChipFolder("LPC18xx.xml");
    const std::string description = ChipFolder("LPC18xx.wemel");
    const std::string pinPorts = ChipFolder("LPC18xx_Port.wemel");
    // The file is read to its end in a statement of its own, because opening the stream for
    // writing empties it.
    auto utf16 = [](const std::string& file) {
        const std::string text = Utf16(ReadFile(file));
        std::ofstream(file, std::ios::binary) << text;
    };
    auto nested = [](const std::string& file) { std::ofstream(file, std::ios::binary) << Nested(300); };
    const struct {
        const char* name;
        // Runs between Refresh and Start, so it may alter either the configuration or the files.
        // The lambdas hold the paths above by reference and must not outlive this test.
        std::function<void(HostConfig&)> change;
        std::string expected;   // the one line, after the chip
    } cases[] = {
        {"not listed", [](HostConfig& c) { c.chip = "LPC9999"; },
         "not listed in chip description file " + chipList},
        {"chip list missing", [&](HostConfig&) { fs::remove(chipList); },
         "cannot read chip description file " + chipList},
        {"chip list in UTF-16", [&](HostConfig&) { utf16(chipList); },
         "cannot read chip description file " + chipList},
        {"chip list nested deep", [&](HostConfig&) { nested(chipList); },
         "cannot read chip description file " + chipList},
        {"no plug-in description", [](HostConfig& c) { c.pluginFile.clear(); },
         "no plug-in description file given (--plugin-file)"},
        {"description missing", [&](HostConfig&) { fs::remove(description); },
         "cannot read description file " + description},
        {"description nested deep", [&](HostConfig&) { nested(description); },
         "cannot read description file " + description},
        {"description in UTF-16", [&](HostConfig&) { utf16(description); },
         "cannot read description file " + description},
        {"description empty", [&](HostConfig&) { std::ofstream(description, std::ios::binary); },
         "description file " + description + " holds no element"},
        {"pin ports nested deep", [&](HostConfig&) { nested(pinPorts); },
         "the plug-in cannot read " + pinPorts},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the damage of the case before, which would otherwise hide the failure this case
        // is about.
        Refresh();
        c.change(m_config);
        // Built after the change, because the first case replaces the chip's name.
        const std::string chip = "\"" + m_config.chip + "\": ";
        // In this one case the chip's main description is intact and a further file fails, which
        // the message calls incomplete.
        const std::string kind = std::string(c.name) == "pin ports nested deep" ? "incomplete" : "no";
        CHostSession& session = Start();
        std::string error;
        EXPECT_EQ(session.NewProject("", error), CHostSession::Unusable);
        EXPECT_EQ(error, kind + " description for chip " + chip + c.expected);
        error.clear();
        // Reset has to stop with the same line as new, so both roads are held to the same check of
        // the description.
        EXPECT_EQ(session.ResetProject(error), CHostSession::Unusable);
        EXPECT_EQ(error, kind + " description for chip " + chip + c.expected);
    }
}

TEST_F(HostSessionTest, OpenLooksUpTheChipTheProjectNames)
{
    std::string project = m_work.Read("sample.tqp");
    const std::string named = "name=\"LPC1857\"";
    // The sample must name its chip in just this spelling: when find gives npos, replace throws.
    project.replace(project.find(named), named.size(), "name=\"LPC9999\"");
    const std::string path = m_work.SystemPath("other.tqp");
    m_work.Write("other.tqp", project);
    CHostSession& session = Start();
    std::string error;
    // The configuration still selects LPC1857, so the LPC9999 in the message can only have come
    // from the project file.
    EXPECT_EQ(session.OpenProject(path, error), CHostSession::Unusable);
    EXPECT_EQ(error, "no description for chip \"LPC9999\": not listed in chip description file " +
                         ChipFolder("LPC18xx.xml"));
    // The selection is the project's now, as the plug-in took it.
    EXPECT_EQ(session.ResetProject(error), CHostSession::Unusable);
    // Opening the untouched sample brings back a chip that is listed, which shows that the refusal
    // does not last.
    EXPECT_EQ(session.OpenProject(m_work.SystemPath("sample.tqp"), error), CHostSession::Ok) << error;
}

TEST_F(HostSessionTest, ASaveThatFailsPartWayLeavesTheProjectAsItWas)
{
    CHostSession& session = Start();
    const std::string path = m_work.SystemPath("sample.tqp");
    std::string error;
    ASSERT_EQ(session.OpenProject(path, error), CHostSession::Ok) << error;
    const std::string before = m_work.Read("sample.tqp");
    // 256 bytes stop the host's part, 8 kB the plug-in's CPU section.
    const struct {
        rlim_t limit;
        std::string reason;
    } cases[] = {
        {256, "cannot write project file " + path + ": File too large"},
        {8192, "the plug-in did not save " + path},
    };
    for (const auto& c : cases) {
        // The callback hands its finding back as text, empty when the save was refused for the
        // expected reason, and the check below reports it.
        const std::string problems = RunWithFileSizeLimit(c.limit, [&] {
            std::string reason;
            if (session.SaveProject(path, reason) != CHostSession::Unusable)
                return std::string("the save was not refused");
            return reason == c.reason ? std::string() : "reason: " + reason;
        });
        EXPECT_EQ(problems, "") << c.limit;
        EXPECT_EQ(m_work.Read("sample.tqp"), before) << c.limit;
        // No half-written or temporary file may stay beside the project after a failed save.
        EXPECT_EQ(WorkFiles(), Strings{"sample.tqp"}) << c.limit;
    }
    // Without the limit the same session saves normally, so the two failures did not spoil its
    // project.
    ASSERT_EQ(session.SaveProject(path, error), CHostSession::Ok) << error;
    EXPECT_EQ(WorkFiles(), Strings{"sample.tqp"});
}

TEST_F(HostSessionTest, ASaveThePluginRefusesLeavesTheFileAsItWas)
{
    CHostSession& session = Start();
    std::string error;
    ASSERT_EQ(session.OpenProject(m_work.SystemPath("sample.tqp"), error), CHostSession::Ok) << error;
    // Another extension, none, and the right one in capitals. The last is refused too, so the case
    // of the extension counts.
    for (const char* name : {"notes.txt", "notes", "notes.TQP"}) {
        m_work.Write(name, "my notes\n");
        const std::string path = m_work.SystemPath(name);
        EXPECT_EQ(session.SaveProject(path, error), CHostSession::Unusable) << name;
        EXPECT_EQ(error, "the plug-in did not save " + path);
        EXPECT_EQ(m_work.Read(name), "my notes\n") << name;
        // With the test's own file gone, the listing shows whether the refused save left something
        // else behind.
        fs::remove(path);
        EXPECT_EQ(WorkFiles(), Strings{"sample.tqp"}) << name;
    }
}

} // namespace
