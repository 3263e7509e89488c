/*
 * Takes one tab control through insertion, renaming, selection and deletion, and checks that the
 * selection follows its tab, not its index. The empty parent log at the end shows that none of
 * these calls made from code sent a notification.
 */
#include "platform/controls/CTabCtrl.h"
#include "tests/platform/controls/ControlTestSupport.h"

namespace {

class TabCtrl : public ControlTest {
protected:
    std::string Title(int index) const
    {
        char text[32] = "";
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        return tabs.GetItem(index, &item) ? text : "<none>";
    }
    CTabCtrl tabs;
};

TEST_F(TabCtrl, TabsAndSelectionWithoutNotifications)
{
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 200, 20}, &parent, 800));
    EXPECT_EQ(tabs.GetCurSel(), -1);
    EXPECT_EQ(tabs.InsertItem(0, "second"), 0);
    EXPECT_EQ(tabs.GetCurSel(), 0);  // the first tab is selected
    EXPECT_EQ(tabs.InsertItem(0, "first"), 0);
    EXPECT_EQ(tabs.GetCurSel(), 1);  // the selection stays on its tab
    EXPECT_EQ(tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, 7, "third", 0, 33), 2);
    EXPECT_EQ(tabs.GetItemCount(), 3);
    EXPECT_EQ(Title(0), "first");
    EXPECT_EQ(Title(2), "third");
    EXPECT_EQ(Title(3), "<none>");

    TCITEMA item{};
    item.mask = TCIF_PARAM;
    ASSERT_TRUE(tabs.GetItem(2, &item));
    EXPECT_EQ(item.lParam, 33);
    char renamed[] = "renamed";
    item.mask = TCIF_TEXT;
    item.pszText = renamed;
    EXPECT_TRUE(tabs.SetItem(1, &item));
    EXPECT_EQ(Title(1), "renamed");

    // SetCurSel returns the previous index, here 1. Index 3 is past the end, so it gives -1 and
    // tab 2 stays selected.
    EXPECT_EQ(tabs.SetCurSel(2), 1);
    EXPECT_EQ(tabs.SetCurSel(3), -1);
    EXPECT_EQ(tabs.GetCurSel(), 2);
    // Deleting tab 0 moves the selected tab from index 2 to 1.
    EXPECT_TRUE(tabs.DeleteItem(0));
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_TRUE(tabs.DeleteAllItems());
    EXPECT_EQ(tabs.GetItemCount(), 0);
    EXPECT_EQ(tabs.GetCurSel(), -1);
    EXPECT_TRUE(parent.log.empty());
}

} // namespace
