// orvhost: runs the plug-in module headless, as the configurator host would.
#include "host/HostOptions.h"
#include "host/HostSession.h"
#include "host/KernelObjectLog.h"
#include "host/OrvHost.h"
#include "host/StdoutTranscoder.h"

#include "platform/win32/Files.h"
#include "platform/headless/Hooks.h"
#include "platform/win32/Text.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <limits.h>
#include <unistd.h>

namespace {

constexpr int kExitOk = 0;
// Shares its value with the session's Unusable, so main can keep one status variable and test it
// once after the loop.
constexpr int kExitUsage = CHostSession::Unusable;

int Fail(const std::string& message)
{
    std::cerr << "orvhost: " << message << std::endl;
    return kExitUsage;
}

// The module built beside this program.
std::string DefaultModulePath()
{
    char buffer[PATH_MAX];
    // readlink writes no terminator, so the string below is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return ORV_MODULE_RELATIVE_PATH;
    std::string exe(buffer, static_cast<std::size_t>(length));
    // rfind('/') + 1 keeps the slash: "/opt/bin/orvhost" becomes "/opt/bin/" plus the relative
    // path.
    return exe.substr(0, exe.rfind('/') + 1) + ORV_MODULE_RELATIVE_PATH;
}

} // namespace

int main(int argc, char** argv)
{
    HostOptions options;
    std::string error;
    if (!ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc), options, error))
        return Fail(error + " (see orvhost --help)");
    if (options.help) {
        std::cout << HostUsage();
        return kExitOk;
    }
    if (options.actions.empty())
        return Fail("no action given (see orvhost --help)");

    const std::string moduleFile = options.module.empty() ? DefaultModulePath() : options.module;
    // The files are checked before the module is loaded, so a wrong path ends the run before
    // plug-in code is entered.
    if (!IsReadableFile(moduleFile))
        return Fail("cannot read module " + moduleFile);
    if (!options.pluginFile.empty() && !IsReadableFile(options.pluginFile))
        return Fail("cannot read plug-in description file " + options.pluginFile);

    std::ofstream log;
    if (!options.log.empty()) {
        log.open(options.log, std::ios::out | std::ios::trunc | std::ios::binary);
        if (!log.is_open())
            return Fail("cannot write log file " + options.log);
    }
    std::ofstream objects;
    if (!options.objects.empty()) {
        objects.open(options.objects, std::ios::out | std::ios::trunc | std::ios::binary);
        if (!objects.is_open())
            return Fail("cannot write kernel-object file " + options.objects);
    }

    // Message boxes go to stderr as UTF-8 and are answered OK.
    OrvSetMessageBoxHook([](const OrvMessageBoxCall& call) {
        std::cerr << "orvhost: message box: " << OrvCp932ToUtf8(call.text) << std::endl;
        return IDOK;
    });

    // Declared after log and objects: locals are destroyed in reverse order, so the streams
    // outlive the host whose frame holds callbacks that refer to them.
    COrvHost host;
    if (!host.Load(HostWinPath(moduleFile), error))
        return Fail(error);
    // Parameters and callbacks are put on the frame before Start, so they are in place when the
    // plug-in first asks or reports.
    CHostFrame& frame = host.Frame();
    if (options.kernelMaskLevel)
        frame.SetIntParam(PluginKernel, "CFG_KNLMSKLVL", *options.kernelMaskLevel);
    if (options.netstackAvailable)
        frame.SetIntParam(PluginNetStack, "CFG_PYLO_AVAILABLE", *options.netstackAvailable);
    for (const auto& param : options.params) {
        int number = 0;
        // The value is set for both plug-in kinds, and as text in either case: "12" is set as the
        // number 12 and as "12", while "on" is set as text alone.
        for (unsigned kind : {unsigned(PluginKernel), unsigned(PluginNetStack)}) {
            if (ParseHostInteger(param.second, number))
                frame.SetIntParam(kind, param.first, number);
            frame.SetStringParam(kind, param.first, OrvUtf8ToCp932(param.second));
        }
    }
    if (log.is_open()) {
        frame.onLogLine = [&log](const HostLogLine& line) {
            log << (line.severity == LogError ? "E" : "I") << '\t' << OrvCp932ToUtf8(line.text) << '\n';
            // Flushed line by line, so the file holds everything up to the last message even if
            // the plug-in ends the process.
            log.flush();
        };
    }

    if (objects.is_open()) {
        frame.onKernelEvent = [&objects](const HostKernelEvent& event) {
            objects << KernelObjectLogLine(event) << '\n';
            objects.flush();
        };
    }

    HostConfig config;
    config.language = static_cast<LANGID>(options.language);
    config.orvRoot = HostWinPath(options.root);
    config.cfgDir = HostWinPath(options.cfg);
    config.vendor = options.vendor;
    config.chip = options.chip;
    config.target = options.target;
    config.pluginFile = HostWinPath(options.pluginFile);

    int started;
    {
        // The capture ends with this block, before the session writes its own results to
        // std::cout.
        CStdoutTranscoder transcoder;
        started = host.Start(config);
    }
    if (started != 0)
        return Fail("the plug-in did not start");

    CHostSession session(host, std::cout);
    int status = kExitOk;
    bool commandsFailed = false;
    // Unusable stops the loop. FoundErrors and failed commands are remembered instead, so a later
    // action that succeeds does not clear them.
    for (const HostAction& action : options.actions) {
        const CHostSession::Status result = session.Run(action, error);
        if (result == CHostSession::Unusable) {
            status = kExitUsage;
            break;
        }
        if (result == CHostSession::FoundErrors)
            status = CHostSession::FoundErrors;
        commandsFailed = commandsFailed || result == CHostSession::CommandsFailed;
    }

    {
        CStdoutTranscoder transcoder;
        // Reached after an early break too, so the plug-in is unloaded before the error is
        // printed.
        host.Unload();
    }
    // error still holds the reason from the action that stopped the loop. Otherwise failed
    // commands outrank FoundErrors: one action of each kind gives kExitUsage.
    if (status == kExitUsage)
        return Fail(error);
    // The failed commands were reported where they ran.
    return commandsFailed ? kExitUsage : status;
}
