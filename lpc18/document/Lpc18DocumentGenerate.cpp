// Generation: script lists and copy lists of the description.
#include "lpc18/document/Lpc18Document.h"

#include "framework/ModuleResource.h"
#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "framework/PathMacros.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18Settings.h"
#include "platform/win32/Files.h"
#include "resources/ResourceIds.h"
#include "script/ScriptDocument.h"
#include "script/VRTScriptEngine.h"
#include "util/Paths.h"

#include <algorithm>

namespace {

// The texts appended to a file's information line.
struct ResultTexts {
    CString succeeded;
    CString failed;

    ResultTexts()
    {
        // Constructed first and alive until the constructor ends, so both LoadString calls run
        // under it.
        CVRTpModuleResource resource;
        succeeded.LoadString(IDS_SUCCEEDED);
        failed.LoadString(IDS_FAILED);
    }
};

void Log(LogCallback log, LogSeverity severity, const std::string& text)
{
    // A null callback turns logging off, so the callers pass it along unchecked.
    if (!log)
        return;
    // The record borrows the text's buffer, which lives until the callback returns; a callback
    // that wants to keep the text has to copy it.
    const LogRecord record{severity, 0, static_cast<int>(text.size()), text.c_str()};
    log(&record);
}

// One information line for the file, and the error line when it failed.
void LogResult(LogCallback log, const ResultTexts& texts, const std::string& path, bool ok,
               const std::string& error)
{
    Log(log, LogInformation, path + " :" + (ok ? texts.succeeded : texts.failed).str());
    if (!ok)
        Log(log, LogError, "\t" + error);
}

// The file name without the text from its last "." on.
std::string StemOf(const std::string& path)
{
    const std::string name = GetFileName(path);
    // Searching from the end keeps inner dots: "panel.cfg.tpl" gives "panel.cfg". A name without a
    // dot stays whole, and one that starts with its sole dot gives an empty stem.
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

// Works through the general lists first, then the target's copies, the chip's scripts and the
// lists of the drivers in use. The result is 0 on every path; a failed entry shows in the log and
// does not keep the later lists from running.
int CLpc18Document::Generate(const char* outputDir, LogCallback log)
{
    // The scripts' parameter queries are answered by this document.
    CScriptParamScope scriptQueries(ScriptQueriesOf(*this));

    auto* settings = dynamic_cast<CLpc18Settings*>(GetSettings());
    auto* configs = dynamic_cast<CLpc18Configs*>(GetConfigs());
    if (!settings || !configs)
        return 0;
    // The helpers build a std::string from this pointer, which must not be null.
    const char* folder = outputDir ? outputDir : "";

    RunScriptFiles(log, settings->ScriptFiles, folder);
    CopyListedFiles(log, settings->CopyFiles, folder);

    const std::string target = thePlugin ? thePlugin->GetTargetName() : std::string();
    // A target name of "-" is treated like an empty one: no target is looked up and no target
    // files are copied.
    if (!target.empty() && target != "-")
        CopyListedFiles(log, settings->chip.GetTarget(target).copyFiles, folder);

    RunScriptFiles(log, settings->chip.ScriptFiles, folder);

    const auto runDriver = [&](const CPU::CVRTDeviceDriver& driver) {
        RunScriptFiles(log, driver.scriptFiles, folder);
        CopyListedFiles(log, driver.copyFiles, folder);
    };
    if (configs->core.systickUse)
        runDriver(configs->core.systickDriver);
    // The UARTs share one driver, so its lists run once however many UARTs are in use; the
    // Ethernet drivers below run once per channel in use.
    if (std::any_of(configs->uarts.begin(), configs->uarts.end(), [](const UartRecord& uart) { return uart.use; }))
        runDriver(settings->GetUartCommonDriver());
    for (std::size_t channel = 0; channel < configs->ethers.size(); ++channel) {
        if (configs->ethers[channel].use)
            runDriver(settings->etherSettings.GetEtherDriver(static_cast<int>(channel)));
    }
    if (configs->dspLog.use)
        runDriver(settings->dspLogSettings.GetDspLogDriver());
    return 0;
}

// One engine is opened for the whole list and shared by its scripts. A failing script is logged
// and counted and the next one still runs; an empty list counts as success.
bool CLpc18Document::RunScriptFiles(LogCallback log, const std::vector<std::string>& list,
                                    const char* outputDir)
{
    const ResultTexts texts;
    const std::string pluginFolder = GetPluginFolder();
    int failures = 0;
    CVRTScriptEngine engine;
    engine.Open();
    for (const std::string& entry : list) {
        if (entry.empty())
            continue;
        const std::string scriptPath = pluginFolder + "\\" + entry;
        // The output takes the script's file name without its last extension, and folders inside
        // the entry are dropped: "a\b.h.tpl" is written to "b.h" directly under outputDir.
        const std::string outputPath = std::string(outputDir) + "\\" + StemOf(scriptPath);
        std::string error;
        const bool ok = RunScript(scriptPath.c_str(), engine, outputPath.c_str(), error);
        LogResult(log, texts, outputPath, ok, error);
        if (!ok)
            ++failures;
    }
    return failures == 0;
}

bool CLpc18Document::CopyListedFiles(LogCallback log, const std::vector<std::string>& list,
                                     const char* outputDir)
{
    const ResultTexts texts;
    int failures = 0;
    for (const std::string& entry : list) {
        if (entry.empty())
            continue;
        const std::string source = ExpandPathMacros(entry);
        const std::string destination = std::string(outputDir) + "\\" + GetFileName(source);
        std::string error;
        const bool ok = CopyIfNewer(source.c_str(), destination.c_str(), error);
        LogResult(log, texts, destination, ok, error);
        if (!ok)
            ++failures;
    }
    return failures == 0;
}

// Succeeds without copying when the destination is up to date. If the source cannot be examined,
// error receives just its path.
bool CLpc18Document::CopyIfNewer(const char* source, const char* destination, std::string& error)
{
    struct __stat64 sourceStatus;
    if (_stat64(source, &sourceStatus) != 0) {
        error = source;
        return false;
    }
    struct __stat64 destinationStatus;
    // A missing destination fails the first test and is therefore copied. Equal times count as up
    // to date.
    if (_stat64(destination, &destinationStatus) == 0 && destinationStatus.st_mtime >= sourceStatus.st_mtime)
        return true;
    if (!CopyBinaryFile(source, destination, &error))
        return false;
    return CopyFileTimes(destination, source);
}
