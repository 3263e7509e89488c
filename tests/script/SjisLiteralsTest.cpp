#include "script/ScriptFileLoader.h"
#include "script/SjisLiterals.h"

#include "ScriptTestFiles.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

struct StateCloser {
    void operator()(lua_State* L) const { lua_close(L); }
};

class SjisLiteralsTest : public ::testing::Test {
protected:
    SjisLiteralsTest() : m_state(luaL_newstate()) { luaL_openlibs(L()); }
    lua_State* L() const { return m_state.get(); }

    // Loads the bytes as the file x.lua through the script loader and runs
    // them. Answers true on success, else the message in error.
    bool Run(const std::string& bytes, std::string& error)
    {
        const std::string path = m_files.Write("x.lua", bytes);
        int status = LoadScriptSystemFile(L(), path.c_str(), "x.lua");
        if (status == 0)
            status = lua_pcall(L(), 0, 0, 0);
        if (status != 0) {
            error = lua_tostring(L(), -1);
            lua_pop(L(), 1);
        }
        return status == 0;
    }

    std::string Global(const char* name) const
    {
        lua_getglobal(L(), name);
        std::size_t length = 0;
        const char* text = lua_tolstring(L(), -1, &length);
        std::string value = text ? std::string(text, length) : std::string("<not a string>");
        lua_pop(L(), 1);
        return value;
    }

    ScriptTestFiles m_files;
    std::unique_ptr<lua_State, StateCloser> m_state;
};

struct ContentCase {
    const char* what;
    std::string script;
    std::string expected;  // contents of the global s
};

TEST_F(SjisLiteralsTest, LiteralsKeepTheirShiftJisBytes)
{
    const ContentCase cases[] = {
        {"kanji with trail backslash before the quote", "s = \"\x95\x5C\"", "\x95\x5C"},
        {"lead byte right before the closing quote", "s = \"a\x82\"; t = 'x'", "a\x82"},
        {"long string with trail ] before ]]", "s = [[\x83\x5D]]", "\x83\x5D"},
        {"katakana then backslash escape", "s = \"\xB1\\n\"", "\xB1\n"},
        {"trail backslash in single quotes", "s = '\x95\\'", "\x95\\"},
        {"trail is the other quote", "s = \"\x95'\"", "\x95'"},
        {"escaped lead byte takes no trail", "s = \"\\\x83\\n\"", "\x83\n"},
        {"lead after an escape takes the backslash", "s = \"\\\\\x83\\n\"", "\\\x83\\n"},
        {"trail backslash then an escape", "s = \"\x95\\\\t\"", "\x95\\\t"},
        {"trail line feed in a quoted string", "s = \"\x83\nX\"", "\x83\nX"},
        {"trail carriage return in a quoted string", "s = \"\x83\rX\"", "\x83\rX"},
        {"trail ] at level 2", "s = [==[\x83]==]]==]", "\x83]==]"},
        {"trail [ cannot nest", "s = [[\x83[[x]]", "\x83[[x"},
        {"trail line feed in a long string", "s = [[\x83\nX]]", "\x83\nX"},
        {"trail carriage return is not normalised", "s = [[\x83\r\nX]]", "\x83\r\nX"},
        {"first line break skipped, others kept", "s = [[\n\x83\nA\r\nB]]", "\x83\nA\nB"},
        {"trail quote and backslash in a converted long string", "s = [[\"\x83\n\\]]", "\"\x83\n\\"},
        {"long comment with trail ]] stays a comment", "--[[\x83]] s = 'wrong' ]] s = 'right'", "right"},
        {"call with a long string argument", "s = string.lower[[\x83]A]]", "\x83]a"},
        {"lead bytes in a short comment", "-- \x83\ns = 'ok'", "ok"},
    };
    for (const ContentCase& c : cases) {
        std::string error;
        ASSERT_TRUE(Run(c.script, error)) << c.what << ": " << error;
        EXPECT_EQ(Global("s"), c.expected) << c.what;
    }
    EXPECT_EQ(Global("t"), "x");
}

struct ErrorCase {
    const char* what;
    std::string script;
    std::string message;
};

