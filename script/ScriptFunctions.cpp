/*
 * Gives scripts their output path and parameter values. The two parameter functions forward to the
 * query target installed at the time of the call, passing the address of the place for the answer
 * as an integer.
 */
#include "script/ScriptFunctions.h"

#include "script/ScriptDocument.h"

#include <luabind/luabind.hpp>

#include <cstdint>
#include <cstring>

std::string ScriptOutputFile;

char ParamStringBuffer[256];

namespace {

enum { kTypeInteger = 0, kTypeString = 1 };

} // namespace

std::string VRTGetOutputFile() { return ScriptOutputFile; }

luabind::object VRTGetParamString(lua_State* L, const std::string& name, int index)
{
    const ScriptParamQuery& query = GetScriptParamQuery();
    // The text is copied out of the shared buffer at once, since the next string query may
    // overwrite it.
    if (query && query(name.c_str(), kTypeString, index, reinterpret_cast<std::intptr_t>(ParamStringBuffer))) {
        // An answer without a terminator ends at the buffer's end.
        const std::size_t length = strnlen(ParamStringBuffer, sizeof ParamStringBuffer);
        return luabind::object(L, std::string(ParamStringBuffer, length));
    }
    lua_pushnil(L);
    // The object keeps its own reference to the value, so the stack slot can be popped before
    // returning.
    luabind::object nil(luabind::from_stack(L, -1));
    lua_pop(L, 1);
    return nil;
}

int VRTGetParamInteger(const std::string& name, int index)
{
    int value = 0;
    // The query's result is not checked: value starts at 0 and stays so unless the target writes
    // to it. Testing the target first matters because calling an empty std::function throws.
    if (const ScriptParamQuery& query = GetScriptParamQuery())
        query(name.c_str(), kTypeInteger, index, reinterpret_cast<std::intptr_t>(&value));
    return value;
}

void RegisterScriptFunctions(lua_State* L)
{
    luabind::module(L)[
        luabind::def("VRTGetOutputFile", &VRTGetOutputFile),
        luabind::def("VRTGetParamString", &VRTGetParamString),
        luabind::def("VRTGetParamInteger", &VRTGetParamInteger)
    ];
}
