// Resource scripts.
//
// A script (.rc) holds one entry per line. Fields are separated by blanks;
// a field that begins with "#" outside a string ends the line (a comment),
// and so does a line that begins with "#" and is not a directive.
//
//     #include "<path>"
//     #define NAME VALUE
//     STRINGTABLE <file>
//     ICON <id> <file>
//     BITMAP <id> <file>
//     VERSION <file>
//     DIALOG <id> <x> <y> <cx> <cy> <style> <exstyle> "<caption>"
//     CONTROL <id> "<class>" "<text>" <x> <y> <cx> <cy> <style> <exstyle>
//     END
//
// #include looks for <path> beside the including script, else in each
// include folder (the source root). A path ending in ".rc" is a script read
// in place; any other file is a header of which only the "#define NAME
// VALUE" lines are taken (comments after the value dropped); every other
// line of it (comments, #pragma, declarations, function-like macros) is
// ignored.
//
// Numeric fields (ids, coordinates, styles) are expressions without blanks:
// numbers (decimal or 0x hex, with optional U and L suffixes), names defined
// by an included header or a #define, and the operators | & ^ + - ~ << >>
// with parentheses. A name's value is itself such an expression, and may
// hold blanks: "(WM_USER + 101)", "(DS_SETFONT | DS_FIXEDSYS)",
// "0x00000800L". Resource ids are 1 to 65535; a control id may also be -1
// (an item without an id).
//
// Strings are in double quotes with the escapes \" \\ \n \t; they are UTF-8
// in the script and stored as code page 932, as the string tables are.
//
// A DIALOG entry opens a template that END closes; between them stand its
// CONTROL entries, which keep their order. The files of STRINGTABLE, ICON,
// BITMAP and VERSION are relative to the script's folder:
//     string table: lines <id><TAB><text> (the id a number or a name;
//                   \n \t \\ escapes; "#" lines are comments)
//     icon:         a 32 bits-per-pixel BMP; bitmap: a 24 bits-per-pixel BMP
//     version:      "Block<TAB><8 hex digits>", then <key><TAB><value> lines
#include "platform/rc/ResourceCompiler.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/win32/Text.h"
#include "platform/win32/VersionBlock.h"
#include "platform/win32/Win32.h"

namespace orv {
namespace {

constexpr int kMaxIncludeDepth = 16;
constexpr int kMaxDefineDepth = 64;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string Where(const std::string& path, std::size_t line) { return path + ":" + std::to_string(line) + ": "; }

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

bool IsNameStart(char ch) { return std::isalpha(static_cast<unsigned char>(ch)) || ch == '_'; }
bool IsNameChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; }

bool ToCp932(const std::string& utf8, std::string* out) {
    static const OrvIconv converter("CP932", "UTF-8");
    return converter.IsValid() && converter.Convert(utf8, out, nullptr);
}

std::uint32_t Le32(const std::string& data, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 3])) << 24;
}

unsigned Le16(const std::string& data, std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(data[at])) |
           static_cast<unsigned>(static_cast<unsigned char>(data[at + 1])) << 8;
}

// Bytes as a C string literal, every byte that is not plain printable ASCII
// as a three-digit octal escape.
std::string Literal(const std::string& bytes) {
    std::string out = "\"";
    for (char ch : bytes) {
        const unsigned char byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7F && ch != '"' && ch != '\\' && ch != '?') {
            out += ch;
        } else {
            const char digits[] = {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
                                   static_cast<char>('0' + (byte & 7)), '\0'};
            out += digits;
        }
    }
    return out + "\"";
}

std::string ByteArray(const std::string& bytes) {
    std::ostringstream out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out << (i % 16 == 0 ? "\n    " : " ") << static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << ',';
    }
    return out.str();
}

// One field of a script line; a string field holds its text unescaped.
struct Field {
    std::string text;
    bool quoted;
};

