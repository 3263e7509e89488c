/*
 * Bridges the plain-function log callback to the living application object, which is looked up
 * anew on each call.
 */
#include "framework/LogToHost.h"

#include "framework/PluginApi.h"
#include "framework/PluginApplication.h"
#include "framework/VRTpApp.h"

#include <iostream>

void LogToHost(const LogRecord* record)
{
    if (!record)
        return;
    CVRTpApp* app = GetPluginHostLink();
    if (!app)
        return;
    app->SendHostMessage(HostMessage::LogLine, 0, reinterpret_cast<LPARAM>(record));
    // Streaming a null char pointer is undefined, so null text prints an empty line.
    std::cout << (record->text ? record->text : "") << std::endl;
}
