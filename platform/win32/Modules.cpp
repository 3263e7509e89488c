// Modules: loading, file names, entries and resource tables.
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>

#include "platform/win32/Files.h"
#include "platform/win32/Module.h"
#include "platform/win32/ModuleRegistry.h"
#include "platform/win32/Win32.h"

using orv::ModuleRecord;
using orv::ModuleRegistry;

namespace {

// Each thread has its own last error, so a failure in one does not overwrite the code another is
// about to read.
thread_local DWORD lastError = ERROR_SUCCESS;

// The load address of a module opened with dlopen.
HINSTANCE HandleOfDl(void* dl) {
    struct link_map* map = nullptr;
    if (dlinfo(dl, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return nullptr;
    Dl_info info{};
    // l_ld points to the module's dynamic section, which lies inside its image. dladdr then gives
    // the same base address that the registry uses as its key.
    if (dladdr(map->l_ld, &info) == 0) return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}

// A relative path names a file of the current folder (dlopen would search
// the library path for a name without a slash); "." and ".." are resolved
// so that the module's file name is the plain full path.
std::string AbsoluteSystemPath(LPCSTR winPath) {
    std::string path = SystemPathFromWin(winPath);
    if (path.empty()) return path;
    if (path[0] != '/') {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd) == nullptr) return path;
        path = std::string(cwd) + "/" + path;
    }
    // Works on the text alone: /opt/app/../lib/x.so becomes /opt/lib/x.so, and symbolic links are
    // not followed.
    return std::filesystem::path(path).lexically_normal().string();
}

bool StillLoaded(const std::string& path) {
    // RTLD_NOLOAD loads nothing, but a hit still adds a reference, which the dlclose below gives
    // back.
    void* dl = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (dl == nullptr) return false;
    dlclose(dl);
    return true;
}

} // namespace

