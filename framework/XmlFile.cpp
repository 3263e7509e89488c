#include "framework/XmlFile.h"

#include "platform/win32/Files.h"

#include <tinyxml.h>

#include <cstdio>
#include <memory>

namespace {

// The whole file; false when it cannot be opened or read (a folder, too).
bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OrvOpenFile(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return false;
    char buffer[8192];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, count);
    return !std::ferror(file.get());
}

struct NestingScan {
    int depth = 0;
    int line = 1;
    int column = 1;
};

// Finds the first element start whose nesting passes the limit. Answers true
// with its position in scan when one does. The scan follows the markup only
// as far as needed to count levels: comments, CDATA, declarations and
// quoted attribute values are skipped, and malformed markup just ends the
// scan early or counts loosely; it never reads past the text.
bool FindTooDeepNesting(const std::string& text, NestingScan& scan)
{
    const std::size_t size = text.size();
    std::size_t i = 0;
    int line = 1;
    std::size_t lineStart = 0;
    auto advanceTo = [&](std::size_t end) {
        for (; i < end && i < size; ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
    };
    auto skipPast = [&](const char* terminator) {
        const std::size_t end = text.find(terminator, i);
        advanceTo(end == std::string::npos ? size : end + std::char_traits<char>::length(terminator));
    };
    while (i < size) {
        if (text[i] != '<') {
            advanceTo(i + 1);
            continue;
        }
        if (text.compare(i, 4, "<!--") == 0) {
            skipPast("-->");
        } else if (text.compare(i, 9, "<![CDATA[") == 0) {
            skipPast("]]>");
        } else if (i + 1 < size && (text[i + 1] == '!' || text[i + 1] == '?')) {
            skipPast(">");
        } else if (i + 1 < size && text[i + 1] == '/') {
            // An end tag outside every element closes nothing for the parser.
            if (scan.depth > 0)
                --scan.depth;
            skipPast(">");
        } else {
            const std::size_t start = i;
            const int startLine = line;
            const std::size_t startLineBegin = lineStart;
            // Walk to the end of the tag, over quoted attribute values.
            char quote = 0;
            char previous = 0;
            advanceTo(i + 1);
            while (i < size) {
                const char c = text[i];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
                previous = c;
                advanceTo(i + 1);
            }
            const bool empty = i < size && previous == '/';
            advanceTo(i + 1);
            if (!empty && ++scan.depth > kMaxXmlNesting) {
                scan.line = startLine;
                scan.column = static_cast<int>(start - startLineBegin) + 1;
                return true;
            }
        }
    }
    return false;
}

// The parser's own newline handling of a loaded file: the text ends at the
// first zero byte, CR LF and lone CR become LF.
std::string NormaliseNewlines(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
        if (bytes[i] == '\r') {
            text += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            text += bytes[i];
        }
    }
    return text;
}

// Longest sequence the parser's UTF-8 table gives a lead byte.
constexpr std::size_t kUtf8MaxSequence = 4;

} // namespace

std::string XmlErrorText(const std::string& path, int line, int column, const std::string& message)
{
    return "XMLException Error at file \"" + path + "\", line " + std::to_string(line) + ", column " +
           std::to_string(column) + "\n   Message: " + message;
}

std::string XmlErrorText(const TiXmlDocument& doc, const std::string& path)
{
    return XmlErrorText(path, doc.ErrorRow(), doc.ErrorCol(), doc.ErrorDesc() ? doc.ErrorDesc() : "");
}

bool LoadXmlDocument(TiXmlDocument& doc, const std::string& path, std::string& error)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        doc.LoadFile(static_cast<FILE*>(nullptr)); // the parser's "cannot open" state
        error = XmlErrorText(doc, path);
        return false;
    }
    const std::string text = NormaliseNewlines(bytes);
    NestingScan scan;
    if (FindTooDeepNesting(text, scan)) {
        doc.Clear();
        error = XmlErrorText(path, scan.line, scan.column,
                             "Elements nested deeper than " + std::to_string(kMaxXmlNesting) + " levels.");
        return false;
    }
    // The parser steps over a multi-byte character by its lead byte's length
    // even when the text ends inside it; zero bytes past the end keep it
    // within the buffer.
    const std::string padded = text + std::string(kUtf8MaxSequence, '\0');
    doc.Parse(padded.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (doc.Error()) {
        error = XmlErrorText(doc, path);
        return false;
    }
    return true;
}