// Splits a script line into fields; false with the reason for a string
// that is not closed, an unknown escape or a string run into the next field.
bool SplitFields(const std::string& line, std::vector<Field>* fields, std::string* error) {
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size() || line[i] == '#') return true;
        Field field{std::string(), line[i] == '"'};
        if (!field.quoted) {
            while (i < line.size() && !IsBlank(line[i])) field.text += line[i++];
            fields->push_back(field);
            continue;
        }
        ++i;
        bool closed = false;
        while (i < line.size()) {
            const char ch = line[i++];
            if (ch == '"') {
                closed = true;
                break;
            }
            if (ch != '\\') {
                field.text += ch;
                continue;
            }
            const char next = i < line.size() ? line[i++] : '\0';
            switch (next) {
            case '"': field.text += '"'; break;
            case '\\': field.text += '\\'; break;
            case 'n': field.text += '\n'; break;
            case 't': field.text += '\t'; break;
            default:
                *error = "unknown escape in a string (\\\", \\\\, \\n and \\t are known)";
                return false;
            }
        }
        if (!closed) {
            *error = "string without its closing quote";
            return false;
        }
        if (i < line.size() && !IsBlank(line[i])) {
            *error = "a blank must follow the closing quote of a string";
            return false;
        }
        fields->push_back(field);
    }
}

// ------------------------------------------------------------ expressions
class ExpressionReader {
public:
    typedef std::map<std::string, std::string> Defines;

    ExpressionReader(const Defines& defines, int depth) : m_defines(defines), m_depth(depth) {}

    bool Read(const std::string& text, std::uint64_t* value, std::string* error) {
        m_text = text;
        m_at = 0;
        m_error.clear();
        Skip();
        if (m_at >= m_text.size()) return Fail("empty expression", error);
        std::uint64_t result = 0;
        if (!Or(&result)) return Fail(m_error, error);
        Skip();
        if (m_at < m_text.size()) return Fail("cannot read \"" + m_text.substr(m_at) + "\"", error);
        *value = result;
        return true;
    }

private:
    static bool Fail(const std::string& reason, std::string* error) {
        *error = reason;
        return false;
    }

