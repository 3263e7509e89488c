/*
 * Stores the instance handle from which LoadSatelliteResources later derives its folder, and ties
 * the extension-module record to process attach and detach.
 */
#include "framework/PluginModule.h"

#include "util/Paths.h"

AFX_EXTENSION_MODULE PluginExtensionModule;

BOOL PluginDllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_hPluginInstance = instance;
        if (!AfxInitExtensionModule(PluginExtensionModule, instance))
            return FALSE;
    } else if (reason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(PluginExtensionModule);
    }
    return TRUE;
}
