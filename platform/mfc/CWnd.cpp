/*
 * Ties C++ objects to the windows of the headless WindowRegistry, whose record for a handle points
 * back to its object. CreateEx makes a window for the object, while SubclassWindow binds it to an
 * existing one and then sets the record's routed flag. WindowProc offers a message to OnWndMsg,
 * which sends commands and notifications to OnCmdMsg and looks up the rest in the message map;
 * what nobody handles goes to the record's own procedure. Many remaining methods pass m_hWnd on to
 * the Win32 function of the same name, and UpdateData runs the data exchange.
 */
#include "platform/mfc/CWnd.h"

#include <vector>

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CException.h"
#include "platform/headless/WindowRegistry.h"

using orv::WindowRecord;
using orv::WindowRegistry;

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

CWnd::CWnd() : m_hWnd(nullptr) {}

// Destroys the window only if the record names this object. A wrapper made by FromHandle also
// holds a handle but is not the record's object, so its end leaves the window alone. Derived parts
// are gone by now, so virtual calls made meanwhile reach CWnd's versions.
CWnd::~CWnd() {
    if (m_hWnd == nullptr) return;
    WindowRecord* record = WindowRegistry::Instance().Find(m_hWnd);
    if (record != nullptr && record->object == this) {
        ::DestroyWindow(m_hWnd);
    }
    m_hWnd = nullptr;
}

// Unlike FromHandle this makes no wrapper, so a window without a bound object gives null.
CWnd* CWnd::FromHandlePermanent(HWND window) {
    WindowRecord* record = WindowRegistry::Instance().Find(window);
    return record != nullptr ? record->object : nullptr;
}

