// A private copy of the examples' LPC18xx description set, for targets that
// read it beside their input; and the examples' chip as the application's
// chip selection.
#pragma once

#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "platform/win32/Files.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzz {

class DescriptionSet {
public:
    DescriptionSet()
        : m_folder(std::filesystem::temp_directory_path() /
                   ("orv-fuzz-set-" + std::to_string(::getpid())))
    {
        std::error_code ignored;
        std::filesystem::create_directories(m_folder, ignored);
        for (const auto& entry : std::filesystem::directory_iterator(ORV_EXAMPLE_DESCRIPTIONS, ignored))
            std::filesystem::copy_file(entry.path(), m_folder / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing, ignored);
    }
    ~DescriptionSet()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::string SystemPath(const std::string& name) const { return (m_folder / name).string(); }
    std::string WinPath(const std::string& name) const { return WinPathFromSystem(SystemPath(name).c_str()); }

private:
    std::filesystem::path m_folder;
};

// Makes the examples' chip (LPC1857) the application's chip selection, so
// that the description is read for a described chip and its further files
// (port, Ethernet, dispatch trace) are loaded too.
inline void SelectExampleChip()
{
    static CORVTrlCpuLPC18 app;
    const HostStartInfo host{nullptr, 1041, "", ""};
    const ChipSelection chip{"NXP", "LPC1857", "-"};
    app.Start(&host, &chip, "");
    thePlugin = &app;
}

} // namespace fuzz
