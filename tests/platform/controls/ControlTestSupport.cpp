/*
 * Provides the parent window and fixture that the control tests share. Controls report to their
 * parent by WM_COMMAND, WM_NOTIFY or scroll messages, and the parent turns each into one record in
 * arrival order, which tests then read or clear. The three kinds pack id, code and sender
 * differently, so the unpacking is done here once. Messages of other kinds go on to CWnd.
 */
#include "tests/platform/controls/ControlTestSupport.h"

#include "platform/headless/Hooks.h"

LRESULT RecordingParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        log.push_back(Notification{message, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
        return 0;
    }
    if (message == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        Notification n{message, static_cast<int>(header->idFrom), header->code, header->hwndFrom};
        // The header code tells which larger structure lParam points to, so it must be checked
        // before the cast.
        if (header->code == LVN_ITEMCHANGED || header->code == LVN_ITEMCHANGING) {
            const NMLISTVIEW* list = reinterpret_cast<const NMLISTVIEW*>(lParam);
            n.item = list->iItem;
            n.newState = list->uNewState;
            n.oldState = list->uOldState;
        } else if (header->code == UDN_DELTAPOS) {
            const NMUPDOWN* updown = reinterpret_cast<const NMUPDOWN*>(lParam);
            n.item = updown->iPos;
            n.newState = static_cast<UINT>(updown->iDelta);
        }
        log.push_back(n);
        // A nonzero answer lets a test refuse a change that the control announces beforehand.
        return notifyAnswer;
    }
    if (message == WM_VSCROLL || message == WM_HSCROLL) {
        // The position is signed 16-bit: a high word of 0xFFFB is recorded as -5, not 65531.
        log.push_back(Notification{message, ::GetDlgCtrlID(reinterpret_cast<HWND>(lParam)), LOWORD(wParam),
                                   reinterpret_cast<HWND>(lParam), static_cast<SHORT>(HIWORD(wParam))});
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void ControlTest::SetUp()
{
    const RECT rect{0, 0, 400, 300};
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPED | WS_VISIBLE, rect, nullptr, 0));
    // The beep count outlives a single test, so each one starts from zero.
    OrvResetBeepCount();
}

void ControlTest::TearDown()
{
    // Focus is taken away while the controls still exist, before they go with the parent.
    SetFocus(nullptr);
    parent.DestroyWindow();
}

HWND ControlTest::Make(const char* className, DWORD style, int id, const char* text)
{
    const HWND window = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, 10, 10, 100, 20,
                                        parent.m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                                        nullptr);
    // An ASSERT needs a function returning void, so a failure is recorded here and the null handle
    // still goes to the caller.
    EXPECT_NE(window, nullptr) << className;
    return window;
}

std::string ControlTest::Text(HWND window)
{
    CString text;
    CWnd::FromHandle(window)->GetWindowText(text);
    return text.str();
}

void ControlTest::Type(HWND window, const std::string& bytes)
{
    // The bytes are read as unsigned, so 0x83 is sent as 131 and not as a sign-extended negative
    // value.
    for (unsigned char byte : bytes)
        SendMessageA(window, WM_CHAR, byte, 0);
}
