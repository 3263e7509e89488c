/*
 * Runs small Lua scripts through a CVRTScriptEngine and checks the globals, error texts and
 * document queries they leave behind. The fixture puts a fake document behind the script
 * functions; Run writes a script to a temporary folder and executes it, and Global reads a result
 * back from the engine's Lua state. An engine needs Open before its first Run, and one test covers
 * a run without it. The document is set by a free function and not per engine, so the fixture
 * takes it away again when a test ends. The last tests cover how the module search paths come from
 * defaults and environment variables.
 */
#include "script/ModuleSearchPaths.h"
#include "script/ScriptDocument.h"
#include "script/ScriptFunctions.h"
#include "script/VRTScriptEngine.h"

#include "ScriptTestFiles.h"
#include "testsupport/StubDocument.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Answers the names it was given and records every query.
class FakeDocument : public StubDocument {
public:
    // The name is copied, because the queries are checked after the script that made them has
    // ended.
    struct Query {
        std::string name;
        int type;
        int index;
        int mode;
        CVRTpApp* sender;
        std::string bufferBefore; // string queries: the buffer as the call found it
    };

    // The meaning of value depends on type: for 0 it is the address of an int, otherwise that of a
    // character buffer. The result is 1 when the question was answered; it is 0 when the key is
    // unknown, and then value is left as it was.
    int GetParam(const char* name, int type, int index, int mode, std::intptr_t value,
                 CVRTpApp* sender) override
    {
        const std::string key = std::string(name) + "#" + std::to_string(index);
        char* buffer = reinterpret_cast<char*>(value);
        // Recorded before the lookup, so unanswered queries are listed too. The buffer is read as
        // text for type 1 only, since for type 0 the address is that of an int; for type 1 it must
        // already hold a terminated string.
        queries.push_back({name, type, index, mode, sender, type == 1 ? std::string(buffer) : ""});
        if (type == 0) {
            const auto it = integers.find(key);
            if (it == integers.end())
                return 0;
            *reinterpret_cast<int*>(value) = it->second;
            return 1;
        }
        const auto it = strings.find(key);
        if (it == strings.end())
            return 0;
        // The terminator is copied as well, so a short answer ends correctly even if the buffer
        // still holds a longer one.
        std::strcpy(buffer, it->second.c_str());
        return 1;
    }

    // Both maps are keyed by name, "#" and index: index 2 of CFG_LPC18_UART_INTLVL is found under
    // "CFG_LPC18_UART_INTLVL#2". The same name with another index is a different question.
    std::map<std::string, int> integers;
    std::map<std::string, std::string> strings;
    std::vector<Query> queries;
};

class ScriptEngineTest : public ::testing::Test {
protected:
    // Two of the answers sit at index 2 and index 1, so a query that lost its index on the way
    // would find nothing.
    ScriptEngineTest()
    {
        m_document.integers["CFG_CPUID#0"] = 1800;
        m_document.integers["CFG_LPC18_UART_INTLVL#2"] = 5;
        m_document.strings["CFG_CPU_TARGET#0"] = "LPC1857-EVB";
        m_document.strings["CFG_LPC18_UART_NAME#1"] = "\x83\x56\x83\x8A\x83\x41\x83\x8B"; // シリアル
        SetScriptParamQuery(ScriptQueriesOf(m_document));
    }
    // This body runs before the members are destroyed, so the queries are detached while
    // m_document still exists.
    ~ScriptEngineTest() override { SetScriptParamQuery(nullptr); }

    // Writes the script and runs it in the engine with the output path.
    bool Run(CVRTScriptEngine& engine, const std::string& name, const std::string& source,
             std::string& error, const std::string& outputPath = "Z:\\out\\x")
    {
        // RunScript is given a Windows path: "/tmp/f/a.lua" becomes "Z:\tmp\f\a.lua", and Lua's
        // error messages start with that form. Writing a name a second time replaces the earlier
        // script.
        const std::string path = ScriptTestFiles::WinPath(m_files.Write(name, source));
        return RunScript(path.c_str(), engine, outputPath.c_str(), error);
    }

    // tostring of the global, read in the engine's state.
    static std::string Global(CVRTScriptEngine& engine, const char* name)
    {
        lua_State* L = engine.GetLuaState();
        // lua_call expects the function below its argument, so tostring is pushed first; the call
        // replaces both with one string. A global that was never set is pushed as nil and
        // therefore reads as "nil".
        lua_getglobal(L, "tostring");
        lua_getglobal(L, name);
        lua_call(L, 1, 1);
        std::size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        // Copied before the pop, because Lua may collect the string once it has left the stack.
        // The explicit length keeps zero bytes inside the text.
        std::string value(text, length);
        lua_pop(L, 1);
        return value;
    }

