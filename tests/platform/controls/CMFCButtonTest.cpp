/*
 * Creates a picture button under the recording parent and checks its defaults, image, colours,
 * size and click. The image comes from the resources of a library loaded by the test, so the
 * process-wide resource handle is pointed at that library first. The fixture remembers the earlier
 * handle and puts it back afterwards, because later tests share it.
 */
#include "platform/controls/CMFCButton.h"
#include "platform/win32/Image.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/platform/controls/ControlTestSupport.h"

namespace {

class MFCButton : public ControlTest {
protected:
    // An ASSERT leaves the test body early, so the handle is put back here, where it happens on
    // that path too.
    void TearDown() override
    {
        AfxSetResourceHandle(m_saved);
        ControlTest::TearDown();
    }
    // Read while the fixture is constructed, before the body changes the handle.
    HINSTANCE m_saved = AfxGetResourceHandle();
};

TEST_F(MFCButton, KeepsImageAndColoursAndSizesToContent)
{
    ScopedLibrary module(EntryOkPath());
    ASSERT_NE(module.get(), nullptr);
    AfxSetResourceHandle(module.get());  // holds bitmap 20, 3 x 2 pixels

    CMFCButton button;
    EXPECT_EQ(button.m_nFlatStyle, CMFCButton::BUTTONSTYLE_3D);
    EXPECT_FALSE(button.m_bTransparent);
    EXPECT_TRUE(button.m_bDrawFocus);
    ASSERT_TRUE(button.Create("next", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, RECT{5, 5, 200, 100}, &parent, 6003));
    button.SetImage(20);
    ASSERT_NE(button.GetImage(), nullptr);
    EXPECT_EQ(button.GetBitmap(), button.GetImage());
    OrvImageInfo image;
    ASSERT_TRUE(OrvGetBitmapImage(button.GetImage(), &image));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    // A failed load drops the earlier image instead of keeping it, so image 20 is loaded again for
    // the size checks below.
    button.SetImage(21);  // not in the resources
    EXPECT_EQ(button.GetImage(), nullptr);
    button.SetImage(20);

    button.SetTextColor(RGB(0, 0, 255));
    button.SetFaceColor(RGB(1, 2, 3));
    // A COLORREF holds red in its low byte and blue in its third, so RGB(0, 0, 255) reads as
    // 0xFF0000.
    EXPECT_EQ(button.GetTextColor(), static_cast<COLORREF>(0xFF0000));
    EXPECT_EQ(button.GetTextHotColor(), CMFCButton::kDefaultColor);
    EXPECT_EQ(GetBValue(button.GetFaceColor()), 3);

    const SIZE size = button.SizeToContent(TRUE);
    RECT rect{};
    button.GetWindowRect(&rect);
    EXPECT_EQ(rect.right - rect.left, 195);  // calculated only
    const SIZE applied = button.SizeToContent();
    EXPECT_EQ(applied.cx, size.cx);
    button.GetWindowRect(&rect);
    EXPECT_EQ(rect.left, 5);
    EXPECT_EQ(rect.right - rect.left, size.cx);
    EXPECT_EQ(rect.bottom - rect.top, size.cy);
    // Wider with the caption than with the image alone.
    button.SetWindowText("");
    EXPECT_LT(button.SizeToContent(TRUE).cx, size.cx);

    // A click is a push button's.
    parent.log.clear();
    button.SendMessage(BM_CLICK);
    EXPECT_EQ(parent.Codes(), std::vector<UINT>{BN_CLICKED});
    button.DestroyWindow();
}

} // namespace
