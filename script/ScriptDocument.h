// The document that answers the scripts' parameter queries.
#pragma once

class CVRTpDocument;

// The application object's document; null while no plug-in is started.
CVRTpDocument* GetScriptDocument();

// Until the application object is reachable from here, the document is
// installed by whoever runs the scripts.
void SetScriptDocument(CVRTpDocument* document);
