/*
 * Checks the actions that stand in for a person at the controls: clicking, typing, setting text,
 * picking items and tabs, double-clicking rows and moving the focus. The fixture builds a parent
 * with one set of controls, and the parent's window procedure writes the notifications it receives
 * into a shared log, with the control's state at that moment. A test runs an action, then compares
 * its result, the log and often the focus. Log, focus and refusal flag are global, so SetUp puts
 * them into a known state as its last step.
 */
#include "platform/headless/UserSimulation.h"

#include "platform/mfc/Afx.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/ControlMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The notifications the parent receives, as "<id> <name>[ <state>]"; the
// state is read from the control while the notification is handled.
std::vector<std::string>& Heard()
{
    // A function static, so that ParentProc, which is no member of the fixture, reaches the same
    // list as the tests. It lives on between tests and has to be cleared.
    static std::vector<std::string> heard;
    return heard;
}

// Makes ParentProc veto tab changes. SetUp resets it, so a test that sets it does not affect the
// next one.
bool g_refuseTabChange = false;

std::string Number(LRESULT value)
{
    return std::to_string(static_cast<long long>(value));
}

// Turns the notifications of interest into log lines. WM_COMMAND still goes on to DefWindowProcA,
// while WM_NOTIFY is answered here, because the return value decides whether a tab may change.
LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        const int id = LOWORD(wParam);
        const HWND control = reinterpret_cast<HWND>(lParam);
        // The high word holds the notification code, the low word the id. Codes of edits, buttons
        // and combos can share one switch because the four listed here differ in value.
        switch (HIWORD(wParam)) {
        case EN_KILLFOCUS:
            Heard().push_back(std::to_string(id) + " EN_KILLFOCUS");
            break;
        case EN_CHANGE:
            Heard().push_back(std::to_string(id) + " EN_CHANGE");
            break;
        case BN_CLICKED:
            // Reading the state now proves the order: check=1 in the log means that the button had
            // changed before it told the parent. A push button has no check and gives 0.
            Heard().push_back(std::to_string(id) + " BN_CLICKED check=" +
                              Number(SendMessageA(control, BM_GETCHECK, 0, 0)));
            break;
        case CBN_SELCHANGE:
            Heard().push_back(std::to_string(id) + " CBN_SELCHANGE sel=" +
                              Number(SendMessageA(control, CB_GETCURSEL, 0, 0)));
            break;
        default:
            break;
        }
    } else if (message == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        const std::string id = std::to_string(header->idFrom);
        if (header->code == NM_DBLCLK) {
            const NMITEMACTIVATE* activate = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
            // A search from -1 starts at the top, so this finds the first selected row. Together
            // with count=1 it shows that the double-click moved the selection rather than adding
            // to it.
            Heard().push_back(
                id + " NM_DBLCLK item=" + std::to_string(activate->iItem) + " selected=" +
                Number(SendMessageA(header->hwndFrom, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)) +
                " count=" + Number(SendMessageA(header->hwndFrom, LVM_GETSELECTEDCOUNT, 0, 0)));
        } else if (header->code == TCN_SELCHANGING) {
            // The control still has its old selection here, so cur names the tab being left.
            // Returning TRUE keeps it there.
            Heard().push_back(id + " TCN_SELCHANGING cur=" + Number(SendMessageA(header->hwndFrom, TCM_GETCURSEL, 0, 0)));
            return g_refuseTabChange ? TRUE : FALSE;
        } else if (header->code == TCN_SELCHANGE) {
            // By now the selection has moved, so cur names the new tab.
            Heard().push_back(id + " TCN_SELCHANGE cur=" + Number(SendMessageA(header->hwndFrom, TCM_GETCURSEL, 0, 0)));
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

const char kParentClass[] = "UserSimulationTestParent";

// The numbers appear in the expected log lines: "1 EN_KILLFOCUS" comes from kEdit, "10 BN_CLICKED"
// from kPush.
enum Id {
    kEdit = 1, kDigits = 2, kReadOnly = 3,
    kPush = 10, kCheck = 11, kRadioA = 12, kRadioB = 13, kGroup = 14,
    kCombo = 20, kList = 30, kTabs = 40,
    kBox = 50,              // a child window holding kInner
    kInner = 51,
};

// Gives each test the same controls with the focus in kEdit, so an action that moves the focus
// shows it as "1 EN_KILLFOCUS".
class UserSimulation : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &ParentProc;
        windowClass.lpszClassName = kParentClass;
        // Registering a name twice fails, so this relies on TearDown having unregistered the class
        // after the previous test.
        ASSERT_NE(RegisterClassA(&windowClass), 0);
        m_parent = CreateWindowExA(0, kParentClass, "parent", WS_OVERLAPPED, 0, 0, 400, 300, nullptr, nullptr,
                                   nullptr, nullptr);
        ASSERT_NE(m_parent, nullptr);
        const DWORD child = WS_CHILD | WS_VISIBLE;
        Make(WC_EDITA, "start", child, kEdit);
        Make(WC_EDITA, "", child | ES_NUMBER, kDigits);
        Make(WC_EDITA, "fixed", child | ES_READONLY, kReadOnly);
        Make(WC_BUTTONA, "push", child | BS_PUSHBUTTON, kPush);
        Make(WC_BUTTONA, "check", child | BS_AUTOCHECKBOX, kCheck);
        // WS_GROUP opens the radio group here, kRadioB joins it, and the group box with its own
        // WS_GROUP ends it. Checking one of the two therefore clears just the other.
        Make(WC_BUTTONA, "a", child | BS_AUTORADIOBUTTON | WS_GROUP, kRadioA);
        Make(WC_BUTTONA, "b", child | BS_AUTORADIOBUTTON, kRadioB);
        Make(WC_BUTTONA, "group", child | BS_GROUPBOX | WS_GROUP, kGroup);
        // No item is chosen, so CB_GETCURSEL gives CB_ERR until an action picks one.
        const HWND combo = Make(WC_COMBOBOXA, "", child | CBS_DROPDOWNLIST, kCombo);
        for (const char* item : {"zero", "one"})
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        const HWND list = Make(WC_LISTVIEWA, "", child | LVS_REPORT | LVS_SINGLESEL, kList);
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT;
        column.pszText = const_cast<char*>("column");
        SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
        for (int row = 0; row < 3; ++row) {
            LVITEMA item{};
            item.mask = LVIF_TEXT;
            item.iItem = row;
            item.pszText = const_cast<char*>("row");
            SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        }
        // Row 0 starts out selected, so that a double-click on row 2 has a selection to move and a
        // rejected one can be seen to leave it alone.
        Select(list, 0);
        const HWND tabs = Make(WC_TABCONTROLA, "", child, kTabs);
        // The first tab inserted becomes the current one, which the tab test relies on as cur=0.
        for (int i = 0; i < 3; ++i) {
            TCITEMA tab{};
            tab.mask = TCIF_TEXT;
            tab.pszText = const_cast<char*>("tab");
            SendMessageA(tabs, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
        }
        // kInner lies one level deeper, so whether it can be reached depends on the box as well as
        // on itself.
        const HWND box = Make("", "", child, kBox);
        Make(WC_BUTTONA, "inner", child | BS_PUSHBUTTON, kInner, box);
        SendMessageA(Control(kRadioA), BM_SETCHECK, BST_CHECKED, 0);

        // The log is cleared only after the focus is set, as building the controls and moving the
        // focus can notify the parent too.
        SetFocus(Control(kEdit));
        Heard().clear();
        g_refuseTabChange = false;
    }

    void TearDown() override
    {
        // The focus must not carry over into the next test. The window has to be gone before its
        // class can be unregistered.
        SetFocus(nullptr);
        DestroyWindow(m_parent);
        UnregisterClassA(kParentClass, nullptr);
    }

    HWND Make(const char* className, const char* text, DWORD style, int id, HWND parent = nullptr)
    {
        return CreateWindowExA(0, className, text, style, 0, 0, 50, 20, parent ? parent : m_parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }

    static void Select(HWND list, int row)
    {
        LVITEMA state{};
        // The mask limits the change to the selected bit; the row's other state bits stay as they
        // are.
        state.stateMask = LVIS_SELECTED;
        state.state = LVIS_SELECTED;
        SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
    }

    HWND Control(int id) const
    {
        // GetDlgItem searches direct children only, so kInner is fetched through its box.
        return id == kInner ? GetDlgItem(GetDlgItem(m_parent, kBox), kInner) : GetDlgItem(m_parent, id);
    }

    std::string Text(int id) const
    {
        // Holds 63 characters and the final null; a longer text would be cut.
        char buffer[64] = "";
        GetWindowTextA(Control(id), buffer, sizeof buffer);
        return buffer;
    }

    LRESULT Check(int id) const { return SendMessageA(Control(id), BM_GETCHECK, 0, 0); }

    HWND m_parent = nullptr;
};

// One row of the table: the action, the control it is given and the exact log expected. An action
// takes only the window handle, so those with further arguments are wrapped in lambdas that fix
// them.
struct ActionCase {
    const char* name;
    std::function<OrvUserResult(HWND)> action;
    int control;
    std::vector<std::string> heard;
};

// Each action moves the focus first (the edit that had it reports its kill
// focus), then works through the control with the platform's notifications.
TEST_F(UserSimulation, ActionsMoveTheFocusThenNotifyAsThePlatformDoes)
{
    // The order of the rows shapes the end state, as "set" overwrites what "type" left. Typing
    // "4a2" gives two EN_CHANGE because the number-only edit drops the "a"; setting "x y" gives
    // one for the whole text and passes the filter by.
    const std::vector<ActionCase> cases = {
        {"click push", OrvUserClick, kPush, {"1 EN_KILLFOCUS", "10 BN_CLICKED check=0"}},
        {"click check", OrvUserClick, kCheck, {"1 EN_KILLFOCUS", "11 BN_CLICKED check=1"}},
        {"click radio", OrvUserClick, kRadioB, {"1 EN_KILLFOCUS", "13 BN_CLICKED check=1"}},
        {"type", [](HWND c) { return OrvUserType(c, "4a2"); }, kDigits,
         {"1 EN_KILLFOCUS", "2 EN_CHANGE", "2 EN_CHANGE"}},
        {"set", [](HWND c) { return OrvUserSetText(c, "x y"); }, kDigits, {"1 EN_KILLFOCUS", "2 EN_CHANGE"}},
        {"select", [](HWND c) { return OrvUserSelectItem(c, 1); }, kCombo,
         {"1 EN_KILLFOCUS", "20 CBN_SELCHANGE sel=1"}},
        {"dblclick", [](HWND c) { return OrvUserDoubleClickRow(c, 2); }, kList,
         {"1 EN_KILLFOCUS", "30 NM_DBLCLK item=2 selected=2 count=1"}},
        {"focus", OrvUserFocus, kPush, {"1 EN_KILLFOCUS"}},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row left the focus in its own control. Moving it back can notify the parent
        // as well, so the log is cleared afterwards.
        SetFocus(Control(kEdit));
        Heard().clear();
        EXPECT_EQ(c.action(Control(c.control)), OrvUserResult::Done);
        EXPECT_EQ(Heard(), c.heard);
        EXPECT_EQ(GetFocus(), Control(c.control));
    }
    // What the actions left: typed digits only, the paste unfiltered, the
    // radio group with one checked button.
    EXPECT_EQ(Text(kDigits), "x y");
    // Clicking kRadioB cleared this one, and the log above shows that no BN_CLICKED came for it.
    EXPECT_EQ(Check(kRadioA), BST_UNCHECKED);
    EXPECT_EQ(Check(kRadioB), BST_CHECKED);
}

TEST_F(UserSimulation, TypedTextArrivesByteByByteThroughTheEditsFilter)
{
    EXPECT_EQ(OrvUserType(Control(kDigits), "4a2"), OrvUserResult::Done);
    // Checked in a test of its own because the table above replaces the typed text before it can
    // be read.
    EXPECT_EQ(Text(kDigits), "42");
}

// A person cannot reach a disabled or hidden control, nor one in a disabled
// or hidden child window, nor paste into a read-only edit: nothing happens,
// the focus stays where it was.
TEST_F(UserSimulation, UnreachableControlsIgnoreEveryAction)
{
    struct Case {
        const char* name;
        int changed;         // the window whose state makes the control unreachable
        bool disable;        // else hide
        int control;
        std::function<OrvUserResult(HWND)> action;
    };
    // In the box rows kInner itself stays enabled and visible, so the check has to look at the
    // windows around it, not just at the control.
    const std::vector<Case> cases = {
        {"disabled check", kCheck, true, kCheck, OrvUserClick},
        {"hidden check", kCheck, false, kCheck, OrvUserClick},
        {"disabled edit", kDigits, true, kDigits, [](HWND c) { return OrvUserType(c, "1"); }},
        {"hidden combo", kCombo, false, kCombo, [](HWND c) { return OrvUserSelectItem(c, 1); }},
        {"disabled list", kList, true, kList, [](HWND c) { return OrvUserDoubleClickRow(c, 1); }},
        {"disabled box", kBox, true, kInner, OrvUserClick},
        {"hidden box", kBox, false, kInner, OrvUserFocus},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND changed = Control(c.changed);
        if (c.disable)
            EnableWindow(changed, FALSE);
        else
            ShowWindow(changed, SW_HIDE);
        EXPECT_FALSE(OrvUserCanReach(Control(c.control)));
        EXPECT_EQ(c.action(Control(c.control)), OrvUserResult::Ignored);
        EXPECT_TRUE(Heard().empty());
        EXPECT_EQ(GetFocus(), Control(kEdit));
        // Undoes both changes without asking which was made, since enabling an enabled window or
        // showing a visible one does no harm. The next row needs the control reachable again.
        EnableWindow(changed, TRUE);
        ShowWindow(changed, SW_SHOW);
    }
    // Read once after the loop: an action that had got through would have left a check, a digit or
    // a selection behind.
    EXPECT_EQ(Check(kCheck), BST_UNCHECKED);
    EXPECT_EQ(Text(kDigits), "");
    EXPECT_EQ(SendMessageA(Control(kCombo), CB_GETCURSEL, 0, 0), CB_ERR);

    EXPECT_EQ(OrvUserSetText(Control(kReadOnly), "new"), OrvUserResult::Ignored);
    EXPECT_EQ(Text(kReadOnly), "fixed");
}

TEST_F(UserSimulation, ActionsThatCannotApplyChangeNothing)
{
    struct Case {
        const char* name;
        int control;
        std::function<OrvUserResult(HWND)> action;
        OrvUserResult result;
    };
    // The combo has items 0 and 1 and the list rows 0 to 2, so 2 and 3 are the first indexes past
    // the end. Index 0 on the list still gives WrongKind, as the kind of control decides first.
    const std::vector<Case> cases = {
        {"click an edit", kDigits, OrvUserClick, OrvUserResult::WrongKind},
        {"click a group box", kGroup, OrvUserClick, OrvUserResult::WrongKind},
        {"type into a button", kPush, [](HWND c) { return OrvUserType(c, "1"); }, OrvUserResult::WrongKind},
        {"select in a list", kList, [](HWND c) { return OrvUserSelectItem(c, 0); }, OrvUserResult::WrongKind},
        {"item past the end", kCombo, [](HWND c) { return OrvUserSelectItem(c, 2); }, OrvUserResult::NoSuchItem},
        {"negative item", kCombo, [](HWND c) { return OrvUserSelectItem(c, -1); }, OrvUserResult::NoSuchItem},
        {"row past the end", kList, [](HWND c) { return OrvUserDoubleClickRow(c, 3); }, OrvUserResult::NoSuchItem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.action(Control(c.control)), c.result);
        EXPECT_TRUE(Heard().empty());
        // A successful action would begin by moving the focus, so the kind and the index must be
        // checked before that.
        EXPECT_EQ(GetFocus(), Control(kEdit));
    }
    // The action takes the window that holds the tab control, not the tab control itself. The tabs
    // run from 0 to 2.
    EXPECT_EQ(OrvUserSelectTab(m_parent, 3), OrvUserResult::NoSuchItem);
    EXPECT_EQ(OrvUserSelectTab(Control(kBox), 0), OrvUserResult::WrongKind);   // no tab control
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(SendMessageA(Control(kList), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 0);
}

// A tab pick asks the sheet first; only when it agrees does the selection
// move and the sheet hear of the change.
TEST_F(UserSimulation, TabPickAsksTheSheetFirst)
{
    const HWND tabs = Control(kTabs);
    EXPECT_EQ(OrvUserSelectTab(m_parent, 2), OrvUserResult::Done);
    // The question comes while tab 0 is still current, the report once tab 2 is.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"1 EN_KILLFOCUS", "40 TCN_SELCHANGING cur=0", "40 TCN_SELCHANGE cur=2"}));

    Heard().clear();
    g_refuseTabChange = true;
    // The veto still counts as Done; only the log and the unchanged index show it. There is no
    // EN_KILLFOCUS this time because the edit lost the focus in the first pick.
    EXPECT_EQ(OrvUserSelectTab(m_parent, 1), OrvUserResult::Done);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"40 TCN_SELCHANGING cur=2"}));
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 2);

    // The tab already chosen: a click on it changes nothing.
    Heard().clear();
    // The sheet is not even asked: with the flag still true, a question would have been logged.
    EXPECT_EQ(OrvUserSelectTab(m_parent, 2), OrvUserResult::Done);
    EXPECT_TRUE(Heard().empty());
}

} // namespace
