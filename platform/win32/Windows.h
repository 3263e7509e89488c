// Window functions and the thread's last error. Windows are headless
// objects kept in a process-wide registry; messages are delivered
// synchronously, on one user-interface thread.
#pragma once

#include "platform/win32/Types.h"

extern "C" {

ORV_PLATFORM_API DWORD GetLastError();
ORV_PLATFORM_API void SetLastError(DWORD error);

ORV_PLATFORM_API ATOM RegisterClassA(const WNDCLASSA* windowClass);
ORV_PLATFORM_API BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
// Creates a window of a registered class; a class name that is not
// registered gives a plain window served by DefWindowProcA. For a child
// window, menu is its id.
ORV_PLATFORM_API HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                                      int x, int y, int width, int height, HWND parent, HMENU menu,
                                      HINSTANCE instance, LPVOID param);
ORV_PLATFORM_API BOOL DestroyWindow(HWND window);
// Delivers at once to the window's object or procedure; 0 for an unknown
// or null window.
ORV_PLATFORM_API LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
ORV_PLATFORM_API LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
ORV_PLATFORM_API LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
ORV_PLATFORM_API BOOL IsWindow(HWND window);
ORV_PLATFORM_API BOOL IsWindowEnabled(HWND window);
ORV_PLATFORM_API BOOL IsWindowVisible(HWND window);
// Answers nonzero when the window was disabled before the call.
ORV_PLATFORM_API BOOL EnableWindow(HWND window, BOOL enable);
// Answers nonzero when the window was visible before the call.
ORV_PLATFORM_API BOOL ShowWindow(HWND window, int command);
ORV_PLATFORM_API HWND GetParent(HWND window);
ORV_PLATFORM_API HWND SetParent(HWND window, HWND newParent);
ORV_PLATFORM_API HWND GetWindow(HWND window, UINT command);
ORV_PLATFORM_API HWND GetDlgItem(HWND dialog, int id);
ORV_PLATFORM_API int GetDlgCtrlID(HWND window);
ORV_PLATFORM_API LONG_PTR GetWindowLongPtrA(HWND window, int index);
ORV_PLATFORM_API LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value);
ORV_PLATFORM_API BOOL SetWindowTextA(HWND window, LPCSTR text);
ORV_PLATFORM_API int GetWindowTextA(HWND window, LPSTR buffer, int size);
ORV_PLATFORM_API int GetWindowTextLengthA(HWND window);
ORV_PLATFORM_API BOOL GetWindowRect(HWND window, LPRECT rect);
ORV_PLATFORM_API BOOL GetClientRect(HWND window, LPRECT rect);
ORV_PLATFORM_API BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
ORV_PLATFORM_API BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
ORV_PLATFORM_API HWND SetFocus(HWND window);
ORV_PLATFORM_API HWND GetFocus();

// The state of a virtual key as the user simulation left it
// (platform/headless/Keyboard.h): the high bit is set while the key is
// down, the low bit toggles with every press.
ORV_PLATFORM_API SHORT GetKeyState(int virtualKey);

} // extern "C"