extern "C" {

DWORD GetLastError() { return lastError; }
void SetLastError(DWORD error) { lastError = error; }

DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size) {
    const ModuleRecord* record = ModuleRegistry::Instance().Find(module);
    if (record == nullptr || record->path.empty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (fileName == nullptr || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    const std::string winPath = WinPathFromSystem(record->path.c_str());
    // The terminator needs room too: a name of 10 characters with size 10 is cut to 9 plus the
    // terminator and answers 10, while size 11 takes it whole and also answers 10. The last error
    // tells the two apart.
    if (winPath.size() >= size) {
        std::memcpy(fileName, winPath.data(), size - 1);
        fileName[size - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(fileName, winPath.c_str(), winPath.size() + 1);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(winPath.size());
}

HMODULE GetModuleHandleA(LPCSTR moduleName) {
    ModuleRegistry& registry = ModuleRegistry::Instance();
    if (moduleName == nullptr) return registry.Executable();
    // A bare file name matches any loaded module of that name; a path with
    // folders names one file.
    const std::string path = SystemPathFromWin(moduleName);
    const ModuleRecord* record =
        registry.FindByPath(path.find('/') == std::string::npos ? path : AbsoluteSystemPath(moduleName));
    if (record == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return record->handle;
}

HMODULE LoadLibraryA(LPCSTR fileName) {
    if (fileName == nullptr || fileName[0] == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const std::string path = AbsoluteSystemPath(fileName);
    // For a module not yet loaded, dlopen runs the static constructors before it returns. Its
    // OrvModuleEntry and OrvResourceRegistration objects have by then filled the record, which is
    // why attachFailed can be tested below.
    void* dl = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (dl == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    const HINSTANCE handle = HandleOfDl(dl);
    ModuleRegistry& registry = ModuleRegistry::Instance();
    // A null handle must not reach Find, which would take it for the executable.
    ModuleRecord* record = handle != nullptr ? registry.Find(handle) : nullptr;
    if (record == nullptr || record->attachFailed) {
        // The entry refused the attach: the load fails and the module goes
        // again (its entry sees DLL_PROCESS_DETACH).
        dlclose(dl);
        // Only the pointer is compared with null: dlclose may have dropped the record, so its
        // fields are not read here.
        SetLastError(record == nullptr ? ERROR_BAD_FORMAT : ERROR_DLL_INIT_FAILED);
        return nullptr;
    }
    // After two loads of one file loadCount is 2 but only one dlopen reference is held. The first
    // FreeLibrary then just counts down to 1, and the second closes dlHandle.
    if (record->loadCount > 0) {
        dlclose(dl);  // one dlopen reference per record is enough
    } else {
        record->dlHandle = dl;
    }
    ++record->loadCount;
    SetLastError(ERROR_SUCCESS);
    return handle;
}

BOOL FreeLibrary(HMODULE module) {
    ModuleRegistry& registry = ModuleRegistry::Instance();
    // Null is refused here, since Find would answer with the executable's record.
    ModuleRecord* record = module != nullptr ? registry.Find(module) : nullptr;
    if (record == nullptr || record->loadCount == 0) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return FALSE;
    }
    if (--record->loadCount > 0) return TRUE;
    void* dl = record->dlHandle;
    // A copy, because StillLoaded needs the path after the record may be gone.
    const std::string path = record->path;
    record->dlHandle = nullptr;
    // Unloading runs the module's static destructors, which may drop the
    // record: nothing of it is used after dlclose.
    dlclose(dl);
    // Another dlopen reference or a dependent module can keep the file loaded. Release then drops
    // the record only if no entry or table holds it, whereas Erase drops it regardless and does
    // nothing if the destructors already did.
    if (!StillLoaded(path)) {
        registry.Erase(module);
    } else {
        registry.Release(module);
    }
    return TRUE;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
    const ModuleRecord* record = module != nullptr ? ModuleRegistry::Instance().Find(module) : nullptr;
    // A procName that is a small integer instead of a string pointer is refused before dlsym could
    // read it as text.
    if (record == nullptr || procName == nullptr || IS_INTRESOURCE(procName)) {
        SetLastError(record == nullptr ? ERROR_MOD_NOT_FOUND : ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    // Modules that did not come through LoadLibraryA have no dlHandle, so a temporary reference is
    // taken by path. Closing it leaves the module loaded through the references it already had.
    void* dl = dlopen(record->path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (dl == nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    void* symbol = dlsym(dl, procName);
    dlclose(dl);
    if (symbol == nullptr) SetLastError(ERROR_PROC_NOT_FOUND);
    return reinterpret_cast<FARPROC>(symbol);
}

} // extern "C"

// ---------------------------------------------------------------- entries

OrvModuleEntry::OrvModuleEntry(OrvDllMainFn entry) : m_entry(entry), m_instance(nullptr) {
    // The object's own address identifies the module, so it must be a namespace-scope object of
    // that module; one on the stack or heap would not lie in its image.
    ModuleRecord* record = ModuleRegistry::Instance().FromAddress(this);
    if (record == nullptr) return;
    m_instance = record->handle;
    // Set before the entry runs, so that the record counts as held while the entry calls platform
    // functions with its own instance.
    record->hasEntry = true;
    const BOOL attached = m_entry(m_instance, DLL_PROCESS_ATTACH, nullptr);
    // The entry may have loaded or unloaded other modules: look again.
    record = ModuleRegistry::Instance().Find(m_instance);
    if (record != nullptr) record->attachFailed = !attached;
}

// hasEntry stays set during DLL_PROCESS_DETACH, so the entry can still look up its own module. The
// record is fetched only afterwards, because the entry may change the registry.
OrvModuleEntry::~OrvModuleEntry() {
    if (m_instance == nullptr) return;
    m_entry(m_instance, DLL_PROCESS_DETACH, nullptr);
    ModuleRecord* record = ModuleRegistry::Instance().Find(m_instance);
    if (record != nullptr) {
        record->hasEntry = false;
        ModuleRegistry::Instance().Release(m_instance);
    }
}

OrvResourceRegistration::OrvResourceRegistration(const OrvResourceTable* table) : m_table(table) {
    // The table is constant data of the module, so its address leads to the right record.
    ModuleRecord* record = ModuleRegistry::Instance().FromAddress(table);
    if (record != nullptr) record->resources = table;
}

OrvResourceRegistration::~OrvResourceRegistration() {
    const HINSTANCE module = OrvModuleFromAddress(m_table);
    ModuleRecord* record = module != nullptr ? ModuleRegistry::Instance().Find(module) : nullptr;
    // Clears only its own table: if a second registration of the same module has replaced it, that
    // one stays in force.
    if (record != nullptr && record->resources == m_table) {
        record->resources = nullptr;
        ModuleRegistry::Instance().Release(module);
    }
}

// Not a pure query: a module seen for the first time gets a record.
HINSTANCE OrvModuleFromAddress(const void* address) {
    const ModuleRecord* record = ModuleRegistry::Instance().FromAddress(address);
    return record != nullptr ? record->handle : nullptr;
}

// A null module means the executable, which also holds for the three searches below.
const OrvResourceTable* OrvGetResourceTable(HINSTANCE module) {
    const ModuleRecord* record = ModuleRegistry::Instance().Find(module);
    return record != nullptr ? record->resources : nullptr;
}

// Searches in table order, so the first of two equal ids wins. The result points into the module's
// own data and is valid only while the module stays loaded.
const OrvResourceString* OrvFindString(HINSTANCE module, UINT id) {
    const OrvResourceTable* table = OrvGetResourceTable(module);
    if (table == nullptr) return nullptr;
    for (std::size_t i = 0; i < table->stringCount; ++i) {
        if (table->strings[i].id == id) return &table->strings[i];
    }
    return nullptr;
}

const OrvResourceImage* OrvFindImage(HINSTANCE module, UINT type, UINT id) {
    const OrvResourceTable* table = OrvGetResourceTable(module);
    if (table == nullptr) return nullptr;
    for (std::size_t i = 0; i < table->imageCount; ++i) {
        // Ids are unique only within a type: icon 5 and bitmap 5 can stand side by side.
        if (table->images[i].type == type && table->images[i].id == id) return &table->images[i];
    }
    return nullptr;
}

// Null covers an unknown module, a module without a table and an unknown id alike.
const OrvResourceDialog* OrvFindDialog(HINSTANCE module, UINT id) {
    const OrvResourceTable* table = OrvGetResourceTable(module);
    if (table == nullptr) return nullptr;
    for (std::size_t i = 0; i < table->dialogCount; ++i) {
        if (table->dialogs[i].id == id) return &table->dialogs[i];
    }
    return nullptr;
}
