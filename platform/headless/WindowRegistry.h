// The headless window system: every window's record under its handle.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/Win32.h"
#include "platform/headless/WindowState.h"

class CWnd;

namespace orv {

struct WindowRecord {
    HWND handle = nullptr;
    std::string className;
    WNDPROC proc = nullptr;          // the class procedure
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    UINT id = 0;
    HWND parent = nullptr;           // child windows
    HWND owner = nullptr;            // other windows created with a parent
    std::vector<HWND> children;      // in creation order
    CWnd* object = nullptr;          // attached object
    bool routed = false;             // messages go to object->WindowProc
    std::unique_ptr<CWnd> wrapper;   // FromHandle's object for a window without one
    std::unique_ptr<OrvWindowState> state;
    RECT rect{0, 0, 0, 0};           // in the parent's client coordinates
    LONG_PTR userData = 0;
    bool destroying = false;
};

class WindowRegistry {
public:
    static WindowRegistry& Instance();

    WindowRecord* Find(HWND handle);
    // Null when the class name is not registered (case-insensitive).
    WNDPROC FindClass(const char* className) const;
    bool RegisterClass(const char* className, WNDPROC proc);
    bool UnregisterClass(const char* className);

    // Creates a window for object (may be null). Null on failure.
    HWND Create(CWnd* object, DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
    bool Destroy(HWND handle);

    // Top-level windows in creation order.
    std::vector<HWND>& TopLevel() { return m_topLevel; }
    HWND focus = nullptr;

private:
    void Unlink(WindowRecord& record);

    std::map<HWND, std::unique_ptr<WindowRecord>> m_windows;
    std::map<std::string, WNDPROC> m_classes;  // upper-case names
    std::vector<HWND> m_topLevel;
    std::uintptr_t m_next = 0x10000;
};

// Delivers a message: to the routed object's WindowProc, else to the class
// procedure.
LRESULT Deliver(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace orv
