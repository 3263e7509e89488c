#include "script/ScriptLoaders.h"

#include "script/ScriptFileLoader.h"

#include <lua.hpp>

#include <cstdio>
#include <string>

namespace {

// nil and the message after a failed load, the function after a good one.
int LoadResult(lua_State* L, int status)
{
    if (status == 0)
        return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

int LoadFileChunk(lua_State* L, const char* path)
{
    return LoadScriptSystemFile(L, path, path);
}

int LoadString(lua_State* L)
{
    std::size_t length = 0;
    const char* text = luaL_checklstring(L, 1, &length);
    const char* chunkName = luaL_optstring(L, 2, text);
    return LoadResult(L, LoadScriptBuffer(L, text, length, chunkName));
}

// Calls the reader function (upvalue 1) until it gives nil or an empty
// string and answers the pieces joined.
int CollectPieces(lua_State* L)
{
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    for (;;) {
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_call(L, 0, 1);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            break;
        }
        if (!lua_isstring(L, -1))
            return luaL_error(L, "reader function must return a string");
        const bool empty = lua_objlen(L, -1) == 0;
        luaL_addvalue(&buffer);
        if (empty)
            break;
    }
    luaL_pushresult(&buffer);
    return 1;
}

int Load(lua_State* L)
{
    const char* chunkName = luaL_optstring(L, 2, "=(load)");
    luaL_checktype(L, 1, LUA_TFUNCTION);
    lua_pushvalue(L, 1);
    lua_pushcclosure(L, CollectPieces, 1);
    // An error of the reader becomes the load's message, as with lua_load.
    if (lua_pcall(L, 0, 1, 0) != 0)
        return LoadResult(L, LUA_ERRSYNTAX);
    std::size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    return LoadResult(L, LoadScriptBuffer(L, text, length, chunkName));
}

int LoadFile(lua_State* L)
{
    return LoadResult(L, LoadFileChunk(L, luaL_optstring(L, 1, nullptr)));
}

int DoFile(lua_State* L)
{
    const char* path = luaL_optstring(L, 1, nullptr);
    const int n = lua_gettop(L);
    if (LoadFileChunk(L, path) != 0)
        lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - n;
}

bool Readable(const char* path)
{
    std::FILE* f = std::fopen(path, "r");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

// The Lua-file searcher of the package library; upvalue 1 is the package
// table. Pushes the loaded chunk or the text naming the files tried and
// answers true, or pushes an error message and answers false (the caller
// raises it once no C++ object is left to destroy).
bool FindAndLoadLuaFile(lua_State* L)
{
    const char* name = luaL_checkstring(L, 1);
    const std::string fileName = luaL_gsub(L, name, ".", LUA_DIRSEP);
    lua_pop(L, 1);
    lua_getfield(L, lua_upvalueindex(1), "path");
    const char* path = lua_tostring(L, -1);
    if (!path) {
        lua_pushfstring(L, LUA_QL("package.%s") " must be a string", "path");
        return false;
    }
    const std::string templates = path;
    lua_pop(L, 1);

    std::string tried;
    std::size_t pos = 0;
    for (;;) {
        pos = templates.find_first_not_of(LUA_PATHSEP, pos);
        if (pos == std::string::npos)
            break;
        std::size_t end = templates.find(LUA_PATHSEP, pos);
        if (end == std::string::npos)
            end = templates.size();
        const std::string file =
            luaL_gsub(L, templates.substr(pos, end - pos).c_str(), LUA_PATH_MARK, fileName.c_str());
        lua_pop(L, 1);
        pos = end;
        if (Readable(file.c_str())) {
            if (LoadFileChunk(L, file.c_str()) == 0)
                return true;
            lua_pushfstring(L, "error loading module " LUA_QS " from file " LUA_QS ":\n\t%s",
                            lua_tostring(L, 1), file.c_str(), lua_tostring(L, -1));
            return false;
        }
        tried += "\n\tno file '" + file + "'";
    }
    lua_pushlstring(L, tried.data(), tried.size());
    return true;
}

int SearchLuaFile(lua_State* L)
{
    if (!FindAndLoadLuaFile(L))
        return lua_error(L);
    return 1;
}

void SetGlobalFunction(lua_State* L, const char* name, lua_CFunction f)
{
    lua_pushcfunction(L, f);
    lua_setglobal(L, name);
}

} // namespace

void InstallScriptLoaders(lua_State* L)
{
    SetGlobalFunction(L, "loadstring", LoadString);
    SetGlobalFunction(L, "load", Load);
    SetGlobalFunction(L, "loadfile", LoadFile);
    SetGlobalFunction(L, "dofile", DoFile);

    lua_getglobal(L, "package");
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, "loaders");
        if (lua_istable(L, -1)) {
            lua_pushvalue(L, -2);
            lua_pushcclosure(L, SearchLuaFile, 1);
            lua_rawseti(L, -2, 2);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}
