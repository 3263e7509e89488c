// A fresh folder under the system's temporary folder, removed with its
// contents at the end of the test; paths are given in the plug-in's
// backslash form.
#pragma once

#include "platform/win32/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orv_util_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "mkdtemp failed";
        m_system = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_system, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // System path of the folder and of a file in it.
    const std::string& System() const { return m_system; }
    std::string SystemPath(const std::string& name) const { return m_system + "/" + name; }
    // Backslash path of the folder itself.
    std::string WinFolder() const { return WinPathFromSystem(m_system.c_str()); }

    // Backslash path of a file in the folder.
    std::string WinPath(const std::string& name) const
    {
        return WinPathFromSystem((m_system + "/" + name).c_str());
    }

    // Writes a file in the folder and answers its backslash path.
    std::string Write(const std::string& name, const std::string& content) const
    {
        std::ofstream(m_system + "/" + name, std::ios::binary) << content;
        return WinPath(name);
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream in(m_system + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(m_system + "/" + name); }

private:
    std::string m_system;
};
