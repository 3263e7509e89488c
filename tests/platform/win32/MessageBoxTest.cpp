/*
 * Tests message boxes and beeps without a screen. Each box goes to a replaceable hook that
 * supplies the answer; a recorder is such a hook, keeps the calls, and gives way to the earlier
 * hook when it is destroyed. With no hook set, the text goes to stderr. The hook and the beep
 * counter outlive a single test, so the tests put the hook back and reset the counter before
 * counting.
 */
#include "platform/mfc/Afx.h"
#include "platform/headless/Hooks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MessageBox, RecorderTakesEveryBoxAndAnswers)
{
    OrvMessageBoxRecorder boxes(IDYES);
    const HWND owner = reinterpret_cast<HWND>(0x1234);
    EXPECT_EQ(MessageBoxA(owner, "text", "caption", MB_YESNO | MB_ICONQUESTION), IDYES);
    boxes.SetAnswer(IDNO);
    // Null text is recorded as empty and a null caption as "Error". The answer is not matched
    // against the buttons: IDNO comes back from a box that has only OK.
    EXPECT_EQ(MessageBoxA(nullptr, nullptr, nullptr, MB_OK), IDNO);

    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].owner, owner);
    EXPECT_EQ(boxes.Calls()[0].text, "text");
    EXPECT_EQ(boxes.Calls()[0].caption, "caption");
    EXPECT_EQ(boxes.Calls()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(boxes.Calls()[1].text, "");
    EXPECT_EQ(boxes.Calls()[1].caption, "Error");
    boxes.Clear();
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST(MessageBox, AfxMessageBoxIsCaptionedWithTheProgramName)
{
    // Without an argument the recorder answers IDOK.
    OrvMessageBoxRecorder boxes;
    EXPECT_EQ(AfxMessageBox("Error: File x", MB_ICONEXCLAMATION), IDOK);
    // The string id goes through the resource search.
    EXPECT_EQ(AfxMessageBox(2u, MB_OKCANCEL), IDOK);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].owner, nullptr);
    EXPECT_EQ(boxes.Calls()[0].text, "Error: File x");
    EXPECT_EQ(boxes.Calls()[0].caption, "test_platform");
    EXPECT_EQ(boxes.Calls()[0].type, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes.Calls()[1].text, "executable only");
    EXPECT_EQ(boxes.Calls()[1].type, static_cast<UINT>(MB_OKCANCEL));
}

TEST(MessageBox, RecordersNestAndRestore)
{
    OrvMessageBoxRecorder outer(IDCANCEL);
    {
        OrvMessageBoxRecorder inner(IDRETRY);
        EXPECT_EQ(MessageBoxA(nullptr, "inner", "", MB_RETRYCANCEL), IDRETRY);
        EXPECT_EQ(inner.Calls().size(), 1u);
    }
    // The inner recorder is gone, so the outer one answers again; it has not seen the inner box.
    EXPECT_EQ(MessageBoxA(nullptr, "outer", "", MB_OKCANCEL), IDCANCEL);
    ASSERT_EQ(outer.Calls().size(), 1u);
    EXPECT_EQ(outer.Calls()[0].text, "outer");

    // A plain hook replaces the recorder until it is put back.
    int seen = 0;
    // The setter returns the hook it replaces, here the recorder's, which must be kept to be put
    // back. The lambda refers to a local, so it must not stay installed after the test.
    OrvMessageBoxHook previous = OrvSetMessageBoxHook([&seen](const OrvMessageBoxCall&) {
        ++seen;
        return IDABORT;
    });
    EXPECT_EQ(MessageBoxA(nullptr, "hooked", "", MB_ABORTRETRYIGNORE), IDABORT);
    OrvSetMessageBoxHook(std::move(previous));
    EXPECT_EQ(MessageBoxA(nullptr, "again", "", MB_OK), IDCANCEL);
    EXPECT_EQ(seen, 1);
    // The two calls are "outer" and "again"; the hooked box never reached the recorder.
    EXPECT_EQ(outer.Calls().size(), 2u);
}

TEST(MessageBox, WithoutAHookTheTextGoesToStderrAndTheAnswerIsOk)
{
    ::testing::internal::CaptureStderr();
    // The default answer is IDOK even for a box with Yes and No. The output holds the text and a
    // line end, but not the caption.
    const int answer = MessageBoxA(nullptr, "Error: File a.xml\nMessage: gone", "caption", MB_YESNO);
    const int afxAnswer = AfxMessageBox("second", MB_OKCANCEL);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(afxAnswer, IDOK);
    EXPECT_EQ(printed, "Error: File a.xml\nMessage: gone\nsecond\n");
}

TEST(MessageBeep, IsCounted)
{
    // Earlier tests may have beeped, so counting starts from a reset, which also clears the last
    // type.
    OrvResetBeepCount();
    EXPECT_EQ(OrvGetBeepCount(), 0);
    EXPECT_TRUE(MessageBeep(MB_OK));
    EXPECT_TRUE(MessageBeep(MB_ICONEXCLAMATION));
    EXPECT_EQ(OrvGetBeepCount(), 2);
    EXPECT_EQ(OrvGetLastBeepType(), static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_TRUE(MessageBeep(MB_BEEP_DEFAULT));
    EXPECT_EQ(OrvGetBeepCount(), 3);
    OrvResetBeepCount();
    EXPECT_EQ(OrvGetBeepCount(), 0);
    EXPECT_EQ(OrvGetLastBeepType(), 0u);
}

} // namespace
