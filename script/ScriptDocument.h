// The document that answers the scripts' parameter queries.
#pragma once

class CVRTpDocument;

// The document installed for the scripts now running; null when none is.
CVRTpDocument* GetScriptDocument();

// Installs the document whose queries VRTGetParamString and
// VRTGetParamInteger answer.
void SetScriptDocument(CVRTpDocument* document);

// Installs a document for its lifetime and restores the one installed
// before. Generation runs its scripts inside one.
class CScriptDocumentScope {
public:
    explicit CScriptDocumentScope(CVRTpDocument* document);
    ~CScriptDocumentScope();

    CScriptDocumentScope(const CScriptDocumentScope&) = delete;
    CScriptDocumentScope& operator=(const CScriptDocumentScope&) = delete;

private:
    CVRTpDocument* m_pSaved;
};
