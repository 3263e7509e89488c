#include "tests/platform/PlatformTestSupport.h"

#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

std::vector<EntryCall>& EntryCalls()
{
    static std::vector<EntryCall> calls;
    return calls;
}

// Called by the test modules' entries.
extern "C" __attribute__((visibility("default"))) void PlatformTestRecordEntry(const char* module,
                                                                                HINSTANCE instance, DWORD reason)
{
    EntryCalls().push_back(EntryCall{module, instance, reason});
}

bool IsMapped(const char* systemPath)
{
    void* dl = dlopen(systemPath, RTLD_NOW | RTLD_NOLOAD);
    if (!dl)
        return false;
    dlclose(dl);
    return true;
}

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orv_platform_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "mkdtemp failed";
    m_system = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_system, ignored);
}

void ScratchFolder::Write(const std::string& name, const std::string& content) const
{
    std::ofstream(SystemPath(name), std::ios::binary) << content;
}

std::string ScratchFolder::Read(const std::string& name) const
{
    std::ifstream in(SystemPath(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ScopedCurrentFolder::ScopedCurrentFolder(const std::string& systemPath)
    : m_saved(std::filesystem::current_path().string())
{
    std::filesystem::current_path(systemPath);
}

ScopedCurrentFolder::~ScopedCurrentFolder()
{
    std::error_code ignored;
    std::filesystem::current_path(m_saved, ignored);
}
