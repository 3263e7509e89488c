/*
 * Checks windows that exist without a display: their creation, messages, family relations, state
 * and focus through the Win32 calls, then the CWnd, frame and view objects bound to them.
 * RecordingProc writes what the test class receives into the shared Log(), and a test clears that
 * log just before the step it examines. Sent messages are handled inside the sending call, so
 * their traces can be compared as soon as it returns. The fixture registers the class first and
 * afterwards destroys the windows made by Make, while TestWnd records separately what reaches an
 * object.
 */
#include "platform/mfc/Afx.h"
#include "platform/headless/WindowState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One recorded call. A pointer carried in lParam belongs to the sender and may be dead by the time
// the log is read, so only its number may be compared.
struct Message {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// One log for all tests in the process; SetUp empties it, so a test does not see the messages of
// the one before.
std::vector<Message>& Log()
{
    static std::vector<Message> log;
    return log;
}

std::vector<UINT> MessagesOf(HWND window)
{
    std::vector<UINT> messages;
    for (const Message& m : Log())
        if (m.window == window)
            messages.push_back(m.message);
    return messages;
}

// Gives the first match. A message that was not recorded yields the log's size and so ranks after
// each recorded one in the order checks.
std::size_t IndexOf(HWND window, UINT message)
{
    for (std::size_t i = 0; i < Log().size(); ++i)
        if (Log()[i].window == window && Log()[i].message == message)
            return i;
    return Log().size();
}

const char kClassName[] = "PlatformTestClass";

// The procedure of the test window class: records every message; WM_USER
// answers 42, a window titled "refuse" refuses WM_CREATE.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Recorded before the answer is chosen, so a refused WM_CREATE appears in the log too.
    Log().push_back(Message{window, message, wParam, lParam});
    if (message == WM_USER)
        return 42;
    // Only for WM_CREATE is lParam read as a CREATESTRUCTA here. Building the string needs a title
    // that is not null, so windows of this class must be given one.
    if (message == WM_CREATE && std::string(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpszName) == "refuse")
        return -1;
    return DefWindowProcA(window, message, wParam, lParam);
}

class Windows : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &RecordingProc;
        windowClass.lpszClassName = kClassName;
        ASSERT_NE(RegisterClassA(&windowClass), 0);
        Log().clear();
    }
    void TearDown() override
    {
        // A window may already be gone, destroyed by the test or along with its parent, hence the
        // IsWindow check.
        for (HWND window : m_windows)
            if (IsWindow(window))
                DestroyWindow(window);
        // The class must go after each test, because registering the same name twice fails and the
        // next SetUp would stop there.
        UnregisterClassA(kClassName, nullptr);
    }

    // Creates a window of the recording class and remembers it for TearDown; a failed creation
    // returns null and is not remembered. The id travels in the menu argument, which is an id only
    // for child windows.
    HWND Make(const char* title, DWORD style, HWND parent = nullptr, int id = 0, void* param = nullptr)
    {
        const HWND window = CreateWindowExA(0, kClassName, title, style, 0, 0, 100, 50, parent,
                                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, param);
        if (window)
            m_windows.push_back(window);
        return window;
    }

    std::vector<HWND> m_windows;
};

