// The headless host: loads the plug-in module as the configurator host
// does, owns the frame window that receives the plug-in's messages, and
// calls the exports and the API table. Used in-process by the tests and by
// the orvhost command.
#pragma once

#include "framework/PluginApi.h"
#include "host/HostFrame.h"

#include <string>

// What the host starts the plug-in with. Paths are Windows paths.
struct HostConfig {
    LANGID language = 1041;
    std::string orvRoot;
    std::string cfgDir;
    std::string vendor;
    std::string chip;
    std::string target = "-";
    std::string pluginFile;
};

class COrvHost {
public:
    COrvHost();
    // Finishes a started plug-in and unloads the module.
    ~COrvHost();

    COrvHost(const COrvHost&) = delete;
    COrvHost& operator=(const COrvHost&) = delete;

    // Loads the module (Windows path) and finds its three exports; creates
    // the frame window on first use. False with a one-line reason in error.
    bool Load(const std::string& modulePath, std::string& error);
    bool IsLoaded() const { return m_module != nullptr; }

    // The module's table; null when no module is loaded.
    PluginApiTable* Api() const;

    // VRTpStartPlugin with the records filled from config; -1 without module.
    int Start(const HostConfig& config);
    // The configuration of the last Start.
    const HostConfig& Config() const { return m_config; }
    // VRTpFinishPlugin; harmless when not started.
    void Finish();
    // Finishes and frees the module.
    void Unload();

    CHostFrame& Frame() { return m_frame; }
    HMODULE Module() const { return m_module; }

private:
    CHostFrame m_frame;
    HMODULE m_module = nullptr;
    GetPluginApiFn m_getPluginApi = nullptr;
    VRTpStartPluginFn m_startPlugin = nullptr;
    VRTpFinishPluginFn m_finishPlugin = nullptr;
    bool m_started = false;
    HostConfig m_config;
};
