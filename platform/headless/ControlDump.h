// A window's controls as text, read through the controls' own messages: what
// a person sees of a form, a property page or a dialog.
//
// One line per control, in template (creation) order:
//   <id> <kind> <en|dis> <vis|hid> "<text>"
// then, by kind: check and radio " check=<n>"; combo " sel=<index or -1>
// [<item 0>|<item 1>|...]"; spin " range=<lo>..<hi> pos=<n>"; list
// " rows=<n>" followed by one line per row "  <row>: <col 0> | <col 1> | ...";
// sheet " tabs=[<title 0>|...] cur=<index of the active page>". A sheet's
// tab control and pages are not listed; the controls of each sheet's
// active page follow the window's own. Enabled and visible are the
// control's own states. Texts are converted from code page 932 to UTF-8,
// with '"' and '\' escaped by a backslash. Child windows of other classes
// are not controls and are not listed.
#pragma once

#include <string>

#include "platform/win32/Win32.h"

enum class OrvControlKind {
    None,      // not a control the dump knows
    Edit,
    Button,
    Check,     // check boxes and 3-state boxes
    Radio,
    Group,
    Combo,
    Spin,
    Static,
    List,
    Sheet,     // a window whose object is a CMFCPropertySheet
};

// The kind of a window: by its class name (case-insensitive) and, for
// buttons, by BS_TYPEMASK of its style.
ORV_PLATFORM_API OrvControlKind OrvGetControlKind(HWND window);
// The kind's name in the dump ("" for None).
ORV_PLATFORM_API const char* OrvControlKindName(OrvControlKind kind);

// text with '"' and '\' escaped by a backslash.
ORV_PLATFORM_API std::string OrvEscapeDumpText(const std::string& text);

// The lines of window's controls as above, each ending in "\n".
ORV_PLATFORM_API std::string OrvDumpControls(HWND window);
// A modal dialog's dump: the line dialog "<window text>", then its controls.
ORV_PLATFORM_API std::string OrvDumpDialog(HWND dialog);

// The first child window that is a property sheet; null when none.
ORV_PLATFORM_API HWND OrvFindPropertySheet(HWND window);
// The window of a sheet's active page; null when it has none.
ORV_PLATFORM_API HWND OrvGetActivePageWindow(HWND sheet);
// The control with id among window's own controls, then among those of each
// sheet's active page; null when there is none.
ORV_PLATFORM_API HWND OrvFindControl(HWND window, int id);
