// Generate and its runners: the log lines of a generation, the files the
// scripts write and the copies, over a fixture description whose every list
// names its own scripts and files.
#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "framework/PluginApi.h"
#include "framework/PluginModule.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18Document.h"
#include "platform/win32/Files.h"
#include "platform/headless/Hooks.h"
#include "platform/win32/Module.h"
#include "platform/win32/Text.h"
#include "util/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

namespace fs = std::filesystem;

namespace {

// A global, because the log callback is a plain function without a context argument. SetUp and
// Start empty it, and tests that log more than once empty it between the parts.
std::vector<std::string> g_log;

// "I " or "E " and the text as UTF-8.
void CaptureLog(const LogRecord* record)
{
    // Built from the pointer and the length, without relying on a terminating zero. The conversion
    // from code page 932 lets the Japanese result words be compared with the UTF-8 literals of
    // this source.
    const std::string text(record->text, static_cast<std::size_t>(record->length));
    g_log.push_back((record->severity == LogError ? "E " : "I ") + OrvCp932ToUtf8(text));
    EXPECT_EQ(record->reserved, 0);
}

// A file that is missing reads as an empty string, so checks for absence use fs::exists instead.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    // Missing parent folders are created first, since opening the stream would fail without them.
    // The stream is a temporary that closes at the end of the statement, so a time set afterwards
    // is not changed by a late write.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Goes through the same Windows-style path and time functions as SetTimes and answers whole
// seconds, or -1 if the file's status cannot be read.
std::int64_t ModificationTime(const fs::path& path)
{
    struct __stat64 status;
    if (_stat64(WinPathFromSystem(path.string().c_str()).c_str(), &status) != 0)
        return -1;
    return status.st_mtime;
}

// Sets access and modification time alike. The assertion ends only this helper, but it still marks
// the test as failed.
void SetTimes(const fs::path& path, std::int64_t time)
{
    struct __utimbuf64 times{time, time};
    ASSERT_EQ(_utime64(WinPathFromSystem(path.string().c_str()).c_str(), &times), 0) << path;
}

// A script that writes its output path's file ".txt" with the given Lua
// expression's value.
std::string WritingScript(const std::string& expression)
{
    return "local path = VRTGetOutputFile():gsub('^%a:', ''):gsub('\\\\', '/')\n"
           "local f = assert(io.open(path .. '.txt', 'w'))\n"
           "f:write(" + expression + ")\n"
           "f:close()\n";
}

// An application object started with a chip selection, its document over
// the fixture description, and a plug-in folder of its own: a copy of the
// stand-in module with the scripts beside it in gen\.
class GenerateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable string and the
        // folder's name is read back from it.
        std::string pattern = (fs::temp_directory_path() / "orv-generate-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        fs::create_directories(m_dir / "plugin" / "gen");
        fs::create_directories(m_dir / "out");
        fs::copy_file(LPC18_TEST_PLUGIN_MODULE, m_dir / "plugin" / "OrvTrlCpuLPC18.so");

        m_savedInstance = g_hPluginInstance;
        m_savedModule = PluginExtensionModule;
        m_savedResource = AfxGetResourceHandle();
        m_module = LoadLibraryA(Win(m_dir / "plugin" / "OrvTrlCpuLPC18.so").c_str());
        ASSERT_NE(m_module, nullptr);
        // Script paths such as gen\first.lua are resolved against the folder of this module, so
        // the copy makes the scripts of the temporary folder the ones that run.
        g_hPluginInstance = m_module;
        // The stand-in carries the plug-in's string table.
        PluginExtensionModule.hResource = m_module;
        AfxSetResourceHandle(nullptr);

        // The first script sets a global and the second writes it out. The chip script prints the
        // same global from another list, so its output tells whether the lists share a Lua state.
        WriteScript("first.lua", "shared = 'first'\n" + WritingScript("'first'"));
        WriteScript("second.lua", WritingScript("tostring(shared)"));
        WriteScript("chip.lua", WritingScript("tostring(shared)"));
        // One script has no extension on purpose, to cover an output name that has nothing to cut
        // off.
        for (const char* name : {"systick", "uart.lua", "ether0.lua", "ether1.lua", "ether2.lua", "dsplog.lua"})
            WriteScript(name, WritingScript("'" + std::string(name) + "'"));
        // Each source file contains its own name, so a copied file shows where it came from.
        for (const char* name : {"inc/root.h", "board/evb.c", "board/dash.c", "chip_only.c", "systick.c", "uart.c",
                                 "ether0.c", "ether1.c", "ether2.c", "dsplog.c"})
            WriteFile(m_dir / "root" / name, std::string("source of ") + name);
        g_log.clear();
    }

