// The module's application object is this plug-in's CORVTrlCpuLPC18.
#include "framework/PluginApplication.h"

#include "lpc18/app/ORVTrlCpuLPC18.h"

#include <new>

CORVTrlCpuLPC18* thePlugin = nullptr;
const CString PluginGuid("{4522AEE2-C8D7-4975-94F5-D42611C8A39F}");

CVRTpCpuPlugin* CreatePluginApplication()
{
    // A failed allocation gives null to the caller and to GetPluginHostLink.
    thePlugin = new (std::nothrow) CORVTrlCpuLPC18;
    return thePlugin;
}

void DestroyPluginApplication(CVRTpCpuPlugin* application)
{
    if (!application)
        return;
    // Cleared before the delete, so GetPluginHostLink no longer hands out the object while its
    // destructor runs.
    if (application == thePlugin)
        thePlugin = nullptr;
    delete application;
}

CVRTpApp* GetPluginHostLink() { return thePlugin; }
