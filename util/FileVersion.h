// Version strings of a module file's version resource.
#pragma once

#include <string>

class CKVXFileVersion {
public:
    virtual ~CKVXFileVersion() = default;

    // The strings of the Japanese, Unicode block (041104b0) of the module
    // file's version information. Every string that cannot be read (no
    // version information, no such block or key) is empty; nothing is
    // reported.
    static CKVXFileVersion Read(const char* moduleFilePath);

    std::string ProductName;
    std::string FileVersion;
    std::string LegalCopyright;
    std::string SpecialBuild;
    std::string FileDescription;
};
