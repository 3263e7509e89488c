/*
 * Holds one process-wide query target, which a scope swaps out and puts back.
 */
#include "script/ScriptDocument.h"

#include <utility>

namespace {
ScriptParamQuery& Installed()
{
    static ScriptParamQuery query;
    return query;
}
} // namespace

const ScriptParamQuery& GetScriptParamQuery() { return Installed(); }

void SetScriptParamQuery(ScriptParamQuery query) { Installed() = std::move(query); }

// Scopes must end in reverse order of their creation, or an outer target is restored too early.
CScriptParamScope::CScriptParamScope(ScriptParamQuery query) : m_saved(std::move(Installed()))
{
    Installed() = std::move(query);
}

CScriptParamScope::~CScriptParamScope() { Installed() = std::move(m_saved); }
