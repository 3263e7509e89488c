// The three exports and the API table. Everything else of the module is
// hidden; these keep C linkage and default visibility.
#include "framework/PluginApi.h"
#include "framework/PluginApplication.h"
#include "framework/PluginBase.h"

// C linkage leaves the symbol name unmangled, so a lookup by plain name finds it.
#define ORV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The application object between VRTpStartPlugin and VRTpFinishPlugin.
CVRTpCpuPlugin* g_application = nullptr;

// Zero-initialised until GetPluginApi first fills it; its address stays the same, so a caller may
// keep the pointer.
PluginApiTable g_apiTable;

// Every entry tests the application object first and answers its fixed
// value without one.
int EntryGetInterfaceVersion()
{
    return g_application ? g_application->GetInterfaceVersion() : 0;
}

void EntryGetInfo(PluginInfo* info)
{
    // Without an application the caller's record is left untouched, so its fields hold whatever
    // they held before.
    if (g_application)
        g_application->GetInfo(info);
}

int EntryGetIconId()
{
    return g_application ? g_application->GetIconId() : 0;
}

int EntryGetBitmapId()
{
    return g_application ? g_application->GetBitmapId() : 0;
}

HICON EntryLoadIcon()
{
    return g_application ? g_application->LoadIcon() : nullptr;
}

HBITMAP EntryLoadBitmap()
{
    return g_application ? g_application->LoadBitmap() : nullptr;
}

int EntryHandleMessage(unsigned kind, int index, void* data)
{
    return g_application ? g_application->HandleMessage(kind, index, data) : 0;
}

void EntryReserved7(std::intptr_t value)
{
    if (g_application)
        g_application->ReservedEntry7(value);
}

// From here on the int entries answer -1 without an application, because 0 can be a real result:
// SaveProject uses it for "not saved".
int EntryNewProject(const char* path)
{
    return g_application ? g_application->NewProject(path) : -1;
}

int EntryOpenProject(const char* path)
{
    return g_application ? g_application->OpenProject(path) : -1;
}

int EntryResetProject(std::intptr_t unused)
{
    return g_application ? g_application->ResetProject(unused) : -1;
}

int EntrySaveProject(const char* path)
{
    return g_application ? g_application->SaveProject(path) : -1;
}

int EntryGenerate(const char* outputDir)
{
    return g_application ? g_application->Generate(outputDir) : -1;
}

int EntryReserved13(std::intptr_t value)
{
    return g_application ? g_application->ReservedEntry13(value) : -1;
}

bool EntryValidate()
{
    // A caller cannot tell a missing application from a Validate that answers false.
    return g_application ? g_application->Validate() : false;
}

bool EntryReserved15(std::intptr_t value)
{
    return g_application ? g_application->ReservedEntry15(value) : false;
}

int EntryReserved16(std::intptr_t a, std::intptr_t b)
{
    return g_application ? g_application->ReservedEntry16(a, b) : -1;
}

} // namespace

ORV_EXPORT PluginApiTable* GetPluginApi()
{
    // The initialiser is positional, so its order must match the fields of PluginApiTable. Entries
    // with equal signatures, such as GetIconId and GetBitmapId, could be swapped without a compile
    // error. Each call writes the same pointers again.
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
    // A second start without a finish between them reuses the object and calls Start on it again.
    if (!g_application)
        g_application = CreatePluginApplication();
    if (!g_application)
        return -1;
    // The object is kept whatever Start answers, so the table entries go on reaching it until
    // VRTpFinishPlugin.
    return g_application->Start(host, chip, pluginFile);
}

ORV_EXPORT void VRTpFinishPlugin()
{
    if (!g_application)
        return;
    // Finish runs while g_application is still set, so table calls made during it still reach the
    // object. Clearing the pointer afterwards returns the entries to their fixed answers and makes
    // a repeated finish return early.
    g_application->Finish();
    DestroyPluginApplication(g_application);
    g_application = nullptr;
}
