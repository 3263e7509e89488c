// File attributes and the current folder (Windows paths, converted at the
// system boundary).
#pragma once

#include "platform/win32/Types.h"

// File attributes.
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_NORMAL 0x00000080

extern "C" {

ORV_PLATFORM_API DWORD GetFileAttributesA(LPCSTR fileName);
// The current folder in the Z: form.
ORV_PLATFORM_API DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);

} // extern "C"