TEST_F(Windows, PlainWindowKeepsTextAndPlace)
{
    // Without a class name no test procedure is involved. The window is not made by Make, so the
    // test destroys it itself.
    const HWND window = CreateWindowExA(0, nullptr, "title", WS_OVERLAPPED, 1, 2, 30, 40, nullptr, nullptr, nullptr,
                                        nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(GetWindowTextLengthA(window), 5);
    // Room for two characters and the terminator, so "title" is cut to "ti".
    char buffer[3];
    EXPECT_EQ(GetWindowTextA(window, buffer, sizeof buffer), 2);
    EXPECT_STREQ(buffer, "ti");
    EXPECT_TRUE(SetWindowTextA(window, "new text"));
    char full[32];
    EXPECT_EQ(GetWindowTextA(window, full, sizeof full), 8);
    EXPECT_STREQ(full, "new text");
    RECT rect{};
    EXPECT_TRUE(GetWindowRect(window, &rect));
    EXPECT_EQ(rect.left, 1);
    // The top edge 2 plus the height 40. The client rectangle below starts at 0 instead and has
    // the full 30 x 40, as no frame is taken off.
    EXPECT_EQ(rect.bottom, 42);
    EXPECT_TRUE(GetClientRect(window, &rect));
    EXPECT_EQ(rect.right, 30);
    EXPECT_EQ(rect.bottom, 40);

    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(DestroyWindow(window));
    // Calls on a destroyed handle must answer 0 instead of reaching the former window.
    EXPECT_EQ(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(GetWindowTextLengthA(window), 0);
    EXPECT_EQ(SendMessageA(nullptr, WM_USER, 0, 0), 0);
    EXPECT_FALSE(IsWindow(nullptr));
}

TEST_F(Windows, ClassProcedureSeesCreationAndAnswersSynchronously)
{
    const HWND window = Make("top", WS_OVERLAPPEDWINDOW);
    ASSERT_NE(window, nullptr);
    // Only the first two messages are fixed; creation may send more.
    ASSERT_GE(Log().size(), 2u);
    EXPECT_EQ(Log()[0].message, static_cast<UINT>(WM_NCCREATE));
    EXPECT_EQ(Log()[1].message, static_cast<UINT>(WM_CREATE));
    EXPECT_EQ(Log()[1].window, window);
    EXPECT_EQ(SendMessageA(window, WM_USER, 5, 6), 42);
    EXPECT_EQ(Log().back().message, static_cast<UINT>(WM_USER));
    EXPECT_EQ(Log().back().wParam, 5u);
    EXPECT_EQ(Log().back().lParam, 6);
    EXPECT_STREQ(OrvGetWindowClassName(window), kClassName);
}

TEST_F(Windows, CreationParametersReachTheProcedure)
{
    struct Seen {
        void* param = nullptr;
        std::string name;
        int cx = 0;
    };
    // Static because the procedure is a plain function of a local struct and cannot reach the
    // test's automatic variables.
    static Seen seen;
    struct Proc {
        static LRESULT CALLBACK Run(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
        {
            if (message == WM_CREATE) {
                // The creation data is valid only during the message, so the name is copied into a
                // string.
                const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
                seen.param = cs->lpCreateParams;
                seen.name = cs->lpszName;
                seen.cx = cs->cx;
            }
            return DefWindowProcA(window, message, wParam, lParam);
        }
    };
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &Proc::Run;
    windowClass.lpszClassName = "ParamClass";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    // Class names compare without regard to case; a second registration fails.
    EXPECT_EQ(RegisterClassA(&windowClass), 0);
    int marker = 0;
    const HWND window = CreateWindowExA(0, "PARAMCLASS", "named", 0, 0, 0, 77, 5, nullptr, nullptr, nullptr, &marker);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(seen.param, &marker);
    EXPECT_EQ(seen.name, "named");
    EXPECT_EQ(seen.cx, 77);
    // On Windows a class cannot be unregistered while a window of it exists, so the window goes
    // first.
    DestroyWindow(window);
    EXPECT_TRUE(UnregisterClassA("ParamClass", nullptr));
}

TEST_F(Windows, RefusedCreationLeavesNoWindow)
{
    EXPECT_EQ(Make("refuse", WS_OVERLAPPED), nullptr);
    ASSERT_FALSE(Log().empty());
    // Make returned null, so the log is the only source of the handle that the refused window had.
    const HWND attempted = Log().front().window;
    EXPECT_FALSE(IsWindow(attempted));
    EXPECT_EQ(Log().back().message, static_cast<UINT>(WM_NCDESTROY));

    // A child needs a live parent.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(Make("child", WS_CHILD), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    // The parent is the handle of the refused window: not null, but no longer a window.
    EXPECT_EQ(Make("child", WS_CHILD, attempted, 1), nullptr);
}

TEST_F(Windows, DestroyingAParentDestroysItsChildren)
{
    // The tree is top with children a and b, c below a, and d below c. This gives both siblings
    // and several levels to check the order on.
    const HWND top = Make("top", WS_OVERLAPPED);
    const HWND a = Make("a", WS_CHILD, top, 10);
    const HWND b = Make("b", WS_CHILD, top, 11);
    const HWND c = Make("c", WS_CHILD, a, 12);
    ASSERT_TRUE(top && a && b && c);

    // Children see WM_DESTROY while their parent still exists.
    static bool parentAliveDuringChildDestroy = false;
    // Wraps RecordingProc so that d appears in the same log as the others, and looks at the parent
    // at the moment of WM_DESTROY.
    struct Check {
        static LRESULT CALLBACK Run(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
        {
            if (message == WM_DESTROY)
                parentAliveDuringChildDestroy = IsWindow(GetParent(window)) != FALSE;
            return RecordingProc(window, message, wParam, lParam);
        }
    };
    WNDCLASSA checkClass{};
    checkClass.lpfnWndProc = &Check::Run;
    checkClass.lpszClassName = "CheckClass";
    ASSERT_NE(RegisterClassA(&checkClass), 0);
    // Not made by Make, so TearDown does not know it; it goes when top is destroyed.
    const HWND d = CreateWindowExA(0, "CheckClass", "d", WS_CHILD, 0, 0, 1, 1, c, nullptr, nullptr, nullptr);
    ASSERT_NE(d, nullptr);

    Log().clear();
    EXPECT_TRUE(DestroyWindow(top));
    for (HWND window : {top, a, b, c, d}) {
        EXPECT_FALSE(IsWindow(window));
        EXPECT_LT(IndexOf(window, WM_DESTROY), IndexOf(window, WM_NCDESTROY));
        // The loop includes top itself, so these two checks must allow equality. Together they say
        // that top's WM_DESTROY comes first and its WM_NCDESTROY last.
        EXPECT_LE(IndexOf(top, WM_DESTROY), IndexOf(window, WM_DESTROY));
        EXPECT_GE(IndexOf(top, WM_NCDESTROY), IndexOf(window, WM_NCDESTROY));
    }
    EXPECT_EQ(Log().front().window, top);
    EXPECT_EQ(Log().back().window, top);
    EXPECT_TRUE(parentAliveDuringChildDestroy);
    // The whole branch of a is finished before b hears of its destruction.
    EXPECT_LT(IndexOf(a, WM_NCDESTROY), IndexOf(b, WM_DESTROY));  // in creation order
    UnregisterClassA("CheckClass", nullptr);
}

TEST_F(Windows, ParentsChildrenAndIds)
{
    const HWND top = Make("top", WS_OVERLAPPED, nullptr, 99);
    const HWND a = Make("a", WS_CHILD, top, 10);
    const HWND b = Make("b", WS_CHILD, top, 11);
    const HWND c = Make("c", WS_CHILD, a, 12);
    // For a window without WS_CHILD the parent argument makes top its owner. Neither this window
    // nor the next one joins top's list of children, as the GetWindow checks show.
    const HWND owned = Make("owned", WS_POPUP, top);
    const HWND overlapped = Make("overlapped", WS_OVERLAPPED, top);
    ASSERT_TRUE(top && a && b && c && owned && overlapped);

    EXPECT_EQ(GetDlgCtrlID(top), 0);  // the menu of a top-level window is no id
    EXPECT_EQ(GetDlgCtrlID(b), 11);
    EXPECT_EQ(GetDlgItem(top, 11), b);
    EXPECT_EQ(GetDlgItem(top, 12), nullptr);  // direct children only
    EXPECT_EQ(GetDlgItem(a, 12), c);
    EXPECT_EQ(GetDlgItem(nullptr, 12), nullptr);
    EXPECT_EQ(GetParent(c), a);
    EXPECT_EQ(GetParent(top), nullptr);
    EXPECT_EQ(GetParent(owned), top);  // a pop-up's owner
    EXPECT_EQ(GetParent(overlapped), nullptr);
    // GetParent reports an owner only for a pop-up; GW_OWNER reports it for the overlapped window
    // as well.
    EXPECT_EQ(GetWindow(overlapped, GW_OWNER), top);

    EXPECT_EQ(GetWindow(top, GW_CHILD), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
    EXPECT_EQ(GetWindow(b, GW_HWNDFIRST), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDLAST), b);
    EXPECT_EQ(GetWindow(c, GW_CHILD), nullptr);

    // The result is the former id. GetDlgItem must find the window under the new one at once.
    EXPECT_EQ(SetWindowLongPtrA(b, GWL_ID, 20), 11);
    EXPECT_EQ(GetDlgItem(top, 20), b);

    // Moving c under top; a window cannot become its own descendant's child.
    EXPECT_EQ(SetParent(c, top), a);
    // The id 12 moves along with c, so the lookup that failed above now succeeds.
    EXPECT_EQ(GetDlgItem(top, 12), c);
    EXPECT_EQ(GetWindow(a, GW_CHILD), nullptr);
    // A window that is moved in goes to the end of its new parent's children.
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
    // c is below top, so this would close a circle. top had no parent before, so null alone would
    // not show the refusal; the next line checks that nothing moved.
    EXPECT_EQ(SetParent(top, c), nullptr);
    EXPECT_EQ(GetParent(top), nullptr);

    Log().clear();
    // Reaches windows at any depth below top, but not top itself nor the two windows it only owns:
    // three messages for six windows.
    CWnd::FromHandle(top)->SendMessageToDescendants(WM_USER, 1, 2);
    EXPECT_EQ(Log().size(), 3u);
    for (HWND window : {a, b, c})
        EXPECT_EQ(MessagesOf(window), std::vector<UINT>{WM_USER});
}

TEST_F(Windows, EnableAndShowState)
{
    const HWND top = Make("top", WS_OVERLAPPED);
    const HWND child = Make("child", WS_CHILD | WS_VISIBLE, top, 1);
    ASSERT_TRUE(top && child);
    // Drops the creation messages, so the lists below hold only what enabling and showing send.
    Log().clear();

    EXPECT_TRUE(IsWindowEnabled(child));
    // The result tells whether the window was disabled before the call, not whether the call
    // succeeded.
    EXPECT_FALSE(EnableWindow(child, FALSE));  // was enabled
    EXPECT_FALSE(IsWindowEnabled(child));
    // The disabled state is the WS_DISABLED style bit, so both ways of asking must agree.
    EXPECT_NE(GetWindowLongPtrA(child, GWL_STYLE) & WS_DISABLED, 0);
    EXPECT_TRUE(EnableWindow(child, FALSE));  // was disabled; no second message
    EXPECT_TRUE(EnableWindow(child, TRUE));
    EXPECT_TRUE(IsWindowEnabled(child));
    EXPECT_EQ(MessagesOf(child), (std::vector<UINT>{WM_ENABLE, WM_ENABLE}));
    EXPECT_EQ(Log()[0].wParam, static_cast<WPARAM>(FALSE));
    EXPECT_EQ(Log()[1].wParam, static_cast<WPARAM>(TRUE));

    // Visible only when every parent is.
    EXPECT_FALSE(IsWindowVisible(child));
    // The result is the former visibility: FALSE, as top was created without WS_VISIBLE. The child
    // had that style all along and becomes visible with its parent.
    EXPECT_FALSE(ShowWindow(top, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(child));
    EXPECT_TRUE(ShowWindow(child, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(child));
    EXPECT_FALSE(ShowWindow(child, SW_HIDE));
    // One WM_SHOWWINDOW for two calls with SW_HIDE: the second changed nothing and sent nothing.
    EXPECT_EQ(MessagesOf(child), (std::vector<UINT>{WM_ENABLE, WM_ENABLE, WM_SHOWWINDOW}));
    EXPECT_FALSE(IsWindowEnabled(nullptr));
    EXPECT_FALSE(IsWindowVisible(nullptr));
}

TEST_F(Windows, StylesAndUserData)
{
    const HWND top = Make("top", WS_OVERLAPPED);
    const HWND child = Make("child", WS_CHILD | WS_TABSTOP, top, 1);
    CWnd* wnd = CWnd::FromHandle(child);
    EXPECT_EQ(wnd->GetStyle(), static_cast<DWORD>(WS_CHILD | WS_TABSTOP));
    EXPECT_TRUE(wnd->ModifyStyle(WS_TABSTOP, WS_BORDER));
    EXPECT_EQ(wnd->GetStyle(), static_cast<DWORD>(WS_CHILD | WS_BORDER));
    // FALSE means here that the styles already were as asked, not that something failed.
    EXPECT_FALSE(wnd->ModifyStyle(WS_TABSTOP, WS_BORDER));  // nothing changes
    EXPECT_TRUE(wnd->ModifyStyleEx(0, WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT));
    // The third argument holds SetWindowPos flags; the style change must work with them too.
    EXPECT_TRUE(wnd->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED));
    EXPECT_EQ(wnd->GetExStyle(), static_cast<DWORD>(WS_EX_CONTROLPARENT));
    // Returns the value stored before, which is 0 for a new window.
    EXPECT_EQ(SetWindowLongPtrA(child, GWLP_USERDATA, 1234), 0);
    EXPECT_EQ(GetWindowLongPtrA(child, GWLP_USERDATA), 1234);
    EXPECT_EQ(wnd->SetDlgCtrlID(7), 1);
    EXPECT_EQ(wnd->GetDlgCtrlID(), 7);
}

TEST_F(Windows, MovingAndSizing)
{
    const HWND top = Make("top", WS_OVERLAPPED);
    const HWND child = Make("child", WS_CHILD, top, 1);
    ASSERT_TRUE(MoveWindow(top, 100, 200, 300, 400, TRUE));
    Log().clear();
    ASSERT_TRUE(MoveWindow(child, 10, 20, 30, 40, TRUE));
    EXPECT_EQ(MessagesOf(child), (std::vector<UINT>{WM_MOVE, WM_SIZE}));
    // WM_SIZE packs the new client width into the low word and the height into the high word.
    EXPECT_EQ(Log()[1].lParam, MAKELPARAM(30, 40));
    RECT rect{};
    GetWindowRect(child, &rect);  // screen coordinates
    // The child's place is relative to its parent: 100 + 10 = 110 and 200 + 20 = 220, then 110 +
    // 30 = 140 and 220 + 40 = 260.
    EXPECT_EQ(rect.left, 110);
    EXPECT_EQ(rect.top, 220);
    EXPECT_EQ(rect.right, 140);
    EXPECT_EQ(rect.bottom, 260);

    Log().clear();
    // With these flags the zero coordinates and sizes are ignored, so nothing changes and no
    // message may be sent.
    EXPECT_TRUE(SetWindowPos(child, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER));
    EXPECT_TRUE(Log().empty());
    // SWP_NOSIZE makes the zero size meaningless: no WM_SIZE is sent and the width stays 30, as
    // checked below.
    EXPECT_TRUE(SetWindowPos(child, nullptr, 1, 1, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW));
    EXPECT_EQ(MessagesOf(child), (std::vector<UINT>{WM_MOVE, WM_SHOWWINDOW}));
    GetClientRect(child, &rect);
    EXPECT_EQ(rect.right, 30);
    EXPECT_FALSE(SetWindowPos(nullptr, nullptr, 0, 0, 0, 0, 0));
}

TEST_F(Windows, FocusMovesAndEndsWithTheWindow)
{
    const HWND top = Make("top", WS_OVERLAPPED);
    const HWND a = Make("a", WS_CHILD, top, 1);
    const HWND b = Make("b", WS_CHILD, top, 2);
    // SetFocus returns the window that had the focus before, and none had.
    EXPECT_EQ(SetFocus(a), nullptr);
    Log().clear();
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(GetFocus(), b);
    ASSERT_EQ(Log().size(), 2u);
    // The old window hears first, and each message names the other window in wParam.
    EXPECT_EQ(Log()[0].window, a);
    EXPECT_EQ(Log()[0].message, static_cast<UINT>(WM_KILLFOCUS));
    EXPECT_EQ(Log()[0].wParam, reinterpret_cast<WPARAM>(b));
    EXPECT_EQ(Log()[1].window, b);
    EXPECT_EQ(Log()[1].message, static_cast<UINT>(WM_SETFOCUS));
    EXPECT_EQ(Log()[1].wParam, reinterpret_cast<WPARAM>(a));

    // Disabling the focused window, or a parent of it, takes the focus away
    // with WM_KILLFOCUS.
    Log().clear();
    EnableWindow(b, FALSE);
    EXPECT_EQ(GetFocus(), nullptr);
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].window, b);
    EXPECT_EQ(Log()[0].message, static_cast<UINT>(WM_KILLFOCUS));
    SetFocus(a);
    Log().clear();
    // The focus is on a, so this disables a parent of the focused window rather than the window
    // itself.
    EnableWindow(top, FALSE);
    EXPECT_EQ(GetFocus(), nullptr);
    // Disabling top may add messages of its own, so only the first entry is checked.
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log()[0].window, a);
    EXPECT_EQ(Log()[0].message, static_cast<UINT>(WM_KILLFOCUS));
    // Undoes the disabling, so that a takes the focus again and the next step can destroy a
    // focused window.
    EnableWindow(top, TRUE);
    SetFocus(a);
    DestroyWindow(a);
    EXPECT_EQ(GetFocus(), nullptr);
}

// --------------------------------------------------------------- CWnd objects

// Records what reaches the object; WM_USER answers 7, commands with id 1001
// and notifications with id 1002 are handled.
class TestWnd : public CWnd {
public:
    std::vector<UINT> messages;
    std::vector<std::pair<UINT, int>> commands;
    // Points at the sender's header and is only compared, as the header lives no longer than its
    // sender keeps it.
    const NMHDR* lastHeader = nullptr;
    int postNcDestroys = 0;
    // Starts at a value that is not null, so a null found later proves that PostNcDestroy ran
    // after the handle was cleared.
    HWND handleInPostNcDestroy = reinterpret_cast<HWND>(1);
    int preSubclass = 0;

    // Records first and then answers. What it does not answer goes to CWnd::WindowProc, which
    // turns WM_COMMAND and WM_NOTIFY into calls of OnCmdMsg.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.push_back(message);
        if (message == WM_USER)
            return 7;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override
    {
        commands.emplace_back(id, code);
        // Only a notification carries an AFX_NOTIFY in extra, so the id must be checked before the
        // cast. The value stored through pResult becomes the answer of the WM_NOTIFY message.
        if (id == 1002) {
            const auto* notify = static_cast<const AFX_NOTIFY*>(extra);
            lastHeader = notify->pNMHDR;
            *notify->pResult = 5;
        }
        return id == 1001 || id == 1002 ? TRUE : CWnd::OnCmdMsg(id, code, extra, handlerInfo);
    }
    // Does not delete the object, so a TestWnd may live on the stack and be examined after its
    // window is gone.
    void PostNcDestroy() override
    {
        ++postNcDestroys;
        handleInPostNcDestroy = m_hWnd;
    }
    void PreSubclassWindow() override { ++preSubclass; }
};

const RECT kRect{0, 0, 50, 20};

TEST_F(Windows, ObjectReceivesItsMessages)
{
    // Declared before the child, so the child object is destroyed first and its window goes before
    // the parent's.
    TestWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPED, kRect, nullptr, 0));
    TestWnd child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, kRect, &parent, 5));
    // Attached before the first message.
    ASSERT_GE(child.messages.size(), 2u);
    EXPECT_EQ(child.messages[0], static_cast<UINT>(WM_NCCREATE));
    EXPECT_EQ(child.messages[1], static_cast<UINT>(WM_CREATE));
    // An object holds one window at a time, so a second Create fails while the first window
    // exists.
    EXPECT_FALSE(child.Create(nullptr, "again", WS_CHILD, kRect, &parent, 6));

    EXPECT_EQ(SendMessageA(child.m_hWnd, WM_USER, 0, 0), 7);
    EXPECT_EQ(child.SendMessage(WM_USER), 7);
    // Gives back the C++ object itself, not a wrapper around the same handle.
    EXPECT_EQ(CWnd::FromHandle(child.m_hWnd), &child);
    EXPECT_EQ(CWnd::FromHandlePermanent(child.m_hWnd), &child);
    EXPECT_EQ(child.GetParent(), &parent);
    EXPECT_EQ(parent.GetDlgItem(5), &child);
    EXPECT_EQ(parent.GetDlgItem(6), nullptr);
    EXPECT_EQ(child.GetDlgCtrlID(), 5);
    // What the object does not handle reaches the default procedure.
    child.SetWindowText("text");
    CString text;
    child.GetWindowText(text);
    EXPECT_EQ(text, "text");
    EXPECT_EQ(child.GetWindowTextLength(), 4);
    EXPECT_TRUE(child.IsWindowEnabled());
    child.EnableWindow(FALSE);
    EXPECT_FALSE(IsWindowEnabled(child));
    EXPECT_FALSE(child.IsWindowVisible());  // the parent is hidden
    parent.ShowWindow(SW_SHOW);
    EXPECT_TRUE(child.IsWindowVisible());
}