    // Each test gets a new fixture, so the list of queries starts empty and the folder holds only
    // that test's scripts.
    FakeDocument m_document;
    ScriptTestFiles m_files;
};

TEST_F(ScriptEngineTest, OpenPreparesTheStateOnce)
{
    CVRTScriptEngine engine;
    EXPECT_EQ(engine.GetLuaState(), nullptr);
    EXPECT_EQ(engine.GetScriptPath(), "");
    engine.Open();
    lua_State* L = engine.GetLuaState();
    ASSERT_NE(L, nullptr);
    // A second Open must keep the existing state; a new one would lose the globals of scripts that
    // have already run.
    engine.Open();
    EXPECT_EQ(engine.GetLuaState(), L);

    std::string error;
    // The script collects the names of the libraries that are not tables, so a failed comparison
    // shows which ones are absent. The "same" line also checks that require answers the very table
    // stored in the global and not a second copy.
    ASSERT_TRUE(Run(engine, "libs.lua",
                    "local names = {}\n"
                    "for _, n in ipairs{'coroutine', 'package', 'table', 'io', 'os', 'string', 'math',\n"
                    "                   'debug', 'bit', 'lfs'} do\n"
                    "  if type(_G[n]) ~= 'table' then names[#names + 1] = n end\n"
                    "end\n"
                    "missing = table.concat(names, ',')\n"
                    "same = tostring(package.loaded.lfs == lfs and package.loaded.bit == bit\n"
                    "                and require('lfs') == lfs)\n"
                    "kinds = type(VRTGetOutputFile) .. type(VRTGetParamString) .. type(VRTGetParamInteger)\n"
                    "cwd = type(lfs.currentdir())\n",
                    error))
        << error;
    EXPECT_EQ(Global(engine, "missing"), "");
    EXPECT_EQ(Global(engine, "same"), "true");
    EXPECT_EQ(Global(engine, "kinds"), "functionfunctionfunction");
    EXPECT_EQ(Global(engine, "cwd"), "string");
}

TEST_F(ScriptEngineTest, ScriptsOfOneEngineShareGlobalsAndANewEngineStartsClean)
{
    std::string error;
    {
        // The inner scope destroys the first engine before the next one is created, so the second
        // half also shows that nothing survives from one to the other.
        CVRTScriptEngine engine;
        engine.Open();
        ASSERT_TRUE(Run(engine, "a.lua", "shared = 'from a'", error)) << error;
        ASSERT_TRUE(Run(engine, "b.lua", "seen = shared", error)) << error;
        EXPECT_EQ(Global(engine, "seen"), "from a");
        // A run must leave the Lua stack as it found it, or it would grow with each script the
        // engine serves.
        EXPECT_EQ(lua_gettop(engine.GetLuaState()), 0);
    }
    CVRTScriptEngine next;
    next.Open();
    ASSERT_TRUE(Run(next, "c.lua", "seen = shared", error)) << error;
    EXPECT_EQ(Global(next, "seen"), "nil");
}

