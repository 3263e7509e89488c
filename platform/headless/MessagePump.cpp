#include "platform/headless/MessagePump.h"

#include "platform/mfc/CWnd.h"

BOOL OrvPumpMessage(MSG& msg) {
    if (!::IsWindow(msg.hwnd)) return FALSE;
    // From the target up through its parents (and a popup's owner), as the
    // message loop walks the permanent objects before it dispatches.
    for (HWND window = msg.hwnd; window != nullptr; window = ::GetParent(window)) {
        CWnd* object = CWnd::FromHandlePermanent(window);
        if (object != nullptr && object->PreTranslateMessage(&msg)) return TRUE;
        if (!::IsWindow(window)) break;
    }
    if (::IsWindow(msg.hwnd)) ::SendMessageA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    return FALSE;
}

BOOL OrvPressKey(UINT virtualKey, HWND window) {
    const HWND focus = ::GetFocus();
    MSG msg{focus != nullptr ? focus : window, WM_KEYDOWN, virtualKey, 1, 0, POINT{0, 0}};
    return OrvPumpMessage(msg);
}
