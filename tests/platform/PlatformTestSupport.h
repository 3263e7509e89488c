// Shared pieces of the platform tests: the test modules, the record of their
// entry calls and a scratch folder.
#pragma once

#include "platform/win32/Files.h"
#include "platform/win32/Win32.h"
#include "tests/util/TempFolder.h"

#include <string>
#include <vector>

struct EntryCall {
    std::string module;
    HINSTANCE instance;
    DWORD reason;

    bool operator==(const EntryCall& other) const
    {
        return module == other.module && instance == other.instance && reason == other.reason;
    }
};

// Every entry call of the test modules since the last Clear().
std::vector<EntryCall>& EntryCalls();

// The test modules' files in the Z: form.
inline std::string EntryOkPath() { return WinPathFromSystem(PLATFORM_TEST_ENTRY_OK); }
inline std::string EntryFailsPath() { return WinPathFromSystem(PLATFORM_TEST_ENTRY_FAILS); }
inline std::string SatellitePath() { return WinPathFromSystem(PLATFORM_TEST_SATELLITE); }

// An export of a module as a function of type F; null when absent.
template <class F>
F ProcAddress(HMODULE module, const char* name)
{
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// True when the system still has the file mapped as a module.
bool IsMapped(const char* systemPath);

// A module loaded with LoadLibraryA for the scope (unless released).
class ScopedLibrary {
public:
    explicit ScopedLibrary(const std::string& winPath) : m_handle(LoadLibraryA(winPath.c_str())) {}
    ~ScopedLibrary()
    {
        if (m_handle)
            FreeLibrary(m_handle);
    }
    ScopedLibrary(const ScopedLibrary&) = delete;
    ScopedLibrary& operator=(const ScopedLibrary&) = delete;

    HMODULE get() const { return m_handle; }
    HMODULE release()
    {
        HMODULE handle = m_handle;
        m_handle = nullptr;
        return handle;
    }

private:
    HMODULE m_handle;
};

// Runs the scope in another current folder.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const std::string& systemPath);
    ~ScopedCurrentFolder();
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

private:
    std::string m_saved;
};
