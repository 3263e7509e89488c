// The resource compiler: reads a resource script (.rc) with the headers,
// scripts, string, image and version files it names, and writes the C++
// source of the module's resource table (registered at load) and version
// section. The script syntax is described at the top of ResourceCompiler.cpp.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orv {

class ResourceCompiler {
public:
    struct Control {
        int id;
        std::string className;
        std::string text;  // code page 932
        int x, y, cx, cy;
        std::uint32_t style;
        std::uint32_t exStyle;
    };
    struct Dialog {
        unsigned id;
        int x, y, cx, cy;
        std::uint32_t style;
        std::uint32_t exStyle;
        std::string caption;  // code page 932
        std::vector<Control> controls;
    };

    // A folder where #include looks for a file that is not beside the
    // script that includes it (the source root).
    void AddIncludeFolder(const std::string& folder);
    // Reads the script and every file it names; false with a message
    // ("file:line: what") on the first error.
    bool Read(const std::string& manifestPath, std::string* error);
    // The generated source.
    std::string Generate() const;
    // Every file read, the script first (for the build's dependencies).
    const std::vector<std::string>& Inputs() const { return m_inputs; }
    const std::map<unsigned, Dialog>& Dialogs() const { return m_dialogs; }
    const std::map<unsigned, std::string>& Strings() const { return m_strings; }

private:
    struct Image {
        unsigned type;  // IMAGE_ICON or IMAGE_BITMAP
        unsigned id;
        int width;
        int height;
        int bitsPerPixel;
        std::string pixels;
    };

    bool ReadScript(const std::string& path, int depth, std::string* error);
    bool ReadHeader(const std::string& path, std::string* error);
    bool Include(const std::string& from, const std::string& where, const std::string& name, int depth,
                 std::string* error);
    bool ReadStrings(const std::string& path, std::string* error);
    bool ReadImage(unsigned type, unsigned id, const std::string& path, std::string* error);
    bool ReadVersion(const std::string& path, std::string* error);
    bool ReadFile(const std::string& path, std::string* contents, std::string* error);
    void Define(const std::string& line);
    // The value of an expression of numbers, defined names and | & ^ + -
    // ~ << >> ( ); false with the reason.
    bool Evaluate(const std::string& expression, long long* value, std::string* error) const;
    bool ParseId(const std::string& text, unsigned* id, std::string* error) const;

    std::string m_manifest;
    std::vector<std::string> m_includeFolders;
    std::vector<std::string> m_inputs;
    std::vector<std::string> m_reading;               // scripts being read (include cycles)
    std::map<std::string, std::string> m_defines;     // name -> value text
    std::map<unsigned, std::string> m_strings;        // code page 932
    std::vector<Image> m_images;
    std::map<unsigned, Dialog> m_dialogs;
    bool m_hasVersion = false;
    std::string m_versionBlock;                       // encoded
};

} // namespace orv
