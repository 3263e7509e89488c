/*
 * Checks that Lua scripts with Shift_JIS text are read character by character, so that a trail
 * byte which looks like a quote, bracket, backslash or line break does not act as one. Fixed
 * tables cover contents, error messages and line numbers, and a comparison with luaL_loadfile
 * shows that scripts which do not depend on lead bytes load unchanged. Random literals are then
 * loaded and compared with ReferenceReader, an independent reading of the same rules. Scripts go
 * in through the file loader or the buffer loader, and results come back as globals or as the
 * message on the Lua stack.
 */
#include "script/ScriptFileLoader.h"
#include "script/SjisLiterals.h"

#include "ScriptTestFiles.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cctype>
#include <cstring>
#include <memory>
#include <random>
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
        // The file is opened by its full path but named x.lua, so that expected messages can start
        // with "x.lua:" wherever the temporary folder lies.
        int status = LoadScriptSystemFile(L(), path.c_str(), "x.lua");
        // Reusing status lets compile and runtime errors share the branch below; both leave one
        // message on the stack.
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
        // The placeholder keeps a missing global apart from an empty string. The length matters
        // because contents are compared byte for byte.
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
    // A lead byte takes the next byte with it, whatever that is, except the closing quote of a
    // quoted string. So 0x95 0x5C before a quote stays whole, while 0x82 before the quote stands
    // alone. 0xB1 is a single-byte character and leaves the following backslash its meaning. A
    // lead byte that was itself escaped takes nothing: the escape has already consumed it.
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
    // Set by the second case and still there, since the cases share one state. It proves that the
    // code after that literal was read as code.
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
        // Compared in full, so the token quoted after "near" is part of the contract along with
        // line and wording.
        EXPECT_EQ(error, c.message) << c.what;
    }
}

