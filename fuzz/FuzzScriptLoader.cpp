// The Shift_JIS-aware script loader: every input is loaded, never run.
#include "script/ScriptFileLoader.h"
#include "script/SjisLiterals.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string chunk(reinterpret_cast<const char*>(data), size);
    // Precompiled chunks are handed to lua_load as they are; the stock
    // library does not verify bytecode, so only source chunks are loaded.
    if (!chunk.empty() && chunk[0] == '\033')
        return 0;
    lua_State* L = luaL_newstate();
    if (L == nullptr)
        return 0;
    LoadScriptBuffer(L, chunk.data(), chunk.size(), "=fuzz");
    lua_close(L);
    RewriteSjisLiterals(chunk);
    return 0;
}
