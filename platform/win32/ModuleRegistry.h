// The loaded modules the platform knows: handle (load address), file,
// LoadLibraryA references, entry and resource table.
#pragma once

#include <map>
#include <string>

#include "platform/win32/Module.h"
#include "platform/win32/Win32.h"

namespace orv {

struct ModuleRecord {
    HINSTANCE handle = nullptr;
    std::string path;               // absolute system path
    void* dlHandle = nullptr;       // held while loadCount > 0
    int loadCount = 0;              // LoadLibraryA references
    const OrvResourceTable* resources = nullptr;
    bool hasEntry = false;
    bool attachFailed = false;
};

class ModuleRegistry {
public:
    static ModuleRegistry& Instance();

    // The record of the module holding address, created when needed; null
    // when no loaded module holds it.
    ModuleRecord* FromAddress(const void* address);
    // The record of a module handle; a handle that is the load address of a
    // loaded module gets a record. Null for anything else; null handle =
    // the executable.
    ModuleRecord* Find(HINSTANCE handle);
    // The first module whose file is path (system path), or whose file name
    // is path when it has no folder.
    ModuleRecord* FindByPath(const std::string& path);
    HINSTANCE Executable();
    // Drops the record when nothing keeps it any more.
    void Release(HINSTANCE handle);
    void Erase(HINSTANCE handle);

private:
    ModuleRecord* Create(HINSTANCE handle, const char* fileName);

    std::map<HINSTANCE, ModuleRecord> m_modules;
    HINSTANCE m_executable = nullptr;
};

// Called when a module is gone: the platform drops what referred to it
// (resource chain links and the current resource handle, shared images).
void ForgetModule(HINSTANCE handle);
void ForgetModuleLinks(HINSTANCE handle);
void ForgetModuleImages(HINSTANCE handle);

} // namespace orv