TEST_F(Windows, CommandsAndNotificationsReachOnCmdMsg)
{
    TestWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPED, kRect, nullptr, 0));
    const HWND button = Make("button", WS_CHILD, parent.m_hWnd, 1001);
    EXPECT_EQ(SendMessageA(parent.m_hWnd, WM_COMMAND, MAKEWPARAM(1001, BN_CLICKED), reinterpret_cast<LPARAM>(button)),
              1);
    // Id 1003 is recorded but not handled, so the base class answers and the message returns 0.
    EXPECT_EQ(SendMessageA(parent.m_hWnd, WM_COMMAND, MAKEWPARAM(1003, EN_CHANGE), 0), 0);
    ASSERT_EQ(parent.commands.size(), 2u);
    EXPECT_EQ(parent.commands[0], (std::pair<UINT, int>(1001, BN_CLICKED)));
    EXPECT_EQ(parent.commands[1], (std::pair<UINT, int>(1003, EN_CHANGE)));

    NMHDR header{button, 1002, UDN_DELTAPOS};
    // The answer is the 5 written through pResult, not the TRUE returned by OnCmdMsg.
    EXPECT_EQ(SendMessageA(parent.m_hWnd, WM_NOTIFY, 1002, reinterpret_cast<LPARAM>(&header)), 5);
    ASSERT_EQ(parent.commands.size(), 3u);
    EXPECT_EQ(parent.commands[2].first, 1002u);
    // For a notification the code holds the notification code in the low word and WM_NOTIFY in the
    // high word, which tells it apart from a command.
    EXPECT_EQ(parent.commands[2].second, static_cast<int>(MAKELONG(UDN_DELTAPOS, WM_NOTIFY)));
    EXPECT_EQ(parent.lastHeader, &header);
    // A WM_NOTIFY without a header must be answered with 0 and not followed.
    EXPECT_EQ(SendMessageA(parent.m_hWnd, WM_NOTIFY, 0, 0), 0);
}

