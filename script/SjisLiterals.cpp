#include "script/SjisLiterals.h"

#include <algorithm>
#include <cstdio>
#include <vector>

// The scanner below follows the token rules of the Lua 5.1 lexer (llex.c)
// just far enough to find every literal where the lexer would; each literal
// is then read twice, once as the stock reader reads it and once as the
// Shift_JIS-aware reader does, and rewritten only where the two differ.
// Character classes are those of the "C" locale, which the lexer runs in.

bool IsSjisLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

namespace {

constexpr int kEnd = -1;

bool IsNewline(int c) { return c == '\n' || c == '\r'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsAlpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAlnum(int c) { return IsAlpha(c) || IsDigit(c); }

class Source {
public:
    explicit Source(const std::string& text) : m_text(text) {}

    int At(std::size_t pos) const
    {
        return pos < m_text.size() ? static_cast<unsigned char>(m_text[pos]) : kEnd;
    }
    std::size_t Size() const { return m_text.size(); }
    const std::string& Text() const { return m_text; }

    // A line break as the lexer's inclinenumber takes it: "\n", "\r",
    // "\n\r" or "\r\n". Answers the position after it.
    std::size_t SkipNewline(std::size_t pos) const
    {
        const int first = At(pos++);
        if (IsNewline(At(pos)) && At(pos) != first)
            ++pos;
        return pos;
    }

    // skip_sep: from a "[" or "]" over the "=" that follow. Answers the
    // level when the same bracket follows, otherwise -(level) - 1; pos ends
    // on the character after the "=" run.
    int SkipSep(std::size_t& pos) const
    {
        const int bracket = At(pos++);
        int count = 0;
        while (At(pos) == '=') {
            ++pos;
            ++count;
        }
        return At(pos) == bracket ? count : -count - 1;
    }

private:
    const std::string& m_text;
};

// One reading of a long string or comment body.
struct LongReading {
    enum Outcome { Closed, Unfinished, Nested } outcome = Unfinished;
    std::size_t end = 0;       // after the closing bracket, or where the error stands
    std::size_t closeAt = 0;   // Closed: position of the closing bracket
    int lines = 0;             // line breaks the lexer counts from the opener on
    bool firstNewline = false; // the body starts with a line break (skipped)
    bool trailNewline = false; // a trail line break was stored
    std::string content;       // what the lexer stores
    std::string quoted;        // the same contents as quoted-string source

    bool SameAs(const LongReading& other) const
    {
        return outcome == other.outcome && end == other.end && lines == other.lines
            && content == other.content;
    }
};

void AppendQuoted(std::string& quoted, int c)
{
    if (c == '\\' || c == '"') {
        quoted += '\\';
        quoted += static_cast<char>(c);
    } else if (IsNewline(c)) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\%03d", c);
        quoted += escape;
    } else {
        quoted += static_cast<char>(c);
    }
}

// read_long_string from the body (after the second opening bracket), with
// or without the lead-byte rule.
LongReading ReadLong(const Source& src, std::size_t pos, int sep, bool sjis)
{
    LongReading r;
    if (IsNewline(src.At(pos))) {
        pos = src.SkipNewline(pos);
        ++r.lines;
        r.firstNewline = true;
    }
    for (;;) {
        const int c = src.At(pos);
        if (c == kEnd) {
            r.outcome = LongReading::Unfinished;
            r.end = pos;
            return r;
        }
        if (c == '[') {
            const std::size_t start = pos;
            if (src.SkipSep(pos) == sep) {
                ++pos;
                if (sep == 0) {
                    r.outcome = LongReading::Nested;
                    r.end = start;
                    return r;
                }
            }
            r.content.append(src.Text(), start, pos - start);
            r.quoted.append(src.Text(), start, pos - start);
        } else if (c == ']') {
            const std::size_t start = pos;
            if (src.SkipSep(pos) == sep) {
                r.outcome = LongReading::Closed;
                r.closeAt = start;
                r.end = pos + 1;
                return r;
            }
            r.content.append(src.Text(), start, pos - start);
            r.quoted.append(src.Text(), start, pos - start);
        } else if (IsNewline(c)) {
            pos = src.SkipNewline(pos);
            ++r.lines;
            r.content += '\n';
            r.quoted += "\\\n";
        } else {
            ++pos;
            r.content += static_cast<char>(c);
            AppendQuoted(r.quoted, c);
            if (sjis && IsSjisLeadByte(static_cast<unsigned char>(c)) && src.At(pos) != kEnd) {
                const int trail = src.At(pos++);
                r.content += static_cast<char>(trail);
                AppendQuoted(r.quoted, trail);
                r.trailNewline = r.trailNewline || IsNewline(trail);
            }
        }
    }
}

struct Edit {
    std::size_t begin;
    std::size_t end;
    std::string text;
};

class Rewriter {
public:
    explicit Rewriter(const std::string& chunk) : m_src(chunk) {}

