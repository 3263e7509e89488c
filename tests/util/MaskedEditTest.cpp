#include "util/MaskedEdit.h"

#include "platform/headless/Hooks.h"
#include "platform/headless/Keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kDeviceIdChars[] = "-_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

class MaskedEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OrvResetKeys();
        OrvResetBeepCount();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPED, RECT{0, 0, 200, 100}, nullptr, 0));
    }
    void TearDown() override { OrvResetKeys(); }

    // A masked edit of the given style and valid characters, child of the
    // test's parent.
    void Make(CKVXMaskedEdit& edit, DWORD style, const char* valid)
    {
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | style, RECT{0, 0, 100, 20}, &m_parent, 1039));
        edit.m_strValidChars = valid;
    }

    static void Type(CWnd& edit, const std::string& bytes)
    {
        // The cast keeps bytes above 0x7F from turning negative where char is signed: 0xB1 has to
        // arrive as 0xB1.
        for (char c : bytes)
            edit.SendMessage(WM_CHAR, static_cast<unsigned char>(c), 1);
    }

    static std::string Text(const CWnd& edit)
    {
        CString text;
        edit.GetWindowText(text);
        return text.str();
    }

    CWnd m_parent;
};

TEST_F(MaskedEditTest, TypedCharactersOutsideTheValidSetBeepAndAreDropped)
{
    struct Case {
        DWORD style;
        const char* valid;
        std::string typed;
        std::string shown;
        int beeps;
    } const cases[] = {
        {0, kDeviceIdChars, "ab-_9Z", "ab-_9Z", 0},
        {0, kDeviceIdChars, " ", "", 1},
        {0, kDeviceIdChars, "#", "", 1},
        {0, kDeviceIdChars, "a#b c", "abc", 2},
        {0, kDeviceIdChars, "ab\b", "a", 0},                  // Backspace is not printable
        {0, kDeviceIdChars, "x\x82\xA0", "x\x82\xA0", 0},     // a Japanese character, byte by byte
        {0, kDeviceIdChars, "\xB1", "\xB1", 0},                // half-width katakana: a byte above 0x7F
        // Trail bytes the set refuses on their own (\\ [ @ ~) stay with their
        // lead bytes: "ソート", "表示", then "ァ", "a", "×" and a refused "#".
        {0, kDeviceIdChars, "\x83\x5C\x81\x5B\x83\x67", "\x83\x5C\x81\x5B\x83\x67", 0},
        {0, kDeviceIdChars, "\x95\x5C\x8E\xA6", "\x95\x5C\x8E\xA6", 0},
        {0, kDeviceIdChars, "\x83\x40" "a\x81\x7E#", "\x83\x40" "a\x81\x7E", 1},
        {ES_UPPERCASE, "AB", "a", "A", 0},                     // tested as "A", shown as "A"
        {ES_UPPERCASE, "AB", "c", "", 1},
        {ES_UPPERCASE, "ab", "a", "", 1},                      // the case style comes before the test
        {ES_LOWERCASE, "ab", "B", "b", 0},
        {0, "", " #a~", " #a~", 0},                            // empty set: everything
    };
    for (const Case& c : cases) {
        CKVXMaskedEdit edit;
        Make(edit, c.style, c.valid);
        OrvResetBeepCount();
        Type(edit, c.typed);
        EXPECT_EQ(Text(edit), c.shown) << '"' << c.typed << "\" in \"" << c.valid << '"';
        EXPECT_EQ(OrvGetBeepCount(), c.beeps) << '"' << c.typed << "\" in \"" << c.valid << '"';
        if (c.beeps > 0) {
            EXPECT_EQ(OrvGetLastBeepType(), 0xFFFFFFFFu);
        }
        edit.DestroyWindow();
    }
}

// A pending lead byte lets through only a byte that completes its character;
// it is forgotten where the edit control drops it (another byte, the focus
// leaving, the text set), and a whole character in one message leaves none.
TEST_F(MaskedEditTest, OnlyATrailByteCompletesALeadByte)
{
    // Steps besides the characters sent as WM_CHAR codes.
    const unsigned kFocusLeaves = 0x10000;
    const unsigned kTextSetToX = 0x10001;
    struct Case {
        std::vector<unsigned> steps;
        std::string shown;
        int beeps;
    } const cases[] = {
        {{0x82, '#'}, "", 1},                          // "#" cannot be a trail byte
        {{0x82, ' '}, "", 1},
        {{0x82, '#', 'a'}, "a", 1},                    // the lead byte went with the refused byte
        {{0x82, 0x82, '@'}, "\x82\x82", 1},            // a lead byte can be a trail byte
        {{0x82, kFocusLeaves, '@'}, "", 1},
        {{0x82, kTextSetToX, '@'}, "x", 1},
        {{0x83, 0x5C}, "\x83\x5C", 0},                 // "ソ" in two messages
        {{0x835C, '#'}, "\x83\x5C", 1},                 // ... and in one
        {{0x8382, '#'}, "\x83\x82", 1},                 // its low byte is no lead byte
        {{0x8260}, "\x82\x60", 0},                      // "Ａ" is not the refused "`"
    };
    for (const Case& c : cases) {
        CKVXMaskedEdit edit;
        Make(edit, 0, kDeviceIdChars);
        ::SetFocus(edit.GetSafeHwnd());
        OrvResetBeepCount();
        std::string steps;
        for (unsigned step : c.steps) {
            steps += std::to_string(step) + " ";
            if (step == kFocusLeaves)
                ::SetFocus(m_parent.GetSafeHwnd());
            else if (step == kTextSetToX)
                edit.SetWindowText("x");
            else
                edit.SendMessage(WM_CHAR, step, 1);
        }
        EXPECT_EQ(Text(edit), c.shown) << steps;
        EXPECT_EQ(OrvGetBeepCount(), c.beeps) << steps;
        edit.DestroyWindow();
    }
}

TEST_F(MaskedEditTest, CtrlAndPastedOrProgramTextPassUnfiltered)
{
    CKVXMaskedEdit edit;
    Make(edit, 0, kDeviceIdChars);
    {
        // Ctrl+V arrives as character 0x16; with Ctrl down nothing is tested.
        OrvKeyDown control(VK_CONTROL);
        // Both bytes arrive with Ctrl down. '#' is outside the valid set yet is kept without a
        // beep, while 0x16 adds nothing to the text.
        Type(edit, "\x16#");
    }
    EXPECT_EQ(OrvGetBeepCount(), 0);
    EXPECT_EQ(Text(edit), "#");

    // Selects the whole text, so that ReplaceSel replaces the "#" instead of inserting beside it.
    edit.SetSel(0, -1);
    edit.ReplaceSel("a #b");
    EXPECT_EQ(Text(edit), "a #b");
    edit.SetWindowText("x y");
    EXPECT_EQ(Text(edit), "x y");
    EXPECT_EQ(OrvGetBeepCount(), 0);

    // With Ctrl up again a typed space is refused, which shows that the steps before did not
    // switch the filter off.
    Type(edit, " ");
    EXPECT_EQ(OrvGetBeepCount(), 1);
}

} // namespace