TEST_F(Windows, DestructionDetachesAndEndsWithPostNcDestroy)
{
    TestWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPED, kRect, nullptr, 0));
    TestWnd child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD, kRect, &parent, 1));
    // Kept because destruction clears m_hWnd, and the checks below still need the old handle.
    const HWND childWindow = child.m_hWnd;

    // Only the parent is destroyed explicitly; the child's window goes along, and both objects
    // remain with a null handle.
    EXPECT_TRUE(parent.DestroyWindow());
    EXPECT_EQ(parent.m_hWnd, nullptr);
    EXPECT_EQ(child.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(childWindow));
    EXPECT_EQ(child.postNcDestroys, 1);
    EXPECT_EQ(child.handleInPostNcDestroy, nullptr);
    EXPECT_EQ(parent.postNcDestroys, 1);
    EXPECT_EQ(child.messages.back(), static_cast<UINT>(WM_NCDESTROY));
    EXPECT_FALSE(child.DestroyWindow());
    EXPECT_EQ(CWnd::FromHandle(childWindow), nullptr);
}

TEST_F(Windows, DeletingAnObjectDestroysItsWindow)
{
    // Static so that the destructor of the local struct can reach it.
    static int deleted = 0;
    struct SelfDeleting : CWnd {
        ~SelfDeleting() override { ++deleted; }
        // Suits only objects made with new. No member may be touched after this call.
        void PostNcDestroy() override { delete this; }
    };
    deleted = 0;
    auto* owner = new TestWnd;
    ASSERT_TRUE(owner->CreateEx(0, nullptr, "owner", WS_OVERLAPPED, kRect, nullptr, 0));
    auto* self = new SelfDeleting;
    ASSERT_TRUE(self->Create(nullptr, "self", WS_CHILD, kRect, owner, 1));
    // Both handles are read now, because both objects are gone after the delete.
    const HWND ownerWindow = owner->m_hWnd;
    const HWND selfWindow = self->m_hWnd;
    // The children go with the window; the self-deleting one deletes itself.
    delete owner;
    EXPECT_FALSE(IsWindow(ownerWindow));
    EXPECT_FALSE(IsWindow(selfWindow));
    // Exactly one deletion: the destructor must not run again after PostNcDestroy deleted the
    // object.
    EXPECT_EQ(deleted, 1);
}