    std::string Run()
    {
        Scan();
        if (m_edits.empty())
            return m_src.Text();
        std::string out;
        out.reserve(m_src.Size() + 64);
        std::size_t pos = 0;
        for (const Edit& edit : m_edits) {
            out.append(m_src.Text(), pos, edit.begin - pos);
            out += edit.text;
            pos = edit.end;
        }
        out.append(m_src.Text(), pos, std::string::npos);
        return out;
    }

private:
    // Walks the chunk token by token; stops at the end or at the first
    // lexical error that depends on the literals (what follows it is never
    // read by the lexer).
    void Scan()
    {
        std::size_t pos = 0;
        while (pos < m_src.Size()) {
            const int c = m_src.At(pos);
            if (c == '-') {
                if (m_src.At(pos + 1) != '-') {
                    ++pos;
                    continue;
                }
                const std::size_t start = pos;
                pos += 2;
                if (m_src.At(pos) == '[') {
                    const int sep = m_src.SkipSep(pos);
                    if (sep >= 0) {
                        if (!LongLiteral(start, pos + 1, sep, true, pos))
                            return;
                        continue;
                    }
                }
                while (!IsNewline(m_src.At(pos)) && m_src.At(pos) != kEnd)
                    ++pos;
            } else if (c == '[') {
                const std::size_t start = pos;
                const int sep = m_src.SkipSep(pos);
                if (sep >= 0) {
                    if (!LongLiteral(start, pos + 1, sep, false, pos))
                        return;
                } else if (sep != -1) {
                    return; // invalid long string delimiter
                }
            } else if (c == '"' || c == '\'') {
                if (!QuotedLiteral(pos))
                    return;
            } else if (c == '.') {
                ++pos;
                if (m_src.At(pos) == '.') {
                    ++pos;
                    if (m_src.At(pos) == '.')
                        ++pos;
                } else if (IsDigit(m_src.At(pos))) {
                    pos = SkipNumeral(pos);
                }
            } else if (IsDigit(c)) {
                pos = SkipNumeral(pos);
            } else if (IsAlpha(c) || c == '_') {
                while (IsAlnum(m_src.At(pos)) || m_src.At(pos) == '_')
                    ++pos;
            } else {
                ++pos;
            }
        }
    }

    // read_numeral: digits and dots, an optional exponent sign, then
    // letters, digits and "_".
    std::size_t SkipNumeral(std::size_t pos) const
    {
        do {
            ++pos;
        } while (IsDigit(m_src.At(pos)) || m_src.At(pos) == '.');
        if (m_src.At(pos) == 'E' || m_src.At(pos) == 'e') {
            ++pos;
            if (m_src.At(pos) == '+' || m_src.At(pos) == '-')
                ++pos;
        }
        while (IsAlnum(m_src.At(pos)) || m_src.At(pos) == '_')
            ++pos;
        return pos;
    }

