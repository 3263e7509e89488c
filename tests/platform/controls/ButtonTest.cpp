/*
 * Checks button behaviour both through the CButton wrapper and through raw window messages. The
 * fixture's parent window logs the notifications it receives, so a test sets up its state, clears
 * the log where setup could have added to it, acts, and compares check state and log. A table of
 * click cases runs once by message and once by mouse, and separate tests cover radio groups, focus
 * order and the wrapper's style and image calls.
 */
#include "platform/controls/CButton.h"
#include "tests/platform/controls/ControlTestSupport.h"

namespace {

class Button : public ControlTest {};

TEST_F(Button, CheckStateSetByProgramRaisesNothing)
{
    CButton check;
    ASSERT_TRUE(check.Create("check", WS_CHILD | BS_AUTOCHECKBOX, RECT{0, 0, 50, 20}, &parent, 200));
    check.SetCheck(BST_CHECKED);
    EXPECT_EQ(check.GetCheck(), BST_CHECKED);
    check.SetCheck(BST_UNCHECKED);
    EXPECT_EQ(check.GetCheck(), BST_UNCHECKED);

    // A push button has no check state.
    const HWND push = Make(WC_BUTTONA, BS_PUSHBUTTON, 201);
    // The message is accepted without effect, so the state reads back as unchecked.
    SendMessageA(push, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageA(push, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_TRUE(parent.log.empty());
}

// One click on one style: the check state before and after it, and how many BN_CLICKED the parent
// must get.
struct ClickCase {
    const char* name;
    DWORD style;
    int before;
    int after;
    int clicked;  // BN_CLICKED
};

// The states are 0 unchecked, 1 checked and 2 indeterminate. Only the auto styles change state by
// themselves, and Auto3State runs 0, 1, 2 and back to 0. The plain styles still notify, so that
// the owner can set the state.
const ClickCase kClickCases[] = {
    {"PushButton", BS_PUSHBUTTON, 0, 0, 1},
    {"DefaultPushButton", BS_DEFPUSHBUTTON, 0, 0, 1},
    {"CheckBoxLeavesItsStateToTheOwner", BS_CHECKBOX, 0, 0, 1},
    {"AutoCheckBoxChecks", BS_AUTOCHECKBOX, 0, 1, 1},
    {"AutoCheckBoxUnchecks", BS_AUTOCHECKBOX, 1, 0, 1},
    {"Auto3StateGoesToIndeterminate", BS_AUTO3STATE, 1, 2, 1},
    {"Auto3StateGoesRound", BS_AUTO3STATE, 2, 0, 1},
    {"RadioButtonLeavesItsStateToTheOwner", BS_RADIOBUTTON, 0, 0, 1},
    {"AutoRadioButtonChecks", BS_AUTORADIOBUTTON, 0, 1, 1},
    {"AutoRadioButtonStaysChecked", BS_AUTORADIOBUTTON, 1, 1, 1},
    {"GroupBoxRaisesNothing", BS_GROUPBOX, 0, 0, 0},
    {"DisabledAutoCheckBoxIgnoresTheClick", BS_AUTOCHECKBOX | WS_DISABLED, 0, 0, 0},
    {"DisabledPushButtonIgnoresTheClick", BS_PUSHBUTTON | WS_DISABLED, 0, 0, 0},
};

class ButtonClick : public Button, public ::testing::WithParamInterface<ClickCase> {};

// By BM_CLICK and by the mouse.
TEST_P(ButtonClick, ChangesTheCheckThenNotifies)
{
    const ClickCase& c = GetParam();
    for (bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "BM_CLICK");
        const HWND button = Make(WC_BUTTONA, c.style, 210 + (mouse ? 1 : 0));
        SendMessageA(button, BM_SETCHECK, static_cast<WPARAM>(c.before), 0);
        // Whatever creating and preparing the button may have logged must not count towards the
        // click.
        parent.log.clear();
        if (mouse) {
            // A mouse click needs both messages, and the point 2,2 has to lie inside the button
            // for the release to count.
            SendMessageA(button, WM_LBUTTONDOWN, 0, MAKELPARAM(2, 2));
            SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        } else {
            SendMessageA(button, BM_CLICK, 0, 0);
        }
        EXPECT_EQ(SendMessageA(button, BM_GETCHECK, 0, 0), c.after);
        EXPECT_EQ(parent.Count(BN_CLICKED), c.clicked);
        // The log size is checked besides the BN_CLICKED count, so any additional notification
        // fails the case too. It also guards the access to log[0].
        ASSERT_EQ(parent.log.size(), static_cast<std::size_t>(c.clicked));
        if (c.clicked != 0) {
            EXPECT_EQ(parent.log[0].from, button);
        }
        DestroyWindow(button);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonClick, ::testing::ValuesIn(kClickCases),
                         [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(Button, AutoRadioButtonUnchecksTheOthersOfItsGroupOnly)
{
    // WS_GROUP on a and d splits the siblings by creation order into a, b, plain, c and d, e.
    const HWND a = Make(WC_BUTTONA, BS_AUTORADIOBUTTON | WS_GROUP, 1);
    const HWND b = Make(WC_BUTTONA, BS_AUTORADIOBUTTON, 2);
    const HWND plain = Make(WC_BUTTONA, BS_RADIOBUTTON, 3);
    const HWND c = Make(WC_BUTTONA, BS_AUTORADIOBUTTON, 4);
    const HWND d = Make(WC_BUTTONA, BS_AUTORADIOBUTTON | WS_GROUP, 5);
    const HWND e = Make(WC_BUTTONA, BS_AUTORADIOBUTTON, 6);
    for (HWND checked : {a, plain, c, d})
        SendMessageA(checked, BM_SETCHECK, BST_CHECKED, 0);

    SendMessageA(b, BM_CLICK, 0, 0);
    auto checks = [&] {
        std::vector<LRESULT> states;
        for (HWND button : {a, b, plain, c, d, e})
            states.push_back(SendMessageA(button, BM_GETCHECK, 0, 0));
        return states;
    };
    // Clicking b unchecks a and c. The plain radio button keeps its check although it is in the
    // same group, because only auto radio buttons are unchecked, and d lies beyond the group's
    // end.
    EXPECT_EQ(checks(), (std::vector<LRESULT>{0, 1, 1, 0, 1, 0}));
    // Only the clicked button notifies; a and c lose their checks silently.
    EXPECT_EQ(parent.log.size(), 1u);

    SendMessageA(e, BM_CLICK, 0, 0);
    // Now d gives way to e, while b in the first group stays checked.
    EXPECT_EQ(checks(), (std::vector<LRESULT>{0, 1, 1, 0, 0, 1}));

    // Without any WS_GROUP the group is every sibling.
    RecordingParent other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "other", WS_OVERLAPPED, RECT{0, 0, 10, 10}, nullptr, 0));
    HWND first = CreateWindowExA(0, WC_BUTTONA, "", WS_CHILD | BS_AUTORADIOBUTTON, 0, 0, 1, 1, other.m_hWnd,
                                 nullptr, nullptr, nullptr);
    HWND second = CreateWindowExA(0, WC_BUTTONA, "", WS_CHILD | BS_AUTORADIOBUTTON, 0, 0, 1, 1, other.m_hWnd,
                                  nullptr, nullptr, nullptr);
    // With no group start in between, clicking the second button must reach back to the first.
    SendMessageA(first, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(second, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(first, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    other.DestroyWindow();
}

TEST_F(Button, ClickTakesTheFocusBeforeNotifying)
{
    const HWND edit = Make(WC_EDITA, 0, 300);
    const HWND button = Make(WC_BUTTONA, BS_PUSHBUTTON, 301);
    SetFocus(edit);
    // Moving the focus to the edit control may notify the parent too, so the log starts empty just
    // before the click.
    parent.log.clear();
    SendMessageA(button, BM_CLICK, 0, 0);
    // The edit control loses the focus before BN_CLICKED arrives, so a handler for EN_KILLFOCUS
    // runs ahead of the click handler.
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{EN_KILLFOCUS, BN_CLICKED}));
    EXPECT_EQ(GetFocus(), button);
}

TEST_F(Button, WrapperKeepsStyleAndImages)
{
    Make(WC_BUTTONA, BS_PUSHBUTTON | BS_CENTER, 400);
    CButton button;
    ASSERT_TRUE(button.SubclassDlgItem(400, &parent));
    EXPECT_EQ(button.GetButtonStyle(), static_cast<UINT>(BS_PUSHBUTTON | BS_CENTER));
    button.SetButtonStyle(BS_DEFPUSHBUTTON);
    // Setting the new style replaces the button bits as a whole: BS_CENTER is gone. The window
    // bits such as WS_CHILD are left alone.
    EXPECT_EQ(button.GetButtonStyle(), static_cast<UINT>(BS_DEFPUSHBUTTON));
    EXPECT_NE(button.GetStyle() & WS_CHILD, 0u);

    // The handles are made-up numbers used only to be stored and compared.
    const HBITMAP first = reinterpret_cast<HBITMAP>(0x1234);
    const HBITMAP second = reinterpret_cast<HBITMAP>(0x5678);
    // SetBitmap returns the image it replaces, which is null the first time. The icon is kept
    // apart and stays null.
    EXPECT_EQ(button.SetBitmap(first), nullptr);
    EXPECT_EQ(button.SetBitmap(second), first);
    EXPECT_EQ(button.GetBitmap(), second);
    EXPECT_EQ(button.GetIcon(), nullptr);
    // The window belongs to the fixture and not to the wrapper, so the wrapper is detached before
    // it goes out of scope.
    button.UnsubclassWindow();
}

} // namespace