TEST_F(Windows, FromHandleWrapsWindowsWithoutObject)
{
    const HWND plain = Make("plain", WS_OVERLAPPED);
    CWnd* wrapper = CWnd::FromHandle(plain);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->m_hWnd, plain);
    // As long as the window exists, the same wrapper is returned.
    EXPECT_EQ(CWnd::FromHandle(plain), wrapper);
    // Wrappers do not count here: this lookup knows only objects that were bound to the window.
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
    EXPECT_EQ(wrapper->SendMessage(WM_USER), 42);  // the class procedure
    CString text;
    wrapper->GetWindowText(text);
    EXPECT_EQ(text, "plain");
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
    DestroyWindow(plain);
    EXPECT_EQ(CWnd::FromHandle(plain), nullptr);
}

TEST_F(Windows, SubclassingRoutesAWindowThroughTheObject)
{
    const HWND top = Make("top", WS_OVERLAPPED);
    const HWND control = Make("control", WS_CHILD, top, 20);
    TestWnd parent;
    ASSERT_TRUE(parent.Attach(top));
    TestWnd sub;
    EXPECT_FALSE(sub.SubclassDlgItem(21, &parent));
    ASSERT_TRUE(sub.SubclassDlgItem(20, &parent));
    // One call, although SubclassDlgItem was tried twice: the attempt with the unknown id 21 does
    // not get this far.
    EXPECT_EQ(sub.preSubclass, 1);
    EXPECT_EQ(sub.m_hWnd, control);
    EXPECT_EQ(CWnd::FromHandlePermanent(control), &sub);

    Log().clear();
    EXPECT_EQ(SendMessageA(control, WM_USER, 0, 0), 7);  // the object's answer
    // The object answered by itself, so the former class procedure did not see the message.
    EXPECT_TRUE(Log().empty());
    SetWindowTextA(control, "through");  // unhandled: on to the class procedure
    EXPECT_EQ(MessagesOf(control), std::vector<UINT>{WM_SETTEXT});
    EXPECT_EQ(sub.messages.back(), static_cast<UINT>(WM_SETTEXT));
    EXPECT_FALSE(TestWnd().SubclassWindow(control));  // one object per window

    // Gives the handle back and restores the former procedure, which is why the next WM_USER
    // answers 42 again.
    EXPECT_EQ(sub.UnsubclassWindow(), control);
    EXPECT_EQ(sub.m_hWnd, nullptr);
    EXPECT_TRUE(IsWindow(control));
    EXPECT_EQ(SendMessageA(control, WM_USER, 0, 0), 42);

    // Attach binds the handle only: messages still go to the procedure.
    TestWnd attached;
    ASSERT_TRUE(attached.Attach(control));
    EXPECT_EQ(SendMessageA(control, WM_USER, 0, 0), 42);
    EXPECT_TRUE(attached.messages.empty());
    // Detached so that the destructors of the two objects do not destroy windows that TearDown
    // looks after.
    EXPECT_EQ(attached.Detach(), control);
    EXPECT_EQ(parent.Detach(), top);
}

