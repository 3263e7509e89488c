/*
 * Implements the shared test helpers: a process-wide record that the test modules' entries append
 * to, a check for loaded modules, and a scoped change of folder.
 */
#include "tests/platform/PlatformTestSupport.h"

#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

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
    // RTLD_NOLOAD never loads the file, but a successful call adds a reference, which dlclose must
    // give back.
    void* dl = dlopen(systemPath, RTLD_NOW | RTLD_NOLOAD);
    if (!dl)
        return false;
    dlclose(dl);
    return true;
}

ScopedCurrentFolder::ScopedCurrentFolder(const std::string& systemPath)
    : m_saved(std::filesystem::current_path().string())
{
    std::filesystem::current_path(systemPath);
}

ScopedCurrentFolder::~ScopedCurrentFolder()
{
    // The error code overload keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::current_path(m_saved, ignored);
}