CWnd* CWnd::FromHandle(HWND window) {
    WindowRecord* record = WindowRegistry::Instance().Find(window);
    if (record == nullptr) return nullptr;
    if (record->object != nullptr) return record->object;
    // The wrapper is made on demand and owned by the record, so repeated calls give the same
    // pointer and callers must not delete it. Setting m_hWnd directly leaves record->object null,
    // so a real object can still be attached later.
    if (!record->wrapper) {
        record->wrapper = std::make_unique<CWnd>();
        record->wrapper->m_hWnd = window;
    }
    return record->wrapper.get();
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext* context) {
    return CreateEx(0, className, windowName, style, rect, parent, id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
    // An object holds one window at a time.
    if (m_hWnd != nullptr) return FALSE;
    // The fields follow the order of CREATESTRUCT, with height before width and y before x. A rect
    // of (10,20,110,70) gives cy 50, cx 100, y 20, x 10.
    CREATESTRUCTA cs{param,
                     AfxGetInstanceHandle(),
                     reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                     parent != nullptr ? parent->m_hWnd : nullptr,
                     rect.bottom - rect.top,
                     rect.right - rect.left,
                     rect.top,
                     rect.left,
                     static_cast<LONG>(style),
                     windowName,
                     className,
                     exStyle};
    if (!PreCreateWindow(cs)) {
        // A class that deletes itself in PostNcDestroy does so here as well, so nothing touches
        // the object afterwards, and a caller of such a class must not either.
        PostNcDestroy();
        return FALSE;
    }
    // The values come from cs and not from the parameters, because PreCreateWindow may have
    // changed them.
    const HWND window = WindowRegistry::Instance().Create(
        this, cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y, cs.cx, cs.cy,
        cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    return window != nullptr ? TRUE : FALSE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTA&) { return TRUE; }

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

// The base keeps the object alive after its window is gone; an override may free it.
void CWnd::PostNcDestroy() {}

// Fails if this object already has a window, the handle is unknown or another object is bound to
// it, so the pairing stays one to one. Attaching alone leaves routed false.
BOOL CWnd::Attach(HWND window) {
    WindowRecord* record = WindowRegistry::Instance().Find(window);
    if (m_hWnd != nullptr || record == nullptr || record->object != nullptr) return FALSE;
    record->object = this;
    record->routed = false;
    m_hWnd = window;
    return TRUE;
}

// Breaks the tie without destroying the window and returns its handle, null if there was none. The
// record is changed only when it names this object, but m_hWnd is cleared in either case.
HWND CWnd::Detach() {
    const HWND window = m_hWnd;
    WindowRecord* record = WindowRegistry::Instance().Find(window);
    if (record != nullptr && record->object == this) {
        record->object = nullptr;
        record->routed = false;
    }
    m_hWnd = nullptr;
    return window;
}

BOOL CWnd::SubclassWindow(HWND window) {
    if (!Attach(window)) return FALSE;
    PreSubclassWindow();
    // Looked up again because an override of PreSubclassWindow may have detached or destroyed the
    // window, after which an earlier record pointer could not be relied on.
    WindowRecord* record = WindowRegistry::Instance().Find(window);
    if (record == nullptr || record->object != this) return FALSE;
    record->routed = true;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (parent == nullptr) return FALSE;
    const HWND item = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
    return item != nullptr ? SubclassWindow(item) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

void CWnd::PreSubclassWindow() {}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Commands and notifications never reach the message-map lookup below. When no handler takes
    // one, FALSE sends it on to DefWindowProc.
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        if (result != nullptr) *result = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        // A local result gives the handler a place to write even when result is null, and leaves
        // the caller's value alone if the notification is not handled.
        LRESULT notifyResult = 0;
        if (!OnNotify(wParam, lParam, &notifyResult)) return FALSE;
        if (result != nullptr) *result = notifyResult;
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = OrvFindMessageEntry(GetMessageMap(), message, 0, 0);
    if (entry == nullptr) return FALSE;
    // A handler that sets no answer yields 0.
    LRESULT answer = 0;
    entry->pfn(this, OrvMsgArgs{0, wParam, lParam, nullptr, &answer});
    if (result != nullptr) *result = answer;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = WindowRegistry::Instance().Find(m_hWnd);
    // A window whose record is gone has no procedure left to call.
    if (record == nullptr) return 0;
    return record->proc(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
    // The low word of wParam carries the command id, the high word the notification code.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    if (header == nullptr) return FALSE;
    // Carries the header and the result pointer to the handler together, so a handler can set the
    // answer.
    AFX_NOTIFY notify{result, header};
    // Code and message share one int, code in the low word. With the standard Win32 values,
    // TCN_SELCHANGE (-551, low word 0xFDD9) and WM_NOTIFY (0x4E) give 0x004EFDD9.
    return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(MAKELONG(header->code, WM_NOTIFY)), &notify,
                    nullptr);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

namespace {

// The children are listed before anything is sent, since a handler may destroy or reorder windows
// and break a walk along the siblings. The window itself gets no message, and without deep only
// its direct children do.
void SendToDescendants(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool deep) {
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    for (HWND child : children) {
        // An earlier sibling's handler may have destroyed this one.
        if (!::IsWindow(child)) continue;
        ::SendMessageA(child, message, wParam, lParam);
        if (deep) SendToDescendants(child, message, wParam, lParam, deep);
    }
}

} // namespace

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) {
    SendToDescendants(m_hWnd, message, wParam, lParam, deep != FALSE);
}

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

// Returns the previous id.
int CWnd::SetDlgCtrlID(int id) { return static_cast<int>(::SetWindowLongPtrA(m_hWnd, GWL_ID, id)); }

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE)); }