    void TearDown() override
    {
        // The global pointer is cleared before its object goes away, and the object is destroyed
        // before the module is unloaded, as it may still use the module until then.
        thePlugin = nullptr;
        m_app.reset();
        g_hPluginInstance = m_savedInstance;
        PluginExtensionModule = m_savedModule;
        AfxSetResourceHandle(m_savedResource);
        // The handle is still null if SetUp stopped before loading the module, and TearDown runs
        // in that case too.
        if (m_module)
            FreeLibrary(m_module);
        // With an error code the removal reports failure without throwing, so leftovers in the
        // folder do not fail a test.
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    static std::string Win(const fs::path& path) { return WinPathFromSystem(path.string().c_str()); }

    void WriteScript(const std::string& name, const std::string& source)
    {
        WriteFile(m_dir / "plugin" / "gen" / name, source);
    }

    // Starts the application with the target and loads the fixture
    // description; the project uses nothing.
    void Start(const char* target)
    {
        // A new application for each call, as the target is fixed when it starts. The chip
        // selection and the root folder are handed over here, and the root is what $(ORV_ROOT)
        // stands for in the copy lists.
        m_app = std::make_unique<CORVTrlCpuLPC18>();
        const std::string root = Win(m_dir / "root");
        const HostStartInfo host{nullptr, 1041, root.c_str(), "Z:\\cfg"};
        const ChipSelection chip{"NXP", "LPC1857", target};
        {
            OrvMessageBoxRecorder boxes; // no plug-in description file here
            ASSERT_EQ(m_app->Start(&host, &chip, ""), 0);
        }
        // Set before the description is loaded and used, because path macros are expanded through
        // this pointer.
        thePlugin = m_app.get();
        ASSERT_TRUE(Document().LoadDescription(
            WinPathFromSystem(LPC18_GENERATE_FIXTURES "/Generate.wemel").c_str()));
        // The description's defaults may mark drivers as used. Everything is switched off so that
        // a log holds only what a test switches on itself.
        CLpc18Configs& configs = Configs();
        configs.core.systickUse = false;
        for (UartRecord& uart : configs.uarts)
            uart.use = false;
        for (EtherRecord& ether : configs.ethers)
            ether.use = false;
        configs.dspLog.use = false;
        // Drops anything logged while starting, so a test compares its own lines only.
        g_log.clear();
    }

    CLpc18Document& Document() { return static_cast<CLpc18Document&>(*m_app->m_pDocument); }
    CLpc18Configs& Configs() { return static_cast<CLpc18Configs&>(*Document().GetConfigs()); }

    std::string Out() const { return Win(m_dir / "out"); }
    // The information line of a file of the output folder.
    std::string Ok(const std::string& name) const { return "I " + Out() + "\\" + name + " :成功"; }
    // The result line of a failed file is still an information line; the error severity belongs to
    // the message that follows it.
    std::string Failed(const std::string& name) const { return "I " + Out() + "\\" + name + " :失敗"; }

    fs::path m_dir;
    std::unique_ptr<CORVTrlCpuLPC18> m_app;
    HINSTANCE m_module = nullptr;
    HINSTANCE m_savedInstance = nullptr;
    AFX_EXTENSION_MODULE m_savedModule{};
    HINSTANCE m_savedResource = nullptr;
};

TEST_F(GenerateTest, RunsTheListsInTheFixedOrderOverTheUsedDrivers)
{
    Start("EVB");
    CLpc18Configs& configs = Configs();
    ASSERT_EQ(configs.uarts.size(), 2u);
    ASSERT_EQ(configs.ethers.size(), 3u);
    configs.core.systickUse = true;
    configs.uarts[0].use = configs.uarts[1].use = true;
    // The middle controller stays unused, which shows that a driver is skipped by its own flag and
    // does not end the loop.
    configs.ethers[0].use = configs.ethers[2].use = true;
    configs.dspLog.use = true;

    EXPECT_EQ(Document().Generate(Out().c_str(), CaptureLog), 0);
    // General scripts and files come first, then the target's files, then the chip's scripts. The
    // used drivers follow, each with its scripts before its files, and the trace comes last.
    const std::vector<std::string> expected = {
        Ok("first"),   Ok("second"),   Ok("root.h"), Ok("evb.c"),  Ok("chip"),
        Ok("systick"), Ok("systick.c"), Ok("uart"),   Ok("uart.c"), Ok("ether0"),
        Ok("ether0.c"), Ok("ether2"),   Ok("ether2.c"), Ok("dsplog"), Ok("dsplog.c"),
    };
    EXPECT_EQ(g_log, expected);

    // Globals reach the later scripts of the same list only.
    EXPECT_EQ(ReadFile(m_dir / "out" / "second.txt"), "first");
    // The chip script belongs to another list and starts without the global, so Lua prints nil.
    EXPECT_EQ(ReadFile(m_dir / "out" / "chip.txt"), "nil");
    EXPECT_EQ(ReadFile(m_dir / "out" / "systick.txt"), "systick");
    EXPECT_EQ(ReadFile(m_dir / "out" / "evb.c"), "source of board/evb.c");
    // The copy takes over the source's time, which lets a later generation see it as up to date.
    EXPECT_EQ(ModificationTime(m_dir / "out" / "evb.c"), ModificationTime(m_dir / "root" / "board" / "evb.c"));
    EXPECT_FALSE(fs::exists(m_dir / "out" / "chip_only.c"));
    EXPECT_FALSE(fs::exists(m_dir / "out" / "ether1.txt"));
}

struct TargetCase {
    const char* name;
    const char* target;
    // Whether dash.c, the file listed for the target named -x, is expected among the copies.
    bool copiesDash;
};

class GenerateTargetTest : public GenerateTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(GenerateTargetTest, TargetFilesOnlyForANamedTarget)
{
    Start(GetParam().target);
    EXPECT_EQ(Document().Generate(Out().c_str(), CaptureLog), 0);
    std::vector<std::string> expected = {Ok("first"), Ok("second"), Ok("root.h")};
    if (GetParam().copiesDash)
        expected.push_back(Ok("dash.c"));
    // Added after the target's file, because the chip scripts run once the target's copies are
    // done.
    expected.push_back(Ok("chip"));
    EXPECT_EQ(g_log, expected);
}

// A single dash and an empty name both mean no target, and a name the description does not list
// copies nothing. The target -x shows that the whole name is compared, not just its first
// character.
INSTANTIATE_TEST_SUITE_P(Targets, GenerateTargetTest,
                         ::testing::Values(TargetCase{"None", "-", false}, TargetCase{"Empty", "", false},
                                           TargetCase{"Unlisted", "Other", false},
                                           TargetCase{"BeginsWithDash", "-x", true}),
                         [](const ::testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

TEST_F(GenerateTest, FailedScriptsAreLoggedWithLuaMessagesAndTheListGoesOn)
{
    Start("-");
    WriteScript("bad.lua", WritingScript("'ran'") + "x = = 1\n");
    WriteScript("raise.lua", "error('no clock')\n");
    const std::string gen = Win(m_dir / "plugin" / "gen");

    // Three failures make the answer false although the last script succeeds. The empty entry is
    // skipped without a log line, and the list goes on after each failure.
    EXPECT_FALSE(Document().RunScriptFiles(CaptureLog, {"gen\\bad.lua", "gen\\missing.lua", "gen\\raise.lua", "",
                                                        "gen\\first.lua"},
                                           Out().c_str()));
    const std::vector<std::string> expected = {
        Failed("bad"),     "E \t" + gen + "\\bad.lua:5: unexpected symbol near '='",
        Failed("missing"), "E \tcannot open " + gen + "\\missing.lua: No such file or directory",
        Failed("raise"),   "E \t" + gen + "\\raise.lua:1: no clock",
        Ok("first"),
    };
    EXPECT_EQ(g_log, expected);
    EXPECT_FALSE(fs::exists(m_dir / "out" / "bad.txt"));

    g_log.clear();
    // With nothing to do, or with empty names only, the answer is true and nothing is logged.
    EXPECT_TRUE(Document().RunScriptFiles(CaptureLog, {}, Out().c_str()));
    EXPECT_TRUE(Document().CopyListedFiles(CaptureLog, {"", ""}, Out().c_str()));
    EXPECT_TRUE(g_log.empty());
}

TEST_F(GenerateTest, OutputPathIsTheFolderAndTheScriptNameWithoutItsLastExtension)
{
    Start("-");
    // Only the last extension is cut: two.dots.lua gives two.dots, and .lua gives an empty name,
    // so its log line ends with the folder and a backslash.
    WriteScript("kernel_cfg.lua", WritingScript("'k'"));
    WriteScript("two.dots.lua", WritingScript("'t'"));
    WriteScript(".lua", WritingScript("'d'"));
    EXPECT_TRUE(Document().RunScriptFiles(CaptureLog, {"gen\\kernel_cfg.lua", "gen\\two.dots.lua", "gen\\.lua"},
                                          Out().c_str()));
    EXPECT_EQ(g_log, (std::vector<std::string>{Ok("kernel_cfg"), Ok("two.dots"), Ok("")}));
    EXPECT_EQ(ReadFile(m_dir / "out" / "kernel_cfg.txt"), "k");
    EXPECT_EQ(ReadFile(m_dir / "out" / "two.dots.txt"), "t");
}

TEST_F(GenerateTest, CopiesAreDecidedByModificationTimes)
{
    Start("-");
    const fs::path source = m_dir / "root" / "uart.c";
    const fs::path copy = m_dir / "out" / "uart.c";
    // Fixed times make the comparison independent of how fast the test runs. The copy is tried at
    // the same second, one second newer and one second older than the source.
    SetTimes(source, 1000000000);
    std::string error;

    // The content differs from the source's, so an overwritten file can be told from a kept one.
    WriteFile(copy, "same time");
    SetTimes(copy, 1000000000);
    EXPECT_TRUE(CLpc18Document::CopyIfNewer(Win(source).c_str(), Win(copy).c_str(), error));
    EXPECT_EQ(ReadFile(copy), "same time");

    SetTimes(copy, 1000000001);
    EXPECT_TRUE(CLpc18Document::CopyIfNewer(Win(source).c_str(), Win(copy).c_str(), error));
    EXPECT_EQ(ReadFile(copy), "same time");

    // One second older is enough to be replaced, and the new copy then carries the source's time
    // of 1000000000.
    SetTimes(copy, 999999999);
    EXPECT_TRUE(CLpc18Document::CopyIfNewer(Win(source).c_str(), Win(copy).c_str(), error));
    EXPECT_EQ(ReadFile(copy), "source of uart.c");
    EXPECT_EQ(ModificationTime(copy), 1000000000);
    EXPECT_EQ(error, "");

    // For a source that is missing the error text is the source path itself, and the existing
    // destination keeps its content.
    const fs::path missing = m_dir / "root" / "missing.c";
    EXPECT_FALSE(CLpc18Document::CopyIfNewer(Win(missing).c_str(), Win(copy).c_str(), error));
    EXPECT_EQ(error, Win(missing));
    EXPECT_EQ(ReadFile(copy), "source of uart.c");
}

TEST_F(GenerateTest, CopyFailuresAreLoggedWithTheSourceOrTheCopyError)
{
    Start("-");
    // The same time counts as not older: logged as done, nothing copied.
    WriteFile(m_dir / "out" / "uart.c", "kept");
    SetTimes(m_dir / "root" / "uart.c", 1000000000);
    SetTimes(m_dir / "out" / "uart.c", 1000000000);

    // The answer covers the whole list: one missing source makes it false, yet the file after it
    // is still copied.
    EXPECT_FALSE(Document().CopyListedFiles(CaptureLog, {"$(ORV_ROOT)\\uart.c", "$(ORV_ROOT)\\none\\gone.h",
                                                         "$(ORV_ROOT)\\systick.c"},
                                            Out().c_str()));
    const std::vector<std::string> expected = {
        Ok("uart.c"),
        Failed("gone.h"),
        "E \t" + Win(m_dir / "root" / "none" / "gone.h"),
        Ok("systick.c"),
    };
    EXPECT_EQ(g_log, expected);
    EXPECT_EQ(ReadFile(m_dir / "out" / "uart.c"), "kept");

    // A folder that does not exist cannot take the copy.
    g_log.clear();
    // The output folder is not created on demand, so this copy fails although its source exists.
    const std::string noFolder = Win(m_dir / "no" / "folder");
    EXPECT_FALSE(Document().CopyListedFiles(CaptureLog, {"$(ORV_ROOT)\\uart.c"}, noFolder.c_str()));
    // Asserted, because the two lines are indexed below.
    ASSERT_EQ(g_log.size(), 2u);
    EXPECT_EQ(g_log[0], "I " + noFolder + "\\uart.c :失敗");
    // The text comes from the failed copy and may vary between systems, so only its prefix is
    // compared. The prefix is three characters long, and a greater length proves that a message
    // follows it.
    EXPECT_EQ(g_log[1].rfind("E \t", 0), 0u);
    EXPECT_GT(g_log[1].size(), 3u);
}

} // namespace
