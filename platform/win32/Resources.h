// Resources of a module: strings, icons, bitmaps, metrics and the version
// block read from a module file.
#pragma once

#include "platform/win32/Types.h"

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2

#define LR_DEFAULTCOLOR 0x00000000
#define LR_MONOCHROME 0x00000001
#define LR_LOADFROMFILE 0x00000010
#define LR_DEFAULTSIZE 0x00000040
#define LR_SHARED 0x00008000

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXSMICON 49
#define SM_CYSMICON 50

// Resource types, for FindResourceA.
#define RT_BITMAP MAKEINTRESOURCEA(2)
#define RT_ICON MAKEINTRESOURCEA(3)
#define RT_DIALOG MAKEINTRESOURCEA(5)
#define RT_STRING MAKEINTRESOURCEA(6)
#define RT_GROUP_ICON MAKEINTRESOURCEA(14)
#define RT_VERSION MAKEINTRESOURCEA(16)

extern "C" {

// Copies string id of the module's string table (code page 932) into buffer,
// cut to size - 1 characters. Answers the characters copied, 0 when absent.
ORV_PLATFORM_API int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size);
// An icon (IMAGE_ICON) or bitmap (IMAGE_BITMAP) of the module's table, by
// MAKEINTRESOURCEA id. An icon is given at cx x cy (0: its own size, or
// SM_CXICON x SM_CYICON with LR_DEFAULTSIZE); a bitmap keeps its own size.
ORV_PLATFORM_API HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
// An icon at SM_CXICON x SM_CYICON.
ORV_PLATFORM_API HICON LoadIconA(HINSTANCE instance, LPCSTR name);
ORV_PLATFORM_API HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
ORV_PLATFORM_API BOOL DestroyIcon(HICON icon);
ORV_PLATFORM_API BOOL DeleteObject(HGDIOBJ object);
// SM_CXSMICON and SM_CYSMICON answer 16, SM_CXICON and SM_CYICON 32.
ORV_PLATFORM_API int GetSystemMetrics(int index);

// The version block of a module file, read from the file (the module is
// not loaded). 0 when the file has none.
ORV_PLATFORM_API DWORD GetFileVersionInfoSizeA(LPCSTR fileName, LPDWORD handle);
ORV_PLATFORM_API BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD handle, DWORD size, LPVOID data);
// subBlock "\StringFileInfo\<block>\<key>" with the block's language and
// code page in hex (e.g. "041104b0"). value points into data; length is the
// text's length in characters including the terminator (0 for an empty text).
ORV_PLATFORM_API BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* value, PUINT length);

} // extern "C"