namespace {

// Answers TRUE only when the style really changed.
BOOL ModifyLong(HWND window, int index, DWORD remove, DWORD add, UINT flags) {
    if (!::IsWindow(window)) return FALSE;
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtrA(window, index));
    // Bits are removed before they are added, so one named in both ends up set: 0x3 with remove
    // 0x1 and add 0x4 gives 0x6.
    const DWORD changed = (style & ~remove) | add;
    if (changed == style) return FALSE;
    ::SetWindowLongPtrA(window, index, static_cast<LONG_PTR>(changed));
    // The fixed flags hold size, position, order and activation, leaving only the caller's flags,
    // such as SWP_FRAMECHANGED, to take effect.
    if (flags != 0)
        ::SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

} // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) { return ModifyLong(m_hWnd, GWL_STYLE, remove, add, flags); }

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
    return ModifyLong(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}

void CWnd::SetWindowText(LPCSTR text) { ::SetWindowTextA(m_hWnd, text); }

void CWnd::GetWindowText(CString& text) const {
    const int length = ::GetWindowTextLengthA(m_hWnd);
    // One byte more than the text for the terminator, so a window without text still gives a valid
    // buffer.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = ::GetWindowTextA(m_hWnd, buffer.data(), length + 1);
    // Uses the count really copied, which may differ from the length asked for before.
    text = CString(buffer.data(), copied);
}

int CWnd::GetWindowText(LPSTR buffer, int size) const { return ::GetWindowTextA(m_hWnd, buffer, size); }
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    // Turns edges into a size: (4,21,204,165) moves the window to 4,21 with 200x144. A null rect
    // does nothing.
    if (rect != nullptr) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    // A null insertAfter passes a null handle, which Win32 reads as HWND_TOP; SWP_NOZORDER is
    // needed to keep the order.
    return ::SetWindowPos(m_hWnd, insertAfter != nullptr ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
// Returns the window that had the focus before, possibly as a wrapper owned by its record.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* newParent) {
    return FromHandle(::SetParent(m_hWnd, newParent != nullptr ? newParent->m_hWnd : nullptr));
}

CWnd* CWnd::GetWindow(UINT command) const { return FromHandle(::GetWindow(m_hWnd, command)); }
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

namespace {

// The offset of window's client area in screen coordinates.
POINT ClientOrigin(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    // The window's own corner serves as client origin, so the conversions below allow for no
    // border or caption.
    return POINT{rect.left, rect.top};
}

} // namespace

// For a window at (100,50), the screen point (130,70) becomes (30,20).
void CWnd::ScreenToClient(LPPOINT point) const {
    if (point == nullptr) return;
    const POINT origin = ClientOrigin(m_hWnd);
    point->x -= origin.x;
    point->y -= origin.y;
}

// Both corners move by the same offset, so the size is kept.
void CWnd::ScreenToClient(LPRECT rect) const {
    if (rect == nullptr) return;
    const POINT origin = ClientOrigin(m_hWnd);
    rect->left -= origin.x;
    rect->right -= origin.x;
    rect->top -= origin.y;
    rect->bottom -= origin.y;
}

// The inverse of ScreenToClient: (30,20) in a window at (100,50) becomes (130,70).
void CWnd::ClientToScreen(LPPOINT point) const {
    if (point == nullptr) return;
    const POINT origin = ClientOrigin(m_hWnd);
    point->x += origin.x;
    point->y += origin.y;
}

void CWnd::ClientToScreen(LPRECT rect) const {
    if (rect == nullptr) return;
    const POINT origin = ClientOrigin(m_hWnd);
    rect->left += origin.x;
    rect->right += origin.x;
    rect->top += origin.y;
    rect->bottom += origin.y;
}

// TRUE moves data from the controls to the members, FALSE the other way. The exchange stops at the
// first exception, so members stored before it keep their new values. Exceptions outside the
// CException family pass through to the caller.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (CUserException* e) {
        e->Delete();  // the user has been told already
        return FALSE;
    } catch (CException* e) {
        e->ReportError(MB_ICONEXCLAMATION);
        // The exception was thrown as a pointer, so the handler that ends it must release it.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

// Without an override nothing is exchanged and UpdateData answers TRUE.
void CWnd::DoDataExchange(CDataExchange*) {}
