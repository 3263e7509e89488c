#include "util/XmlReader.h"

#include "platform/win32/Files.h"
#include "platform/win32/Win32.h"

#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

namespace xml = boost::property_tree::xml_parser;

namespace {

bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameChar(char c)
{
    return c != '\0' && !IsXmlSpace(c) && c != '/' && c != '>' && c != '?';
}

bool IsAttributeNameChar(char c)
{
    return IsNameChar(c) && c != '<' && c != '=' && c != '!';
}

} // namespace

// Finds where an element start tag opens a level beyond `limit`, following
// the parser's own reading of the text (comments, CDATA sections, processing
// instructions, DOCTYPE with its internal subset, quoted attribute values), so
// that markup inside them never counts. Where the text stops making sense the
// scan stops too: the parser reports its own error there, at no greater depth.
// Answers the offset of the offending "<", or npos.
std::string::size_type FindExcessXmlNesting(const std::string& text, int limit)
{
    const std::string::size_type npos = std::string::npos;
    // The parser sees the text only up to its first zero byte.
    const std::string::size_type end = std::min(text.find('\0'), text.size());
    auto at = [&](std::string::size_type i) { return i < end ? text[i] : '\0'; };
    auto skipTo = [&](std::string::size_type from, const char* terminator) {
        const std::string::size_type found = text.find(terminator, from);
        return found == npos || found >= end ? npos : found + std::char_traits<char>::length(terminator);
    };

    int depth = 0;
    std::string::size_type i = 0;
    while (i < end) {
        const std::string::size_type open = text.find('<', i);
        if (open == npos || open >= end)
            return npos;
        i = open + 1;
        const char c = at(i);
        if (c == '/') {                                   // end tag
            if (depth == 0)
                return npos;
            --depth;
            i = skipTo(i, ">");
        } else if (c == '?') {                            // declaration or PI
            i = skipTo(i + 1, "?>");
        } else if (c == '!') {
            if (text.compare(i, 3, "!--") == 0) {
                i = skipTo(i + 3, "-->");
            } else if (text.compare(i, 8, "![CDATA[") == 0) {
                i = skipTo(i + 8, "]]>");
            } else if (text.compare(i, 8, "!DOCTYPE") == 0 && IsXmlSpace(at(i + 8))) {
                i += 9;
                while (i != npos && at(i) != '>') {
                    if (at(i) == '\0') {
                        i = npos;
                    } else if (at(i) == '[') {
                        int brackets = 1;
                        for (++i; brackets > 0; ++i) {
                            if (at(i) == '\0')
                                return npos;
                            if (at(i) == '[')
                                ++brackets;
                            else if (at(i) == ']')
                                --brackets;
                        }
                    } else {
                        ++i;
                    }
                }
                if (i != npos)
                    ++i;
            } else {
                i = skipTo(i + 1, ">");
            }
        } else {                                          // start tag
            if (++depth > limit)
                return open;
            const std::string::size_type name = i;
            while (IsNameChar(at(i)))
                ++i;
            if (i == name)
                return npos;
            while (IsXmlSpace(at(i)))
                ++i;
            while (IsAttributeNameChar(at(i))) {
                while (IsAttributeNameChar(at(i)))
                    ++i;
                while (IsXmlSpace(at(i)))
                    ++i;
                if (at(i) != '=')
                    return npos;
                ++i;
                while (IsXmlSpace(at(i)))
                    ++i;
                const char quote = at(i);
                if (quote != '"' && quote != '\'')
                    return npos;
                i = text.find(quote, i + 1);
                if (i == npos || i >= end)
                    return npos;
                ++i;
                while (IsXmlSpace(at(i)))
                    ++i;
            }
            if (at(i) == '>') {
                ++i;
            } else if (at(i) == '/' && at(i + 1) == '>') {
                --depth;
                i += 2;
            } else {
                return npos;
            }
        }
        if (i == npos)
            return npos;
    }
    return npos;
}

std::string DeclaredXmlEncoding(const std::string& text)
{
    const std::string::size_type npos = std::string::npos;
    const std::string::size_type start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (text.compare(start, 5, "<?xml") != 0 || text.size() <= start + 5 || !IsXmlSpace(text[start + 5]))
        return std::string();
    const std::string::size_type end = text.find("?>", start);
    if (end == npos)
        return std::string();
    // The declaration's pseudo-attributes: name, blanks, "=", blanks, quoted value.
    for (std::string::size_type i = start + 5; i < end;) {
        while (i < end && IsXmlSpace(text[i]))
            ++i;
        const std::string::size_type name = i;
        while (i < end && IsAttributeNameChar(text[i]))
            ++i;
        const std::string key = text.substr(name, i - name);
        while (i < end && IsXmlSpace(text[i]))
            ++i;
        if (key.empty() || i >= end || text[i] != '=')
            return std::string();
        ++i;
        while (i < end && IsXmlSpace(text[i]))
            ++i;
        if (i >= end || (text[i] != '"' && text[i] != '\''))
            return std::string();
        const std::string::size_type close = text.find(text[i], i + 1);
        if (close == npos || close >= end)
            return std::string();
        if (key == "encoding")
            return text.substr(i + 1, close - i - 1);
        i = close + 1;
    }
    return std::string();
}

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The whole file, read through the platform's file layer; a file that cannot
// be opened or read raises the parser's own error for that case (line 0).
std::string ReadWholeFile(const std::string& fileName)
{
    std::unique_ptr<std::FILE, FileCloser> file(OrvOpenFile(fileName.c_str(), "rb"));
    if (!file)
        throw xml::xml_parser_error("cannot open file", fileName, 0);
    std::string content;
    char buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.append(buffer, count);
    if (std::ferror(file.get()))
        throw xml::xml_parser_error("read error", fileName, 0);
    return content;
}

// Line of an offset, counted from 1 as the parser counts.
long LineAt(const std::string& text, std::string::size_type offset)
{
    return static_cast<long>(std::count(text.begin(), text.begin() + offset, '\n')) + 1;
}

} // namespace

CKVXXmlReader::CKVXXmlReader(const char* fileName) : fileName(fileName ? fileName : "")
{
}

bool CKVXXmlReader::Read(std::string* error)
{
    try {
        const std::string content = ReadWholeFile(fileName);
        const std::string::size_type excess = FindExcessXmlNesting(content);
        if (excess != std::string::npos)
            throw xml::xml_parser_error("elements nested deeper than " + std::to_string(kXmlReaderMaxNesting) +
                                            " levels",
                                        fileName, LineAt(content, excess));
        std::istringstream stream(content);
        xml::read_xml(stream, tree, xml::no_comments | xml::trim_whitespace);
        encoding = DeclaredXmlEncoding(content);
    } catch (const xml::xml_parser_error& e) {
        // The parser read a stream and does not know the file name.
        const std::string text = "XMLException Error at file \"" + fileName + "\", line " +
                                 std::to_string(e.line()) + "\n  Message: " + e.message();
        if (error)
            *error = text;
        MessageBoxA(nullptr, text.c_str(), nullptr, MB_ICONERROR);
        return false;
    }
    return true;
}