TEST_F(ScriptEngineTest, FailuresGiveLuaMessagesAndTheStateServesTheNextScript)
{
    // A null message marks the errors that carry no position; their exact texts are compared after
    // the loop. Lua puts "path:line:" before a string or number raised at the default level, so
    // error('stop') on the second line ends in "2: stop". Level 0 adds nothing, and a table is
    // passed on unchanged.
    const struct {
        const char* what;
        const char* source;
        const char* message; // after the file's path and ":"
    } cases[] = {
        {"syntax error in the last line", "ran = true\nx = = 1", "2: unexpected symbol near '='"},
        {"runtime error", "ran = true\nerror('stop')", "2: stop"},
        {"error raised with a level of 0", "error('plain', 0)", nullptr},
        {"number raised", "error(42)", "1: 42"},
        {"number raised with a level of 0", "error(42, 0)", nullptr},
        {"table raised", "error({})", nullptr},
    };
    CVRTScriptEngine engine;
    engine.Open();
    for (const auto& c : cases) {
        std::string error = "kept?";
        // Running a good script in every round shows that the state still works after the failure
        // before it. It also sets ran back to false, which the runtime error case had turned to
        // true.
        ASSERT_TRUE(Run(engine, "reset.lua", "ran = false", error)) << c.what;
        EXPECT_FALSE(Run(engine, "bad.lua", c.source, error)) << c.what;
        if (c.message) {
            EXPECT_EQ(error, m_files.WinPathOf("bad.lua") + ":" + c.message) << c.what;
        }
        // Holds for the cases without a message too: a failure must replace the text the caller
        // passed in.
        EXPECT_NE(error, "kept?") << c.what;
    }
    std::string error;
    EXPECT_FALSE(Run(engine, "bad.lua", "error('plain', 0)", error));
    EXPECT_EQ(error, "plain");
    EXPECT_FALSE(Run(engine, "bad.lua", "error(42, 0)", error));
    EXPECT_EQ(error, "42");
    EXPECT_FALSE(Run(engine, "bad.lua", "error({})", error));
    // A table has no text of its own, so the message names its type instead.
    EXPECT_EQ(error, "(error object is a table value)");

    // Nothing of a script with a syntax error runs.
    EXPECT_FALSE(Run(engine, "late.lua", "ran = true\nlocal x = 1\nx = = 2", error));
    // The last reset.lua left ran at false and no script since then has set it, so a true here
    // could come only from late.lua.
    EXPECT_EQ(Global(engine, "ran"), "false");

    // This name is never written to the folder. The message must show the path in the Windows form
    // the caller used.
    const std::string missing = m_files.WinPathOf("missing.lua");
    EXPECT_FALSE(RunScript(missing.c_str(), engine, "Z:\\out\\missing", error));
    EXPECT_EQ(error, "cannot open " + missing + ": No such file or directory");

    // Success does not clear the error text, so callers have to go by the result and not by
    // whether the text is empty.
    error = "untouched";
    EXPECT_TRUE(Run(engine, "good.lua", "ran = true", error));
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(Global(engine, "ran"), "true");
    EXPECT_EQ(lua_gettop(engine.GetLuaState()), 0);
}

