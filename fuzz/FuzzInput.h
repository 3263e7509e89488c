// Shared pieces of the fuzz targets: the input as a file the readers open,
// and message boxes answered silently.
#pragma once

#include "platform/win32/Files.h"
#include "platform/headless/Hooks.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace fuzz {

// A file of this process that holds the current input; readers get its path
// in the plug-in's form.
class InputFile {
public:
    explicit InputFile(const char* suffix)
        : m_systemPath("/tmp/orv-fuzz-" + std::to_string(::getpid()) + suffix)
    {
    }
    ~InputFile() { std::remove(m_systemPath.c_str()); }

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
    std::string m_systemPath;
};

// Installs a hook that answers every message box with IDOK and prints nothing.
inline void SilenceMessageBoxes()
{
    OrvSetMessageBoxHook([](const OrvMessageBoxCall&) { return IDOK; });
}

} // namespace fuzz
