// Loading modules and finding their files.
#pragma once

#include "platform/win32/Types.h"

extern "C" {

// File name of a module in the Z: form; NULL means the executable. Answers
// the number of characters copied without the terminator; a buffer that is
// too small receives the truncated, terminated name and the answer is size.
// 0 for an unknown module.
ORV_PLATFORM_API DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size);
// The handle of a loaded module by file name (Windows path; a bare file name
// matches the file name of any loaded module), NULL = the executable.
ORV_PLATFORM_API HMODULE GetModuleHandleA(LPCSTR moduleName);
// Loads a module (Windows path). NULL when the file cannot be loaded or the
// module's entry answered FALSE to DLL_PROCESS_ATTACH (it is unloaded again).
ORV_PLATFORM_API HMODULE LoadLibraryA(LPCSTR fileName);
// Releases one LoadLibraryA reference; the module unloads with the last one.
ORV_PLATFORM_API BOOL FreeLibrary(HMODULE module);
ORV_PLATFORM_API FARPROC GetProcAddress(HMODULE module, LPCSTR procName);

} // extern "C"
