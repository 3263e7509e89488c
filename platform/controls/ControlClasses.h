// The built-in window classes of the standard and common controls. They
// are registered when the platform library loads, so CreateWindowExA (and
// a dialog template) creates them by name, without regard to case:
// "Edit", "Button", "ComboBox", "Static", "msctls_updown32",
// "SysListView32", "SysHeader32" and "SysTabControl32".
#pragma once

#include "platform/win32/Win32.h"

namespace orv {

LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT UpDownProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT HeaderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TabControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Sends WM_COMMAND MAKEWPARAM(id, code) with the control's handle to the
// control's parent.
void NotifyParentCommand(HWND control, UINT code);
// Fills the header (hwndFrom, idFrom, code) and sends WM_NOTIFY to the
// control's parent; answers the parent's result (0 without a parent).
LRESULT NotifyParent(HWND control, UINT code, NMHDR* header);

} // namespace orv
