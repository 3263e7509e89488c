// Generation of the sample project through the built module, as the
// configurator host runs it: the generated sources, the copied files and the
// log are compared with the expected files beside this test. With
// ORV_UPDATE_EXPECTED=1 in the environment the expected files are rewritten.
#include "host/OrvHost.h"
#include "platform/win32/Files.h"
#include "platform/win32/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads in binary, so the bytes come back as stored, line ends included. A file that cannot be
// opened gives an empty string, not a failure.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Looks at the folder itself only: subfolders are left out and the key is the bare file name. A
// missing folder makes directory_iterator throw, which fails the test.
std::map<std::string, std::string> FilesIn(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadFile(entry.path());
    return files;
}

std::string Win(const fs::path& path) { return WinPathFromSystem(path.string().c_str()); }

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a" to "aa" turns "aba" into "aabaa". from must not be empty, since an empty
// text is found at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

// A plug-in folder of its own: the built module with the example set's
// scripts and initial projects beside it.
class GenerateExamplesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "orv-e2e-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in place, so pattern holds the real
        // folder name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        const fs::path examples = ORV_E2E_EXAMPLES;
        fs::create_directories(m_dir / "plugin");
        fs::create_directories(m_dir / "out");
        fs::copy_file(ORV_E2E_MODULE, m_dir / "plugin" / "OrvTrlCpuLPC18.so");
        fs::create_directory_symlink(examples / "gen", m_dir / "plugin" / "gen");
        fs::create_directory_symlink(examples / "init", m_dir / "plugin" / "init");

        std::string error;
        ASSERT_TRUE(m_host.Load(Win(m_dir / "plugin" / "OrvTrlCpuLPC18.so"), error)) << error;
        HostConfig config;
        config.orvRoot = Win(examples / "orv");
        config.cfgDir = Win(examples / "cfg");
        config.vendor = "NXP";
        config.chip = "LPC1857";
        config.target = "LPC1857-EVB";
        config.pluginFile = Win(examples / "OrvTrlCpuLPC18.xml");
        ASSERT_EQ(m_host.Start(config), 0);
    }

    // Unloads the module before its file is deleted. remove_all deletes the gen and init links
    // without following them, so the example set stays intact, and the error_code overload keeps a
    // failed removal from throwing.
    void TearDown() override
    {
        m_host.Unload();
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    // The log as UTF-8, one "I\t" or "E\t" line per record, the output folder
    // written as $(OUT).
    std::string Log() const
    {
        std::string log;
        for (const HostLogLine& line : const_cast<COrvHost&>(m_host).Frame().LogLines())
            log += std::string(line.severity == 3 ? "E" : "I") + "\t" + OrvCp932ToUtf8(line.text) + "\n";
        // The temporary folder gets a new name in each run; without this step the log could not
        // match a stored one.
        ReplaceAll(log, Win(m_dir / "out"), "$(OUT)");
        return log;
    }

    fs::path m_dir;
    COrvHost m_host;
};

TEST_F(GenerateExamplesTest, SampleProjectGivesTheExpectedSourcesAndLog)
{
    PluginApiTable* api = m_host.Api();
    const fs::path sample = fs::path(ORV_E2E_EXAMPLES) / "projects" / "sample.tqp";
    ASSERT_EQ(api->OpenProject(Win(sample).c_str()), 0);
    // Drops whatever opening the project logged, so the compared log starts with the generation.
    m_host.Frame().ClearRecords();
    EXPECT_EQ(api->Generate(Win(m_dir / "out").c_str()), 0);

    std::map<std::string, std::string> generated = FilesIn(m_dir / "out");
    // The log joins the map as one more file, so it is rewritten and compared by the same loops as
    // the sources.
    generated["generate.log"] = Log();
    const fs::path expectedFolder = ORV_E2E_EXPECTED;
    if (const char* update = std::getenv("ORV_UPDATE_EXPECTED"); update && std::string(update) == "1") {
        // Emptying the folder first drops expected files that are no longer generated.
        fs::remove_all(expectedFolder);
        fs::create_directories(expectedFolder);
        for (const auto& [name, bytes] : generated)
            WriteFile(expectedFolder / name, bytes);
        GTEST_SKIP() << "expected files rewritten in " << expectedFolder;
    }
    const std::map<std::string, std::string> expected = FilesIn(expectedFolder);
    // This loop finds missing and differing files; the loop after it finds surplus ones, which
    // this one cannot see.
    for (const auto& [name, bytes] : expected) {
        const auto it = generated.find(name);
        if (it == generated.end()) {
            ADD_FAILURE() << name << " was not generated";
            continue;
        }
        EXPECT_EQ(OrvCp932ToUtf8(it->second), OrvCp932ToUtf8(bytes)) << name;
    }
    for (const auto& [name, bytes] : generated)
        EXPECT_TRUE(expected.count(name)) << name << " is generated but not expected";
    // Checked apart from the comparison, so error lines fail the test even when the expected log
    // contains them too.
    EXPECT_EQ(m_host.Frame().ErrorLineCount(), 0) << generated["generate.log"];
}

// A second generation finds every copy up to date and writes the same sources.
TEST_F(GenerateExamplesTest, GeneratingTwiceGivesTheSameFiles)
{
    PluginApiTable* api = m_host.Api();
    const fs::path sample = fs::path(ORV_E2E_EXAMPLES) / "projects" / "sample.tqp";
    ASSERT_EQ(api->OpenProject(Win(sample).c_str()), 0);
    api->Generate(Win(m_dir / "out").c_str());
    const std::map<std::string, std::string> first = FilesIn(m_dir / "out");
    const std::string firstLog = Log();
    // Without this the second log would still contain the first run's lines.
    m_host.Frame().ClearRecords();
    api->Generate(Win(m_dir / "out").c_str());
    EXPECT_EQ(FilesIn(m_dir / "out"), first);
    EXPECT_EQ(Log(), firstLog);
}


