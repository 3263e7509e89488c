#include "platform/rc/ResourceCompiler.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "platform/win32/Text.h"
#include "platform/win32/VersionBlock.h"
#include "platform/win32/Win32.h"

namespace orv {
namespace {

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

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    while (in >> field) {
        if (field[0] == '#') break;  // the rest of the line is a comment
        fields.push_back(field);
    }
    return fields;
}

std::string Where(const std::string& path, std::size_t line) { return path + ":" + std::to_string(line) + ": "; }

// A resource id: decimal 1 to 65535.
bool ParseId(const std::string& text, unsigned* id) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const unsigned long value = std::stoul(text);
    if (value == 0 || value > 0xFFFF) return false;
    *id = static_cast<unsigned>(value);
    return true;
}

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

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

} // namespace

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

bool ResourceCompiler::Read(const std::string& manifestPath, std::string* error) {
    m_manifest = manifestPath;
    std::string text;
    if (!ReadFile(manifestPath, &text, error)) return false;
    const std::string folder = Folder(manifestPath);
    const std::vector<std::string> lines = Lines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::vector<std::string> fields = Fields(lines[n]);
        if (fields.empty()) continue;
        const std::string where = Where(manifestPath, n + 1);
        const std::string& kind = fields[0];
        const bool withId = kind == "ICON" || kind == "BITMAP" || kind == "DIALOG";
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
        if (withId && !ParseId(fields[1], &id)) {
            *error = where + "bad resource id \"" + fields[1] + "\" (1 to 65535)";
            return false;
        }
        const std::string& file = fields.back();
        const std::string path = !file.empty() && file[0] == '/' ? file : folder + file;
        bool ok = false;
        std::string detail;
        if (kind == "STRINGTABLE") ok = ReadStrings(path, &detail);
        if (kind == "ICON") ok = ReadImage(IMAGE_ICON, id, path, &detail);
        if (kind == "BITMAP") ok = ReadImage(IMAGE_BITMAP, id, path, &detail);
        if (kind == "VERSION") {
            if (m_hasVersion) {
                *error = where + "a second VERSION entry";
                return false;
            }
            ok = ReadVersion(path, &detail);
        }
        if (kind == "DIALOG") ok = ReadDialog(id, path, &detail);
        if (!ok) {
            *error = where + detail;
            return false;
        }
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
        unsigned id = 0;
        if (tab == std::string::npos || !ParseId(line.substr(0, tab), &id)) {
            *error = where + "expected <id><TAB><text>";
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

bool ResourceCompiler::ReadDialog(unsigned id, const std::string& path, std::string* error) {
    std::string text;
    if (!ReadFile(path, &text, error)) return false;
    if (!m_dialogs.emplace(id, text).second) {
        *error = "dialog " + std::to_string(id) + " defined twice";
        return false;
    }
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
    for (const auto& entry : m_dialogs) out << "const char kDialog" << d++ << "[] = " << Literal(entry.second) << ";\n";
    if (!m_dialogs.empty()) {
        out << "\nconst OrvResourceDialog kDialogs[] = {\n";
        d = 0;
        for (const auto& entry : m_dialogs) {
            out << "    {" << entry.first << "u, kDialog" << d << ", sizeof kDialog" << d << " - 1},\n";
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
