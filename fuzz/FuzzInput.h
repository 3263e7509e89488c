// Shared pieces of the fuzz targets: the input as a file the readers open,
// and message boxes answered silently.
#pragma once

#include "platform/win32/Files.h"
#include "platform/headless/Hooks.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz {

// A file in a folder of this process's own that holds the current input and
// nothing beside it, so a reader that looks for files next to its input finds
// only what the input names. Readers get its path in the plug-in's form.
class InputFile {
public:
    explicit InputFile(const char* suffix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orv-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_folder = pattern;
        m_systemPath = (m_folder / (std::string("input") + suffix)).string();
    }
    ~InputFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Writes the input; answers the path in the plug-in's form.
    std::string Write(const std::uint8_t* data, std::size_t size) const
    {
        if (FILE* file = std::fopen(m_systemPath.c_str(), "wb")) {
            if (size != 0)
                std::fwrite(data, 1, size, file);
            std::fclose(file);
        }
        return WinPathFromSystem(m_systemPath.c_str());
    }

    const std::string& SystemPath() const { return m_systemPath; }

private:
    std::filesystem::path m_folder;
    std::string m_systemPath;
};

// Installs a hook that answers every message box with IDOK and prints nothing.
inline void SilenceMessageBoxes()
{
    OrvSetMessageBoxHook([](const OrvMessageBoxCall&) { return IDOK; });
}

} // namespace fuzz