    void Skip() {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at]))) ++m_at;
    }

    bool Take(const char* op) {
        Skip();
        const std::size_t n = std::char_traits<char>::length(op);
        if (m_text.compare(m_at, n, op) != 0) return false;
        m_at += n;
        return true;
    }

    bool Or(std::uint64_t* value) {
        if (!Xor(value)) return false;
        while (Take("|")) {
            std::uint64_t right = 0;
            if (!Xor(&right)) return false;
            *value |= right;
        }
        return true;
    }

    bool Xor(std::uint64_t* value) {
        if (!And(value)) return false;
        while (Take("^")) {
            std::uint64_t right = 0;
            if (!And(&right)) return false;
            *value ^= right;
        }
        return true;
    }

    bool And(std::uint64_t* value) {
        if (!Shift(value)) return false;
        while (Take("&")) {
            std::uint64_t right = 0;
            if (!Shift(&right)) return false;
            *value &= right;
        }
        return true;
    }

    bool Shift(std::uint64_t* value) {
        if (!Sum(value)) return false;
        while (true) {
            const bool left = Take("<<");
            if (!left && !Take(">>")) return true;
            std::uint64_t count = 0;
            if (!Sum(&count)) return false;
            if (count >= 64) {
                m_error = "shift by " + std::to_string(count) + " bits";
                return false;
            }
            *value = left ? *value << count : *value >> count;
        }
    }

    bool Sum(std::uint64_t* value) {
        if (!Unary(value)) return false;
        while (true) {
            const bool plus = Take("+");
            if (!plus && !Take("-")) return true;
            std::uint64_t right = 0;
            if (!Unary(&right)) return false;
            *value = plus ? *value + right : *value - right;
        }
    }

    bool Unary(std::uint64_t* value) {
        if (Take("~")) {
            if (!Unary(value)) return false;
            *value = ~*value;
            return true;
        }
        if (Take("-")) {
            if (!Unary(value)) return false;
            *value = 0 - *value;
            return true;
        }
        if (Take("+")) return Unary(value);
        return Primary(value);
    }

    bool Primary(std::uint64_t* value) {
        Skip();
        if (Take("(")) {
            if (!Or(value)) return false;
            if (!Take(")")) {
                m_error = "\")\" missing in \"" + m_text + "\"";
                return false;
            }
            return true;
        }
        if (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) return Number(value);
        if (m_at < m_text.size() && IsNameStart(m_text[m_at])) {
            std::string name;
            while (m_at < m_text.size() && IsNameChar(m_text[m_at])) name += m_text[m_at++];
            return Name(name, value);
        }
        m_error = m_at < m_text.size() ? "cannot read \"" + m_text.substr(m_at) + "\"" : "\"" + m_text + "\" ends early";
        return false;
    }

    bool Number(std::uint64_t* value) {
        const std::size_t begin = m_at;
        int base = 10;
        if (m_text.compare(m_at, 2, "0x") == 0 || m_text.compare(m_at, 2, "0X") == 0) {
            base = 16;
            m_at += 2;
        }
        std::uint64_t number = 0;
        std::size_t digits = 0;
        while (m_at < m_text.size()) {
            const char ch = m_text[m_at];
            int digit = -1;
            if (ch >= '0' && ch <= '9') digit = ch - '0';
            if (base == 16 && ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
            if (base == 16 && ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
            if (digit < 0) break;
            if (number > (std::numeric_limits<std::uint64_t>::max() - static_cast<unsigned>(digit)) / base) {
                m_error = "number too large in \"" + m_text + "\"";
                return false;
            }
            number = number * base + static_cast<unsigned>(digit);
            ++digits;
            ++m_at;
        }
        while (m_at < m_text.size() && (m_text[m_at] == 'u' || m_text[m_at] == 'U' || m_text[m_at] == 'l' ||
                                        m_text[m_at] == 'L'))
            ++m_at;
        if (digits == 0 || (m_at < m_text.size() && IsNameChar(m_text[m_at]))) {
            std::size_t end = m_at;
            while (end < m_text.size() && IsNameChar(m_text[end])) ++end;
            m_error = "bad number \"" + m_text.substr(begin, end - begin) + "\"";
            return false;
        }
        *value = number;
        return true;
    }

    bool Name(const std::string& name, std::uint64_t* value) {
        auto it = m_defines.find(name);
        if (it == m_defines.end()) {
            m_error = name + " is not defined";
            return false;
        }
        if (m_depth >= kMaxDefineDepth) {
            m_error = name + " is defined in terms of itself";
            return false;
        }
        ExpressionReader inner(m_defines, m_depth + 1);
        std::string reason;
        if (!inner.Read(it->second, value, &reason)) {
            m_error = reason.find(" in terms of itself") != std::string::npos ? reason : name + ": " + reason;
            return false;
        }
        return true;
    }

    const Defines& m_defines;
    int m_depth;
    std::string m_text;
    std::size_t m_at = 0;
    std::string m_error;
};

bool InRange(long long value, long long low, long long high) { return value >= low && value <= high; }

} // namespace

void ResourceCompiler::AddIncludeFolder(const std::string& folder) {
    if (folder.empty()) return;
    m_includeFolders.push_back(folder.back() == '/' ? folder : folder + "/");
}

bool ResourceCompiler::Evaluate(const std::string& expression, long long* value, std::string* error) const {
    ExpressionReader reader(m_defines, 0);
    std::uint64_t raw = 0;
    if (!reader.Read(expression, &raw, error)) return false;
    *value = static_cast<long long>(raw);
    return true;
}

