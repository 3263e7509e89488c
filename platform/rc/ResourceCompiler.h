// The resource compiler: reads a resource manifest with its string, image,
// version and dialog files and writes the C++ source of the module's
// resource table (registered at load) and version section.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orv {

class ResourceCompiler {
public:
    // Reads the manifest and every file it names; false with a message
    // ("file:line: what") on the first error.
    bool Read(const std::string& manifestPath, std::string* error);
    // The generated source.
    std::string Generate() const;
    // Every file read, the manifest first (for the build's dependencies).
    const std::vector<std::string>& Inputs() const { return m_inputs; }

private:
    struct Image {
        unsigned type;  // IMAGE_ICON or IMAGE_BITMAP
        unsigned id;
        int width;
        int height;
        int bitsPerPixel;
        std::string pixels;
    };

    bool ReadStrings(const std::string& path, std::string* error);
    bool ReadImage(unsigned type, unsigned id, const std::string& path, std::string* error);
    bool ReadVersion(const std::string& path, std::string* error);
    bool ReadDialog(unsigned id, const std::string& path, std::string* error);
    bool ReadFile(const std::string& path, std::string* contents, std::string* error);

    std::string m_manifest;
    std::vector<std::string> m_inputs;
    std::map<unsigned, std::string> m_strings;        // code page 932
    std::vector<Image> m_images;
    std::map<unsigned, std::string> m_dialogs;
    bool m_hasVersion = false;
    std::string m_versionBlock;                       // encoded
};

} // namespace orv
