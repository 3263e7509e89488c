// Per-window state of a window class (the data a control keeps beside the
// window: items, ranges, check state ...), owned by the window.
#pragma once

#include <memory>

#include "platform/win32/Win32.h"

class ORV_PLATFORM_API OrvWindowState {
public:
    virtual ~OrvWindowState();
};

// Gives the window its state object; it is destroyed with the window record,
// after WM_NCDESTROY. Replaces (and destroys) an earlier one. Ignored for
// an unknown window.
ORV_PLATFORM_API void OrvSetWindowState(HWND window, std::unique_ptr<OrvWindowState> state);
// The window's state; null when it has none.
ORV_PLATFORM_API OrvWindowState* OrvGetWindowState(HWND window);

// The name of the window's class as given at creation ("" for none).
ORV_PLATFORM_API const char* OrvGetWindowClassName(HWND window);
