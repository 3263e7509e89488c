// The "Static" window class: a text or an image, with STN_CLICKED under
// SS_NOTIFY.
#include "platform/controls/ControlSupport.h"

namespace orv {
namespace {

// Stores one bitmap and one icon handle per control and reports clicks to the parent. Setting an
// image returns the previous handle and frees nothing, so the caller stays responsible for both
// the old and the new one.
struct StaticState : OrvWindowState {
    HBITMAP bitmap = nullptr;
    HICON icon = nullptr;
};

} // namespace

LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    StaticState* state = StateOf<StaticState>(window);
    if (state == nullptr) return 0;
    switch (message) {
    case STM_SETIMAGE:
        if (wParam == IMAGE_BITMAP) {
            HBITMAP old = state->bitmap;
            state->bitmap = reinterpret_cast<HBITMAP>(lParam);
            return reinterpret_cast<LRESULT>(old);
        }
        // Passed on to STM_SETICON so that both messages share one icon slot and answer the
        // previous icon alike. The handle moves from lParam to wParam, where that message expects
        // it.
        if (wParam == IMAGE_ICON) return StaticProc(window, STM_SETICON, static_cast<WPARAM>(lParam), 0);
        return 0;
    case STM_GETIMAGE:
        if (wParam == IMAGE_BITMAP) return reinterpret_cast<LRESULT>(state->bitmap);
        if (wParam == IMAGE_ICON) return reinterpret_cast<LRESULT>(state->icon);
        return 0;
    case STM_SETICON: {
        HICON old = state->icon;
        state->icon = reinterpret_cast<HICON>(wParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(state->icon);
    case WM_LBUTTONUP:
        // A click counts on release of the button, and only for an enabled control with SS_NOTIFY.
        if ((StyleOf(window) & SS_NOTIFY) != 0 && !Disabled(window)) NotifyParentCommand(window, STN_CLICKED);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace orv
