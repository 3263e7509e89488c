/*
 * Carries out user actions on controls by sending the messages and parent notifications that real
 * input would cause. The actions on single controls check the kind first, then any item index,
 * then whether the user could reach the control, and only then move the focus and act. The result
 * tells a wrong kind or missing item from a control that could not be used.
 */
#include "platform/headless/UserSimulation.h"

#include "platform/headless/ControlDump.h"
#include "platform/headless/WindowState.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/ControlMessages.h"
#include "platform/win32/Windows.h"

#include <strings.h>

namespace {

DWORD StyleOf(HWND window)
{
    return static_cast<DWORD>(::GetWindowLongPtrA(window, GWL_STYLE));
}

// Fills the header only; SendNotify must follow, as it takes the control id for wParam from
// idFrom.
void Notify(HWND control, UINT code, NMHDR& header)
{
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(control));
    header.code = code;
}

LRESULT SendNotify(HWND control, NMHDR& header)
{
    return ::SendMessageA(::GetParent(control), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// Moves the focus to control; answers whether it can still be reached, since
// the kill-focus handler of the control left may change what it can reach.
bool FocusFirst(HWND control)
{
    ::SetFocus(control);
    return OrvUserCanReach(control);
}

HWND TabControlOf(HWND sheet)
{
    for (HWND child = ::GetWindow(sheet, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::strcasecmp(OrvGetWindowClassName(child), WC_TABCONTROLA) == 0)
            return child;
    }
    return nullptr;
}

} // namespace

bool OrvUserCanReach(HWND control)
{
    if (!::IsWindow(control))
        return false;
    // Every child window on the way up must be enabled and visible. The climb ends at the first
    // window without WS_CHILD, because GetParent on a popup would go on to its owner.
    for (HWND window = control; window; window = ::GetParent(window)) {
        const DWORD style = StyleOf(window);
        if (!(style & WS_CHILD))
            return true;
        if ((style & WS_DISABLED) || !(style & WS_VISIBLE))
            return false;
    }
    return true;
}

OrvUserResult OrvUserFocus(HWND control)
{
    if (!OrvUserCanReach(control))
        return OrvUserResult::Ignored;
    ::SetFocus(control);
    return OrvUserResult::Done;
}

OrvUserResult OrvUserClick(HWND button)
{
    const OrvControlKind kind = OrvGetControlKind(button);
    if (kind != OrvControlKind::Button && kind != OrvControlKind::Check && kind != OrvControlKind::Radio)
        return OrvUserResult::WrongKind;
    // Reach is tested before the focus moves, so that an unreachable control never takes it, and
    // again by FocusFirst afterwards.
    if (!OrvUserCanReach(button) || !FocusFirst(button))
        return OrvUserResult::Ignored;
    ::SendMessageA(button, BM_CLICK, 0, 0);
    return OrvUserResult::Done;
}

OrvUserResult OrvUserType(HWND edit, const std::string& text)
{
    if (OrvGetControlKind(edit) != OrvControlKind::Edit)
        return OrvUserResult::WrongKind;
    if (!OrvUserCanReach(edit) || !FocusFirst(edit))
        return OrvUserResult::Ignored;
    // One WM_CHAR per byte. Going through unsigned char keeps a byte such as 0x95 from being
    // sign-extended in the WPARAM.
    for (char byte : text)
        ::SendMessageA(edit, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(byte)), 1);
    return OrvUserResult::Done;
}

OrvUserResult OrvUserSetText(HWND edit, const std::string& text)
{
    if (OrvGetControlKind(edit) != OrvControlKind::Edit)
        return OrvUserResult::WrongKind;
    if (!OrvUserCanReach(edit) || !FocusFirst(edit))
        return OrvUserResult::Ignored;
    // Tested after the focus has moved, so a read-only edit still receives the focus although its
    // text stays.
    if (StyleOf(edit) & ES_READONLY)
        return OrvUserResult::Ignored;
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    ::SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    return OrvUserResult::Done;
}

OrvUserResult OrvUserSelectItem(HWND combo, int index)
{
    if (OrvGetControlKind(combo) != OrvControlKind::Combo)
        return OrvUserResult::WrongKind;
    if (index < 0 || index >= static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0)))
        return OrvUserResult::NoSuchItem;
    if (!OrvUserCanReach(combo) || !FocusFirst(combo))
        return OrvUserResult::Ignored;
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL doesn't notify the parent by itself, so CBN_SELCHANGE is sent here, even if the
    // item was already selected.
    const int id = ::GetDlgCtrlID(combo);
    ::SendMessageA(::GetParent(combo), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    return OrvUserResult::Done;
}

OrvUserResult OrvUserDoubleClickRow(HWND list, int row)
{
    if (OrvGetControlKind(list) != OrvControlKind::List)
        return OrvUserResult::WrongKind;
    if (row < 0 || row >= static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)))
        return OrvUserResult::NoSuchItem;
    if (!OrvUserCanReach(list) || !FocusFirst(list))
        return OrvUserResult::Ignored;
    LVITEMA state{};
    // Index -1 addresses all rows: the old selection is cleared first, so the clicked row ends up
    // as the only one selected.
    state.stateMask = LVIS_SELECTED;
    state.state = 0;
    ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
    NMITEMACTIVATE activate{};
    Notify(list, NM_DBLCLK, activate.hdr);
    activate.iItem = row;
    SendNotify(list, activate.hdr);
    return OrvUserResult::Done;
}

OrvUserResult OrvUserSelectTab(HWND sheet, int index)
{
    const HWND tabs = TabControlOf(sheet);
    if (!tabs)
        return OrvUserResult::WrongKind;
    if (index < 0 || index >= static_cast<int>(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0)))
        return OrvUserResult::NoSuchItem;
    // The tab control is a child of the sheet, so this also covers the sheet's own state.
    if (!OrvUserCanReach(tabs))
        return OrvUserResult::Ignored;
    // Choosing the current tab sends no notifications and leaves the focus alone.
    if (index == static_cast<int>(::SendMessageA(tabs, TCM_GETCURSEL, 0, 0)))
        return OrvUserResult::Done;
    if (!(StyleOf(tabs) & TCS_FOCUSNEVER) && !FocusFirst(tabs))
        return OrvUserResult::Ignored;
    NMHDR changing{};
    Notify(tabs, TCN_SELCHANGING, changing);
    // A nonzero answer means the sheet refuses to leave its page. The tab then stays, yet the
    // result is Done, so callers must check the active page themselves.
    if (SendNotify(tabs, changing))
        return OrvUserResult::Done;
    ::SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    // TCM_SETCURSEL sends no notification, so the change is announced here, after the new index is
    // set and can be read by the handler.
    NMHDR changed{};
    Notify(tabs, TCN_SELCHANGE, changed);
    SendNotify(tabs, changed);
    return OrvUserResult::Done;
}
