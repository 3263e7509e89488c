#include "script/VRTScriptEngine.h"

#include "script/BitLibrary.h"
#include "script/ModuleSearchPaths.h"
#include "script/ScriptFileLoader.h"
#include "script/ScriptFunctions.h"
#include "script/ScriptLoaders.h"

#include <lua.hpp>
#include <lfs.h>
#include <luabind/luabind.hpp>

#include <exception>

namespace {

void OpenFileSystemLibrary(lua_State* L)
{
    lua_pushcfunction(L, luaopen_lfs);
    lua_pushstring(L, "lfs");
    lua_call(L, 1, 1);
    lua_pushvalue(L, -1);
    lua_setglobal(L, "lfs");
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaded");
    lua_pushvalue(L, -3);
    lua_setfield(L, -2, "lfs");
    lua_pop(L, 3);
}

// The text of an error value; values other than strings and numbers have
// none, so their type is named.
std::string ErrorText(lua_State* L, int index)
{
    if (lua_isstring(L, index)) {
        std::size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        return std::string(text, length);
    }
    return std::string("(error object is a ") + luaL_typename(L, index) + " value)";
}

} // namespace

CVRTScriptEngine::~CVRTScriptEngine()
{
    if (m_pLuaState)
        lua_close(m_pLuaState);
}

void CVRTScriptEngine::Open()
{
    if (m_pLuaState)
        return;
    lua_State* L = luaL_newstate();
    if (!L)
        return;
    m_pLuaState = L;
    luaL_openlibs(L);
    InstallScriptLoaders(L);
    SetModuleSearchPaths(L);
    OpenBitLibrary(L);
    lua_pop(L, 1);
    OpenFileSystemLibrary(L);
    try {
        luabind::open(L);
        RegisterScriptFunctions(L);
    } catch (const std::exception&) {
        // A state without the functions would fail every script in a less
        // obvious way; without a state RunScript reports it.
        lua_close(L);
        m_pLuaState = nullptr;
    }
}

bool RunScript(const char* scriptPath, CVRTScriptEngine& engine, const char* outputPath,
               std::string& error)
{
    engine.m_strScriptPath = scriptPath;
    ScriptOutputFile = outputPath;
    lua_State* L = engine.m_pLuaState;
    if (!L) {
        error = "script engine not open";
        return false;
    }
    // Results and error values are not kept on the stack: left there, every
    // script of a long list would push the stack further.
    const int top = lua_gettop(L);
    int status = LoadScriptFile(L, scriptPath);
    if (status == 0)
        status = lua_pcall(L, 0, LUA_MULTRET, 0);
    if (status != 0)
        error = ErrorText(L, -1);
    lua_settop(L, top);
    return status == 0;
}