// A resource id: 1 to 65535.
bool ResourceCompiler::ParseId(const std::string& text, unsigned* id, std::string* error) const {
    long long value = 0;
    std::string reason;
    if (!Evaluate(text, &value, &reason)) {
        *error = "bad resource id \"" + text + "\": " + reason;
        return false;
    }
    if (!InRange(value, 1, 0xFFFF)) {
        *error = "bad resource id \"" + text + "\" (1 to 65535)";
        return false;
    }
    *id = static_cast<unsigned>(value);
    return true;
}

bool ResourceCompiler::ReadFile(const std::string& path, std::string* contents, std::string* error) {
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in) {
        *error = path + ": cannot open file";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    *contents = buffer.str();
    m_inputs.push_back(path);
    return true;
}

// "#define NAME VALUE" (the line starts after "#define"); a function-like
// macro is no value and is skipped.
void ResourceCompiler::Define(const std::string& rest) {
    std::size_t i = 0;
    while (i < rest.size() && IsBlank(rest[i])) ++i;
    if (i >= rest.size() || !IsNameStart(rest[i])) return;
    std::string name;
    while (i < rest.size() && IsNameChar(rest[i])) name += rest[i++];
    if (i < rest.size() && rest[i] == '(') return;
    std::string value = rest.substr(i);
    const std::size_t lineComment = value.find("//");
    if (lineComment != std::string::npos) value.erase(lineComment);
    for (std::size_t open = value.find("/*"); open != std::string::npos; open = value.find("/*")) {
        const std::size_t close = value.find("*/", open + 2);
        value.erase(open, close == std::string::npos ? std::string::npos : close + 2 - open);
    }
    m_defines[name] = Trim(value);
}

bool ResourceCompiler::ReadHeader(const std::string& path, std::string* error) {
    std::string text;
    if (!ReadFile(path, &text, error)) return false;
    for (const std::string& raw : Lines(text)) {
        const std::string line = Trim(raw);
        if (line.compare(0, 1, "#") != 0) continue;
        const std::string directive = Trim(line.substr(1));
        if (directive.compare(0, 6, "define") == 0 && directive.size() > 6 && IsBlank(directive[6]))
            Define(directive.substr(6));
    }
    return true;
}

// Errors of the include itself are given at where; those of the included
// file at their own place.
bool ResourceCompiler::Include(const std::string& from, const std::string& where, const std::string& name, int depth,
                               std::string* error) {
    std::vector<std::string> candidates;
    if (!name.empty() && name[0] == '/') {
        candidates.push_back(name);
    } else {
        candidates.push_back(Folder(from) + name);
        for (const std::string& folder : m_includeFolders) candidates.push_back(folder + name);
    }
    for (const std::string& path : candidates) {
        if (!std::ifstream(path, std::ios::in | std::ios::binary)) continue;
        if (!EndsWith(name, ".rc")) return ReadHeader(path, error);
        if (depth >= kMaxIncludeDepth) {
            *error = where + "includes nested deeper than " + std::to_string(kMaxIncludeDepth);
            return false;
        }
        for (const std::string& reading : m_reading) {
            if (reading == path) {
                *error = where + path + " includes itself";
                return false;
            }
        }
        return ReadScript(path, depth + 1, error);
    }
    *error = where + "cannot find \"" + name + "\" beside the script or in an include folder";
    return false;
}

bool ResourceCompiler::Read(const std::string& manifestPath, std::string* error) {
    m_manifest = manifestPath;
    return ReadScript(manifestPath, 0, error);
}

