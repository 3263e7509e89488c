// Path macros with the folders of the started plug-in. Kept apart from the
// expansion itself, which a host links without an application object.
#include "framework/PathMacros.h"

#include "framework/PluginApplication.h"
#include "framework/VRTpApp.h"

std::string ExpandPathMacros(const std::string& path)
{
    const CVRTpApp* app = GetPluginHostLink();
    if (!app)
        return ExpandPathMacros(path, std::string(), std::string());
    return ExpandPathMacros(path, std::string(app->m_strOrvRoot), std::string(app->m_strCfgDir));
}
