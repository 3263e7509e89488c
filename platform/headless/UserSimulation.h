// What a person does on screen, done through the controls' own message
// handling with the notifications the platform raises, in its order. Nothing
// here writes a value behind a control's back.
//
// Every action first checks the control can be reached: a disabled or
// hidden control, or one inside a disabled or hidden child window, ignores
// it (the top-level window it belongs to, a dialog or the host's frame, is
// taken as on screen). Clicks, typing, pastes, picks, double-clicks and tab
// picks move the focus to the control first, so the control that had it
// gets WM_KILLFOCUS and sends its kill-focus notification before the action.
// An action that cannot apply (wrong kind of control, no such item) changes
// nothing, the focus included.
#pragma once

#include <string>

#include "platform/win32/Win32.h"

enum class OrvUserResult {
    Done,
    Ignored,       // disabled or hidden
    WrongKind,     // not the kind of control the action needs
    NoSuchItem,    // no such item, row or tab
};

// The control can be reached by a person: it and every child window above
// it are enabled and visible.
ORV_PLATFORM_API bool OrvUserCanReach(HWND control);

// The focus moves to control.
ORV_PLATFORM_API OrvUserResult OrvUserFocus(HWND control);
// A click on a push button, check box or radio button (BM_CLICK): a check
// box toggles, a radio button checks itself and unchecks its group, then
// BN_CLICKED goes to the parent.
ORV_PLATFORM_API OrvUserResult OrvUserClick(HWND button);
// Each byte of text (code page 932) arrives at the edit as one WM_CHAR, so
// the edit filters it as it filters keys.
ORV_PLATFORM_API OrvUserResult OrvUserType(HWND edit, const std::string& text);
// The whole text is replaced as by select-all and paste (EM_SETSEL 0..-1,
// then EM_REPLACESEL): one EN_CHANGE, not filtered. A read-only edit takes
// no paste (Ignored).
ORV_PLATFORM_API OrvUserResult OrvUserSetText(HWND edit, const std::string& text);
// Item index of a combo box is picked: CB_SETCURSEL, then CBN_SELCHANGE to
// the parent.
ORV_PLATFORM_API OrvUserResult OrvUserSelectItem(HWND combo, int index);
// Row of a list view is double-clicked: the row becomes the only selected
// one (LVM_SETITEMSTATE), then NM_DBLCLK (NMITEMACTIVATE, iItem = row) goes
// to the parent.
ORV_PLATFORM_API OrvUserResult OrvUserDoubleClickRow(HWND list, int row);
// Tab index of a property sheet's tab control is picked: TCN_SELCHANGING to
// the sheet; unless it refuses (answers TRUE), TCM_SETCURSEL to the tab
// control and TCN_SELCHANGE to the sheet. Picking the current tab does
// nothing.
ORV_PLATFORM_API OrvUserResult OrvUserSelectTab(HWND sheet, int index);