bool ResourceCompiler::ReadScript(const std::string& path, int depth, std::string* error) {
    std::string text;
    if (!ReadFile(path, &text, error)) return false;
    m_reading.push_back(path);
    struct Popper {
        std::vector<std::string>& stack;
        ~Popper() { stack.pop_back(); }
    } popper{m_reading};

    const std::string folder = Folder(path);
    const std::vector<std::string> lines = Lines(text);
    Dialog* open = nullptr;       // the template between DIALOG and END
    std::size_t openLine = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string where = Where(path, n + 1);
        const std::string trimmed = Trim(lines[n]);
        if (trimmed.compare(0, 8, "#include") == 0 && (trimmed.size() == 8 || IsBlank(trimmed[8]))) {
            std::vector<Field> fields;
            std::string detail;
            if (!SplitFields(trimmed.substr(8), &fields, &detail) || fields.size() != 1 || !fields[0].quoted) {
                *error = where + "expected #include \"<path>\"";
                return false;
            }
            if (!Include(path, where, fields[0].text, depth, error)) return false;
            continue;
        }
        if (trimmed.compare(0, 7, "#define") == 0 && trimmed.size() > 7 && IsBlank(trimmed[7])) {
            Define(trimmed.substr(7));
            continue;
        }
        std::vector<Field> fields;
        std::string detail;
        if (!SplitFields(lines[n], &fields, &detail)) {
            *error = where + detail;
            return false;
        }
        if (fields.empty()) continue;
        const std::string& kind = fields[0].text;
        if (fields[0].quoted) {
            *error = where + "an entry begins with its kind, not a string";
            return false;
        }
        if (kind == "CONTROL" || kind == "END") {
            if (open == nullptr) {
                *error = where + kind + " outside a DIALOG";
                return false;
            }
            if (kind == "END") {
                if (fields.size() != 1) {
                    *error = where + "END stands alone on its line";
                    return false;
                }
                open = nullptr;
                continue;
            }
            if (fields.size() != 10 || !fields[2].quoted || !fields[3].quoted) {
                *error = where +
                         "expected CONTROL <id> \"<class>\" \"<text>\" <x> <y> <cx> <cy> <style> <exstyle>";
                return false;
            }
            Control control{};
            long long values[7] = {};
            const std::size_t at[7] = {1, 4, 5, 6, 7, 8, 9};
            const char* names[7] = {"control id", "x", "y", "cx", "cy", "style", "extended style"};
            for (int k = 0; k < 7; ++k) {
                if (!Evaluate(fields[at[k]].text, &values[k], &detail)) {
                    *error = where + "bad " + names[k] + " \"" + fields[at[k]].text + "\": " + detail;
                    return false;
                }
            }
            if (!InRange(values[0], -1, 0xFFFF)) {
                *error = where + "bad control id \"" + fields[1].text + "\" (-1 to 65535)";
                return false;
            }
            for (int k = 1; k < 7; ++k) {
                const bool ok = k < 5 ? InRange(values[k], std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
                                      : InRange(values[k], std::numeric_limits<std::int32_t>::min(), 0xFFFFFFFFLL);
                if (!ok) {
                    *error = where + "bad " + names[k] + " \"" + fields[at[k]].text + "\" (out of range)";
                    return false;
                }
            }
            if (fields[2].text.empty()) {
                *error = where + "a control needs a window class";
                return false;
            }
            control.id = static_cast<int>(values[0]);
            control.className = fields[2].text;
            if (!ToCp932(fields[3].text, &control.text)) {
                *error = where + "text is not UTF-8 that code page 932 can hold";
                return false;
            }
            control.x = static_cast<int>(values[1]);
            control.y = static_cast<int>(values[2]);
            control.cx = static_cast<int>(values[3]);
            control.cy = static_cast<int>(values[4]);
            control.style = static_cast<std::uint32_t>(values[5]);
            control.exStyle = static_cast<std::uint32_t>(values[6]);
            open->controls.push_back(control);
            continue;
        }
        if (open != nullptr) {
            *error = where + kind + " inside DIALOG " + std::to_string(open->id) + " (END missing)";
            return false;
        }
        if (kind == "DIALOG") {
            if (fields.size() != 9 || !fields[8].quoted) {
                *error = where + "expected DIALOG <id> <x> <y> <cx> <cy> <style> <exstyle> \"<caption>\"";
                return false;
            }
            Dialog dialog{};
            if (!ParseId(fields[1].text, &dialog.id, &detail)) {
                *error = where + detail;
                return false;
            }
            long long values[6] = {};
            const char* names[6] = {"x", "y", "cx", "cy", "style", "extended style"};
            for (int k = 0; k < 6; ++k) {
                const std::string& field = fields[2 + k].text;
                if (!Evaluate(field, &values[k], &detail)) {
                    *error = where + "bad " + names[k] + " \"" + field + "\": " + detail;
                    return false;
                }
                const bool ok = k < 4 ? InRange(values[k], std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
                                      : InRange(values[k], std::numeric_limits<std::int32_t>::min(), 0xFFFFFFFFLL);
                if (!ok) {
                    *error = where + "bad " + names[k] + " \"" + field + "\" (out of range)";
                    return false;
                }
            }
            dialog.x = static_cast<int>(values[0]);
            dialog.y = static_cast<int>(values[1]);
            dialog.cx = static_cast<int>(values[2]);
            dialog.cy = static_cast<int>(values[3]);
            dialog.style = static_cast<std::uint32_t>(values[4]);
            dialog.exStyle = static_cast<std::uint32_t>(values[5]);
            if (!ToCp932(fields[8].text, &dialog.caption)) {
                *error = where + "caption is not UTF-8 that code page 932 can hold";
                return false;
            }
            auto inserted = m_dialogs.emplace(dialog.id, dialog);
            if (!inserted.second) {
                *error = where + "dialog " + std::to_string(dialog.id) + " defined twice";
                return false;
            }
            open = &inserted.first->second;
            openLine = n + 1;
            continue;
        }
        const bool withId = kind == "ICON" || kind == "BITMAP";
        const bool withoutId = kind == "STRINGTABLE" || kind == "VERSION";
        if (!withId && !withoutId) {
            *error = where + "unknown entry \"" + kind + "\"";
            return false;
        }
        if (fields.size() != (withId ? 3u : 2u)) {
            *error = where + kind + (withId ? " needs an id and a file" : " needs one file");
            return false;
        }
        unsigned id = 0;
        if (withId && !ParseId(fields[1].text, &id, &detail)) {
            *error = where + detail;
            return false;
        }
        const std::string& file = fields.back().text;
        const std::string filePath = !file.empty() && file[0] == '/' ? file : folder + file;
        bool ok = false;
        if (kind == "STRINGTABLE") ok = ReadStrings(filePath, &detail);
        if (kind == "ICON") ok = ReadImage(IMAGE_ICON, id, filePath, &detail);
        if (kind == "BITMAP") ok = ReadImage(IMAGE_BITMAP, id, filePath, &detail);
        if (kind == "VERSION") {
            if (m_hasVersion) {
                *error = where + "a second VERSION entry";
                return false;
            }
            ok = ReadVersion(filePath, &detail);
        }
        if (!ok) {
            *error = where + detail;
            return false;
        }
    }
    if (open != nullptr) {
        *error = Where(path, openLine) + "DIALOG " + std::to_string(open->id) + " has no END";
        return false;
    }
    return true;
}

bool ResourceCompiler::ReadStrings(const std::string& path, std::string* error) {
    std::string text;
    if (!ReadFile(path, &text, error)) return false;
    const std::vector<std::string> lines = Lines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (line.empty() || line[0] == '#') continue;
        const std::string where = Where(path, n + 1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) {
            *error = where + "expected <id><TAB><text>";
            return false;
        }
        unsigned id = 0;
        std::string detail;
        if (!ParseId(line.substr(0, tab), &id, &detail)) {
            *error = where + detail;
            return false;
        }
        std::string value;
        for (std::size_t i = tab + 1; i < line.size(); ++i) {
            if (line[i] != '\\') {
                value += line[i];
                continue;
            }
            const char next = i + 1 < line.size() ? line[i + 1] : '\0';
            if (next != 'n' && next != 't' && next != '\\') {
                *error = where + "unknown escape (\\n, \\t and \\\\ are known)";
                return false;
            }
            value += next == 'n' ? '\n' : (next == 't' ? '\t' : '\\');
            ++i;
        }
        std::string converted;
        if (!ToCp932(value, &converted)) {
            *error = where + "text is not UTF-8 that code page 932 can hold";
            return false;
        }
        if (!m_strings.emplace(id, converted).second) {
            *error = where + "string " + std::to_string(id) + " defined twice";
            return false;
        }
    }
    return true;
}

