// The C boundary between the configurator host and the plug-in module.
//
// Every record keeps the field order and types the host expects; on this
// platform pointers and handles have their native width and alignment.
// Unless a field says otherwise, a record passed to the host (or by the host)
// is valid only for the duration of the call that carries it: whoever keeps
// data from it must copy it.
#pragma once

#include <cstdint>

struct HWND__;
typedef HWND__* HWND;
struct HICON__;
typedef HICON__* HICON;
struct HBITMAP__;
typedef HBITMAP__* HBITMAP;
class CFrameWnd;

// Given by the host to VRTpStartPlugin. Read during the call only.
struct HostStartInfo {
    CFrameWnd* frame;          // host frame window; receives every HostMessage
    std::uint16_t language;    // user-interface LANGID; 1041 is built in
    const char* orvRoot;       // Orv root folder
    const char* cfgDir;        // configurator folder
};

// Given by the host to VRTpStartPlugin. Read during the call only.
struct ChipSelection {
    const char* vendor;
    const char* chip;
    const char* target;        // "-" means no target
};

// Filled by GetInfo. The pointers belong to the plug-in: the display name is
// valid until the next Start or OpenProject, the others until VRTpFinishPlugin.
// The host must not free them.
struct PluginInfo {
    const char* displayName;
    const char* productName;
    const char* fileVersion;
    const char* fileDescription;
    const char* legalNotice;
    const char* guid;
};

enum LogSeverity : int { LogInformation = 1, LogError = 3 };

// One log line, sent with HostMessage::LogLine. Text is code page 932.
struct LogRecord {
    int severity;              // LogSeverity
    int reserved;              // always 0
    int length;                // bytes of text without the terminator
    const char* text;
};

class CVRTpApp;

// A parameter query. For a get, value points at the answer (an int for type
// 0, a buffer of at least 256 bytes for type 1); for a set, value is the
// integer itself.
struct ParamRequest {
    const char* name;
    int type;                  // 0 integer, 1 string
    int index;
    int mode;                  // 0 get, 1 set
    std::intptr_t value;
    CVRTpApp* sender;          // plug-in that forwarded it, or null
};

// The extended form used with ForwardRequest and CVRTpDocument::HandleRequest.
struct ParamRequestEx : ParamRequest {
    const char* subName;
};

enum PluginKind : int { PluginKernel = 1, PluginCpu = 2, PluginNetStack = 4 };

// Window messages the plug-in sends to the host frame (SendMessageA).
namespace HostMessage {
enum : unsigned {
    LogLine = 0x8001,            // wParam 0, lParam LogRecord*
    AddKernelObject = 0x8003,    // wParam KernelObjKind, lParam object*
    RemoveKernelObject = 0x8004, // wParam KernelObjKind, lParam object*
    RequestParameter = 0x8006,   // wParam PluginKind, lParam ParamRequest*
    ForwardRequest = 0x8008,     // wParam 1, lParam ParamRequestEx*
};
}

// Requests the host passes to HandleMessage (kind, index, data).
namespace HostCommand {
enum : unsigned {
    GetParam = 0x800C,
    GetInitialProject = 0x800D,
    RouteFormCommand = 0x8101,
    GetFormCount = 0x8102,
    GetFormInfo = 0x8103,
    ShowForm = 0x8104,
    GetMemUsageCount = 0x8105,
    GetMemUsageItem = 0x8106,
    StoreCurrentForm = 0x8107,
};
}

// Answer of GetFormInfo. name is the host's buffer of at least 255 bytes.
struct FormInfo {
    HWND window;
    char* name;
    int image;
    int selectedImage;
    int reserved;
};

// Data of RouteFormCommand: the arguments of the view's command routing.
struct FormCommand {
    unsigned id;
    int code;
    void* extra;
    void* handlerInfo;
};

// Answer of GetMemUsageItem. name belongs to the document and is valid until
// the next GetMemUsageCount.
struct MemUsageInfo {
    const char* name;
    int size;
};

// The 17 entry points handed out by GetPluginApi. The table is static and
// belongs to the module; it stays valid while the module is loaded. Every
// entry may be called at any time: without a started plug-in it answers a
// fixed value and does nothing else.
struct PluginApiTable {
    int (*GetInterfaceVersion)();
    void (*GetInfo)(PluginInfo* info);
    int (*GetIconId)();
    int (*GetBitmapId)();
    HICON (*LoadIcon)();
    HBITMAP (*LoadBitmap)();
    int (*HandleMessage)(unsigned kind, int index, void* data);
    void (*ReservedEntry7)(std::intptr_t value);
    int (*NewProject)(const char* path);      // path may be null
    int (*OpenProject)(const char* path);
    int (*ResetProject)(std::intptr_t unused);
    int (*SaveProject)(const char* path);     // 1 saved, 0 not saved
    int (*Generate)(const char* outputDir);
    int (*ReservedEntry13)(std::intptr_t value);
    bool (*Validate)();
    bool (*ReservedEntry15)(std::intptr_t value);
    int (*ReservedEntry16)(std::intptr_t a, std::intptr_t b);
};

extern "C" {
// Answers the module's static table. May be called before start and after finish.
PluginApiTable* GetPluginApi();
// Creates the application object once and starts it; 0 when started, -1 when
// no application object could be created. The records are read during the call.
int VRTpStartPlugin(const HostStartInfo* host, const ChipSelection* chip, const char* pluginFile);
// Destroys the forms and deletes the application object; harmless when not started.
void VRTpFinishPlugin();
}

typedef PluginApiTable* (*GetPluginApiFn)();
typedef int (*VRTpStartPluginFn)(const HostStartInfo*, const ChipSelection*, const char*);
typedef void (*VRTpFinishPluginFn)();
