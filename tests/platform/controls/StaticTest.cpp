/*
 * Checks that a static control hands back the text, bitmap and icon it was given, and that it
 * reports clicks to its parent only once SS_NOTIFY is in its style.
 */
#include "platform/controls/CStatic.h"
#include "tests/platform/controls/ControlTestSupport.h"

namespace {

class Static : public ControlTest {};

TEST_F(Static, KeepsTextAndImagesAndNotifiesClicksOnlyWithSsNotify)
{
    CStatic label;
    ASSERT_TRUE(label.Create("label", WS_CHILD | WS_VISIBLE | SS_LEFT, RECT{0, 0, 50, 10}, &parent));
    EXPECT_EQ(label.GetDlgCtrlID(), 0xffff);
    EXPECT_EQ(Text(label), "label");
    // The test only compares handle values, so made-up numbers serve instead of real images.
    const HBITMAP bitmap = reinterpret_cast<HBITMAP>(0x40);
    EXPECT_EQ(label.SetBitmap(bitmap), nullptr);
    EXPECT_EQ(label.GetBitmap(), bitmap);
    const HICON icon = reinterpret_cast<HICON>(0x80);
    EXPECT_EQ(label.SetIcon(icon), nullptr);
    EXPECT_EQ(label.GetIcon(), icon);
    EXPECT_EQ(label.SendMessage(STM_GETIMAGE, IMAGE_ICON), reinterpret_cast<LRESULT>(icon));

    label.SendMessage(WM_LBUTTONUP);
    EXPECT_TRUE(parent.log.empty());
    label.ModifyStyle(0, SS_NOTIFY);
    label.SendMessage(WM_LBUTTONUP);
    EXPECT_EQ(parent.Codes(), std::vector<UINT>{STN_CLICKED});
}

} // namespace
