/*
 * Checks the up-down control alone and paired with an edit as its buddy. With the buddy styles, a
 * position change writes the edit's text and a later read parses that text again, so what the user
 * types becomes the position. Tests therefore set the edit directly and compare positions, and use
 * the parent's log to see the order and content of the notifications. The edit must be created
 * before the up-down, because an automatic buddy is the window that comes before it.
 */
#include "platform/controls/CEdit.h"
#include "platform/controls/CSpinButtonCtrl.h"
#include "tests/platform/controls/ControlTestSupport.h"

namespace {

// Tests add UDS_NOTHOUSANDS where the text should carry no separators.
const DWORD kBuddyStyles = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS;

class SpinButton : public ControlTest {
protected:
    // An edit and the up-down created after it.
    void MakePair(DWORD spinStyle)
    {
        edit = Make(WC_EDITA, ES_NUMBER, 600);
        Make(UPDOWN_CLASSA, spinStyle, 601);
        ASSERT_TRUE(spin.SubclassDlgItem(601, &parent));
    }
    void TearDown() override
    {
        // The wrapper is detached before the base TearDown destroys the window under it.
        spin.UnsubclassWindow();
        ControlTest::TearDown();
    }

    HWND edit = nullptr;
    CSpinButtonCtrl spin;
};

TEST_F(SpinButton, PositionIsHeldToTheRange)
{
    MakePair(0);
    int lower = 1;
    int upper = 1;
    spin.GetRange32(lower, upper);
    EXPECT_EQ(lower, 100);  // the platform's default range runs from 100 to 0
    EXPECT_EQ(upper, 0);

    spin.SetRange32(-5, 256);
    spin.GetRange32(lower, upper);
    EXPECT_EQ(lower, -5);
    EXPECT_EQ(upper, 256);
    // SetPos32 returns the position before the call: 0 at first, then 256, because 300 was cut to
    // the upper end.
    EXPECT_EQ(spin.SetPos32(300), 0);
    EXPECT_EQ(spin.GetPos32(), 256);
    EXPECT_EQ(spin.SetPos32(-1), 256);
    EXPECT_EQ(spin.GetPos32(), -1);
    spin.SetPos32(-100);
    EXPECT_EQ(spin.GetPos32(), -5);

    spin.SetRange(10, -10);  // reversed: the position still lies between them
    spin.GetRange(lower, upper);
    EXPECT_EQ(lower, 10);
    EXPECT_EQ(upper, -10);
    // With the range reversed, 10 is still the largest position, so 11 is held to 10.
    spin.SetPos32(11);
    EXPECT_EQ(spin.GetPos32(), 10);
    EXPECT_EQ(spin.GetBuddy(), CWnd::FromHandle(nullptr));  // no UDS_AUTOBUDDY
    EXPECT_TRUE(parent.log.empty());
}

// A style and base with the text that a position must produce; "keep" is the text set beforehand
// and means the edit must not be touched.
struct BuddyCase {
    const char* name;
    DWORD style;
    int base;
    int pos;
    const char* text;
};

const BuddyCase kBuddyCases[] = {
    {"Decimal", kBuddyStyles | UDS_NOTHOUSANDS, 10, 1234567, "1234567"},
    {"ThousandsSeparators", kBuddyStyles, 10, 1234567, "1,234,567"},
    {"NegativeWithSeparators", kBuddyStyles, 10, -123456, "-123,456"},
    {"ThreeDigitsNeedNoSeparator", kBuddyStyles, 10, -999, "-999"},
    {"Hexadecimal", kBuddyStyles, 16, 255, "0x00FF"},
    {"WithoutSetBuddyIntTheTextStays", UDS_AUTOBUDDY, 10, 5, "keep"},
};

class SpinBuddy : public SpinButton, public ::testing::WithParamInterface<BuddyCase> {};

TEST_P(SpinBuddy, PositionChangeWritesTheBuddy)
{
    const BuddyCase& c = GetParam();
    MakePair(c.style);
    SetWindowTextA(edit, "keep");
    EXPECT_EQ(spin.GetBuddy()->m_hWnd, edit);
    // The range must cover the positions in the table, or they would be held to its ends and
    // written differently.
    spin.SetRange32(-2000000, 2000000);
    spin.SetBase(c.base);
    parent.log.clear();
    spin.SetPos32(c.pos);
    EXPECT_EQ(Text(edit), c.text);
    EXPECT_EQ(parent.Count(EN_CHANGE), std::string(c.text) == "keep" ? 0 : 1);
    EXPECT_EQ(spin.GetPos32(), c.pos);  // read back from the buddy's text
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinBuddy, ::testing::ValuesIn(kBuddyCases),
                         [](const ::testing::TestParamInfo<BuddyCase>& info) { return std::string(info.param.name); });

TEST_F(SpinButton, PositionIsReadBackFromTheBuddy)
{
    // The cases run in order and share one control, since a text that is no valid position gives
    // back the last good one. After " 43 " the bad texts all read as 43. "300" is refused, not cut
    // to 256, and "4294967295" must not wrap round to a small number.
    MakePair(kBuddyStyles | UDS_NOTHOUSANDS);
    spin.SetRange32(1, 256);
    spin.SetPos32(7);
    const struct {
        const char* text;
        int pos;
        BOOL error;
    } cases[] = {
        {"42", 42, FALSE},         {" 43 ", 43, FALSE}, {"abc", 43, TRUE},       {"", 43, TRUE},
        {"300", 43, TRUE},         {"0", 43, TRUE},     {"4294967295", 43, TRUE}, {"12x", 43, TRUE},
        {"256", 256, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetWindowTextA(edit, c.text);
        // 2 is neither TRUE nor FALSE, so the comparison shows that the call wrote the flag.
        BOOL error = 2;
        EXPECT_EQ(spin.GetPos32(&error), c.pos);
        EXPECT_EQ(error, c.error);
    }
    // The 16-bit position reports the error in its high word.
    SetWindowTextA(edit, "x");
    EXPECT_EQ(HIWORD(spin.GetPos()), 1);
    // The low word still holds the last good position, 256 from the final case above.
    EXPECT_EQ(static_cast<SHORT>(LOWORD(spin.GetPos())), 256);
}

TEST_F(SpinButton, AcceleratorsBaseAndBuddyAreKept)
{
    MakePair(0);
    UDACCEL accels[] = {{0, 3}, {2, 30}};
    EXPECT_TRUE(spin.SetAccel(2, accels));
    accels[0].nInc = 99;  // the control holds a copy
    UDACCEL out[2] = {{7, 7}, {7, 7}};
    // The result is the number of accelerators held, 2, even though one was asked for and copied.
    EXPECT_EQ(spin.GetAccel(1, out), 2u);
    EXPECT_EQ(out[0].nInc, 3u);
    EXPECT_EQ(out[1].nInc, 7u);  // only as many as asked for
    EXPECT_FALSE(spin.SetAccel(0, accels));

    EXPECT_EQ(spin.GetBase(), 10u);
    EXPECT_EQ(spin.SetBase(16), 10);
    // Base 8 is refused with 0 and the earlier base stays, so the next read still gives 16.
    EXPECT_EQ(spin.SetBase(8), 0);
    EXPECT_EQ(spin.GetBase(), 16u);

    CWnd* buddy = CWnd::FromHandle(edit);
    EXPECT_EQ(spin.SetBuddy(buddy), CWnd::FromHandle(nullptr));
    EXPECT_EQ(spin.GetBuddy(), buddy);
}

TEST_F(SpinButton, ArrowStepsByTheFirstAcceleratorUnlessTheParentRefuses)
{
    MakePair(kBuddyStyles | UDS_NOTHOUSANDS);
    spin.SetRange32(0, 10);
    UDACCEL accel{0, 4};
    spin.SetAccel(1, &accel);
    spin.SetPos32(5);
    SetWindowTextA(edit, "6");  // typed by the user: the step starts there
    parent.log.clear();

    // The step is taken from the text and not from the position set earlier: 6 + 4 = 10, where 5
    // would have given 9.
    SendMessageA(spin.m_hWnd, WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(Text(edit), "10");
    ASSERT_EQ(parent.Count(UDN_DELTAPOS, WM_NOTIFY), 1);
    // The parent is asked before anything changes, so this record comes first. It carries the
    // position before the step and the signed delta. The reference points into the log and must be
    // read before another message adds to it.
    const Notification& delta = parent.log.front();
    EXPECT_EQ(delta.item, 6);
    EXPECT_EQ(static_cast<int>(delta.newState), 4);
    EXPECT_EQ(parent.Count(SB_THUMBPOSITION, WM_VSCROLL), 1);

    // A nonzero answer cancels the step and the position stays 10. Once the answer is 0 again, the
    // same key gives 10 - 4 = 6.
    parent.notifyAnswer = 1;
    SendMessageA(spin.m_hWnd, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(spin.GetPos32(), 10);
    parent.notifyAnswer = 0;
    SendMessageA(spin.m_hWnd, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(spin.GetPos32(), 6);
}

} // namespace