bool ResourceCompiler::ReadImage(unsigned type, unsigned id, const std::string& path, std::string* error) {
    for (const Image& image : m_images) {
        if (image.type == type && image.id == id) {
            *error = (type == IMAGE_ICON ? "icon " : "bitmap ") + std::to_string(id) + " defined twice";
            return false;
        }
    }
    std::string data;
    if (!ReadFile(path, &data, error)) return false;
    const int wantedBits = type == IMAGE_ICON ? 32 : 24;
    if (data.size() < 54 || data[0] != 'B' || data[1] != 'M') {
        *error = path + ": not a Windows BMP file";
        return false;
    }
    const std::uint32_t offset = Le32(data, 10);
    const std::uint32_t infoSize = Le32(data, 14);
    const std::int32_t width = static_cast<std::int32_t>(Le32(data, 18));
    const std::int32_t rawHeight = static_cast<std::int32_t>(Le32(data, 22));
    const unsigned bits = Le16(data, 28);
    const std::uint32_t compression = Le32(data, 30);
    const bool bitfieldsOk = compression == 3 && bits == 32 && infoSize >= 52 && Le32(data, 54) == 0x00FF0000u &&
                             Le32(data, 58) == 0x0000FF00u && Le32(data, 62) == 0x000000FFu;
    if (infoSize < 40 || width <= 0 || width > 4096 || rawHeight == 0 || rawHeight > 4096 || rawHeight < -4096 ||
        Le16(data, 26) != 1 || (compression != 0 && !bitfieldsOk)) {
        *error = path + ": unsupported BMP (uncompressed, 1 to 4096 pixels wide and high)";
        return false;
    }
    if (static_cast<int>(bits) != wantedBits) {
        *error = path + ": " + (type == IMAGE_ICON ? "an icon" : "a bitmap") + " needs " +
                 std::to_string(wantedBits) + " bits per pixel, the file has " + std::to_string(bits);
        return false;
    }
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;
    const std::size_t bytes = bits / 8;
    const std::size_t stride = (static_cast<std::size_t>(width) * bytes + 3) / 4 * 4;
    if (offset > data.size() || stride * static_cast<std::size_t>(height) > data.size() - offset) {
        *error = path + ": pixel data cut short";
        return false;
    }
    Image image{type, id, width, height, static_cast<int>(bits), std::string()};
    for (int y = 0; y < height; ++y) {
        // Bottom-up rows unless the height is negative.
        const int row = rawHeight < 0 ? y : height - 1 - y;
        image.pixels.append(data, offset + static_cast<std::size_t>(row) * stride, static_cast<std::size_t>(width) * bytes);
    }
    m_images.push_back(image);
    return true;
}

