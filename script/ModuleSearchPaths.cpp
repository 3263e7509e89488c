/*
 * Builds the two module search paths and stores them in Lua's package table. The executable's
 * folder is looked up once; then each field gets its environment value or built-in template,
 * expanded with that folder.
 */
#include "script/ModuleSearchPaths.h"

#include <lua.hpp>

#include <unistd.h>

#include <cstdlib>

// The templates keep the order and names of the Windows build: "\" becomes
// "/" and ".dll" becomes ".so", because Lua's loaders hand these paths to
// fopen and dlopen unchanged.
const char* const ScriptModulePathDefault =
    "./?.lua;!/lua/?.lua;!/lua/?/init.lua;!/?.lua;!/?/init.lua";
const char* const ScriptNativePathDefault =
    "./?.so;!/?.so;!/loadall.so;!/clibs/?.so;!/clibs/loadall.so;./?51.so;!/?51.so;!/clibs/?51.so";

namespace {

// The search resumes after the inserted text, so a replacement that itself contains the searched
// text is not expanded again. The searched text must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t pos = text.find(from); pos != std::string::npos;
         pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

void SetPath(lua_State* L, const char* field, const char* envName, const char* defaultPath,
             const std::string& exeDir)
{
    const std::string path = ExpandSearchPath(std::getenv(envName), defaultPath, exeDir);
    lua_getglobal(L, "package");
    if (lua_istable(L, -1)) {
        lua_pushlstring(L, path.data(), path.size());
        lua_setfield(L, -2, field);
    }
    lua_pop(L, 1);
}

} // namespace

std::string ExpandSearchPath(const char* envValue, const std::string& defaultPath,
                             const std::string& exeDir)
{
    std::string path;
    if (envValue) {
        path = envValue;
        // The marker byte stands in for the default until all ";;" are handled: "a;;b" becomes
        // "a;\x01;b", then "a;", the default and ";b".
        ReplaceAll(path, ";;", ";\x01;");
        ReplaceAll(path, "\x01", defaultPath);
    } else {
        path = defaultPath;
    }
    if (!exeDir.empty())
        ReplaceAll(path, "!", exeDir);
    return path;
}

std::string ExecutableFolder()
{
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink adds no terminator and cuts a long path silently, so a completely filled buffer
    // counts as a failure.
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer - 1)
        return std::string();
    std::string exe(buffer, static_cast<std::size_t>(n));
    const std::size_t slash = exe.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

void SetModuleSearchPaths(lua_State* L)
{
    const std::string exeDir = ExecutableFolder();
    SetPath(L, "path", "LUA_PATH", ScriptModulePathDefault, exeDir);
    SetPath(L, "cpath", "LUA_CPATH", ScriptNativePathDefault, exeDir);
}
