// Module hooks: what a module (the executable, a shared library, a
// resource-only satellite) registers with the platform when it is loaded.
//
// A module's instance handle is the load address of its file; it identifies
// the module to every platform call (GetModuleFileNameA, LoadStringA,
// AfxInitExtensionModule ...).
//
// Entry: instead of the platform's DllMain convention, the module's code
// says once, at namespace scope,
//
//     BOOL APIENTRY DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) { ... }
//     ORV_MODULE_ENTRY(DllMain)
//
// When the module is loaded, DllMain(instance, DLL_PROCESS_ATTACH, nullptr)
// runs; when it answers FALSE, LoadLibraryA of the module unloads it again
// and answers NULL. When the module is unloaded (also after a failed
// attach, and at process exit), DllMain(instance, DLL_PROCESS_DETACH,
// nullptr) runs.
//
// Resources: the resource compiler (orv_add_resources in CMake) generates a
// source file with the module's table and an OrvResourceRegistration object
// that registers it at load.
#pragma once

#include <cstddef>

#include "platform/win32/Win32.h"

typedef BOOL (*OrvDllMainFn)(HINSTANCE instance, DWORD reason, LPVOID reserved);

// Calls the entry with DLL_PROCESS_ATTACH on construction and with
// DLL_PROCESS_DETACH on destruction. Use through ORV_MODULE_ENTRY.
class ORV_PLATFORM_API OrvModuleEntry {
public:
    explicit OrvModuleEntry(OrvDllMainFn entry);
    ~OrvModuleEntry();
    OrvModuleEntry(const OrvModuleEntry&) = delete;
    OrvModuleEntry& operator=(const OrvModuleEntry&) = delete;

private:
    OrvDllMainFn m_entry;
    HINSTANCE m_instance;
};

#define ORV_MODULE_ENTRY(entry) \
    namespace { OrvModuleEntry orvModuleEntry_(&(entry)); }

// ------------------------------------------------------- resource tables
// The records the resource compiler generates. Everything is constant data
// of the module.

// One string of the string table, code page 932 bytes.
struct OrvResourceString {
    UINT id;
    const char* text;
    unsigned length;
};

// An icon (IMAGE_ICON, one image per icon group) or a bitmap (IMAGE_BITMAP).
// Pixels: rows top-down, bitsPerPixel / 8 bytes per pixel in the order
// blue, green, red (, alpha), no row padding.
struct OrvResourceImage {
    UINT type;
    UINT id;
    int width;
    int height;
    int bitsPerPixel;
    const unsigned char* pixels;
    std::size_t size;
};

// One control of a dialog template. Coordinates and sizes are taken as
// pixels; texts are code page 932.
struct OrvResourceControl {
    int id;                  // -1: an item without an id (labels, groups)
    const char* className;   // window class, e.g. "Edit", "Button"
    const char* text;
    int x;
    int y;
    int cx;
    int cy;
    DWORD style;
    DWORD exStyle;
};

// A dialog template: the dialog window and its controls in template order.
struct OrvResourceDialog {
    UINT id;
    int x;
    int y;
    int cx;
    int cy;
    DWORD style;
    DWORD exStyle;
    const char* caption;     // code page 932
    const OrvResourceControl* controls;
    std::size_t controlCount;
};

struct OrvResourceTable {
    const OrvResourceString* strings;
    std::size_t stringCount;
    const OrvResourceImage* images;
    std::size_t imageCount;
    const OrvResourceDialog* dialogs;
    std::size_t dialogCount;
};

// Registers the table for the module that holds it while the object lives.
class ORV_PLATFORM_API OrvResourceRegistration {
public:
    explicit OrvResourceRegistration(const OrvResourceTable* table);
    ~OrvResourceRegistration();
    OrvResourceRegistration(const OrvResourceRegistration&) = delete;
    OrvResourceRegistration& operator=(const OrvResourceRegistration&) = delete;

private:
    const OrvResourceTable* m_table;
};

// Name of the ELF section that holds a module's version block.
#define ORV_VERSION_SECTION ".orv_version"

// The instance handle of the module that holds address (a function or data
// of that module); null when no module holds it.
ORV_PLATFORM_API HINSTANCE OrvModuleFromAddress(const void* address);
// The module's resource table; null when it has none.
ORV_PLATFORM_API const OrvResourceTable* OrvGetResourceTable(HINSTANCE module);
ORV_PLATFORM_API const OrvResourceString* OrvFindString(HINSTANCE module, UINT id);
ORV_PLATFORM_API const OrvResourceImage* OrvFindImage(HINSTANCE module, UINT type, UINT id);
ORV_PLATFORM_API const OrvResourceDialog* OrvFindDialog(HINSTANCE module, UINT id);
