/*
 * Loads the plug-in module, resolves its three exports and passes the start and finish calls on to
 * it. Load sets the export pointers and the module handle together and Unload clears them
 * together, so after either call a non-null pointer means a loaded module. Load must come before
 * Start, and Unload runs Finish first if a start succeeded.
 */
#include "host/OrvHost.h"

namespace {

// An export of the module as the function type it has; null when absent.
template <class Function>
Function Export(HMODULE module, const char* name)
{
    // Through the generic function pointer type, which converts to any other.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

} // namespace

COrvHost::COrvHost() = default;

COrvHost::~COrvHost()
{
    Unload();
}

bool COrvHost::Load(const std::string& modulePath, std::string& error)
{
    Unload();
    if (!m_frame.GetSafeHwnd() && !m_frame.CreateFrame()) {
        error = "cannot create the host frame window";
        return false;
    }
    HMODULE module = ::LoadLibraryA(modulePath.c_str());
    if (!module) {
        error = "cannot load module " + modulePath;
        return false;
    }
    m_getPluginApi = Export<GetPluginApiFn>(module, "GetPluginApi");
    m_startPlugin = Export<VRTpStartPluginFn>(module, "VRTpStartPlugin");
    m_finishPlugin = Export<VRTpFinishPluginFn>(module, "VRTpFinishPlugin");
    // All three or nothing: when one export is absent the pointers are cleared, so Api and Start
    // answer as they do with no module.
    if (!m_getPluginApi || !m_startPlugin || !m_finishPlugin) {
        ::FreeLibrary(module);
        m_getPluginApi = nullptr;
        m_startPlugin = nullptr;
        m_finishPlugin = nullptr;
        error = "module " + modulePath + " lacks the plug-in exports";
        return false;
    }
    m_module = module;
    return true;
}

PluginApiTable* COrvHost::Api() const
{
    return m_getPluginApi ? m_getPluginApi() : nullptr;
}

int COrvHost::Start(const HostConfig& config)
{
    if (!m_startPlugin)
        return -1;
    m_config = config;
    // The records are read during the call only.
    const HostStartInfo host{&m_frame, config.language, config.orvRoot.c_str(), config.cfgDir.c_str()};
    const ChipSelection chip{config.vendor.c_str(), config.chip.c_str(), config.target.c_str()};
    const int result = m_startPlugin(&host, &chip, config.pluginFile.c_str());
    // A failed repeat start leaves the flag set, so Unload still finishes the earlier successful
    // one.
    m_started = m_started || result == 0;
    return result;
}

void COrvHost::Finish()
{
    if (m_finishPlugin)
        m_finishPlugin();
    m_started = false;
}

void COrvHost::Unload()
{
    if (!m_module)
        return;
    // Finish calls into the module, so it must come before FreeLibrary.
    if (m_started)
        Finish();
    ::FreeLibrary(m_module);
    m_module = nullptr;
    m_getPluginApi = nullptr;
    m_startPlugin = nullptr;
    m_finishPlugin = nullptr;
}
