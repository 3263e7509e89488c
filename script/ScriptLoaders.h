// Lua's own ways of loading code, given the Shift_JIS literal rule: every
// chunk a script loads is read as the scripts themselves are.
#pragma once

struct lua_State;

// Replaces loadstring, load, loadfile and dofile of the base library and the
// Lua-file searcher of package.loaders with versions that load through
// ScriptFileLoader.h; arguments, results and messages are those of Lua 5.1.
// The base and package libraries must be open.
void InstallScriptLoaders(lua_State* L);
