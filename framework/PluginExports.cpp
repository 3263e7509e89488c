// The three exports and the API table. Everything else of the module is
// hidden; these keep C linkage and default visibility.
#include "framework/ORVTrlCpuLPC18.h"

#include <memory>
#include <new>

#define ORV_EXPORT extern "C" __attribute__((visibility("default")))

CORVTrlCpuLPC18* thePlugin = nullptr;
const CString PluginGuid("{4522AEE2-C8D7-4975-94F5-D42611C8A39F}");

namespace {

// Owns the application object between VRTpStartPlugin and VRTpFinishPlugin.
std::unique_ptr<CORVTrlCpuLPC18> g_application;

PluginApiTable g_apiTable;

// Every entry tests thePlugin first and answers its fixed value without one.
int EntryGetInterfaceVersion()
{
    return thePlugin ? thePlugin->GetInterfaceVersion() : 0;
}

void EntryGetInfo(PluginInfo* info)
{
    if (thePlugin)
        thePlugin->GetInfo(info);
}

int EntryGetIconId()
{
    return thePlugin ? thePlugin->GetIconId() : 0;
}

int EntryGetBitmapId()
{
    return thePlugin ? thePlugin->GetBitmapId() : 0;
}

HICON EntryLoadIcon()
{
    return thePlugin ? thePlugin->LoadIcon() : nullptr;
}

HBITMAP EntryLoadBitmap()
{
    return thePlugin ? thePlugin->LoadBitmap() : nullptr;
}

int EntryHandleMessage(unsigned kind, int index, void* data)
{
    return thePlugin ? thePlugin->HandleMessage(kind, index, data) : 0;
}

void EntryReserved7(std::intptr_t value)
{
    if (thePlugin)
        thePlugin->ReservedEntry7(value);
}

int EntryNewProject(const char* path)
{
    return thePlugin ? thePlugin->NewProject(path) : -1;
}

int EntryOpenProject(const char* path)
{
    return thePlugin ? thePlugin->OpenProject(path) : -1;
}

int EntryResetProject(std::intptr_t unused)
{
    return thePlugin ? thePlugin->ResetProject(unused) : -1;
}

int EntrySaveProject(const char* path)
{
    return thePlugin ? thePlugin->SaveProject(path) : -1;
}

int EntryGenerate(const char* outputDir)
{
    return thePlugin ? thePlugin->Generate(outputDir) : -1;
}

int EntryReserved13(std::intptr_t value)
{
    return thePlugin ? thePlugin->ReservedEntry13(value) : -1;
}

bool EntryValidate()
{
    return thePlugin ? thePlugin->Validate() : false;
}

bool EntryReserved15(std::intptr_t value)
{
    return thePlugin ? thePlugin->ReservedEntry15(value) : false;
}

int EntryReserved16(std::intptr_t a, std::intptr_t b)
{
    return thePlugin ? thePlugin->ReservedEntry16(a, b) : -1;
}

} // namespace

ORV_EXPORT PluginApiTable* GetPluginApi()
{
    g_apiTable = PluginApiTable{
        EntryGetInterfaceVersion, EntryGetInfo,       EntryGetIconId,     EntryGetBitmapId,
        EntryLoadIcon,            EntryLoadBitmap,    EntryHandleMessage, EntryReserved7,
        EntryNewProject,          EntryOpenProject,   EntryResetProject,  EntrySaveProject,
        EntryGenerate,            EntryReserved13,    EntryValidate,      EntryReserved15,
        EntryReserved16,
    };
    return &g_apiTable;
}

ORV_EXPORT int VRTpStartPlugin(const HostStartInfo* host, const ChipSelection* chip, const char* pluginFile)
{
    if (!g_application) {
        try {
            g_application = std::make_unique<CORVTrlCpuLPC18>();
        } catch (const std::bad_alloc&) {
            return -1;
        }
        thePlugin = g_application.get();
    }
    if (!thePlugin)
        return -1;
    return thePlugin->Start(host, chip, pluginFile);
}

ORV_EXPORT void VRTpFinishPlugin()
{
    if (!thePlugin)
        return;
    thePlugin->Finish();
    g_application.reset();
    thePlugin = nullptr;
}
