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

// Creates window's window from the template (CWnd::CreateEx, so
// PreCreateWindow runs): class className, text windowName (null: the
// template's caption), the style given (a dialog passes its template's),
// the template's extended style with exStyle added, parent and id as given,
// the rectangle rect (null: the template's). Then every control of the
// template, in template order, with CreateWindowExA by class name as a
// child of the new window (WS_CHILD is always added); a control that cannot
// be created is skipped. No WM_INITDIALOG is sent. FALSE when the window
// cannot be created; PostNcDestroy has then run, as for any window whose
// creation fails.
ORV_PLATFORM_API BOOL OrvCreateFromTemplate(CWnd& window, const OrvResourceDialog& dialogTemplate, LPCSTR className,
                                            LPCSTR windowName, CWnd* parent, DWORD style, DWORD exStyle, UINT id,
                                            const RECT* rect, LPVOID param = nullptr);

// Creates every control of the template, in template order, with
// CreateWindowExA by class name as a child of window (WS_CHILD is always
// added); a control that cannot be created is skipped.
ORV_PLATFORM_API void OrvCreateTemplateControls(HWND window, const OrvResourceDialog& dialogTemplate);

// Sends WM_INITDIALOG to a window made from a template, with the first tab
// stop as wParam; with setFocus, a TRUE answer moves the focus there.
// Answers what the window answered.
ORV_PLATFORM_API LRESULT OrvSendInitDialog(HWND window, BOOL setFocus);

// The first child of window that can take the focus: visible, enabled, with
// WS_TABSTOP; null when there is none.
ORV_PLATFORM_API HWND OrvFirstTabStop(HWND window);
