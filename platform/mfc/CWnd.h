// CWnd: the C++ object attached to a headless window.
//
// The window itself (class, styles, text, id, enable and visible state,
// parent and children) lives in the platform's window registry under its
// HWND, as it would in the window system; a CWnd is attached to at most one
// window and receives every message sent to it through WindowProc. Messages
// a CWnd does not handle go to DefWindowProc, which runs the procedure of
// the window's class (RegisterClassA), or DefWindowProcA for plain windows.
//
// Destruction: DestroyWindow sends WM_DESTROY, destroys the children, sends
// WM_NCDESTROY; after that message the platform detaches the object
// (m_hWnd = NULL) and calls its PostNcDestroy once, which may delete it.
#pragma once

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "platform/win32/Win32.h"

struct CCreateContext;
class CDataExchange;

class ORV_PLATFORM_API CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    // Destroys a window that is still attached (without reaching overrides).
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The object attached to a window; for a window without one, a wrapper
    // that the platform owns until the window is destroyed. Null for a null
    // or unknown handle.
    static CWnd* FromHandle(HWND window);
    // The attached object only; null when there is none.
    static CWnd* FromHandlePermanent(HWND window);

    // Creation: PreCreateWindow may change the parameters; the object is
    // attached before WM_NCCREATE. context is passed as the creation
    // parameter (CREATESTRUCTA::lpCreateParams).
    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, CCreateContext* context = nullptr);
    virtual BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                          const RECT& rect, CWnd* parent, UINT id, LPVOID param = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCTA& cs);
    virtual BOOL DestroyWindow();
    // Called once after the window is gone; the base does nothing.
    virtual void PostNcDestroy();

    // Attaching to an existing window. SubclassWindow routes the window's
    // messages to this object (PreSubclassWindow runs first); Attach only
    // binds the handle, Detach undoes either and answers the handle.
    BOOL Attach(HWND window);
    HWND Detach();
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    virtual void PreSubclassWindow();

    // Message processing. WindowProc: OnWndMsg, then DefWindowProc for
    // messages it did not handle. OnWndMsg dispatches WM_COMMAND to
    // OnCommand, WM_NOTIFY to OnNotify and other messages to the ON_MESSAGE
    // entries of the message map; OnCommand routes the command through
    // OnCmdMsg (id, notification code), OnNotify through OnCmdMsg (id,
    // MAKELONG(code, WM_NOTIFY), AFX_NOTIFY).
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Runs for an input message of this window or of a descendant before it
    // is dispatched (platform/headless/MessagePump.h); TRUE: handled, not
    // dispatched. The base answers FALSE.
    virtual BOOL PreTranslateMessage(MSG* msg);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);

    // State.
    BOOL ShowWindow(int command);
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsWindowVisible() const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);            // answers the previous id
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Answer TRUE when the style changed; flags other than 0 are applied as
    // with SetWindowPos (SWP_FRAMECHANGED and the like).
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    void SetWindowText(LPCSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowText(LPSTR buffer, int size) const;
    int GetWindowTextLength() const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    // Between screen coordinates and this window's client coordinates.
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;

    // Dialog data: runs DoDataExchange with a CDataExchange of saveAndValidate
    // (TRUE: controls -> members). FALSE when the exchange failed (a DDX or
    // validation failure; an error other than a validation failure is
    // shown in a message box).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // Relations.
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* newParent);
    CWnd* GetWindow(UINT command) const;
    CWnd* GetDlgItem(int id) const;
    CWnd* GetNextWindow(UINT command = GW_HWNDNEXT) const { return GetWindow(command); }
};
