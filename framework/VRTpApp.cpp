/*
 * Wraps SendMessageA, which returns only after the host window has handled the message.
 */
#include "framework/VRTpApp.h"

CVRTpApp::~CVRTpApp() = default;

LRESULT CVRTpApp::SendHostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_pMainWnd)
        return 0;
    return ::SendMessageA(m_pMainWnd->GetSafeHwnd(), message, wParam, lParam);
}
