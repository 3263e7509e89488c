/*
 * Checks the report-style list and its header: columns, rows with sub-item texts, selection, the
 * selection mark and extended styles. The fixture attaches the wrapper to a list made by class
 * name, and the parent records the item notifications that selection changes raise. Columns belong
 * to both windows, so tests change them through the list and read them back through the header
 * too. Rows and columns are found by zero-based index, which shifts as others are inserted or
 * deleted.
 */
#include "platform/controls/CMFCListCtrl.h"
#include "tests/platform/controls/ControlTestSupport.h"

namespace {

class ListCtrl : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        Make(WC_LISTVIEWA, LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, 700);
        ASSERT_TRUE(list.SubclassDlgItem(700, &parent));
    }
    void TearDown() override
    {
        // The wrapper lets go of the window before the base TearDown destroys it.
        list.UnsubclassWindow();
        ControlTest::TearDown();
    }
    // Appends rows named "row0", "row1" and so on; the index equals the count so far when the list
    // starts empty.
    void Rows(int count)
    {
        for (int i = 0; i < count; ++i)
            list.InsertItem(i, ("row" + std::to_string(i)).c_str());
    }
    std::vector<int> Selected() const
    {
        std::vector<int> rows;
        // GetNextSelectedItem returns the row at the position and moves the position on, so the
        // loop needs no step of its own and ends when it turns null.
        for (POSITION pos = list.GetFirstSelectedItemPosition(); pos != nullptr;)
            rows.push_back(list.GetNextSelectedItem(pos));
        return rows;
    }

    CMFCListCtrl list;
};

TEST_F(ListCtrl, ColumnsAreMirroredInTheHeader)
{
    // The derived class hides this method with one that returns a reference, so the cast is needed
    // to reach the base version, which returns a pointer. Both must give the same object.
    CHeaderCtrl* header = static_cast<CListCtrl&>(list).GetHeaderCtrl();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header, &list.GetHeaderCtrl());
    EXPECT_EQ(::GetParent(header->m_hWnd), list.m_hWnd);
    EXPECT_EQ(header->GetItemCount(), 0);

    EXPECT_EQ(list.InsertColumn(0, "number", LVCFMT_LEFT, 50), 0);
    EXPECT_EQ(list.InsertColumn(1, "type", LVCFMT_LEFT, 150), 1);
    // An index past the end appends: with two columns present, 9 becomes 2.
    EXPECT_EQ(list.InsertColumn(9, "handler", LVCFMT_RIGHT, 200), 2);
    EXPECT_EQ(header->GetItemCount(), 3);
    EXPECT_EQ(SendMessageA(reinterpret_cast<HWND>(list.SendMessage(LVM_GETHEADER)), HDM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(list.GetColumnWidth(1), 150);
    EXPECT_EQ(list.GetColumnWidth(3), 0);

    char text[16] = "";
    LVCOLUMNA column{};
    // The mask names the fields to fill in; those left out of it are not asked for, and the text
    // also needs a buffer and its size.
    column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = text;
    column.cchTextMax = sizeof text;
    ASSERT_TRUE(list.GetColumn(2, &column));
    EXPECT_STREQ(text, "handler");
    EXPECT_EQ(column.fmt, LVCFMT_RIGHT);
    EXPECT_EQ(column.cx, 200);
    EXPECT_EQ(column.iSubItem, 2);
    HDITEMA item{};
    item.mask = HDI_TEXT | HDI_WIDTH;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(header->GetItem(1, &item));
    EXPECT_STREQ(text, "type");
    EXPECT_EQ(item.cxy, 150);

    // Deleting column 0 moves the others down, so repeating it empties the list. The header count
    // ends the loop and shows that both windows lose the column.
    while (header->GetItemCount() > 0)
        EXPECT_TRUE(list.DeleteColumn(0));
    EXPECT_FALSE(list.DeleteColumn(0));
    EXPECT_FALSE(list.GetColumn(0, &column));
}

TEST_F(ListCtrl, RowsHoldSubItemTextsAndData)
{
    list.InsertColumn(0, "a", LVCFMT_LEFT, 10);
    list.InsertColumn(1, "b", LVCFMT_LEFT, 10);
    EXPECT_EQ(list.InsertItem(0, "second"), 0);
    // Inserting at 0 pushes "second" to row 1. An index past the end appends, but a negative one
    // is refused.
    EXPECT_EQ(list.InsertItem(0, "first"), 0);
    EXPECT_EQ(list.InsertItem(99, "third"), 2);
    EXPECT_EQ(list.InsertItem(-1, "none"), -1);
    EXPECT_TRUE(list.SetItemText(1, 1, "second b"));
    EXPECT_FALSE(list.SetItemText(1, 2, "no column"));
    EXPECT_FALSE(list.SetItemText(3, 0, "no row"));
    EXPECT_TRUE(list.SetItemData(2, 0xBEEF));

    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(0, 0), "first");
    EXPECT_EQ(list.GetItemText(1, 0), "second");
    EXPECT_EQ(list.GetItemText(1, 1), "second b");
    EXPECT_EQ(list.GetItemText(0, 1), "");
    EXPECT_EQ(list.GetItemText(5, 0), "");
    EXPECT_EQ(list.GetItemData(2), 0xBEEFu);
    char small[4] = "";
    // Four bytes hold three characters and the terminating null, so "second b" is cut to "sec" and
    // the result counts the characters copied.
    EXPECT_EQ(list.GetItemText(1, 1, small, sizeof small), 3);
    EXPECT_STREQ(small, "sec");
    // A long text shows that the CString overload returns the full length and does not cut at a
    // small buffer.
    const std::string longText(1000, 'x');
    list.SetItemText(0, 1, longText.c_str());
    EXPECT_EQ(list.GetItemText(0, 1).str(), longText);

    EXPECT_TRUE(list.DeleteItem(0));
    // The second row moved up into index 0 and brought its sub-item text with it.
    EXPECT_EQ(list.GetItemText(0, 1), "second b");
    EXPECT_FALSE(list.DeleteItem(2));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_TRUE(parent.log.empty());
}

