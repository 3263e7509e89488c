// A fresh folder for the files a test writes, removed with the object.
#pragma once

#include "platform/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orv-framework-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Writes bytes to name inside the folder; answers its Windows path.
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(SystemPath(name), std::ios::binary) << bytes;
        return WinPath(name);
    }
    std::string SystemPath(const std::string& name) const { return m_path + "/" + name; }
    std::string WinPath(const std::string& name) const { return WinPathFromSystem(SystemPath(name).c_str()); }
    std::string WinFolder() const { return WinPathFromSystem(m_path.c_str()); }

private:
    std::string m_path;
};