// ------------------------------------------------------------ frames, views

// A host frame in the manner of the headless host: records log lines that
// arrive as message 0x8001 with a record pointer.
struct LogRecordForTest {
    int severity;
    int reserved;
    int length;
    const char* text;
};

// Answers the log message with 1 and passes other messages on. Since the sender waits for the
// answer, the record needs to live only as long as the call.
class HostFrameForTest : public CFrameWnd {
public:
    std::vector<std::pair<int, std::string>> lines;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == 0x8001) {
            const auto* record = reinterpret_cast<const LogRecordForTest*>(lParam);
            // The length bounds the copy, so the text needs no terminator, but the length must not
            // be negative.
            lines.emplace_back(record->severity, std::string(record->text, record->length));
            return 1;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(Windows, HostFrameReceivesMessagesWhileTheSenderWaits)
{
    HostFrameForTest frame;
    ASSERT_TRUE(frame.Create(nullptr, "host"));
    EXPECT_TRUE(IsWindow(frame.GetSafeHwnd()));
    EXPECT_EQ(GetParent(frame.GetSafeHwnd()), nullptr);
    // Create was given neither style nor size, so these checks fix the defaults: an overlapped
    // window with a client area of 1024 x 768.
    EXPECT_EQ(frame.GetStyle(), static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    RECT client{};
    frame.GetClientRect(&client);
    EXPECT_EQ(client.right, 1024);
    EXPECT_EQ(client.bottom, 768);

    // The plug-in holds the frame as a CWnd and sends to its handle.
    CWnd* host = &frame;
    {
        const std::string text = "generated";
        LogRecordForTest record{1, 0, static_cast<int>(text.size()), text.c_str()};
        EXPECT_EQ(SendMessageA(host->GetSafeHwnd(), 0x8001, 0, reinterpret_cast<LPARAM>(&record)), 1);
        // The record is gone after the call; the frame kept its copy.
    }
    ASSERT_EQ(frame.lines.size(), 1u);
    EXPECT_EQ(frame.lines[0], (std::pair<int, std::string>(1, "generated")));
    EXPECT_EQ(SendMessageA(host->GetSafeHwnd(), 0x8006, 1, 0), 0);  // not handled

    // The frame forgets its handle on destruction, so it is saved for sending to the dead window.
    const HWND gone = frame.GetSafeHwnd();
    frame.DestroyWindow();
    LogRecordForTest record{3, 0, 1, "x"};
    // Answers 0 instead of 1, and the line count below confirms that the frame object was not
    // reached.
    EXPECT_EQ(SendMessageA(gone, 0x8001, 0, reinterpret_cast<LPARAM>(&record)), 0);
    EXPECT_EQ(frame.lines.size(), 1u);
}

// Counts constructions minus destructions, which shows when views delete themselves.
int viewsAlive = 0;

class TestView : public CView {
    // Together with IMPLEMENT_DYNCREATE below, this lets RUNTIME_CLASS(TestView) create an object
    // by its default constructor.
    DECLARE_DYNCREATE(TestView)
public:
    TestView() { ++viewsAlive; }
    ~TestView() override { --viewsAlive; }

    std::vector<std::pair<BOOL, CView*>> activations;
    // Keeps the other view of the change: the former one when this view is activated, the next one
    // when it is deactivated.
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override
    {
        activations.emplace_back(activate, activate ? deactivated : activated);
    }
};

IMPLEMENT_DYNCREATE(TestView, CView)

TEST_F(Windows, FrameKeepsItsActiveViewAndGivesItTheClientArea)
{
    viewsAlive = 0;
    {
        // The inner scope ends the frame before the last count is taken.
        CFrameWnd frame;
        ASSERT_TRUE(frame.Create(nullptr, "frame"));
        // Views are created by class, as forms are.
        CObject* object = RUNTIME_CLASS(TestView)->CreateObject();
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CView)));
        EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CWnd)));
        EXPECT_FALSE(object->IsKindOf(RUNTIME_CLASS(CFrameWnd)));
        auto* first = static_cast<TestView*>(object);
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(TestView);
        context.m_pCurrentFrame = &frame;
        // Created with an empty rectangle, so a size found later can only come from the frame's
        // layout.
        ASSERT_TRUE(first->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{0, 0, 0, 0}, &frame,
                                  AFX_IDW_PANE_FIRST, &context));
        // Neither view is deleted by the test: a view deletes itself when its window is destroyed.
        auto* second = new TestView;
        ASSERT_TRUE(second->Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 0, 0}, &frame, AFX_IDW_PANE_FIRST + 1,
                                   &context));
        EXPECT_EQ(viewsAlive, 2);
        EXPECT_EQ(first->GetParentFrame(), &frame);
        // Creating views does not activate one; that takes SetActiveView.
        EXPECT_EQ(frame.GetActiveView(), nullptr);

        frame.SetActiveView(first);
        EXPECT_EQ(frame.GetActiveView(), first);
        ASSERT_EQ(first->activations.size(), 1u);
        // The null says that no view was active before this one.
        EXPECT_EQ(first->activations[0], (std::pair<BOOL, CView*>(TRUE, nullptr)));
        frame.RecalcLayout();
        RECT rect{};
        first->GetClientRect(&rect);
        // RecalcLayout stretched the view over the whole client area, and its WS_BORDER takes
        // nothing off.
        EXPECT_EQ(rect.right, 1024);
        EXPECT_EQ(rect.bottom, 768);

        frame.SetActiveView(second);
        EXPECT_EQ(first->activations.back(), (std::pair<BOOL, CView*>(FALSE, second)));
        EXPECT_EQ(second->activations.back(), (std::pair<BOOL, CView*>(TRUE, first)));
        // FALSE switches the active view without calling OnActivateView, so the count stays at the
        // two earlier calls.
        frame.SetActiveView(first, FALSE);
        EXPECT_EQ(first->activations.size(), 2u);
        // Makes the second view active again, so the step below destroys the active view.
        frame.SetActiveView(second);

        // A destroyed view leaves the frame and deletes itself.
        second->DestroyWindow();
        EXPECT_EQ(viewsAlive, 1);
        // The frame must drop its pointer, because the view object no longer exists.
        EXPECT_EQ(frame.GetActiveView(), nullptr);
    }
    // The frame took the remaining view with it.
    EXPECT_EQ(viewsAlive, 0);
}

} // namespace
