// Generation of the sample project through the built module, as the
// configurator host runs it: the generated sources, the copied files and the
// log are compared with the expected files beside this test. With
// ORV_UPDATE_EXPECTED=1 in the environment the expected files are rewritten.
#include "host/OrvHost.h"
#include "platform/win32/Files.h"
#include "platform/win32/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <stdlib.h>

namespace fs = std::filesystem;

namespace {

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

std::map<std::string, std::string> FilesIn(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadFile(entry.path());
    return files;
}

std::string Win(const fs::path& path) { return WinPathFromSystem(path.string().c_str()); }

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
    m_host.Frame().ClearRecords();
    EXPECT_EQ(api->Generate(Win(m_dir / "out").c_str()), 0);

    std::map<std::string, std::string> generated = FilesIn(m_dir / "out");
    generated["generate.log"] = Log();
    const fs::path expectedFolder = ORV_E2E_EXPECTED;
    if (const char* update = std::getenv("ORV_UPDATE_EXPECTED"); update && std::string(update) == "1") {
        fs::remove_all(expectedFolder);
        fs::create_directories(expectedFolder);
        for (const auto& [name, bytes] : generated)
            WriteFile(expectedFolder / name, bytes);
        GTEST_SKIP() << "expected files rewritten in " << expectedFolder;
    }
    const std::map<std::string, std::string> expected = FilesIn(expectedFolder);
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
    m_host.Frame().ClearRecords();
    api->Generate(Win(m_dir / "out").c_str());
    EXPECT_EQ(FilesIn(m_dir / "out"), first);
    EXPECT_EQ(Log(), firstLog);
}

} // namespace
