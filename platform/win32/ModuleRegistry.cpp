/*
 * Keeps one record per module, keyed by load address, and finds it by an inner address, a handle
 * or a file path. Records are made on demand from what dladdr reports, so a module needs no
 * registration to be found by address or handle. A LoadLibraryA reference, an entry or a resource
 * table keeps a record; without these, Find checks it against the loader again and Release drops
 * it. Dropping a record also runs ForgetModule, so that nothing else still refers to the handle.
 */
#include "platform/win32/ModuleRegistry.h"

#include <dlfcn.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <climits>
#include <vector>

#include "platform/headless/Immortal.h"

namespace orv {
namespace {

std::string ExecutablePath() {
    std::vector<char> buffer(PATH_MAX + 1);
    // readlink writes no terminator, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n)) : std::string();
}

std::string Absolute(const char* fileName) {
    if (fileName == nullptr || fileName[0] == '\0') return std::string();
    if (fileName[0] == '/') return fileName;
    std::vector<char> cwd(PATH_MAX + 1);
    if (getcwd(cwd.data(), cwd.size()) == nullptr) return fileName;
    std::string path(cwd.data());
    // Avoids a double slash when the current folder is the root: "/" and "a.so" give "/a.so".
    if (path.empty() || path.back() != '/') path += '/';
    return path + fileName;
}

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

ModuleRegistry& ModuleRegistry::Instance() { return Immortal<ModuleRegistry>(); }

HINSTANCE ModuleRegistry::Executable() {
    if (m_executable == nullptr) {
        Dl_info info{};
        // The program headers lie inside the executable's image, so dladdr can turn their address
        // into its load address.
        const void* phdr = reinterpret_cast<const void*>(getauxval(AT_PHDR));
        if (phdr != nullptr && dladdr(phdr, &info) != 0 && info.dli_fbase != nullptr) {
            // Set before Create, which compares the handle with m_executable to choose
            // ExecutablePath over the null file name.
            m_executable = static_cast<HINSTANCE>(info.dli_fbase);
            Create(m_executable, nullptr);
        }
    }
    return m_executable;
}

// An existing record is returned unchanged, without a new path. Pointers into the map stay valid
// until that very record is erased.
ModuleRecord* ModuleRegistry::Create(HINSTANCE handle, const char* fileName) {
    auto it = m_modules.find(handle);
    if (it != m_modules.end()) return &it->second;
    ModuleRecord record;
    record.handle = handle;
    record.path = handle == m_executable ? ExecutablePath() : Absolute(fileName);
    return &m_modules.emplace(handle, record).first->second;
}

ModuleRecord* ModuleRegistry::FromAddress(const void* address) {
    Dl_info info{};
    if (address == nullptr || dladdr(address, &info) == 0 || info.dli_fbase == nullptr) return nullptr;
    // Settles m_executable first; otherwise an address inside the executable would get a record
    // with the loader's file name for it.
    Executable();
    return Create(static_cast<HINSTANCE>(info.dli_fbase), info.dli_fname);
}

ModuleRecord* ModuleRegistry::Find(HINSTANCE handle) {
    if (handle == nullptr) handle = Executable();
    if (handle == nullptr) return nullptr;
    auto it = m_modules.find(handle);
    const bool passive = it != m_modules.end() && handle != m_executable && it->second.loadCount == 0 &&
                         !it->second.hasEntry && it->second.resources == nullptr;
    if (it != m_modules.end() && !passive) return &it->second;
    // Any loaded module's load address is a valid handle. A record that
    // nothing keeps is checked again: its module may have been unloaded.
    Dl_info info{};
    // The handle must be the load address itself; an address further inside a module is refused.
    if (dladdr(handle, &info) == 0 || info.dli_fbase != static_cast<void*>(handle)) {
        if (passive) Erase(handle);
        return nullptr;
    }
    if (passive) {
        // Another file may have been loaded at the same address since, so the path is read anew.
        it->second.path = Absolute(info.dli_fname);
        return &it->second;
    }
    return Create(handle, info.dli_fname);
}

ModuleRecord* ModuleRegistry::FindByPath(const std::string& path) {
    const bool bare = path.find('/') == std::string::npos;
    for (auto& entry : m_modules) {
        const std::string& file = entry.second.path;
        // The map runs in handle order, so of two files with the same bare name the one with the
        // lower handle wins.
        if (bare ? FileNameOf(file) == path : file == path) return &entry.second;
    }
    return nullptr;
}

void ModuleRegistry::Release(HINSTANCE handle) {
    auto it = m_modules.find(handle);
    if (it == m_modules.end() || handle == m_executable) return;
    const ModuleRecord& record = it->second;
    if (record.loadCount == 0 && !record.hasEntry && record.resources == nullptr) {
        // Ends the life of record; only the handle, passed by value, is used after this.
        m_modules.erase(it);
        ForgetModule(handle);
    }
}

void ModuleRegistry::Erase(HINSTANCE handle) {
    if (handle == m_executable) return;
    if (m_modules.erase(handle) != 0) ForgetModule(handle);
}

void ForgetModule(HINSTANCE handle) {
    ForgetModuleLinks(handle);
    ForgetModuleImages(handle);
}

} // namespace orv