// Scripts whose literals read the same either way, among them every script
// without lead bytes, reach lua_load unchanged: their functions dump to the
// same bytes, and their errors read the same, as with luaL_loadfile.
TEST_F(SjisLiteralsTest, ScriptsThatDoNotDependOnLeadBytesLoadAsWithLuaLoadfile)
{
    // Half of the list loads and the rest fails, since errors must match too. Lead bytes appear
    // where their trail bytes have no meaning to the lexer, so they give no reason to rewrite.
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
        // Takes the path as chunk name as well, because the name is part of both dumps and
        // messages and would otherwise make them differ.
        const int ownStatus = LoadScriptSystemFile(L(), path.c_str(), path.c_str());
        ASSERT_EQ(ownStatus, stockStatus) << script;
        if (stockStatus == 0) {
            std::string stockDump;
            std::string ownDump;
            // Returning 0 tells lua_dump to go on; the dump arrives in pieces that may contain
            // zero bytes, hence the append by size.
            const auto writer = [](lua_State*, const void* p, std::size_t size, void* ud) {
                static_cast<std::string*>(ud)->append(static_cast<const char*>(p), size);
                return 0;
            };
            // The function loaded last lies on top, so the script loader's result is dumped and
            // popped first and the stock one after it.
            lua_dump(L(), writer, &ownDump);
            lua_pop(L(), 1);
            lua_dump(L(), writer, &stockDump);
            lua_pop(L(), 1);
            EXPECT_EQ(ownDump, stockDump) << script;
        } else {
            // Both messages are on the stack, the script loader's at -1 and the stock one at -2.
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
    // Shows that the literal in the source needs rewriting when read as text. The stock lexer
    // would close it at the first "]]"; with level 1 brackets the trail "]" is plain content.
    ASSERT_EQ(RewriteSjisLiterals("s = [[\x83]]]"), "s = [=[\x83]]=]");

    // A compiled chunk must also load behind a first line starting with "#", which is skipped
    // before the chunk is recognised.
    for (const std::string& prefix : {std::string(), std::string("#!/usr/bin/lua\n")}) {
        std::string error;
        ASSERT_TRUE(Run(prefix + dump, error)) << error;
        lua_getglobal(L(), "answer");
        EXPECT_EQ(lua_tointeger(L(), -1), 42);
        lua_pop(L(), 1);
    }
}

// The two changed literal readers, written out from their rules: what the
// Shift_JIS-aware lexer reads from a literal at pos, with the line count and
// the lexical error it would raise.
class ReferenceReader {
public:
    // The end and content fields are meaningful when closed is true, and error when it is false;
    // lines is counted up to the point where reading stopped.
    struct Result {
        bool closed = false;
        std::size_t end = 0;   // after the closing delimiter
        std::string content;
        int lines = 0;         // counted line breaks
        std::string error;     // "<line>: <message> near '<token>'"
    };

    // Keeps a reference and no copy, so the text must outlive the reader.
    explicit ReferenceReader(const std::string& text) : m_text(text) {}

    // Expects pos at the opening quote and line as the line it stands on. Reads up to the matching
    // quote or the first error.
    Result Quoted(std::size_t pos, int line)
    {
        Result r;
        const int del = At(pos);
        // The delimiter is kept in front because the lexer's token includes it, so error messages
        // quote it; the content drops it again.
        std::string buffer(1, static_cast<char>(del));
        std::size_t i = pos + 1;
        for (;;) {
            const int c = At(i);
            if (c == del) {
                r.closed = true;
                r.end = i + 1;
                r.content = buffer.substr(1);
                return r;
            }
            // Reaching the end reports <eof>, while an unescaped line break reports the text read
            // so far.
            if (c == kEnd)
                return Error(r, line, "unfinished string", "<eof>");
            if (c == '\n' || c == '\r')
                return Error(r, line, "unfinished string", buffer);
            if (c == '\\') {
                // At the end of the text nothing is consumed, so the next pass of the loop reports
                // the unfinished string.
                const int e = At(++i);
                const char* const simple = "abfnrtv";
                const char* const values = "\a\b\f\n\r\t\v";
                // The test for 0 is needed because strchr also finds the terminating zero. Both
                // strings share one order: n is at index 3 in the first, and the line feed is at
                // index 3 in the second.
                if (e != kEnd && e != 0 && std::strchr(simple, e)) {
                    buffer += values[std::strchr(simple, e) - simple];
                    ++i;
                } else if (e == '\n' || e == '\r') {
                    buffer += '\n';
                    ++i;
                    // CR LF or LF CR is one break and adds a single line feed; two equal
                    // characters are two breaks.
                    if ((At(i) == '\n' || At(i) == '\r') && At(i) != e)
                        ++i;
                    ++line;
                    ++r.lines;
                } else if (e == kEnd) {
                } else if (std::isdigit(e)) {
                    int value = 0;
                    int digits = 0;
                    do {
                        // Takes at most three digits: \0259 gives the byte 25 and then an ordinary
                        // 9.
                        value = 10 * value + (At(i) - '0');
                        ++i;
                    } while (++digits < 3 && std::isdigit(At(i)));
                    if (value > 255)
                        return Error(r, line, "escape sequence too large", buffer);
                    buffer += static_cast<char>(value);
                } else {
                    buffer += static_cast<char>(e);
                    ++i;
                }
                // Skips the lead byte check below, so a byte produced by an escape never takes a
                // trail byte.
                continue;
            }
            buffer += static_cast<char>(c);
            ++i;
            // The partner is added without being looked at, so a backslash starts no escape and a
            // line break neither ends the string nor counts. The delimiter is excepted and still
            // closes the string.
            if (IsSjisLeadByte(static_cast<unsigned char>(c)) && At(i) != del && At(i) != kEnd)
                buffer += static_cast<char>(At(i++));
        }
    }

    // pos: the first "[" of the opener.
    Result Long(std::size_t pos, int sep, int line)
    {
        Result r;
        std::string content;
        std::size_t i = pos + 2 + static_cast<std::size_t>(sep);
        const auto newline = [&] {
            // Handles a two-character break as one. It counts the line but adds nothing, leaving
            // the caller to decide whether the break is content.
            const int first = At(i++);
            if ((At(i) == '\n' || At(i) == '\r') && At(i) != first)
                ++i;
            ++line;
            ++r.lines;
        };
        // A break directly after the opener is not part of the string, yet it still counts as a
        // line.
        if (At(i) == '\n' || At(i) == '\r')
            newline();
        for (;;) {
            const int c = At(i);
            if (c == kEnd)
                return Error(r, line, "unfinished long string", "<eof>");
            if (c == '[' || c == ']') {
                std::size_t j = i + 1;
                while (At(j) == '=')
                    ++j;
                // True when the second bracket matches the first and exactly sep equals signs lie
                // between them.
                const bool same = At(j) == c && static_cast<int>(j - i - 1) == sep;
                if (same && c == ']') {
                    r.closed = true;
                    r.end = j + 1;
                    r.content = content;
                    return r;
                }
                // Nesting is an error at level 0 alone; at higher levels a repeated opener is
                // ordinary content.
                if (same && sep == 0)
                    return Error(r, line, "nesting of [[...]] is deprecated", "[");
                if (same)
                    ++j;
                // When the pair does not match, the second bracket stays unread because it may
                // begin the real closer: at level 0, "]=]]" yields "]=" and then closes.
                content.append(m_text, i, j - i);
                i = j;
            } else if (c == '\n' || c == '\r') {
                content += '\n';
                newline();
            } else {
                content += static_cast<char>(c);
                ++i;
                // Unlike in a quoted string, the closing bracket is not excepted: in [[ 0x83 ]]
                // the first "]" belongs to the character and the string stays open.
                if (IsSjisLeadByte(static_cast<unsigned char>(c)) && At(i) != kEnd)
                    content += static_cast<char>(At(i++));
            }
        }
    }

private:
    static constexpr int kEnd = -1;

    // The conversion to unsigned char keeps bytes from 0x80 up positive, so that 0xFF cannot be
    // mistaken for kEnd.
    int At(std::size_t i) const { return i < m_text.size() ? static_cast<unsigned char>(m_text[i]) : kEnd; }

    static Result Error(Result& r, int line, const char* message, const std::string& token)
    {
        // The message is formatted with %s: the token ends at its first NUL.
        r.error = "x:" + std::to_string(line) + ": " + message + " near '" + token.substr(0, token.find('\0')) + "'";
        return r;
    }

    const std::string& m_text;
};

// Random literals over the bytes that matter, loaded through the script
// loader and compared with the reference readers: contents, the line after
// the literal, and the exact error message.
TEST_F(SjisLiteralsTest, RandomLiteralsReadAsTheReferenceReaders)
{
    const std::string quotedBytes = std::string("a\\nt0259\n\r\"'[]x", 15) + "\x83\x95\xE0\xFC\xB1\x80\xA0\x9F";
    const std::string longBytes = std::string("a[]=\n\r\\\"x") + "\x83\x95\xFC\xB1";
    // A fixed seed gives the same sequence in each run, so a failure can be repeated.
    std::mt19937 random(1118);
    int checked = 0;
    for (int n = 0; n < 6000; ++n) {
        const bool quoted = n % 2 == 0;
        const std::string& bytes = quoted ? quotedBytes : longBytes;
        std::string body;
        // Bodies have 0 to 12 bytes, so empty literals occur as well.
        for (int k = static_cast<int>(random() % 13); k > 0; --k)
            body += bytes[random() % bytes.size()];
        const int sep = static_cast<int>(random() % 3);
        const char del = random() % 2 ? '"' : '\'';
        const std::string open = quoted ? std::string(1, del) : "[" + std::string(sep, '=') + "[";
        const std::string close = quoted ? std::string(1, del) : "]" + std::string(sep, '=') + "]";
        // The second statement reports the line it runs on, which reveals how many breaks the
        // lexer counted inside the literal.
        const std::string script = "s = " + open + body + close + "\nline = debug.getinfo(1, 'l').currentline";

        ReferenceReader reference(script);
        // Position 4 is the opening delimiter, right after "s = ".
        const ReferenceReader::Result expected = quoted ? reference.Quoted(4, 1) : reference.Long(4, sep, 1);
        const std::size_t literalEnd = 4 + open.size() + body.size() + close.size();
        if (expected.closed && expected.end != literalEnd)
            continue; // the literal closed early: the rest is code, not a literal
        ++checked;

        // Clears the message that a failing literal left behind when its round ended early.
        lua_settop(L(), 0);
        const int status = LoadScriptBuffer(L(), script.data(), script.size(), "=x");
        if (!expected.closed) {
            ASSERT_NE(status, 0) << script;
            EXPECT_EQ(lua_tostring(L(), -1), expected.error) << script;
            continue;
        }
        ASSERT_EQ(status, 0) << script << "\n" << lua_tostring(L(), -1);
        ASSERT_EQ(lua_pcall(L(), 0, 0, 0), 0) << script;
        EXPECT_EQ(Global("s"), expected.content) << script;
        EXPECT_EQ(Global("line"), std::to_string(2 + expected.lines)) << script;
    }
    // Guards against a test that passes because too many bodies closed early and were skipped.
    EXPECT_GT(checked, 3000);
}

TEST_F(SjisLiteralsTest, MissingFileIsNamedAsGiven)
{
    const std::string path = m_files.SystemPath("missing.lua");
    // The file is looked up by its system path, but the message must carry the name given by the
    // caller.
    ASSERT_EQ(LoadScriptSystemFile(L(), path.c_str(), "D:\\gen\\missing.lua"), LUA_ERRFILE);
    EXPECT_STREQ(lua_tostring(L(), -1), "cannot open D:\\gen\\missing.lua: No such file or directory");
    lua_pop(L(), 1);
}

} // namespace
