// The module's one application object. The framework's exports create and
// delete it through these functions; the CPU plug-in that the module carries
// defines them.
#pragma once

class CVRTpApp;
class CVRTpCpuPlugin;

// A new application object, owned by the caller until it is handed to
// DestroyPluginApplication; null when it cannot be made. While it lives it
// is the plug-in's thePlugin.
CVRTpCpuPlugin* CreatePluginApplication();

// Deletes an object of CreatePluginApplication (null is ignored); thePlugin
// is null afterwards.
void DestroyPluginApplication(CVRTpCpuPlugin* application);

// The host link of the living application object; null when there is none.
CVRTpApp* GetPluginHostLink();
