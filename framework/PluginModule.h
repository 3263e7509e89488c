// The plug-in module's load and unload steps.
#pragma once

#include "platform/mfc/Afx.h"

// The extension-module record of the plug-in. Its module and resource
// handles name the plug-in resource module: the plug-in module, or the
// satellite module while one is loaded.
extern AFX_EXTENSION_MODULE PluginExtensionModule;

// The module entry. Process attach keeps the instance handle
// (g_hPluginInstance) and initialises the extension-module record; the load
// fails when that fails. Process detach terminates the extension module.
// Every other notification is accepted.
BOOL PluginDllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
