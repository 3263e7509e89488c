#include "platform/mfc/DialogTemplate.h"

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CWnd.h"

const OrvResourceDialog* AfxFindDialogTemplate(UINT id) {
    // MAKEINTRESOURCEA keeps 16 bits, so an id of 0x10001 would otherwise select the module for
    // template 1.
    if (id == 0 || id > 0xFFFF) return nullptr;
    return OrvFindDialog(AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_DIALOG), id);
}

BOOL OrvCreateFromTemplate(CWnd& window, const OrvResourceDialog& dialogTemplate, LPCSTR className, LPCSTR windowName,
                           CWnd* parent, DWORD style, DWORD exStyle, UINT id, const RECT* rect, LPVOID param) {
    // A child without a live parent would fail before PostNcDestroy; fail
    // the same way as every other creation failure.
    if ((style & WS_CHILD) != 0 && (parent == nullptr || !::IsWindow(parent->m_hWnd))) {
        window.PostNcDestroy();
        return FALSE;
    }
    const RECT area = rect != nullptr ? *rect
                                      : RECT{dialogTemplate.x, dialogTemplate.y, dialogTemplate.x + dialogTemplate.cx,
                                             dialogTemplate.y + dialogTemplate.cy};
    const LPCSTR text = windowName != nullptr ? windowName : dialogTemplate.caption;
    if (!window.CreateEx(dialogTemplate.exStyle | exStyle, className, text, style, area, parent, id, param))
        return FALSE;
    const HWND hwnd = window.m_hWnd;
    OrvCreateTemplateControls(hwnd, dialogTemplate);
    return ::IsWindow(hwnd) ? TRUE : FALSE;
}

void OrvCreateTemplateControls(HWND window, const OrvResourceDialog& dialogTemplate) {
    const HINSTANCE instance = AfxGetResourceHandle();
    for (std::size_t i = 0; i < dialogTemplate.controlCount && ::IsWindow(window); ++i) {
        const OrvResourceControl& control = dialogTemplate.controls[i];
        ::CreateWindowExA(control.exStyle, control.className, control.text, control.style | WS_CHILD, control.x,
                          control.y, control.cx, control.cy, window,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance, nullptr);
    }
}

HWND OrvFirstTabStop(HWND window) {
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const DWORD style = static_cast<DWORD>(::GetWindowLongPtrA(child, GWL_STYLE));
        // WS_VISIBLE is the child's own bit, so this works while the parent is still hidden, where
        // IsWindowVisible would answer FALSE.
        if ((style & WS_TABSTOP) != 0 && (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0) return child;
    }
    return nullptr;
}

LRESULT OrvSendInitDialog(HWND window, BOOL setFocus) {
    const HWND first = OrvFirstTabStop(window);
    const LRESULT answer = ::SendMessageA(window, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0);
    // A zero answer means the handler placed the focus itself; it may also have destroyed the
    // window.
    if (setFocus && answer != 0 && ::IsWindow(window)) {
        // The handler may have changed the controls: take the first tab stop
        // as it is now.
        const HWND target = OrvFirstTabStop(window);
        if (target != nullptr) ::SetFocus(target);
    }
    return answer;
}
