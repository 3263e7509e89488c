// What answers the scripts' parameter queries.
#pragma once

#include <cstdint>
#include <functional>

// Answers one query of VRTGetParamInteger (type 0) or VRTGetParamString
// (type 1): non-zero when answered, the answer written through value (an
// int, or a text buffer of 256 bytes).
using ScriptParamQuery = std::function<int(const char* name, int type, int index, std::intptr_t value)>;

// The query target installed for the scripts now running; empty when none is.
const ScriptParamQuery& GetScriptParamQuery();

// Installs the target whose answers VRTGetParamString and
// VRTGetParamInteger return (an empty one leaves every query unanswered).
void SetScriptParamQuery(ScriptParamQuery query);

// Installs a target for its lifetime and restores the one installed before.
// Generation runs its scripts inside one.
class CScriptParamScope {
public:
    explicit CScriptParamScope(ScriptParamQuery query);
    ~CScriptParamScope();

    CScriptParamScope(const CScriptParamScope&) = delete;
    CScriptParamScope& operator=(const CScriptParamScope&) = delete;

private:
    ScriptParamQuery m_saved;
};
