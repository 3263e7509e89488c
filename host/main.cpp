// orvhost: runs the plug-in module headless, as the configurator host would.
#include "host/HostOptions.h"
#include "host/OrvHost.h"
#include "host/StdoutTranscoder.h"

#include "platform/Files.h"
#include "platform/Hooks.h"
#include "platform/Image.h"
#include "platform/Text.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 2;

int Fail(const std::string& message)
{
    std::cerr << "orvhost: " << message << std::endl;
    return kExitUsage;
}

std::string CurrentFolder()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

// A command-line path as the plug-in sees it: absolute, in the Z: form.
std::string ToWinPath(const std::string& path)
{
    if (path.empty())
        return path;
    const std::string absolute = path[0] == '/' ? path : CurrentFolder() + "/" + path;
    return WinPathFromSystem(absolute.c_str());
}

// The module built beside this program.
std::string DefaultModulePath()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return ORV_MODULE_RELATIVE_PATH;
    std::string exe(buffer, static_cast<std::size_t>(length));
    return exe.substr(0, exe.rfind('/') + 1) + ORV_MODULE_RELATIVE_PATH;
}

bool IsReadableFile(const std::string& systemPath)
{
    struct stat status;
    return ::stat(systemPath.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(systemPath.c_str(), R_OK) == 0;
}

const char* Utf8OrEmpty(const char* text, std::string& storage)
{
    storage = text ? OrvCp932ToUtf8(text) : std::string();
    return storage.c_str();
}

void PrintInfo(COrvHost& host)
{
    PluginApiTable* api = host.Api();
    PluginInfo info{};
    int version = 0, iconId = 0, bitmapId = 0;
    HICON icon = nullptr;
    HBITMAP bitmap = nullptr;
    {
        CStdoutTranscoder transcoder;
        api->GetInfo(&info);
        version = api->GetInterfaceVersion();
        iconId = api->GetIconId();
        bitmapId = api->GetBitmapId();
        icon = api->LoadIcon();
        bitmap = api->LoadBitmap();
    }
    std::string text;
    std::cout << "PluginInfo\n";
    std::cout << "  display name:      " << Utf8OrEmpty(info.displayName, text) << "\n";
    std::cout << "  product name:      " << Utf8OrEmpty(info.productName, text) << "\n";
    std::cout << "  file version:      " << Utf8OrEmpty(info.fileVersion, text) << "\n";
    std::cout << "  file description:  " << Utf8OrEmpty(info.fileDescription, text) << "\n";
    std::cout << "  legal notice:      " << Utf8OrEmpty(info.legalNotice, text) << "\n";
    std::cout << "  identifier:        " << Utf8OrEmpty(info.guid, text) << "\n";
    std::cout << "API answers\n";
    std::cout << "  GetInterfaceVersion: " << version << "\n";
    std::cout << "  GetIconId:           " << iconId << "\n";
    std::cout << "  GetBitmapId:         " << bitmapId << "\n";
    OrvImageInfo image;
    if (icon && OrvGetIconImage(icon, &image))
        std::cout << "  LoadIcon:            " << image.width << " x " << image.height << ", "
                  << image.bitsPerPixel << " bits per pixel\n";
    else
        std::cout << "  LoadIcon:            none\n";
    image = OrvImageInfo();
    if (bitmap && OrvGetBitmapImage(bitmap, &image))
        std::cout << "  LoadBitmap:          " << image.width << " x " << image.height << ", "
                  << image.bitsPerPixel << " bits per pixel\n";
    else
        std::cout << "  LoadBitmap:          none\n";
    std::cout.flush();
    if (icon)
        ::DestroyIcon(icon);
    if (bitmap)
        ::DeleteObject(bitmap);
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

    // Message boxes go to stderr as UTF-8 and are answered OK.
    OrvSetMessageBoxHook([](const OrvMessageBoxCall& call) {
        std::cerr << "orvhost: message box: " << OrvCp932ToUtf8(call.text) << std::endl;
        return IDOK;
    });

    COrvHost host;
    if (!host.Load(ToWinPath(moduleFile), error))
        return Fail(error);
    CHostFrame& frame = host.Frame();
    if (options.kernelMaskLevel)
        frame.SetIntParam(PluginKernel, "CFG_KNLMSKLVL", *options.kernelMaskLevel);
    if (options.netstackAvailable)
        frame.SetIntParam(PluginNetStack, "CFG_PYLO_AVAILABLE", *options.netstackAvailable);
    if (log.is_open()) {
        frame.onLogLine = [&log](const HostLogLine& line) {
            log << (line.severity == LogError ? "E" : "I") << '\t' << OrvCp932ToUtf8(line.text) << '\n';
            log.flush();
        };
    }

    HostConfig config;
    config.language = static_cast<LANGID>(options.language);
    config.orvRoot = ToWinPath(options.root);
    config.cfgDir = ToWinPath(options.cfg);
    config.vendor = options.vendor;
    config.chip = options.chip;
    config.target = options.target;
    config.pluginFile = ToWinPath(options.pluginFile);

    int started;
    {
        CStdoutTranscoder transcoder;
        started = host.Start(config);
    }
    if (started != 0)
        return Fail("the plug-in did not start");

    for (const std::string& action : options.actions) {
        if (action == "info")
            PrintInfo(host);
    }

    {
        CStdoutTranscoder transcoder;
        host.Unload();
    }
    return kExitOk;
}
