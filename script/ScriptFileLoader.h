// Loading chunks into a script state with the Shift_JIS literal rule
// (SjisLiterals.h): the counterparts of luaL_loadbuffer and luaL_loadfile.
#pragma once

#include <cstddef>

struct lua_State;

// luaL_loadbuffer: a source chunk goes through RewriteSjisLiterals, a
// precompiled one (first byte the signature) is loaded as it is.
int LoadScriptBuffer(lua_State* L, const char* data, std::size_t size, const char* chunkName);

// luaL_loadfile on a system path (stdin when null): a first line starting
// with "#" is dropped but its line still counts, a precompiled chunk starts
// at the file's first signature byte, the chunk is named "@" + shownName
// ("=stdin" for stdin), and a file that cannot be opened or read gives
// "cannot open <shownName>: <reason>" or "cannot read ...", with LUA_ERRFILE.
// Leaves the function or the error message on the stack and answers the
// lua_load status.
int LoadScriptSystemFile(lua_State* L, const char* systemPath, const char* shownName);

// The same for a path in the plug-in's form ("D:\gen\x.lua"), which names
// the chunk as given, as luaL_loadfile would on the host's platform.
int LoadScriptFile(lua_State* L, const char* path);
