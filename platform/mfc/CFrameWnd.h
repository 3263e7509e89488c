// CFrameWnd, the host's frame window, and CView, the base of the views it
// shows. Headless: the frame keeps its active view and gives it the client
// area on RecalcLayout.
#pragma once

#include "platform/mfc/CWnd.h"

class CDocument;
class CDocTemplate;
class CFrameWnd;
class CView;

// What a view is created with (the creation parameter of CWnd::Create).
struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

// The id of the view that fills a frame; hidden panes take other ids.
#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDW_PANE_LAST 0xE9FF

class ORV_PLATFORM_API CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    // The frame among the view's parents; null when there is none.
    CFrameWnd* GetParentFrame() const;

    virtual void OnInitialUpdate();
    // Called by the frame's SetActiveView with notification, on the view
    // that is activated and on the one that is deactivated.
    virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);

protected:
    // A view's WS_BORDER becomes the extended style WS_EX_CLIENTEDGE.
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    // A view leaves its frame's active view when its window is destroyed,
    // and deletes itself after destruction.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
};

class ORV_PLATFORM_API CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    static const RECT rectDefault;

    CFrameWnd();
    ~CFrameWnd() override;

    // A top-level frame (parent may be null). menuName is ignored.
    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* parent = nullptr, LPCSTR menuName = nullptr,
                DWORD exStyle = 0, CCreateContext* context = nullptr);

    // Null when no view is active or its window is gone.
    CView* GetActiveView() const;
    // With notify, the old view's and the new view's OnActivateView run.
    virtual void SetActiveView(CView* view, BOOL notify = TRUE);
    // Sizes the active view to the frame's client area.
    virtual void RecalcLayout(BOOL notify = TRUE);

private:
    // CWnd's child-window Create stays out of a frame's interface; named
    // here so that the hiding is deliberate.
    using CWnd::Create;

    CView* m_pViewActive;
    HWND m_hWndViewActive;
};
