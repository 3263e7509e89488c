#include "script/ScriptDocument.h"

namespace {
CVRTpDocument* g_document = nullptr;
}

CVRTpDocument* GetScriptDocument() { return g_document; }

void SetScriptDocument(CVRTpDocument* document) { g_document = document; }
