// Extension modules and the module state: the current resource handle and
// the chain of extension modules searched for resources.
#pragma once

#include "platform/mfc/CObject.h"
#include "platform/win32/Win32.h"

// Filled by AfxInitExtensionModule in the module's entry.
struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HINSTANCE hResource = nullptr;
};

// Links an extension module's resources into the resource search: strings
// and other resources not found in the current resource module are looked
// for in these modules, newest first. Create with new; the module state owns
// the object: AfxTermExtensionModule deletes the ones of its module, and the
// platform deletes a link whose module is unloaded, or at process exit.
class ORV_PLATFORM_API CDynLinkLibrary : public CCmdTarget {
    DECLARE_DYNAMIC(CDynLinkLibrary)
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
    CDynLinkLibrary(HINSTANCE module, HINSTANCE resource);
    ~CDynLinkLibrary() override;

    HMODULE m_hModule;
    HINSTANCE m_hResource;
    BOOL m_bSystem;
};

// Records the module's handle as module and resource handle. FALSE for a
// handle that names no loaded module. A second call does nothing and
// answers TRUE.
ORV_PLATFORM_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Deletes the CDynLinkLibrary links of state.hModule (all links with all).
ORV_PLATFORM_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// The current resource module; the executable's until changed.
ORV_PLATFORM_API HINSTANCE AfxGetResourceHandle();
ORV_PLATFORM_API void AfxSetResourceHandle(HINSTANCE resource);
// The executable's handle.
ORV_PLATFORM_API HINSTANCE AfxGetInstanceHandle();
// The module that holds a resource: the current resource module when it has
// it, else the first link of the chain that has it, else the current
// resource module. type: RT_STRING (name = string id), RT_DIALOG, RT_BITMAP,
// RT_GROUP_ICON.
ORV_PLATFORM_API HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type);

ORV_PLATFORM_API HINSTANCE AfxLoadLibrary(LPCSTR fileName);
ORV_PLATFORM_API BOOL AfxFreeLibrary(HINSTANCE module);
