/*
 * Checks the edit control: typing under its styles and limit, text set or pasted by the program,
 * selection, focus, and the CEdit wrapper. Most tests send raw messages and then compare the text,
 * the notifications logged by the parent and the count of beeps. Text is a string of bytes in
 * which a lead and a trail byte make one character, so positions, lengths and limits count bytes
 * while edits keep such pairs whole. Typing is filtered by style, whereas text from the program is
 * not filtered by ES_NUMBER.
 */
#include "platform/controls/CEdit.h"
#include "platform/headless/Hooks.h"
#include "platform/headless/WindowState.h"
#include "tests/platform/controls/ControlTestSupport.h"

namespace {

class Edit : public ControlTest {};

// One run of typing and what it must leave behind. In "1a-2" with ES_NUMBER the two digits each
// raise EN_CHANGE and the two refused bytes each beep, giving 2 changes and 2 beeps. Reaching the
// limit raises EN_MAXTEXT without a beep.
struct TypingCase {
    const char* name;
    DWORD style;
    UINT limit;  // 0: the default
    const char* initial;
    // A double-byte character takes two messages but counts as one change, or as one refusal: with
    // "a" and a limit of 2, one free byte cannot hold the pair, so neither half goes in and
    // EN_MAXTEXT comes once.
    const char* typed;  // one WM_CHAR per byte, at the end of the text
    const char* expected;
    int changes;  // EN_CHANGE
    int beeps;
    int maxTexts;  // EN_MAXTEXT
};

// "\x83\x41" is katakana A, "\x82\x81" full-width a, "\x82\x60" full-width A,
// "\x82\x4F" full-width 0.
const TypingCase kTypingCases[] = {
    {"Plain", 0, 0, "", "ab1", "ab1", 3, 0, 0},
    {"DigitsOnlyRefusesOthers", ES_NUMBER, 0, "", "1a-2", "12", 2, 2, 0},
    {"DigitsOnlyRefusesWideDigit", ES_NUMBER, 0, "", "\x82\x4F", "", 0, 1, 0},
    {"Uppercase", ES_UPPERCASE, 0, "", "aB\x82\x81", "AB\x82\x60", 3, 0, 0},
    {"Lowercase", ES_LOWERCASE, 0, "", "aB\x82\x60", "ab\x82\x81", 3, 0, 0},
    {"ReadOnlyRefusesTypingAndBackspace", ES_READONLY, 0, "x", "y\b", "x", 0, 2, 0},
    {"LimitStopsTyping", 0, 3, "", "abcd", "abc", 3, 0, 1},
    {"LimitLeavesNoRoomForHalfACharacter", 0, 2, "a", "\x83\x41", "a", 0, 0, 1},
    {"BackspaceDeletesOneByte", 0, 0, "ab", "\bc", "ac", 2, 0, 0},
    {"BackspaceDeletesADoubleByteCharacter", 0, 0, "x\x83\x41", "\b", "x", 1, 0, 0},
    {"BackspaceAtTheStartDoesNothing", 0, 0, "", "\b", "", 0, 0, 0},
    {"ControlCharactersInsertNothing", 0, 0, "", "a\t\r\x01\x16\x7F" "b", "ab", 2, 0, 0},
    {"LeadAndTrailByteMakeOneCharacter", 0, 0, "", "\x83\x41", "\x83\x41", 1, 0, 0},
    {"LeadByteWithoutTrailIsDropped", 0, 0, "", "\x83 ", " ", 1, 0, 0},
};

class EditTyping : public Edit, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(EditTyping, InsertsWhatTheStylesAllow)
{
    const TypingCase& c = GetParam();
    const HWND edit = Make(WC_EDITA, c.style, 100);
    SetWindowTextA(edit, c.initial);
    // Sending a limit of 0 would raise the limit instead of leaving the default, so the message is
    // skipped.
    if (c.limit != 0)
        SendMessageA(edit, EM_LIMITTEXT, c.limit, 0);
    // A position beyond the end is held to the text length, which puts the caret after the initial
    // text.
    SendMessageA(edit, EM_SETSEL, 0x7FFF, 0x7FFF);
    // Setting the initial text has already raised EN_CHANGE, so the log is cleared after the setup
    // and before typing.
    parent.log.clear();
    OrvResetBeepCount();

