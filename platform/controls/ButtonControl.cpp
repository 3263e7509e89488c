// The "Button" window class: push buttons, check boxes, 3-state boxes,
// radio buttons and group boxes, by the BS_TYPEMASK bits of the style.
#include <cstring>
#include <strings.h>
#include <vector>

#include "platform/controls/ControlSupport.h"

namespace orv {
namespace {

// Per-window data behind one "Button" window. check may hold a value while the kind shows no check
// mark; BM_GETCHECK and BM_GETSTATE filter it by kind when they answer. bitmap and icon are plain
// handles, which this code stores and hands back but does not destroy.
struct ButtonState : OrvWindowState {
    int check = BST_UNCHECKED;
    bool pushed = false;
    bool focused = false;
    HBITMAP bitmap = nullptr;
    HICON icon = nullptr;
};

// The kinds are numbers, not flags, so the masked value must be compared with ==; testing single
// bits would mix kinds up.
DWORD KindOf(HWND window) { return StyleOf(window) & BS_TYPEMASK; }

bool HasCheck(DWORD kind) {
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE ||
           kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

bool IsAutoRadio(HWND window) {
    // The class name is tested first because the low style bits mean something else in other
    // window classes, and a group can hold such siblings.
    return strcasecmp(OrvGetWindowClassName(window), WC_BUTTONA) == 0 && KindOf(window) == BS_AUTORADIOBUTTON;
}

// The siblings of window's group: from the nearest WS_GROUP sibling at or
// before it up to the next WS_GROUP sibling after it.
std::vector<HWND> GroupOf(HWND window) {
    WindowRegistry& registry = WindowRegistry::Instance();
    WindowRecord* parent = registry.Find(GetParent(window));
    // Without a parent record, or when missing from its children, the window is a group of its
    // own, so a radio click clears nothing else.
    if (parent == nullptr) return {window};
    const std::vector<HWND>& siblings = parent->children;
    const auto self = std::find(siblings.begin(), siblings.end(), window);
    if (self == siblings.end()) return {window};
    auto first = self;
    while (first != siblings.begin() && (StyleOf(*first) & WS_GROUP) == 0) --first;
    // Starting past self keeps the window's own WS_GROUP from ending its group. With children
    // A(WS_GROUP) B C D(WS_GROUP) E, C yields A B C and D yields D E.
    auto last = self + 1;
    while (last != siblings.end() && (StyleOf(*last) & WS_GROUP) == 0) ++last;
    // A copy, so that Clicked can walk it while the messages it sends change the parent's list.
    return std::vector<HWND>(first, last);
}

// What a completed click does: the automatic kinds change their check
// state, then the parent hears BN_CLICKED.
void Clicked(HWND window, ButtonState& state) {
    const DWORD kind = KindOf(window);
    if (kind == BS_GROUPBOX) return;
    if (kind == BS_AUTOCHECKBOX) {
        // The change goes through BM_SETCHECK instead of writing state.check, so a procedure that
        // subclasses the button sees it too.
        SendMessageA(window, BM_SETCHECK, state.check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED, 0);
    } else if (kind == BS_AUTO3STATE) {
        // Cycles 0, 1, 2 and back to 0: unchecked, checked, indeterminate.
        SendMessageA(window, BM_SETCHECK, static_cast<WPARAM>((state.check + 1) % 3), 0);
    } else if (kind == BS_AUTORADIOBUTTON) {
        SendMessageA(window, BM_SETCHECK, BST_CHECKED, 0);
        for (HWND sibling : GroupOf(window)) {
            // An earlier message in this loop may have destroyed a sibling, hence IsWindow before
            // its style is read.
            if (sibling != window && IsWindow(sibling) && IsAutoRadio(sibling) &&
                SendMessageA(sibling, BM_GETCHECK, 0, 0) != BST_UNCHECKED)
                SendMessageA(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
    // The messages above can run other code that destroys the window. The plain check and radio
    // kinds arrive here unchanged: their parent sets the check itself.
    if (IsWindow(window)) NotifyParentCommand(window, BN_CLICKED);
}

LRESULT DialogCode(DWORD kind) {
    switch (kind) {
    case BS_PUSHBUTTON:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    default:
        return DLGC_BUTTON;
    }
}

} // namespace

// A click runs from WM_LBUTTONDOWN, which arms pushed, to WM_LBUTTONUP, which disarms it and calls
// Clicked. Clicked sends BM_SETCHECK back here, then notifies the parent. A window without a
// ButtonState answers 0 to everything, without reaching DefWindowProcA.
LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ButtonState* state = StateOf<ButtonState>(window);
    if (state == nullptr) return 0;
    switch (message) {
    case BM_GETCHECK:
        return HasCheck(KindOf(window)) ? state->check : BST_UNCHECKED;
    case BM_SETCHECK: {
        const DWORD kind = KindOf(window);
        if (kind == BS_3STATE || kind == BS_AUTO3STATE) {
            // wParam is unsigned, so a value above 2, or a -1 cast to WPARAM, counts as checked.
            state->check = wParam <= BST_INDETERMINATE ? static_cast<int>(wParam) : BST_CHECKED;
        } else if (HasCheck(kind)) {
            state->check = wParam != BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED;
        }
        return 0;
    }
    case BM_GETSTATE:
        return (HasCheck(KindOf(window)) ? state->check : 0) | (state->pushed ? BST_PUSHED : 0) |
               (state->focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
        state->pushed = wParam != 0;
        return 0;
    case BM_SETSTYLE:
        SetWindowLongPtrA(window, GWL_STYLE,
                          static_cast<LONG_PTR>((StyleOf(window) & 0xFFFF0000u) | LOWORD(wParam)));
        return 0;
    case BM_CLICK:
        if (Disabled(window)) return 0;
        // Takes the same path as the mouse, focus change included. For a group box the first
        // message leaves pushed false, so the second does nothing.
        SendMessageA(window, WM_LBUTTONDOWN, 0, 0);
        SendMessageA(window, WM_LBUTTONUP, 0, 0);
        return 0;
    case WM_LBUTTONDOWN:
        if (Disabled(window) || KindOf(window) == BS_GROUPBOX) return 0;
        // Set before SetFocus, so that if focus is taken away again during that call, WM_KILLFOCUS
        // clears pushed and cancels the click.
        state->pushed = true;
        SetFocus(window);
        return 0;
    case WM_LBUTTONUP:
        if (!state->pushed) return 0;
        // Cleared before Clicked, because a BN_CLICKED handler may destroy the window; state must
        // not be touched after that call.
        state->pushed = false;
        if (!Disabled(window)) Clicked(window, *state);
        return 0;
    case BM_SETIMAGE: {
        if (wParam == IMAGE_BITMAP) {
            HBITMAP old = state->bitmap;
            state->bitmap = reinterpret_cast<HBITMAP>(lParam);
            return reinterpret_cast<LRESULT>(old);
        }
        if (wParam == IMAGE_ICON) {
            HICON old = state->icon;
            state->icon = reinterpret_cast<HICON>(lParam);
            return reinterpret_cast<LRESULT>(old);
        }
        return 0;
    }
    case BM_GETIMAGE:
        if (wParam == IMAGE_BITMAP) return reinterpret_cast<LRESULT>(state->bitmap);
        if (wParam == IMAGE_ICON) return reinterpret_cast<LRESULT>(state->icon);
        return 0;
    case WM_GETDLGCODE:
        return DialogCode(KindOf(window));
    case WM_SETFOCUS:
        state->focused = true;
        if ((StyleOf(window) & BS_NOTIFY) != 0) NotifyParentCommand(window, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        state->focused = false;
        state->pushed = false;
        if ((StyleOf(window) & BS_NOTIFY) != 0) NotifyParentCommand(window, BN_KILLFOCUS);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace orv
