// The script engine: one Lua state that runs the generation scripts of one
// script list.
#pragma once

#include <string>

struct lua_State;

class CVRTScriptEngine {
public:
    CVRTScriptEngine() = default;
    // Closes the Lua state when it is open.
    virtual ~CVRTScriptEngine();

    CVRTScriptEngine(const CVRTScriptEngine&) = delete;
    CVRTScriptEngine& operator=(const CVRTScriptEngine&) = delete;

    // Creates the state once: Lua's own libraries (base, package, table, io,
    // os, string, math, debug) with the module search paths of
    // ModuleSearchPaths.h, "bit", LuaFileSystem as "lfs", and the functions
    // VRTGetOutputFile, VRTGetParamString and VRTGetParamInteger. Does
    // nothing when the state exists.
    void Open();

    lua_State* GetLuaState() const { return m_pLuaState; }
    const std::string& GetScriptPath() const { return m_strScriptPath; }

private:
    friend bool RunScript(const char*, CVRTScriptEngine&, const char*, std::string&);

    std::string m_strScriptPath;
    lua_State* m_pLuaState = nullptr;
};

// Runs the script file at scriptPath (a Windows path) in the engine's state,
// with VRTGetOutputFile answering outputPath. Answers true when the script
// loaded and ran without error; otherwise error holds Lua's message (for a
// missing file "cannot open <path>: <reason>") and the answer is false. The
// state keeps its globals and loaded modules for the next script; the stack
// is left as it was before the call.
bool RunScript(const char* scriptPath, CVRTScriptEngine& engine, const char* outputPath,
               std::string& error);