    // A quoted string from its delimiter at pos. Trail bytes that the stock
    // reader would interpret become decimal escapes, which it stores as the
    // same byte without counting a line. Answers false after an error.
    bool QuotedLiteral(std::size_t& pos)
    {
        const int del = m_src.At(pos++);
        while (m_src.At(pos) != del) {
            const int c = m_src.At(pos);
            if (c == kEnd || IsNewline(c))
                return false; // unfinished string
            if (c == '\\') {
                const int e = m_src.At(++pos);
                if (IsNewline(e)) {
                    pos = m_src.SkipNewline(pos);
                } else if (IsDigit(e)) {
                    int value = 0;
                    int digits = 0;
                    do {
                        value = 10 * value + (m_src.At(pos) - '0');
                        ++pos;
                    } while (++digits < 3 && IsDigit(m_src.At(pos)));
                    if (value > 255)
                        return false; // escape sequence too large
                } else if (e != kEnd) {
                    ++pos; // the escaped character, taken without the lead-byte rule
                }
                continue;
            }
            ++pos;
            if (IsSjisLeadByte(static_cast<unsigned char>(c))) {
                const int trail = m_src.At(pos);
                if (trail == del || trail == kEnd)
                    continue;
                if (trail == '\\' || IsNewline(trail)) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\%03d", trail);
                    m_edits.push_back({pos, pos + 1, escape});
                }
                ++pos;
            }
        }
        ++pos;
        return true;
    }

    // A long string or comment whose opener starts at start and whose body
    // starts at body. pos is set after it. Answers false after an error.
    bool LongLiteral(std::size_t start, std::size_t body, int sep, bool comment, std::size_t& pos)
    {
        const LongReading sjis = ReadLong(m_src, body, sep, true);
        const LongReading stock = ReadLong(m_src, body, sep, false);
        pos = sjis.end;
        if (sjis.SameAs(stock))
            return sjis.outcome == LongReading::Closed;

        const std::string opener = comment ? "--[[" : "[[";
        const std::string breaks(static_cast<std::size_t>(sjis.lines), '\n');
        switch (sjis.outcome) {
        case LongReading::Unfinished:
            m_edits.push_back({start, m_src.Size(), opener + breaks});
            return false;
        case LongReading::Nested:
            m_edits.push_back({start, sjis.end, opener + breaks});
            return false;
        case LongReading::Closed:
            break;
        }
        if (comment) {
            m_edits.push_back({start, sjis.end, opener + breaks + "]]"});
        } else if (sjis.trailNewline) {
            // No long bracket keeps a line break uncounted: a quoted string
            // does, with the counted ones as escaped line breaks. The skipped
            // first line break goes before it.
            m_edits.push_back({start, sjis.end, QuotedForm(sjis)});
        } else {
            m_edits.push_back({start, sjis.end, Rebracket(sjis, body)});
        }
        return true;
    }

    // The same body between long brackets of the lowest level (from 1, so
    // nothing nests) that the stock reader reads with the same contents and
    // lines.
    std::string Rebracket(const LongReading& sjis, std::size_t body) const
    {
        const std::string inner = m_src.Text().substr(body, sjis.closeAt - body);
        // A level one above the longest "=" run always fits; the bound only
        // guards the loop.
        for (std::size_t level = 1; level <= inner.size() + 1; ++level) {
            const std::string eq(level, '=');
            const std::string candidate = "[" + eq + "[" + inner + "]" + eq + "]";
            const LongReading check =
                ReadLong(Source(candidate), level + 2, static_cast<int>(level), false);
            if (check.outcome == LongReading::Closed && check.end == candidate.size()
                && check.content == sjis.content && check.lines == sjis.lines)
                return candidate;
        }
        return QuotedForm(sjis);
    }

    static std::string QuotedForm(const LongReading& sjis)
    {
        return (sjis.firstNewline ? "\n\"" : "\"") + sjis.quoted + "\"";
    }

    Source m_src;
    std::vector<Edit> m_edits;
};

} // namespace

std::string RewriteSjisLiterals(const std::string& chunk)
{
    if (std::none_of(chunk.begin(), chunk.end(),
                     [](char c) { return IsSjisLeadByte(static_cast<unsigned char>(c)); }))
        return chunk;
    return Rewriter(chunk).Run();
}
