// The functions a generation script calls, and the values they share.
#pragma once

#include <luabind/object.hpp>

#include <string>

// The output path of the script now running: set by RunScript, kept until the
// next RunScript.
extern std::string ScriptOutputFile;

// The answer buffer of VRTGetParamString, shared by all calls.
extern char ParamStringBuffer[256];

// VRTGetOutputFile() -> ScriptOutputFile.
std::string VRTGetOutputFile();

// VRTGetParamString(name, index) -> the document's string answer, nil when
// the query was not answered (luabind passes the calling state).
luabind::object VRTGetParamString(lua_State* L, const std::string& name, int index);

// VRTGetParamInteger(name, index) -> the document's integer answer, 0 when
// the query was not answered.
int VRTGetParamInteger(const std::string& name, int index);

// Registers the three functions as globals of the state through luabind
// (which must be open in it). Calls with other argument types raise
// luabind's no-matching-overload error in the script.
void RegisterScriptFunctions(lua_State* L);