TEST_F(SjisLiteralsTest, ErrorsComeWithTheStockMessagesAndLines)
{
    const ErrorCase cases[] = {
        {"lead byte last in a long string", "s = [[abc\x83", "x.lua:1: unfinished long string near '<eof>'"},
        {"trail ] does not close", "s = [[\x83]]\n\n", "x.lua:3: unfinished long string near '<eof>'"},
        {"long comment left open by a trail ]", "x = 1\n--[[\n\x83]]\n",
         "x.lua:4: unfinished long comment near '<eof>'"},
        {"nested [[ after a trail [", "x = 1\ns = [[\x83[\n[[ ]]",
         "x.lua:3: nesting of [[...]] is deprecated near '['"},
        {"nested [[ in a comment", "--[[\x83]\n\n[[ ]]", "x.lua:3: nesting of [[...]] is deprecated near '['"},
        {"unfinished string after a trail line feed", "x = 1\ns = \"a\x83\nb\n",
         "x.lua:2: unfinished string near '\"a\x83\nb'"},
        // At the end of the stream the token is <eof>, as in the stock lexer.
        {"unfinished string at the end after a trail backslash", "s = \"\x83\\",
         "x.lua:1: unfinished string near '<eof>'"},
        {"unfinished string at the end after a lead byte", "x = 1\ns = '\x83", "x.lua:2: unfinished string near '<eof>'"},
        {"unfinished string at a line break after a trail byte", "s = \"\x83\\\nx\"",
         "x.lua:1: unfinished string near '\"\x83\\'"},
        {"escape too large after a trail backslash", "s = \"\x83\\\\999\"",
         "x.lua:1: escape sequence too large near '\"\x83\\'"},
        {"trail line feed in a string is not counted", "s = \"\x83\n\"\nx = = 1",
         "x.lua:2: unexpected symbol near '='"},
        {"trail line feed in a comment is not counted", "--[[\x83\n]]\nx = = 1",
         "x.lua:2: unexpected symbol near '='"},
        {"runtime error after a converted long string", "s = [[\x83\nX]]\nerror('L')", "x.lua:2: L"},
        {"runtime error after counted and trail breaks", "s = [[\n\x83\nA\nB]]\nerror('L')", "x.lua:4: L"},
        {"runtime error after a re-bracketed long string", "s = [[\n\x83]\n]]\nerror('L')", "x.lua:4: L"},
        {"first line starting with #", "#!/usr/bin/lua \x83[[\nerror('L')", "x.lua:2: L"},
    };
    for (const ErrorCase& c : cases) {
        std::string error;
        ASSERT_FALSE(Run(c.script, error)) << c.what;
        EXPECT_EQ(error, c.message) << c.what;
    }
}

// Scripts whose literals read the same either way, among them every script
// without lead bytes, reach lua_load unchanged: their functions dump to the
// same bytes, and their errors read the same, as with luaL_loadfile.
TEST_F(SjisLiteralsTest, ScriptsThatDoNotDependOnLeadBytesLoadAsWithLuaLoadfile)
{
    const std::vector<std::string> scripts = {
        "local t = { a = 1, [2] = 'two', \"three\" }\nreturn t",
        "s = [==[ long ]] still ]==] .. [[\nx]] -- comment\n--[[ block\n comment ]] n = 0x1F + 1e-3 + .5",
        "s = 'esc \\n \\t \\\\ \\\" \\065\\066 \\\n next line'",
        "#!/usr/bin/lua\nreturn 1",
        "-- \x95\x5C in a short comment\ns = \"\x8A\xBF\x8E\x9A\" .. [[\x82\xA0]]",
        "--[[\x83\x40\x83\x41]] s = '\xB1\\\\'",
        "s = 'unfinished\nx = 1",
        "s = [[ [[ ]]",
        "x = 3e",
        "x = [=x",
        "--[[ open",
        "s = \"\\999\"",
        "for i = 1, 3 do\n  x = x +\nend",
        "",
    };
    for (const std::string& script : scripts) {
        EXPECT_EQ(RewriteSjisLiterals(script), script);
        const std::string path = m_files.Write("same.lua", script);

        const int stockStatus = luaL_loadfile(L(), path.c_str());
        const int ownStatus = LoadScriptSystemFile(L(), path.c_str(), path.c_str());
        ASSERT_EQ(ownStatus, stockStatus) << script;
        if (stockStatus == 0) {
            std::string stockDump;
            std::string ownDump;
            const auto writer = [](lua_State*, const void* p, std::size_t size, void* ud) {
                static_cast<std::string*>(ud)->append(static_cast<const char*>(p), size);
                return 0;
            };
            lua_dump(L(), writer, &ownDump);
            lua_pop(L(), 1);
            lua_dump(L(), writer, &stockDump);
            lua_pop(L(), 1);
            EXPECT_EQ(ownDump, stockDump) << script;
        } else {
            EXPECT_STREQ(lua_tostring(L(), -1), lua_tostring(L(), -2)) << script;
            lua_pop(L(), 2);
        }
    }
}

TEST_F(SjisLiteralsTest, PrecompiledChunksLoadAsTheyAre)
{
    const std::string source = "answer = 42 s = [[\x83]]]";
    ASSERT_EQ(LoadScriptBuffer(L(), source.data(), source.size(), "=dump"), 0) << lua_tostring(L(), -1);
    std::string dump;
    lua_dump(L(), [](lua_State*, const void* p, std::size_t size, void* ud) {
        static_cast<std::string*>(ud)->append(static_cast<const char*>(p), size);
        return 0;
    }, &dump);
    lua_pop(L(), 1);
    ASSERT_EQ(RewriteSjisLiterals("s = [[\x83]]]"), "s = [=[\x83]]=]");

    for (const std::string& prefix : {std::string(), std::string("#!/usr/bin/lua\n")}) {
        std::string error;
        ASSERT_TRUE(Run(prefix + dump, error)) << error;
        lua_getglobal(L(), "answer");
        EXPECT_EQ(lua_tointeger(L(), -1), 42);
        lua_pop(L(), 1);
    }
}

TEST_F(SjisLiteralsTest, MissingFileIsNamedAsGiven)
{
    const std::string path = m_files.SystemPath("missing.lua");
    ASSERT_EQ(LoadScriptSystemFile(L(), path.c_str(), "D:\\gen\\missing.lua"), LUA_ERRFILE);
    EXPECT_STREQ(lua_tostring(L(), -1), "cannot open D:\\gen\\missing.lua: No such file or directory");
    lua_pop(L(), 1);
}

} // namespace
