// Windows made from dialog templates: the lookup of a template in the
// resource modules and the creation of a window with its controls, shared
// by dialogs, form views and property pages.
#pragma once

#include "platform/win32/Module.h"
#include "platform/win32/Win32.h"

class CWnd;

// Template id of the module that AfxFindResourceHandle names for it (the
// current resource module first, then the extension-module chain); null
// when none has it.
ORV_PLATFORM_API const OrvResourceDialog* AfxFindDialogTemplate(UINT id);

// Creates window's window from the template: caption, extended style and
// rectangle of the template, the style given (a dialog passes the
// template's), parent and id as given; then every control of the template,
// in template order, with CreateWindowExA by class name, as a visible-or-not
// child of the new window as its style says (WS_CHILD is always added).
// No WM_INITDIALOG is sent. FALSE when the window cannot be created; the
// controls that cannot be created are skipped.
ORV_PLATFORM_API BOOL OrvCreateFromTemplate(CWnd& window, const OrvResourceDialog& dialogTemplate, CWnd* parent,
                                            DWORD style, DWORD exStyle, UINT id);

// The first child of window that can take the focus: visible, enabled, with
// WS_TABSTOP; null when there is none.
ORV_PLATFORM_API HWND OrvFirstTabStop(HWND window);