    Type(edit, c.typed);
    EXPECT_EQ(Text(edit), c.expected);
    EXPECT_EQ(parent.Count(EN_CHANGE), c.changes);
    EXPECT_EQ(OrvGetBeepCount(), c.beeps);
    EXPECT_EQ(parent.Count(EN_MAXTEXT), c.maxTexts);
    for (const Notification& n : parent.log) {
        EXPECT_EQ(n.id, 100);
        EXPECT_EQ(n.from, edit);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EditTyping, ::testing::ValuesIn(kTypingCases),
                         [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST_F(Edit, TextSetByProgramRaisesEnChangeEveryTimeAndIsNotLimited)
{
    const HWND edit = Make(WC_EDITA, ES_NUMBER, 100);
    SendMessageA(edit, EM_LIMITTEXT, 2, 0);
    parent.log.clear();
    SetWindowTextA(edit, "abcdef");
    SetWindowTextA(edit, "abcdef");
    EXPECT_EQ(Text(edit), "abcdef");
    // The second call sets the same text and still notifies; the control does not compare old and
    // new.
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{EN_CHANGE, EN_CHANGE}));
    EXPECT_EQ(GetWindowTextLengthA(edit), 6);

    // Typing over the limit is still refused.
    SendMessageA(edit, EM_SETSEL, 6, 6);
    Type(edit, "1");
    EXPECT_EQ(Text(edit), "abcdef");
    EXPECT_EQ(parent.Count(EN_MAXTEXT), 1);
}

TEST_F(Edit, PasteReplacesTheSelectionOnceUnfilteredButWithinTheLimit)
{
    const HWND edit = Make(WC_EDITA, ES_NUMBER, 100);
    SetWindowTextA(edit, "12");
    parent.log.clear();

    // The range 0 to -1 selects the whole text, so the paste replaces "12" instead of being
    // inserted.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("a-b"));
    EXPECT_EQ(Text(edit), "a-b");
    // Removing the selection and inserting the new text count as one change.
    EXPECT_EQ(parent.Codes(), std::vector<UINT>{EN_CHANGE});
    EXPECT_EQ(OrvGetBeepCount(), 0);

    // Limited to 4: "a" + at most 3 bytes, cut before a double-byte character.
    SendMessageA(edit, EM_LIMITTEXT, 4, 0);
    SendMessageA(edit, EM_SETSEL, 1, 3);
    parent.log.clear();
    // Bytes 1 to 3 are replaced, which leaves "a" and room for 3. "x" and "y" fit, but the third
    // byte would be only the first half of the pair, so the text is cut there and "z" is dropped
    // with it.
    SendMessageA(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("xy\x83\x41z"));
    EXPECT_EQ(Text(edit), "axy");
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{EN_CHANGE, EN_MAXTEXT}));
}

TEST_F(Edit, TypingReplacesTheSelection)
{
    const HWND edit = Make(WC_EDITA, 0, 100);
    SetWindowTextA(edit, "a\x83\x41" "bc");
    // Positions inside a double-byte character move to its start.
    SendMessageA(edit, EM_SETSEL, 4, 2);
    DWORD start = 0;
    DWORD end = 0;
    const LRESULT both = SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 4u);
    EXPECT_EQ(both, MAKELONG(1, 4));
    Type(edit, "Z");
    EXPECT_EQ(Text(edit), "aZc");

    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);  // deselects, caret stays at the end
    Type(edit, "!");
    EXPECT_EQ(Text(edit), "aZc!");
    SendMessageA(edit, EM_SETSEL, 0, 0);
    Type(edit, "<");
    EXPECT_EQ(Text(edit), "<aZc!");
}

TEST_F(Edit, FocusChangesNotifyKillBeforeSet)
{
    const HWND first = Make(WC_EDITA, 0, 101);
    const HWND second = Make(WC_EDITA, 0, 102);
    SetFocus(first);
    // The first SetFocus has logged a notification of its own, which would shift the indexes
    // checked below.
    parent.log.clear();
    SetFocus(second);
    ASSERT_EQ(parent.log.size(), 2u);
    EXPECT_EQ(parent.log[0].id, 101);
    EXPECT_EQ(parent.log[0].code, static_cast<UINT>(EN_KILLFOCUS));
    EXPECT_EQ(parent.log[1].id, 102);
    EXPECT_EQ(parent.log[1].code, static_cast<UINT>(EN_SETFOCUS));
    EXPECT_EQ(GetFocus(), second);
}

// What a derived edit does with WM_CHAR: refuse some, pass the rest on.
class NoXEdit : public CEdit {
protected:
    // Returning 0 without calling the base keeps the character out of the text; every other
    // message must reach CEdit or the control stops working.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHAR && (wParam == 'x' || wParam == 'X')) {
            MessageBeep(MB_BEEP_DEFAULT);
            return 0;
        }
        return CEdit::WindowProc(message, wParam, lParam);
    }
};

TEST_F(Edit, WrapperWorksCreatedAndSubclassed)
{
    CEdit created;
    ASSERT_TRUE(created.Create(WS_CHILD | ES_UPPERCASE, RECT{0, 0, 50, 20}, &parent, 103));
    EXPECT_STREQ(OrvGetWindowClassName(created.m_hWnd), WC_EDITA);
    EXPECT_EQ(created.GetLimitText(), 30000u);
    // Without an argument the limit becomes the largest the control takes, not the 30000 it starts
    // with.
    created.LimitText();
    EXPECT_EQ(created.GetLimitText(), 0x7FFFFFFEu);
    created.SetLimitText(5);
    // Case conversion applies to replaced text as well as to typing, unlike the ES_NUMBER filter.
    created.ReplaceSel("abc");
    EXPECT_EQ(Text(created), "ABC");
    created.SetSel(1, 2);
    int start = 0;
    int end = 0;
    created.GetSel(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 2);
    EXPECT_EQ(created.GetSel(), static_cast<DWORD>(MAKELONG(1, 2)));
    EXPECT_TRUE(created.SetReadOnly());
    EXPECT_NE(created.GetStyle() & ES_READONLY, 0u);
    created.SetReadOnly(FALSE);
    EXPECT_EQ(created.GetStyle() & ES_READONLY, 0u);

    Make(WC_EDITA, 0, 104);
    NoXEdit subclassed;
    ASSERT_TRUE(subclassed.SubclassDlgItem(104, &parent));
    // "x" is refused by the derived class, which shows that messages to the existing window pass
    // through the wrapper: "axb" leaves "ab" and one beep.
    Type(subclassed.m_hWnd, "axb");
    EXPECT_EQ(Text(subclassed), "ab");
    EXPECT_EQ(OrvGetBeepCount(), 1);
    // The wrapper is a local that ends before TearDown destroys the window, so it must let go of
    // the window first.
    subclassed.UnsubclassWindow();
}

} // namespace
