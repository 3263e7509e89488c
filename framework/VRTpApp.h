// The host link: what the rest of the plug-in knows of the host.
#pragma once

#include "framework/PluginFile.h"
#include "framework/VRTpDocument.h"
#include "platform/mfc/Afx.h"

#include <memory>

class CVRTpApp {
public:
    CVRTpApp() = default;
    virtual ~CVRTpApp();

    CVRTpApp(const CVRTpApp&) = delete;
    CVRTpApp& operator=(const CVRTpApp&) = delete;

    // Sends a HostMessage synchronously to the host frame window and answers
    // the host's result; 0 without a frame window. Records passed in lParam
    // need to live only for the call.
    virtual LRESULT SendHostMessage(UINT message, WPARAM wParam, LPARAM lParam);

    CWnd* m_pMainWnd = nullptr;                      // host frame, kept by Start
    std::unique_ptr<CVRTpDocument> m_pDocument;
    std::unique_ptr<CVRTpPluginFile> m_pPluginFile;  // a CVRTpPluginFileCpu
    CString m_strOrvRoot;
    CString m_strCfgDir;
    LANGID m_wLanguage = 0;
};
