// The plug-in module's entry: registered with the platform, run at load and
// unload.
#include "framework/PluginModule.h"
#include "platform/win32/Module.h"

ORV_MODULE_ENTRY(PluginDllMain)
