// Resource guards and the satellite resource module.
//
// Every load of a string, dialog or other resource of the plug-in runs with
// MFC's current resource handle switched to the plug-in resource module: the
// handle in the extension-module record, which is the plug-in module itself
// or, for a language other than 1041, the satellite module.
#pragma once

#include "platform/mfc/Afx.h"

// Makes the plug-in resource module current for its lifetime and restores
// the handle that was current before. Guards nest.
class CVRTpStaticModuleResource {
public:
    CVRTpStaticModuleResource();
    virtual ~CVRTpStaticModuleResource();

    CVRTpStaticModuleResource(const CVRTpStaticModuleResource&) = delete;
    CVRTpStaticModuleResource& operator=(const CVRTpStaticModuleResource&) = delete;

private:
    HINSTANCE m_hSaved;
};

// The same guard, with a restore that may be done early (for example right
// after a string is loaded, before it is formatted and shown). The saved
// handle is made current once; a second restore does nothing.
class CVRTpModuleResource {
public:
    CVRTpModuleResource();
    virtual ~CVRTpModuleResource();

    CVRTpModuleResource(const CVRTpModuleResource&) = delete;
    CVRTpModuleResource& operator=(const CVRTpModuleResource&) = delete;

    void Restore();

private:
    HINSTANCE m_hSaved;         // null once restored
};

// Loads "<module folder>\<module stem>.<language>.dll", the satellite of the
// plug-in module for a language; null when it is absent or cannot be loaded.
HINSTANCE LoadSatelliteResources(LANGID language);