// A final line break adds no empty line: "a\nb\n" gives "a" and "b", and an empty text gives no
// lines.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A file-size limit stops writes part-way, as a full disk does. Every output
// that outgrows it is reported failed with the script's error line and is not
// left behind truncated; every other output is written whole.
TEST_F(GenerateExamplesTest, OutputsThatCannotBeWrittenWholeFailWithTheScriptsErrorLine)
{
    constexpr std::size_t kLimit = 4096;
    std::map<std::string, std::string> expected = FilesIn(ORV_E2E_EXPECTED);
    const std::vector<std::string> expectedLog = LinesOf(expected["generate.log"]);
    expected.erase("generate.log");
    std::set<std::string> tooLarge;
    // The comparison is strict because a file of exactly 4096 bytes still fits within the limit.
    for (const auto& [name, bytes] : expected)
        if (bytes.size() > kLimit)
            tooLarge.insert(name);
    // The expected set must hold both kinds, at least one file over the limit and one within it;
    // otherwise half of the checks below would have nothing to test.
    ASSERT_FALSE(tooLarge.empty());
    ASSERT_LT(tooLarge.size(), expected.size());

    PluginApiTable* api = m_host.Api();
    const fs::path sample = fs::path(ORV_E2E_EXAMPLES) / "projects" / "sample.tqp";
    ASSERT_EQ(api->OpenProject(Win(sample).c_str()), 0);
    m_host.Frame().ClearRecords();

    // The limit holds in a child only; the child hands its log back.
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    // The child inherits the loaded module and the opened project, so it can generate at once,
    // while the parent's own file writes stay unlimited.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(channel[0]);
        // By default SIGXFSZ ends the process. Ignored, it lets the write that passes the limit
        // fail with an error the generator can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kLimit, kLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(2);
        api->Generate(Win(m_dir / "out").c_str());
        const std::string log = Log();
        // write may take only part of the data, so the rest is sent again from done. The file-size
        // limit does not apply to a pipe, so a log above 4096 bytes still gets through.
        for (std::size_t done = 0; done < log.size();) {
            const ssize_t n = write(channel[1], log.data() + done, log.size() - done);
            if (n <= 0)
                _exit(3);
            done += static_cast<std::size_t>(n);
        }
        // _exit skips destructors and exit handlers, so the child neither runs the fixture's
        // TearDown, which would delete the folder the parent reads, nor goes on with the tests.
        _exit(0);
    }
    // While the parent holds a write end, read would never see the end of the data.
    close(channel[1]);
    std::string log;
    char buffer[4096];
    // The log is drained before waitpid: a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        log.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    // The expected log with each entry that writes a too-large file failed
    // and followed by an error line from that entry's script naming the file.
    const std::vector<std::string> actual = LinesOf(log);
    // Index of the next unread line of actual. It moves by one for an unchanged entry and by two
    // for a failed one, which has an additional error line.
    std::size_t next = 0;
    for (const std::string& line : expectedLog) {
        // Cuts the result off at the last " :"; a line without one is kept whole, because substr
        // then gets npos as its length.
        const std::string entry = line.substr(0, line.rfind(" :"));
        // An entry names either the file or, without extension, the script behind it: for x.c both
        // "$(OUT)\x.c" and "$(OUT)\x" match. When x.c and x.h are both too large, the entry
        // "$(OUT)\x" finds x.c, first in name order, and the error line must name that one.
        const auto failing = std::find_if(tooLarge.begin(), tooLarge.end(), [&](const std::string& name) {
            return entry == "I\t$(OUT)\\" + name || entry == "I\t$(OUT)\\" + fs::path(name).stem().string();
        });
        ASSERT_LT(next, actual.size()) << log;
        if (failing == tooLarge.end()) {
            EXPECT_EQ(actual[next++], line);
            continue;
        }
        EXPECT_EQ(actual[next++], entry + " :失敗");
        ASSERT_LT(next, actual.size()) << log;
        const std::string& error = actual[next++];
        // Lua starts a runtime error with the script name and a colon, so the entry "$(OUT)\x"
        // calls for "x.lua:" in the message.
        const std::string script = entry.substr(entry.rfind('\\') + 1) + ".lua:";
        EXPECT_EQ(error.rfind("E\t", 0), 0u) << error;
        EXPECT_NE(error.find(script), std::string::npos) << error;
        EXPECT_NE(error.find("$(OUT)\\" + *failing), std::string::npos) << error;
    }
    EXPECT_EQ(next, actual.size()) << log;

    std::map<std::string, std::string> whole = expected;
    for (const std::string& name : tooLarge)
        whole.erase(name);
    const std::map<std::string, std::string> generated = FilesIn(m_dir / "out");
    // The loop below visits only files that exist; a missing one shows up in this count.
    EXPECT_EQ(generated.size(), whole.size());
    for (const auto& [name, bytes] : generated) {
        const auto it = whole.find(name);
        if (it == whole.end())
            ADD_FAILURE() << name << " is left behind (" << bytes.size() << " bytes)";
        else
            EXPECT_EQ(bytes, it->second) << name;
    }
}

} // namespace