bool ResourceCompiler::ReadVersion(const std::string& path, std::string* error) {
    std::string text;
    if (!ReadFile(path, &text, error)) return false;
    std::string block;
    std::vector<std::pair<std::string, std::string>> entries;
    const std::vector<std::string> lines = Lines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (line.empty() || line[0] == '#') continue;
        const std::string where = Where(path, n + 1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) {
            *error = where + "expected <key><TAB><value>";
            return false;
        }
        const std::string key = line.substr(0, tab);
        const std::string value = line.substr(tab + 1);
        if (block.empty()) {
            if (key != "Block" || value.size() != 8 || value.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
                *error = where + "the first line must be Block<TAB><8 hex digits>";
                return false;
            }
            block = value;
            continue;
        }
        std::string converted;
        if (!ToCp932(value, &converted)) {
            *error = where + "value is not UTF-8 that code page 932 can hold";
            return false;
        }
        for (const auto& entry : entries) {
            if (entry.first == key) {
                *error = where + "key " + key + " given twice";
                return false;
            }
        }
        entries.emplace_back(key, converted);
    }
    if (block.empty()) {
        *error = path + ": no Block line";
        return false;
    }
    m_versionBlock = EncodeVersionBlock(block, entries);
    m_hasVersion = true;
    return true;
}


