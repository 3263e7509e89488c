/*
 * Checks how descriptors are carried over to Windows controls and how typed numbers are corrected.
 * The Apply tests fill a descriptor, create a RecordingControl, call the binding function and
 * compare the recorded messages, so both the order and the arguments count. The validator tests
 * work on a plain window instead: its text is the input, and the text read back after the call is
 * the result. The last test searches combo items by value and needs no window.
 */
#include "model/wemel/WemelBinding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using WEMEL::CVRTWemelCheckBox;
using WEMEL::CVRTWemelComboBox;
using WEMEL::CVRTWemelRange;
using WEMEL::CVRTWemelSpinBox;

// A control that records, as text, every message the binding functions may
// send, in order; it answers CB_GETCOUNT like a combo box would.
class RecordingControl : public CWnd {
public:
    std::vector<std::string> trace;

    // Created enabled or disabled, so that an enable change shows in the
    // trace as WM_ENABLE.
    void Make(bool enabled)
    {
        // A failing ASSERT_TRUE returns only from this method, not from the test that called it,
        // so the test runs on with a control that has no window.
        ASSERT_TRUE(CreateEx(0, nullptr, "", enabled ? 0 : WS_DISABLED, RECT{0, 0, 10, 10}, nullptr, 0));
        // Creating the window may already pass messages through WindowProc. Clearing here makes
        // the trace begin with the call under test.
        trace.clear();
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // WPARAM is unsigned, so a negative argument would print as a huge number. The cases that
        // can carry negative values build their text with a cast to int instead.
        const std::string args = " " + std::to_string(wParam) + " " + std::to_string(lParam);
        switch (message) {
        // This case and WM_SETTEXT break instead of returning, so the window still handles the
        // message itself. The control messages below are answered here, because a plain window has
        // no check state, list or range.
        case WM_ENABLE:
            trace.push_back("enable " + std::to_string(wParam));
            break;
        case WM_SETTEXT:
            // The pointer need only be valid while the message is handled, so the text is copied
            // into the trace at once.
            trace.push_back("text \"" + std::string(reinterpret_cast<const char*>(lParam)) + "\"");
            break;
        case BM_SETCHECK:
            trace.push_back("BM_SETCHECK" + args);
            return 0;
        case CB_RESETCONTENT:
            trace.push_back("CB_RESETCONTENT" + args);
            m_items = 0;
            return 0;
        case CB_ADDSTRING:
            trace.push_back("CB_ADDSTRING " + std::to_string(wParam) + " \"" +
                            reinterpret_cast<const char*>(lParam) + "\"");
            // Answers the index of the new item, as a combo box does: the first call returns 0 and
            // leaves the count at 1.
            return m_items++;
        case CB_GETCOUNT:
            trace.push_back("CB_GETCOUNT" + args);
            return m_items;
        case CB_SETCURSEL:
            // The cast brings a selection of -1 back to "-1" whether WPARAM has 32 or 64 bits.
            trace.push_back("CB_SETCURSEL " + std::to_string(static_cast<int>(wParam)) + " " + std::to_string(lParam));
            return 0;
        case UDM_SETRANGE32:
            trace.push_back("UDM_SETRANGE32 " + std::to_string(static_cast<int>(wParam)) + " " +
                            std::to_string(static_cast<int>(lParam)));
            return 0;
        case UDM_SETACCEL: {
            // wParam is the number of entries and lParam the address of the array. Each entry is
            // written as seconds:increment, so two of them give "2 1000:1 2000:5".
            std::string text = "UDM_SETACCEL " + std::to_string(wParam);
            const UDACCEL* accel = reinterpret_cast<const UDACCEL*>(lParam);
            for (WPARAM i = 0; i < wParam; ++i)
                text += " " + std::to_string(accel[i].nSec) + ":" + std::to_string(accel[i].nInc);
            trace.push_back(text);
            return 1;
        }
        case UDM_SETBASE:
            trace.push_back("UDM_SETBASE" + args);
            // The message answers the previous base, which is 10 for a new up-down control.
            return 10;
        case UDM_SETPOS32:
            trace.push_back("UDM_SETPOS32 " + std::to_string(wParam) + " " + std::to_string(static_cast<int>(lParam)));
            return 0;
        case EM_LIMITTEXT:
            trace.push_back("EM_LIMITTEXT" + args);
            return 0;
        // Messages without a case of their own leave no entry. If a binding function starts to
        // send another one, it needs a case here before a trace can show it.
        default:
            break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    // Number of items as a combo box would count them, set back by CB_RESETCONTENT and raised by
    // CB_ADDSTRING. CB_GETCOUNT answers it, and ApplyComboBox sends a selection only if it is not
    // zero.
    LRESULT m_items = 0;
};

using Trace = std::vector<std::string>;

TEST(ControlBinding, ApplyCheckBoxSendsEnableThenCheck)
{
    struct Case {
        bool enable;
        bool check;
        Trace trace;
    } const cases[] = {
        {true, true, {"enable 1", "BM_SETCHECK 1 0"}},
        {false, false, {"enable 0", "BM_SETCHECK 0 0"}},
    };
    for (const Case& c : cases) {
        CVRTWemelCheckBox descriptor;
        descriptor.enable = c.enable;
        descriptor.check = c.check;
        // No "text" entry is expected below, so the caption must be left alone even though the
        // descriptor has one.
        descriptor.text = "not used";
        RecordingControl button;
        // Starts in the opposite state, because Windows sends WM_ENABLE only when the state
        // changes; otherwise the first entry of the trace would be missing.
        button.Make(!c.enable);
        ApplyCheckBox(button, descriptor);
        EXPECT_EQ(button.trace, c.trace) << c.enable << c.check;
        EXPECT_EQ(button.IsWindowEnabled() != FALSE, c.enable);
    }
}

TEST(ControlBinding, ApplyComboBoxFillsInOrderAndSelectsTheIndexAsItStands)
{
    // The old content is cleared before the items are added, and the count is asked for after the
    // last of them. Clearing first keeps a second call from doubling the list, and selecting last
    // matters because an index means nothing until its item exists.
    struct Case {
        std::vector<std::string> items;
        int selected;
        bool enable;
        Trace trace;
    } const cases[] = {
        {{"a", "b"}, 1, true,
         {"enable 1", "CB_RESETCONTENT 0 0", "CB_ADDSTRING 0 \"a\"", "CB_ADDSTRING 0 \"b\"", "CB_GETCOUNT 0 0",
          "CB_SETCURSEL 1 0"}},
        // Beyond the last item: sent all the same.
        {{"a"}, 5, false,
         {"enable 0", "CB_RESETCONTENT 0 0", "CB_ADDSTRING 0 \"a\"", "CB_GETCOUNT 0 0", "CB_SETCURSEL 5 0"}},
        {{"a"}, -1, true,
         {"enable 1", "CB_RESETCONTENT 0 0", "CB_ADDSTRING 0 \"a\"", "CB_GETCOUNT 0 0", "CB_SETCURSEL -1 0"}},
        // An empty list selects nothing.
        {{}, 0, true, {"enable 1", "CB_RESETCONTENT 0 0", "CB_GETCOUNT 0 0"}},
    };
    for (const Case& c : cases) {
        CVRTWemelComboBox descriptor;
        for (const std::string& text : c.items)
            descriptor.items.push_back({text, "0"});
        descriptor.selectedindex = c.selected;
        descriptor.enable = c.enable;
        RecordingControl combo;
        combo.Make(!c.enable);
        ApplyComboBox(combo, descriptor);
        EXPECT_EQ(combo.trace, c.trace) << c.items.size() << " items, selected " << c.selected;
    }
}

TEST(ControlBinding, ApplySpinBoxSetsTheSpinThenTheBuddy)
{
    // The range goes out before the position, because an up-down control limits a position to the
    // range it has at that moment. The buddy text is decimal although the base is 16. For -1 the
    // spin receives the signed value, while the buddy shows 2^32 - 1 = 4294967295, which just
    // fills the limit of 10 characters.
    struct Case {
        int pos;
        bool enable;
        std::vector<CVRTWemelSpinBox::Accel> accelerators;
        Trace spin;
        Trace buddy;
    } const cases[] = {
        {7, true, {{1000, 1}, {2000, 5}},
         {"UDM_SETRANGE32 -3 300", "UDM_SETACCEL 2 1000:1 2000:5", "UDM_SETBASE 16 0", "UDM_SETPOS32 0 7", "enable 1"},
         {"text \"7\"", "EM_LIMITTEXT 10 0", "enable 1"}},
        // pos shown as unsigned decimal.
        {-1, false, {{1000, 1}},
         {"UDM_SETRANGE32 -3 300", "UDM_SETACCEL 1 1000:1", "UDM_SETBASE 16 0", "UDM_SETPOS32 0 -1", "enable 0"},
         {"text \"4294967295\"", "EM_LIMITTEXT 10 0", "enable 0"}},
    };
    for (const Case& c : cases) {
        CVRTWemelSpinBox descriptor;
        descriptor.lower = -3;
        descriptor.upper = 300;
        descriptor.base = 16;
        descriptor.pos = c.pos;
        descriptor.enable = c.enable;
        descriptor.accelerators = c.accelerators;
        RecordingControl spin;
        RecordingControl buddy;
        // Spin and buddy both start in the opposite state, so each trace must end with its own
        // enable entry.
        spin.Make(!c.enable);
        buddy.Make(!c.enable);
        ApplySpinBox(spin, descriptor, buddy);
        EXPECT_EQ(spin.trace, c.spin) << c.pos;
        EXPECT_EQ(buddy.trace, c.buddy) << c.pos;
    }
}

// One line for both validators. The bounds are int because the descriptor's are; the unsigned
// validator reads the same bits as unsigned, so an upper of -1 stands for 4294967295.
struct ValidateCase {
    int lower;
    int upper;
    unsigned step;
    const char* typed;
    const char* shown;
};

// Validates typed in an edit with a spin box of [lower, upper] whose first
// accelerator steps by step; answers the edit's text afterwards.
template <typename Validate>
std::string Validated(Validate validate, const ValidateCase& c)
{
    CVRTWemelSpinBox descriptor;
    descriptor.lower = c.lower;
    descriptor.upper = c.upper;
    // The second increment, 99, is there to be ignored: stepping by it would give results far from
    // the expected ones.
    descriptor.accelerators = {{1000, c.step}, {2000, 99}};
    CWnd edit;
    // The window text given at creation plays the part of what the user typed.
    EXPECT_TRUE(edit.CreateEx(0, nullptr, c.typed, 0, RECT{0, 0, 10, 10}, nullptr, 0));
    validate(&edit, descriptor);
    CString text;
    edit.GetWindowText(text);
    return text.str();
}

TEST(ControlBinding, ValidateSignedEdit)
{
    // The text is trimmed and stripped of leading zeros, then checked for length, read up to the
    // first character that is not a digit, brought within the bounds and finally raised to a
    // multiple of the step. Multiples count from zero, not from the lower bound: 50 with step 3
    // becomes 17 * 3 = 51, and -1 in [-10, 10] becomes 0. Unreadable text counts as 0, which the
    // lower bound 1 then lifts to 1.
    const ValidateCase cases[] = {
        {1, 256, 1, "007", "7"},
        {1, 256, 1, "0", "1"},
        {1, 256, 1, "000", "1"},
        {1, 256, 1, "300", "256"},
        {1, 256, 1, "12abc", "12"},
        {1, 256, 1, "abc", "1"},
        {1, 256, 1, "", "1"},
        {1, 256, 1, "  42\t ", "42"},
        {1, 256, 1, "4 2", "4"},
        {1, 256, 1, "+7", "7"},
        {1, 256, 1, "12345678901", "1"},        // 11 characters: "0"
        {1, 256, 1, "0000000000042", "42"},      // long only before the zeros go
        {1, 2147483647, 1, "2147483647", "2147483647"},
        {1, 2147483647, 1, "2147483648", "1"},   // outside the signed range: 0
        {1, 2147483647, 1, "9999999999", "1"},
        {0, 100, 3, "50", "51"},
        {0, 100, 3, "100", "102"},              // the step comes after the bounds
        {0, 100, 3, "99", "99"},
        {0, 100, 0, "50", "50"},                // step 0: no stepping
        {-10, 10, 2, "-5", "-4"},               // nearest multiple above
        {-10, 10, 2, "-4", "-4"},
        {-10, 10, 2, "-11", "-10"},
        {-10, 10, 3, "-1", "0"},
        {-100, 100, 1, "-0042", "-42"},
        {0, 2147483647, 2, "2147483647", "2147483646"},  // above would leave the 32-bit range
    };
    for (const ValidateCase& c : cases)
        EXPECT_EQ(Validated(ValidateSignedEdit, c), c.shown)
            << '"' << c.typed << "\" in [" << c.lower << ", " << c.upper << "] step " << c.step;
}

TEST(ControlBinding, ValidateUnsignedEdit)
{
    // The same order of steps with unsigned arithmetic. "-5" becomes 2^32 - 5 = 4294967291, which
    // fits under an upper of -1 but is cut to 100 in [0, 100]. A lower of -10 is 4294967286, so a
    // typed 5 is raised to it.
    const ValidateCase cases[] = {
        {1, 256, 1, "007", "7"},
        {1, 256, 1, "000", "1"},
        {1, 256, 1, "300", "256"},
        {1, 256, 1, "12abc", "12"},
        {1, 256, 1, "abc", "1"},
        {1, 256, 1, "12345678901", "1"},
        {1, -1, 1, "3000000000", "3000000000"},       // above the signed range, read
        {1, -1, 1, "4294967295", "4294967295"},
        {1, -1, 1, "9999999999", "1"},                // outside 32 bits: 0
        {0, -1, 1, "-5", "4294967291"},               // minus negates modulo 2^32
        {0, 100, 1, "-5", "100"},
        {0, -1, 1, "-0", "0"},
        {-10, -1, 1, "5", "4294967286"},              // bounds compared as unsigned
        {0, 100, 3, "50", "51"},
        {0, 100, 3, "100", "102"},
        {0, 100, 0, "50", "50"},
        {0, -1, 2, "4294967295", "4294967294"},       // above would wrap to 0
        {12000000, 25000000, 1, " 12000000 ", "12000000"},
    };
    for (const ValidateCase& c : cases)
        EXPECT_EQ(Validated(ValidateUnsignedEdit, c), c.shown)
            << '"' << c.typed << "\" in [" << c.lower << ", " << c.upper << "] step " << c.step;
}

TEST(ControlBinding, ValidatorsIgnoreMissingWindowsAndSpinBoxesWithoutAccelerators)
{
    CVRTWemelSpinBox descriptor;   // [0, 100], no accelerator
    // These four calls have no check of their own: they pass if they return without touching a
    // window. The second pair uses a CWnd object that was never given one.
    ValidateSignedEdit(nullptr, descriptor);
    ValidateUnsignedEdit(nullptr, descriptor);
    CWnd unattached;
    ValidateSignedEdit(&unattached, descriptor);
    ValidateUnsignedEdit(&unattached, descriptor);

    CWnd edit;
    ASSERT_TRUE(edit.CreateEx(0, nullptr, "55", 0, RECT{0, 0, 10, 10}, nullptr, 0));
    // There is no first accelerator to take a step from, so the validator must not reach into the
    // empty list, and "55" has to stay as it is.
    ValidateSignedEdit(&edit, descriptor);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "55");
    ValidateUnsignedEdit(&edit, descriptor);
    edit.GetWindowText(text);
    EXPECT_EQ(text, "55");
}

TEST(ControlBinding, ShowRangeUpperWritesSignedDecimal)
{
    const int uppers[] = {25000000, -5, 0, 2147483647};
    for (int upper : uppers) {
        CVRTWemelRange range;
        // The lower bound differs from every upper in the list, so showing the wrong one would be
        // noticed.
        range.lower = -100;
        range.upper = upper;
        CWnd label;
        ASSERT_TRUE(label.CreateEx(0, nullptr, "", 0, RECT{0, 0, 10, 10}, nullptr, 0));
        ShowRangeUpper(range, label);
        CString text;
        label.GetWindowText(text);
        EXPECT_EQ(text, std::to_string(upper)) << upper;
    }
}

TEST(ControlBinding, FindItemByDataAnswersTheFirstItemOfTheValue)
{
    CVRTWemelComboBox combo;
    combo.items = {{"hex", "0x10"}, {"dec", "16"}, {"junk", "abc"}, {"neg", "-3"}};
    // Item data is compared as a number: "0x10" and "16" are both 16, and position 0 wins. "abc"
    // reads as 0 and is therefore what a search for 0 finds. 17 matches nothing and gives 4, the
    // number of items.
    struct Case {
        int value;
        std::size_t position;
    } const cases[] = {{16, 0}, {0, 2}, {-3, 3}, {17, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(combo.FindItemByData(c.value), c.position) << c.value;
    combo.items.clear();
    // With no items, 0 means "not found". A caller has to compare the answer with the size of the
    // list before using it as an index.
    EXPECT_EQ(combo.FindItemByData(0), 0u);
}

} // namespace
