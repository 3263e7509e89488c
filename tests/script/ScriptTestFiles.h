// A temporary folder of script files for the script tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

class ScriptTestFiles {
public:
    ScriptTestFiles()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orv-script-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_dir = pattern;
    }
    ~ScriptTestFiles()
    {
        std::error_code ignored;
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir, ignored);
    }
    ScriptTestFiles(const ScriptTestFiles&) = delete;
    ScriptTestFiles& operator=(const ScriptTestFiles&) = delete;

    // Writes bytes to the file name in the folder; answers its system path.
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = SystemPath(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string SystemPath(const std::string& name) const { return m_dir + "/" + name; }
    const std::string& Folder() const { return m_dir; }

    // The Windows form of a system path: "Z:" and backslashes.
    static std::string WinPath(const std::string& systemPath)
    {
        std::string p = "Z:" + systemPath;
        for (char& c : p) {
            if (c == '/')
                c = '\\';
        }
        return p;
    }
    std::string WinPathOf(const std::string& name) const { return WinPath(SystemPath(name)); }

private:
    std::string m_dir;
};
