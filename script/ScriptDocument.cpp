#include "script/ScriptDocument.h"

namespace {
CVRTpDocument* g_document = nullptr;
}

CVRTpDocument* GetScriptDocument() { return g_document; }

void SetScriptDocument(CVRTpDocument* document) { g_document = document; }

CScriptDocumentScope::CScriptDocumentScope(CVRTpDocument* document) : m_pSaved(g_document)
{
    g_document = document;
}

CScriptDocumentScope::~CScriptDocumentScope() { g_document = m_pSaved; }
