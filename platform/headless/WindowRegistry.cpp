/*
 * Keeps an in-memory window system: a registry maps handles to window records, and the Win32
 * functions further down read or change those records. Messages are delivered synchronously
 * through Deliver, to the attached object's WindowProc or else to the class procedure. Create
 * links a record into the tree before its first message, and Destroy unlinks it after its last. A
 * message handler can destroy the window it runs for, so a record pointer held across a send has
 * to be looked up again. The focus handle and the sibling lists are shared between the registry
 * and the Win32 functions.
 */
#include "platform/headless/WindowRegistry.h"

#include <algorithm>
#include <cctype>

#include "platform/mfc/CWnd.h"
#include "platform/headless/Immortal.h"

namespace orv {
namespace {

std::string UpperName(const char* name) {
    std::string upper(name != nullptr ? name : "");
    // The cast to unsigned char matters: std::toupper is undefined for negative values, which
    // bytes above 0x7F become where char is signed.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return upper;
}

} // namespace

WindowRegistry& WindowRegistry::Instance() { return Immortal<WindowRegistry>(); }

WindowRecord* WindowRegistry::Find(HWND handle) {
    if (handle == nullptr) return nullptr;
    auto it = m_windows.find(handle);
    return it != m_windows.end() ? it->second.get() : nullptr;
}

WNDPROC WindowRegistry::FindClass(const char* className) const {
    // Classes are kept by name alone, so an atom passed in place of a name finds nothing here.
    if (className == nullptr || IS_INTRESOURCE(className)) return nullptr;
    auto it = m_classes.find(UpperName(className));
    return it != m_classes.end() ? it->second : nullptr;
}

bool WindowRegistry::RegisterClass(const char* className, WNDPROC proc) {
    if (className == nullptr || IS_INTRESOURCE(className) || className[0] == '\0' || proc == nullptr) return false;
    // emplace leaves an existing entry alone, so registering a name twice, in whatever case,
    // answers false and keeps the first procedure.
    return m_classes.emplace(UpperName(className), proc).second;
}

bool WindowRegistry::UnregisterClass(const char* className) {
    if (className == nullptr || IS_INTRESOURCE(className)) return false;
    return m_classes.erase(UpperName(className)) != 0;
}

HWND WindowRegistry::Create(CWnd* object, DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                            int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                            LPVOID param) {
    const bool child = (style & WS_CHILD) != 0;
    // A child must have a parent. For other windows the parent is optional and becomes the owner,
    // but one that is given must exist.
    if ((parent != nullptr && Find(parent) == nullptr) || (child && parent == nullptr)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    auto record = std::make_unique<WindowRecord>();
    // Handles start at 0x10000 and step by 4 (0x10000, 0x10004, ...). They are not reused, so a
    // stale handle does not come to name a newer window.
    const HWND handle = reinterpret_cast<HWND>(m_next);
    m_next += 4;
    record->handle = handle;
    if (className != nullptr && !IS_INTRESOURCE(className)) record->className = className;
    WNDPROC proc = FindClass(className);
    // An unregistered class does not make creation fail; such a window gets the default procedure.
    record->proc = proc != nullptr ? proc : &DefWindowProcA;
    record->style = style;
    record->exStyle = exStyle;
    record->text = windowName != nullptr ? windowName : "";
    // For a child the menu argument carries the control id, as in Win32: a menu value of 1001
    // gives id 1001, which GetDlgItem then matches.
    record->id = child ? static_cast<UINT>(reinterpret_cast<UINT_PTR>(menu)) : 0;
    // Negative sizes count as zero: x = 10 with width = -5 gives left = right = 10.
    record->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    if (child) {
        record->parent = parent;
        Find(parent)->children.push_back(handle);
    } else {
        record->owner = parent;
        m_topLevel.push_back(handle);
    }
    // The object is attached before any message goes out, so its WindowProc already receives
    // WM_NCCREATE and can use m_hWnd.
    if (object != nullptr) {
        record->object = object;
        record->routed = true;
        object->m_hWnd = handle;
    }
    // The record must be in the map before the creation messages, because Deliver finds its target
    // by handle.
    m_windows.emplace(handle, std::move(record));

    // CREATESTRUCTA declares height before width and y before x, hence the order. It carries the
    // caller's own size, not the clamped one.
    CREATESTRUCTA cs{param, instance, menu, parent, height, width, y, x, static_cast<LONG>(style), windowName,
                     className, exStyle};
    // Zero from WM_NCCREATE or -1 from WM_CREATE refuses the window. The half-made window then
    // goes through the full Destroy, so handlers still get WM_DESTROY and WM_NCDESTROY. The error
    // is set after that, so nothing done during the teardown overwrites it.
    if (Deliver(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) == 0 ||
        Deliver(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        Destroy(handle);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A creation handler may have destroyed the window without refusing it; the lookup turns that
    // into a null result.
    return Find(handle) != nullptr ? handle : nullptr;
}

void WindowRegistry::Unlink(WindowRecord& record) {
    // The list edited here has to be the one the window was linked into: the parent's children, or
    // the top-level list when it has no living parent.
    std::vector<HWND>& siblings = record.parent != nullptr && Find(record.parent) != nullptr
                                      ? Find(record.parent)->children
                                      : m_topLevel;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), record.handle), siblings.end());
}

bool WindowRegistry::Destroy(HWND handle) {
    WindowRecord* record = Find(handle);
    // The flag stops re-entry: a handler that destroys the same window again during WM_DESTROY
    // gets false, and the teardown under way carries on.
    if (record == nullptr || record->destroying) return false;
    record->destroying = true;
    Deliver(handle, WM_DESTROY, 0, 0);
    // Children go after their parent's WM_DESTROY, before its WM_NCDESTROY.
    record = Find(handle);
    // A copy is needed because each child's Unlink erases it from this very list while the loop
    // runs.
    const std::vector<HWND> children = record != nullptr ? record->children : std::vector<HWND>();
    for (HWND child : children) Destroy(child);
    // The focus is dropped without WM_KILLFOCUS, and before WM_NCDESTROY, so that handler no
    // longer sees this window as focused.
    if (focus == handle) focus = nullptr;
    Deliver(handle, WM_NCDESTROY, 0, 0);

    record = Find(handle);
    if (record == nullptr) return true;
    // Both values are read now because the record is gone by the time they are used.
    CWnd* object = record->object;
    const bool routed = record->routed;
    if (record->wrapper) record->wrapper->m_hWnd = nullptr;
    Unlink(*record);
    auto it = m_windows.find(handle);
    // The record is moved out and its entry erased before it is destroyed. Destructors of the
    // window's state or wrapper that look up the handle then find no window, instead of reaching
    // into a map entry being removed.
    std::unique_ptr<WindowRecord> gone = std::move(it->second);
    m_windows.erase(it);
    gone.reset();
    if (object != nullptr) {
        object->m_hWnd = nullptr;
        // This comes last, after the handle is cleared and the record gone, since nothing may
        // touch the object afterwards.
        if (routed) object->PostNcDestroy();  // may delete the object
    }
    return true;
}

LRESULT Deliver(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = WindowRegistry::Instance().Find(handle);
    if (record == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // A routed object takes precedence over the class procedure. The record may not outlive either
    // call, so it is not used after them.
    if (record->routed && record->object != nullptr) return record->object->WindowProc(message, wParam, lParam);
    return record->proc(handle, message, wParam, lParam);
}

} // namespace orv

// ---------------------------------------------------------------- Win32

using orv::WindowRecord;
using orv::WindowRegistry;

OrvWindowState::~OrvWindowState() = default;

void OrvSetWindowState(HWND window, std::unique_ptr<OrvWindowState> state) {
    WindowRecord* record = WindowRegistry::Instance().Find(window);
    // The new state is stored before the old one is destroyed. For an unknown window the argument
    // still owns the state and destroys it on return.
    if (record != nullptr) record->state = std::move(state);
}

OrvWindowState* OrvGetWindowState(HWND window) {
    WindowRecord* record = WindowRegistry::Instance().Find(window);
    return record != nullptr ? record->state.get() : nullptr;
}

const char* OrvGetWindowClassName(HWND window) {
    WindowRecord* record = WindowRegistry::Instance().Find(window);
    // The pointer leads into the record, so it is valid only while the window exists.
    return record != nullptr ? record->className.c_str() : "";
}

namespace {

// Sends msg when the window exists; the record may be gone afterwards.
WindowRecord* Live(HWND window) {
    // Unlike the registry's own Find, a failed lookup here also sets the last error, which is how
    // the functions below report a bad handle.
    WindowRecord* record = WindowRegistry::Instance().Find(window);
    if (record == nullptr) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return record;
}

void CopyText(const std::string& text, LPSTR buffer, int size, int* copied) {
    // Truncates to leave room for the terminator: seven characters into a buffer of 5 give n = 4
    // and a zero at index 4. The size must be at least 1, which the WM_GETTEXT branch ensures.
    const int n = std::min<int>(static_cast<int>(text.size()), size - 1);
    std::copy(text.begin(), text.begin() + n, buffer);
    buffer[n] = '\0';
    *copied = n;
}

} // namespace

extern "C" {

ATOM RegisterClassA(const WNDCLASSA* windowClass) {
    static ATOM nextAtom = 0xC000;
    if (windowClass == nullptr ||
        !WindowRegistry::Instance().RegisterClass(windowClass->lpszClassName, windowClass->lpfnWndProc)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Atoms count up from 0xC000, and a failed registration uses none.
    return nextAtom++;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    return WindowRegistry::Instance().UnregisterClass(className) ? TRUE : FALSE;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return WindowRegistry::Instance().Create(nullptr, exStyle, className, windowName, style, x, y, width, height,
                                             parent, menu, instance, param);
}

BOOL DestroyWindow(HWND window) {
    if (Live(window) == nullptr) return FALSE;
    return WindowRegistry::Instance().Destroy(window) ? TRUE : FALSE;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return orv::Deliver(window, message, wParam, lParam);
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = Live(window);
    if (record == nullptr) return 0;
    switch (message) {
    case WM_NCCREATE:
        // Creation depends on this answer: zero would make Create tear the window down.
        return TRUE;
    case WM_SETTEXT:
        record->text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || lParam == 0) return 0;
        int copied = 0;
        // The size is capped at the largest int before the cast, since a larger WPARAM could turn
        // negative.
        CopyText(record->text, reinterpret_cast<LPSTR>(lParam), static_cast<int>(std::min<WPARAM>(wParam, 0x7FFFFFFF)),
                 &copied);
        return copied;
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(record->text.size());
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    default:
        return 0;
    }
}

LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc != nullptr ? proc(window, message, wParam, lParam) : 0;
}

BOOL IsWindow(HWND window) { return WindowRegistry::Instance().Find(window) != nullptr ? TRUE : FALSE; }

BOOL IsWindowEnabled(HWND window) {
    WindowRecord* record = Live(window);
    // Tests the window's own style bit alone; a disabled parent does not show here.
    return record != nullptr && (record->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
    // Climbs the parent chain and answers TRUE only on reaching a window without a parent with
    // every style bit on the way set. Owners play no part.
    for (WindowRecord* record = Live(window); record != nullptr;
         record = WindowRegistry::Instance().Find(record->parent)) {
        if ((record->style & WS_VISIBLE) == 0) return FALSE;
        if (record->parent == nullptr) return TRUE;
    }
    return FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
    WindowRecord* record = Live(window);
    if (record == nullptr) return FALSE;
    const bool wasDisabled = (record->style & WS_DISABLED) != 0;
    // When the state already matches, no WM_ENABLE is sent. The result is the earlier state in
    // Win32's sense: TRUE means the window was disabled before.
    if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
    if (enable) {
        record->style &= ~static_cast<DWORD>(WS_DISABLED);
    } else {
        record->style |= WS_DISABLED;
        // A disabled window keeps no focus, nor do its descendants: the
        // focused one loses it as by SetFocus(NULL), with WM_KILLFOCUS.
        WindowRegistry& registry = WindowRegistry::Instance();
        // Climbs from the focused window towards the root. GetParent also steps from a popup to
        // its owner, so focus inside a popup owned by the disabled window is dropped as well.
        for (HWND w = registry.focus; w != nullptr; w = GetParent(w)) {
            if (w == window) {
                SetFocus(nullptr);
                break;
            }
        }
    }
    SendMessageA(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL ShowWindow(HWND window, int command) {
    WindowRecord* record = Live(window);
    if (record == nullptr) return FALSE;
    const bool wasVisible = (record->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    // Commands other than SW_HIDE all show the window, and WM_SHOWWINDOW goes out only when the
    // style bit really changes. The result is the earlier bit.
    if (show != wasVisible) {
        if (show) {
            record->style |= WS_VISIBLE;
        } else {
            record->style &= ~static_cast<DWORD>(WS_VISIBLE);
        }
        SendMessageA(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    }
    return wasVisible ? TRUE : FALSE;
}

HWND GetParent(HWND window) {
    WindowRecord* record = Live(window);
    if (record == nullptr) return nullptr;
    if (record->parent != nullptr) return record->parent;
    // The owner is reported for popups only; another top-level window answers null even when it
    // has an owner.
    return (record->style & WS_POPUP) != 0 ? record->owner : nullptr;
}

HWND SetParent(HWND window, HWND newParent) {
    WindowRegistry& registry = WindowRegistry::Instance();
    WindowRecord* record = Live(window);
    if (record == nullptr || (newParent != nullptr && registry.Find(newParent) == nullptr)) return nullptr;
    // Climbs from the new parent to the root. Meeting the window itself would mean it became its
    // own ancestor, and the upward walks elsewhere would never end.
    for (HWND up = newParent; up != nullptr; up = registry.Find(up)->parent) {
        if (up == window) return nullptr;  // no cycles
    }
    const HWND old = record->parent;
    std::vector<HWND>& from = old != nullptr ? registry.Find(old)->children
                                             : registry.TopLevel();
    // The window leaves its old list before joining the new one, so it ends up last among its
    // siblings even when the parent stays the same. Null is also the answer for a window that was
    // top-level before.
    from.erase(std::remove(from.begin(), from.end(), window), from.end());
    record->parent = newParent;
    std::vector<HWND>& to = newParent != nullptr ? registry.Find(newParent)->children
                                                 : registry.TopLevel();
    to.push_back(window);
    return old;
}

HWND GetWindow(HWND window, UINT command) {
    WindowRegistry& registry = WindowRegistry::Instance();
    WindowRecord* record = Live(window);
    if (record == nullptr) return nullptr;
    if (command == GW_CHILD) return record->children.empty() ? nullptr : record->children.front();
    if (command == GW_OWNER) return record->owner;
    // Sibling order is list order: creation order, changed by SetParent, which appends.
    const std::vector<HWND>& siblings =
        record->parent != nullptr ? registry.Find(record->parent)->children : registry.TopLevel();
    auto it = std::find(siblings.begin(), siblings.end(), window);
    if (it == siblings.end()) return nullptr;
    switch (command) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        return it + 1 != siblings.end() ? *(it + 1) : nullptr;
    case GW_HWNDPREV:
        return it != siblings.begin() ? *(it - 1) : nullptr;
    default:
        return nullptr;
    }
}

HWND GetDlgItem(HWND dialog, int id) {
    WindowRegistry& registry = WindowRegistry::Instance();
    WindowRecord* record = Live(dialog);
    if (record == nullptr) return nullptr;
    // Searches direct children only; with duplicate ids the earliest in the list wins.
    for (HWND child : record->children) {
        if (static_cast<int>(registry.Find(child)->id) == id) return child;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND window) {
    WindowRecord* record = Live(window);
    return record != nullptr ? static_cast<int>(record->id) : 0;
}

LONG_PTR GetWindowLongPtrA(HWND window, int index) {
    WindowRecord* record = Live(window);
    if (record == nullptr) return 0;
    switch (index) {
    case GWL_STYLE:
        return static_cast<LONG_PTR>(record->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(record->exStyle);
    case GWL_ID:
        return static_cast<LONG_PTR>(record->id);
    case GWLP_USERDATA:
        return record->userData;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
}

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
    WindowRecord* record = Live(window);
    if (record == nullptr) return 0;
    LONG_PTR old = 0;
    switch (index) {
    case GWL_STYLE:
        old = static_cast<LONG_PTR>(record->style);
        // Writes the bits without sending a message, so WM_ENABLE and WM_SHOWWINDOW come from
        // EnableWindow and ShowWindow, not from here.
        record->style = static_cast<DWORD>(value);
        break;
    case GWL_EXSTYLE:
        old = static_cast<LONG_PTR>(record->exStyle);
        record->exStyle = static_cast<DWORD>(value);
        break;
    case GWL_ID:
        old = static_cast<LONG_PTR>(record->id);
        record->id = static_cast<UINT>(value);
        break;
    case GWLP_USERDATA:
        old = record->userData;
        record->userData = value;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        break;
    }
    return old;
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
    if (Live(window) == nullptr) return FALSE;
    return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

int GetWindowTextA(HWND window, LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0 || Live(window) == nullptr) return 0;
    // Cleared first, so a procedure that answers WM_GETTEXT without writing leaves an empty
    // string.
    buffer[0] = '\0';
    return static_cast<int>(SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND window) {
    if (Live(window) == nullptr) return 0;
    return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
}

BOOL GetWindowRect(HWND window, LPRECT rect) {
    WindowRegistry& registry = WindowRegistry::Instance();
    WindowRecord* record = Live(window);
    if (record == nullptr || rect == nullptr) return FALSE;
    *rect = record->rect;
    // Screen coordinates: a client area has no frame, so the offsets add up.
    for (WindowRecord* up = registry.Find(record->parent); up != nullptr; up = registry.Find(up->parent)) {
        // Both edges shift by the ancestor's left, which keeps the width: a child at 10 to 60 in a
        // parent at 100 becomes 110 to 160.
        rect->left += up->rect.left;
        rect->right += up->rect.left;
        rect->top += up->rect.top;
        rect->bottom += up->rect.top;
    }
    return TRUE;
}

BOOL GetClientRect(HWND window, LPRECT rect) {
    WindowRecord* record = Live(window);
    if (record == nullptr || rect == nullptr) return FALSE;
    *rect = RECT{0, 0, record->rect.right - record->rect.left, record->rect.bottom - record->rect.top};
    return TRUE;
}

BOOL SetWindowPos(HWND window, HWND, int x, int y, int cx, int cy, UINT flags) {
    WindowRecord* record = Live(window);
    if (record == nullptr) return FALSE;
    const RECT old = record->rect;
    RECT rect = old;
    if ((flags & SWP_NOMOVE) == 0) {
        // The far edges move before left and top are overwritten, because the shift is measured
        // from the old ones: left 10, right 60 and x = 20 give right 70, still 50 wide.
        rect.right += x - rect.left;
        rect.bottom += y - rect.top;
        rect.left = x;
        rect.top = y;
    }
    if ((flags & SWP_NOSIZE) == 0) {
        rect.right = rect.left + std::max(cx, 0);
        rect.bottom = rect.top + std::max(cy, 0);
    }
    record->rect = rect;
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    // The new rectangle is stored before this message, and the later steps use local copies. A
    // WM_MOVE handler may destroy the window, hence the check before each further step.
    if (rect.left != old.left || rect.top != old.top) SendMessageA(window, WM_MOVE, 0, MAKELPARAM(rect.left, rect.top));
    if (Live(window) != nullptr && (width != old.right - old.left || height != old.bottom - old.top))
        SendMessageA(window, WM_SIZE, 0, MAKELPARAM(width, height));
    if ((flags & SWP_SHOWWINDOW) != 0 && Live(window) != nullptr) ShowWindow(window, SW_SHOWNA);
    if ((flags & SWP_HIDEWINDOW) != 0 && Live(window) != nullptr) ShowWindow(window, SW_HIDE);
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
    return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND SetFocus(HWND window) {
    WindowRegistry& registry = WindowRegistry::Instance();
    const HWND old = registry.focus;
    if (window != nullptr && Live(window) == nullptr) return nullptr;
    if (window == old) return old;
    // The focus changes before WM_KILLFOCUS, so GetFocus inside that handler already gives the new
    // window. If the handler moves the focus again, the test below drops the outdated WM_SETFOCUS.
    registry.focus = window;
    if (old != nullptr) SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    if (window != nullptr && registry.focus == window)
        SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus() { return WindowRegistry::Instance().focus; }

} // extern "C"