TEST_F(ListCtrl, SingleSelectionKeepsOneRowAndReportsEachChange)
{
    Rows(3);
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 2}));
    EXPECT_EQ(list.GetSelectedCount(), 2u);

    // The style is added while rows 0 and 2 are selected. Both stay selected until the next
    // selection, which must then clear more than one row.
    list.ModifyStyle(0, LVS_SINGLESEL);
    parent.log.clear();
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(list.GetNextItem(1, LVNI_SELECTED), -1);
    // Setting the selected bit does not give the row the focus, so the focused bit asked for here
    // comes back clear.
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED | LVIS_FOCUSED), static_cast<UINT>(LVIS_SELECTED));

    // The rows that lose the selection first, each announced before and after.
    std::vector<std::pair<int, UINT>> changed;
    for (const Notification& n : parent.log) {
        EXPECT_EQ(n.id, 700);
        if (n.code == LVN_ITEMCHANGED)
            changed.push_back({n.item, n.newState});
    }
    EXPECT_EQ(changed, (std::vector<std::pair<int, UINT>>{{0, 0}, {2, 0}, {1, LVIS_SELECTED}}));
    // One announcement for each of the three rows that change: 0 and 2 losing the selection, and 1
    // gaining it.
    EXPECT_EQ(parent.Count(LVN_ITEMCHANGING, WM_NOTIFY), 3);

    // Selecting the selected row again changes nothing.
    parent.log.clear();
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_TRUE(parent.log.empty());

    // A refused change keeps the state.
    parent.notifyAnswer = TRUE;
    list.SetItemState(1, 0, LVIS_SELECTED);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    parent.notifyAnswer = FALSE;
    // Row -1 applies the change to all rows, which clears the selection without naming the
    // selected row.
    list.SetItemState(-1, 0, LVIS_SELECTED);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(list.GetFirstSelectedItemPosition(), nullptr);
}

TEST_F(ListCtrl, SelectionMarkFollowsTheRows)
{
    Rows(3);
    EXPECT_EQ(list.GetSelectionMark(), -1);
    EXPECT_EQ(list.SetSelectionMark(1), -1);
    // The mark stays with its row, so an insertion above moves it from 1 to 2. Deleting that row
    // then resets it to -1.
    list.InsertItem(0, "new");
    EXPECT_EQ(list.GetSelectionMark(), 2);
    list.DeleteItem(2);
    EXPECT_EQ(list.GetSelectionMark(), -1);
}

TEST_F(ListCtrl, ExtendedStylesChangeUnderTheirMask)
{
    EXPECT_EQ(list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT), 0u);
    EXPECT_EQ(list.GetExtendedStyle(), static_cast<DWORD>(0x21));
    // The first argument is the mask of bits to change and the second their new values. From 0x21
    // the grid bit (1) is cleared, the check box bit (4) is set and full-row select (0x20) is
    // outside the mask and stays, giving 0x24. The result is the old value, 0x21.
    EXPECT_EQ(list.SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES),
              0x21);
    EXPECT_EQ(list.GetExtendedStyle(), static_cast<DWORD>(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES));
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_GRIDLINES);
    EXPECT_EQ(list.GetExtendedStyle(), static_cast<DWORD>(0x25));
}

TEST_F(ListCtrl, CreatedListWithoutHeaderRowShowsNoHeader)
{
    CListCtrl plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER, RECT{0, 0, 100, 100}, &parent,
                             701));
    // The header exists even when it is not shown, so column calls still have a place to keep
    // their items.
    ASSERT_NE(plain.GetHeaderCtrl(), nullptr);
    EXPECT_FALSE(plain.GetHeaderCtrl()->IsWindowVisible());
    plain.InsertColumn(0, "only");
    EXPECT_EQ(plain.GetHeaderCtrl()->GetItemCount(), 1);
    // FALSE asks for descending order, which the header reports as a column state of -1; the list
    // reads its sort column from the same setting.
    list.GetHeaderCtrl().SetSortColumn(0, FALSE);
    EXPECT_EQ(list.GetHeaderCtrl().GetColumnState(0), -1);
    EXPECT_EQ(list.GetSortColumn(), 0);
}

} // namespace
