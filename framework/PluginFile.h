// The plug-in description file: the XML file the host names at start, which
// names the plug-in's other files.
#pragma once

#include <string>

class CVRTpPluginFile {
public:
    CVRTpPluginFile() = default;
    virtual ~CVRTpPluginFile() = default;

    // Expands the macros of path into m_strPath, then reads the file. Answers
    // false with the error text when the file cannot be opened or parsed;
    // members not yet set keep their values. Every known child element of the
    // root sets its member to its macro-expanded text (the last one wins).
    virtual bool Load(const char* path, std::string& error);

    std::string m_strPath;
    std::string m_strClass;
    std::string m_strDllFile;
    std::string m_strWemelFile;
    std::string m_strCompilerDir;
    std::string m_strKernelPlugin;
    std::string m_strStyleSheet;

protected:
    // Load, also storing the ChipFile element into chipFile when not null.
    bool LoadWith(const char* path, std::string& error, std::string* chipFile);
};

// The record of a CPU plug-in: also names the chip description file.
class CVRTpPluginFileCpu : public CVRTpPluginFile {
public:
    bool Load(const char* path, std::string& error) override;

    std::string m_strChipFile;
};