TEST_F(ScriptEngineTest, RunScriptWithoutOpenReportsAFailure)
{
    // The state is null until Open, so there is nothing to load the script into. The run must
    // answer false and give some text; its wording is not fixed here.
    CVRTScriptEngine engine;
    std::string error;
    EXPECT_FALSE(Run(engine, "a.lua", "x = 1", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(ScriptEngineTest, OutputFileIsThePathOfTheRunningScript)
{
    CVRTScriptEngine engine;
    engine.Open();
    std::string error;
    ASSERT_TRUE(Run(engine, "uart_cfg.lua", "out = VRTGetOutputFile()", error, "D:\\out\\uart_cfg")) << error;
    EXPECT_EQ(Global(engine, "out"), "D:\\out\\uart_cfg");
    // The script path is reported in the form handed to RunScript.
    EXPECT_EQ(engine.GetScriptPath(), m_files.WinPathOf("uart_cfg.lua"));
    ASSERT_TRUE(Run(engine, "b.lua", "out = VRTGetOutputFile()", error, "D:\\out\\b")) << error;
    EXPECT_EQ(Global(engine, "out"), "D:\\out\\b");
    // The global keeps the path of the latest run even after that script has ended.
    EXPECT_EQ(ScriptOutputFile, "D:\\out\\b");
}

TEST_F(ScriptEngineTest, ParameterQueriesGoToTheDocument)
{
    CVRTScriptEngine engine;
    engine.Open();
    std::string error;
    // The index 2.9 must be cut to 2, where the document holds the value 5; rounded to 3 it would
    // find no answer. The calls are made in the order in which they are later looked up in the
    // list of queries.
    ASSERT_TRUE(Run(engine, "q.lua",
                    "cpu = VRTGetParamInteger('CFG_CPUID', 0)\n"
                    "lvl = VRTGetParamInteger('CFG_LPC18_UART_INTLVL', 2.9)\n"
                    "none = VRTGetParamInteger('CFG_NOBODY', 0)\n"
                    "target = VRTGetParamString('CFG_CPU_TARGET', 0)\n"
                    "name = VRTGetParamString('CFG_LPC18_UART_NAME', 1)\n"
                    "unanswered = tostring(VRTGetParamString('CFG_NOBODY', 3))\n"
                    "kinds = type(cpu) .. type(target)\n",
                    error))
        << error;
    EXPECT_EQ(Global(engine, "cpu"), "1800");
    EXPECT_EQ(Global(engine, "lvl"), "5");
    // An unanswered integer gives the number 0, whereas an unanswered string gives nil, so a
    // script can tell only the string from a real answer.
    EXPECT_EQ(Global(engine, "none"), "0");
    EXPECT_EQ(Global(engine, "target"), "LPC1857-EVB");
    EXPECT_EQ(Global(engine, "name"), "\x83\x56\x83\x8A\x83\x41\x83\x8B");
    EXPECT_EQ(Global(engine, "unanswered"), "nil");
    EXPECT_EQ(Global(engine, "kinds"), "numberstring");

    // Six calls make six queries, as the unanswered ones reach the document too. Element 1 is the
    // call with index 2.9 and element 4 the one for the Shift-JIS name.
    ASSERT_EQ(m_document.queries.size(), 6u);
    const FakeDocument::Query& integer = m_document.queries[1];
    EXPECT_EQ(integer.name, "CFG_LPC18_UART_INTLVL");
    EXPECT_EQ(integer.type, 0);
    EXPECT_EQ(integer.index, 2);
    EXPECT_EQ(integer.mode, 0);
    EXPECT_EQ(integer.sender, nullptr);
    const FakeDocument::Query& text = m_document.queries[4];
    EXPECT_EQ(text.type, 1);
    EXPECT_EQ(text.index, 1);
    EXPECT_EQ(text.mode, 0);
    EXPECT_EQ(text.sender, nullptr);
    // The shared buffer is not cleared between queries.
    EXPECT_EQ(m_document.queries[5].bufferBefore, "\x83\x56\x83\x8A\x83\x41\x83\x8B");
}

TEST_F(ScriptEngineTest, WrongArgumentTypesRaiseTheNoMatchingOverloadError)
{
    // The list covers wrong types, a missing argument and one too many. Lua itself often converts
    // between numbers and numeric strings, but here '0' is not accepted as an index nor 1 as a
    // name.
    const char* calls[] = {
        "VRTGetParamInteger({}, 0)",
        "VRTGetParamInteger('CFG_CPUID')",
        "VRTGetParamInteger('CFG_CPUID', '0')",
        "VRTGetParamString(1, 0)",
        "VRTGetParamString('CFG_CPU_TARGET', nil)",
        "VRTGetOutputFile(1)",
    };
    CVRTScriptEngine engine;
    engine.Open();
    for (const char* call : calls) {
        std::string error;
        // Each script first sets after to false, so a value left by an earlier one cannot count.
        // The error in the second line must end the script before the third sets it to true.
        EXPECT_FALSE(Run(engine, "wrong.lua", std::string("after = false\nx = ") + call + "\nafter = true", error))
            << call;
        // rfind with position 0 can match only at the start, so this tests how the message begins;
        // the list of candidates behind it is not compared.
        EXPECT_EQ(error.rfind("No matching overload found, candidates:\n", 0), 0u) << call << ": " << error;
        EXPECT_EQ(Global(engine, "after"), "false") << call;
    }
    // The arguments are checked before the document is asked, so none of the six calls leaves a
    // query.
    EXPECT_TRUE(m_document.queries.empty());
}

TEST_F(ScriptEngineTest, WithoutADocumentQueriesAreUnanswered)
{
    // Replaces what the fixture's constructor installed. Scripts then get the same results as for
    // a question the document does not know: nil for the string and 0 for the integer, joined to
    // "nil0".
    SetScriptParamQuery(nullptr);
    CVRTScriptEngine engine;
    engine.Open();
    std::string error;
    ASSERT_TRUE(Run(engine, "q.lua",
                    "r = tostring(VRTGetParamString('CFG_CPU_TARGET', 0)) .. VRTGetParamInteger('CFG_CPUID', 0)",
                    error))
        << error;
    EXPECT_EQ(Global(engine, "r"), "nil0");
}

TEST_F(ScriptEngineTest, ScriptsLoadShiftJisLiteralsEverywhere)
{
    // 表 ends in 0x5C: read as an escape it would swallow the closing quote.
    const std::string hyou = "\x95\x5C";
    m_files.Write("sjismod.lua", "return { text = '" + hyou + "' }");
    // Lua reads no escapes between long brackets, so this file checks that the two bytes arrive
    // unchanged rather than that the quote survives.
    m_files.Write("inc.lua", "included = [[" + hyou + "]]");
    CVRTScriptEngine engine;
    engine.Open();
    std::string error;
    const std::string folder = m_files.Folder();
    // Each line takes another way into the Lua loader: the main file, require, loadstring, dofile
    // and loadfile. The loadstring text has to survive twice, once as a literal of main.lua and
    // once as a chunk of its own. loadfile only compiles, so its result is just tested for being
    // there.
    ASSERT_TRUE(Run(engine, "main.lua",
                    "package.path = '" + folder + "/?.lua'\n"
                    "direct = '" + hyou + "'\n"
                    "required = require('sjismod').text\n"
                    "loaded = loadstring(\"return '" + hyou + "'\")()\n"
                    "dofile('" + folder + "/inc.lua')\n"
                    "fromfile = loadfile('" + folder + "/inc.lua') and 'ok'\n",
                    error))
        << error;
    for (const char* name : {"direct", "required", "loaded", "included"})
        EXPECT_EQ(Global(engine, name), hyou) << name;
    EXPECT_EQ(Global(engine, "fromfile"), "ok");
}

TEST(ModuleSearchPaths, DefaultsAndEnvironmentValuesAsLuaBuildsThem)
{
    const std::string exe = "/opt/host";
    // A null value stands for an unset variable: the default applies, with the executable's folder
    // filled in.
    EXPECT_EQ(ExpandSearchPath(nullptr, ScriptModulePathDefault, exe),
              "./?.lua;/opt/host/lua/?.lua;/opt/host/lua/?/init.lua;/opt/host/?.lua;/opt/host/?/init.lua");
    EXPECT_EQ(ExpandSearchPath(nullptr, ScriptNativePathDefault, exe),
              "./?.so;/opt/host/?.so;/opt/host/loadall.so;/opt/host/clibs/?.so;/opt/host/clibs/loadall.so;"
              "./?51.so;/opt/host/?51.so;/opt/host/clibs/?51.so");
    // A value that is set replaces the default altogether unless it contains ";;". That pair
    // becomes ";D;", with the default in the middle, so "/x/?.lua;;" gives "/x/?.lua;D;" and the
    // separators at the ends remain.
    EXPECT_EQ(ExpandSearchPath("/x/?.lua", "D", exe), "/x/?.lua");
    EXPECT_EQ(ExpandSearchPath("/x/?.lua;;", "D", exe), "/x/?.lua;D;");
    EXPECT_EQ(ExpandSearchPath(";;/y/?.lua", "D", exe), ";D;/y/?.lua");
    // "!" stands for the executable's folder. When that folder is empty, the mark stays in the
    // path.
    EXPECT_EQ(ExpandSearchPath("!/m/?.lua", "D", exe), "/opt/host/m/?.lua");
    EXPECT_EQ(ExpandSearchPath("!/m/?.lua", "D", ""), "!/m/?.lua");
}

// Sets an environment variable for the length of a scope, or removes it when value is null, and
// restores the earlier condition at the end.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied before the variable changes, since the pointer from getenv may
        // not survive a later setenv or unsetenv.
        if (const char* old = std::getenv(name))
            m_old = old, m_had = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentValue()
    {
        if (m_had)
            setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::string m_old;
    // Tells a variable that was set to empty text from one that was not set at all; the latter has
    // to be removed again.
    bool m_had = false;
};

TEST_F(ScriptEngineTest, StatesTakeLuaPathAndLuaCpathFromTheEnvironment)
{
    const std::string exe = ExecutableFolder();
    ASSERT_FALSE(exe.empty());
    std::string error;
    {
        // Both variables are set before the engine is created, so they are in place when its state
        // is built.
        EnvironmentValue path("LUA_PATH", "/mods/?.lua;;");
        EnvironmentValue cpath("LUA_CPATH", "!/native/?.so");
        CVRTScriptEngine engine;
        engine.Open();
        ASSERT_TRUE(Run(engine, "p.lua", "p, c = package.path, package.cpath", error)) << error;
        // The ";;" at the end of LUA_PATH turns into the default between two semicolons, hence the
        // single one after it. LUA_CPATH has no ";;", so its default does not appear.
        EXPECT_EQ(Global(engine, "p"), "/mods/?.lua;" + ExpandSearchPath(nullptr, ScriptModulePathDefault, exe) + ";");
        EXPECT_EQ(Global(engine, "c"), exe + "/native/?.so");
    }
    {
        // Removed explicitly, so that values from the environment the tests are started in cannot
        // change the expected defaults.
        EnvironmentValue path("LUA_PATH", nullptr);
        EnvironmentValue cpath("LUA_CPATH", nullptr);
        CVRTScriptEngine engine;
        engine.Open();
        ASSERT_TRUE(Run(engine, "p.lua", "p, c = package.path, package.cpath", error)) << error;
        EXPECT_EQ(Global(engine, "p"), ExpandSearchPath(nullptr, ScriptModulePathDefault, exe));
        EXPECT_EQ(Global(engine, "c"), ExpandSearchPath(nullptr, ScriptNativePathDefault, exe));
    }
}

} // namespace