std::string ResourceCompiler::Generate() const {
    std::ostringstream out;
    out << "// Generated by orvrc from " << m_manifest << "; do not edit.\n"
        << "#include \"platform/win32/Module.h\"\n\nnamespace {\n\n";
    if (!m_strings.empty()) {
        out << "const OrvResourceString kStrings[] = {\n";
        for (const auto& entry : m_strings)
            out << "    {" << entry.first << "u, " << Literal(entry.second) << ", " << entry.second.size() << "u},\n";
        out << "};\n\n";
    }
    for (std::size_t i = 0; i < m_images.size(); ++i)
        out << "const unsigned char kPixels" << i << "[] = {" << ByteArray(m_images[i].pixels) << "\n};\n\n";
    if (!m_images.empty()) {
        out << "const OrvResourceImage kImages[] = {\n";
        for (std::size_t i = 0; i < m_images.size(); ++i) {
            const Image& image = m_images[i];
            out << "    {" << (image.type == IMAGE_ICON ? "IMAGE_ICON" : "IMAGE_BITMAP") << ", " << image.id << "u, "
                << image.width << ", " << image.height << ", " << image.bitsPerPixel << ", kPixels" << i
                << ", sizeof kPixels" << i << "},\n";
        }
        out << "};\n\n";
    }
    std::size_t d = 0;
    for (const auto& entry : m_dialogs) {
        const Dialog& dialog = entry.second;
        if (!dialog.controls.empty()) {
            out << "const OrvResourceControl kControls" << d << "[] = {\n";
            for (const Control& c : dialog.controls) {
                out << "    {" << c.id << ", " << Literal(c.className) << ", " << Literal(c.text) << ", " << c.x << ", "
                    << c.y << ", " << c.cx << ", " << c.cy << ", 0x" << std::hex << c.style << "u, 0x" << c.exStyle
                    << std::dec << "u},\n";
            }
            out << "};\n\n";
        }
        ++d;
    }
    if (!m_dialogs.empty()) {
        out << "const OrvResourceDialog kDialogs[] = {\n";
        d = 0;
        for (const auto& entry : m_dialogs) {
            const Dialog& dialog = entry.second;
            out << "    {" << dialog.id << "u, " << dialog.x << ", " << dialog.y << ", " << dialog.cx << ", " << dialog.cy
                << ", 0x" << std::hex << dialog.style << "u, 0x" << dialog.exStyle << std::dec << "u, "
                << Literal(dialog.caption) << ", ";
            if (dialog.controls.empty()) {
                out << "nullptr, 0},\n";
            } else {
                out << "kControls" << d << ", " << dialog.controls.size() << "},\n";
            }
            ++d;
        }
        out << "};\n\n";
    }
    out << "const OrvResourceTable kTable = {\n"
        << "    " << (m_strings.empty() ? "nullptr" : "kStrings") << ", " << m_strings.size() << ",\n"
        << "    " << (m_images.empty() ? "nullptr" : "kImages") << ", " << m_images.size() << ",\n"
        << "    " << (m_dialogs.empty() ? "nullptr" : "kDialogs") << ", " << m_dialogs.size() << ",\n"
        << "};\n\n"
        << "const OrvResourceRegistration kRegistration(&kTable);\n\n";
    if (m_hasVersion) {
        out << "__attribute__((section(ORV_VERSION_SECTION), used))\nconst unsigned char kVersionBlock[] = {"
            << ByteArray(m_versionBlock) << "\n};\n\n";
    }
    out << "} // namespace\n";
    return out.str();
}

} // namespace orv
