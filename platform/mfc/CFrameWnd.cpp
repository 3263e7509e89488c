/*
 * Keeps track of a frame's active view and fits the main pane to the client area. The frame stores
 * the view's pointer together with its window handle, and GetActiveView answers the pointer only
 * while that handle still belongs to it. A view that is being destroyed takes itself out of its
 * frame before PostNcDestroy deletes it.
 */
#include "platform/mfc/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

// Headless frames have no screen to pick a place on: a fixed client area.
const RECT CFrameWnd::rectDefault = {0, 0, 1024, 768};

CView::CView() = default;
CView::~CView() = default;

CFrameWnd* CView::GetParentFrame() const {
    for (CWnd* up = GetParent(); up != nullptr; up = up->GetParent()) {
        if (CFrameWnd* frame = dynamic_cast<CFrameWnd*>(up)) return frame;
    }
    return nullptr;
}

void CView::OnInitialUpdate() {}

BOOL CView::PreCreateWindow(CREATESTRUCTA& cs) {
    if ((cs.style & WS_BORDER) != 0) {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~static_cast<LONG>(WS_BORDER);
    }
    return CWnd::PreCreateWindow(cs);
}

void CView::OnActivateView(BOOL, CView*, CView*) {}

LRESULT CView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        CFrameWnd* frame = GetParentFrame();
        // Without notification, so OnActivateView does not run on a view whose window is going
        // away.
        if (frame != nullptr && frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// Views must therefore be allocated with new and not used after their window is destroyed.
void CView::PostNcDestroy() { delete this; }

CFrameWnd::CFrameWnd() : m_pViewActive(nullptr), m_hWndViewActive(nullptr) {}

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, LPCSTR,
                       DWORD exStyle, CCreateContext* context) {
    return CreateEx(exStyle, className, windowName, style, rect, parent, 0, context);
}

CView* CFrameWnd::GetActiveView() const {
    // The stored pointer is only compared, not followed, so it may be stale; a handle reused by
    // another window fails the comparison.
    if (m_pViewActive == nullptr || !::IsWindow(m_hWndViewActive) ||
        CWnd::FromHandlePermanent(m_hWndViewActive) != m_pViewActive)
        return nullptr;
    return m_pViewActive;
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
    CView* old = GetActiveView();
    if (view == old) return;
    m_pViewActive = view;
    m_hWndViewActive = view != nullptr ? view->m_hWnd : nullptr;
    if (!notify) return;
    if (old != nullptr) old->OnActivateView(FALSE, view, old);
    // The old view's handler may have activated another view or destroyed this one. A view without
    // a window fails the test too and is not notified.
    if (view != nullptr && GetActiveView() == view) view->OnActivateView(TRUE, view, old);
}

void CFrameWnd::RecalcLayout(BOOL) {
    // The pane that fills the frame is the child with the first pane id.
    CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pane == nullptr) return;
    RECT client{};
    GetClientRect(&client);
    pane->MoveWindow(&client);
}
