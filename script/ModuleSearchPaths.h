// The module search paths (package.path and package.cpath) of the script
// states.
#pragma once

#include <string>

struct lua_State;

// The built-in templates. "!" stands for the folder of the running
// program's executable, "." for the current folder. They are written for this
// system's file layer: the io and package libraries open the templates as
// system paths, so they use "/" and native modules end in ".so".
extern const char* const ScriptModulePathDefault;
extern const char* const ScriptNativePathDefault;

// The search path as Lua's package library builds it: the environment value
// when there is one, with ";;" standing for the default, else the default;
// then every "!" replaced by exeDir (left as it is when exeDir is empty).
std::string ExpandSearchPath(const char* envValue, const std::string& defaultPath,
                             const std::string& exeDir);

// The folder of the running program's executable as a system path; empty
// when it cannot be found.
std::string ExecutableFolder();

// Sets package.path from LUA_PATH and package.cpath from LUA_CPATH with the
// defaults above. The package library must be open.
void SetModuleSearchPaths(lua_State* L);
