/*
 * Checks the combo box wrapper on a drop-down list: selection, searching, item data, insertion and
 * deletion, plus sorting on a second, editable combo. The fixture creates the control by class
 * name and attaches the wrapper to it, so messages pass through the wrapper while the parent logs
 * what the control reports. Searches are a table of cases run against one fixed list. Indexes are
 * zero-based, and CB_ERR stands both for a failure and for no selection.
 */
#include "platform/controls/CComboBox.h"
#include "tests/platform/controls/ControlTestSupport.h"

namespace {

class ComboBox : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        Make(WC_COMBOBOXA, CBS_DROPDOWNLIST, 500);
        ASSERT_TRUE(combo.SubclassDlgItem(500, &parent));
    }
    void TearDown() override
    {
        // The wrapper is detached while its window still exists; the base TearDown then destroys
        // the parent and the control with it.
        combo.UnsubclassWindow();
        ControlTest::TearDown();
    }
    void Fill(std::initializer_list<const char*> items)
    {
        for (const char* item : items)
            combo.AddString(item);
    }
    // Reads the list back through the wrapper in index order, so a test can compare contents and
    // order at once.
    std::vector<std::string> Items() const
    {
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            items.push_back(text.str());
        }
        return items;
    }

    CComboBox combo;
};

TEST_F(ComboBox, ProgramChangesRaiseNoNotification)
{
    Fill({"one", "two", "three"});
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_EQ(combo.SelectString(-1, "th"), 2);
    combo.InsertString(0, "zero");
    combo.DeleteString(0);
    combo.SetItemData(0, 7);
    combo.ResetContent();
    // Notifications are for what the user does. Code that handles CBN_SELCHANGE is therefore not
    // called back by its own SetCurSel.
    EXPECT_TRUE(parent.log.empty());
}

TEST_F(ComboBox, SelectionOutsideTheListLeavesNone)
{
    Fill({"a", "b"});
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(Text(combo), "");
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_EQ(Text(combo), "b");  // a drop-down list shows its selected item
    // An index past the end clears the selection made above; it does not leave item 1 selected.
    EXPECT_EQ(combo.SetCurSel(2), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(Text(combo), "");
    combo.SetCurSel(0);
    // Clearing with -1 also returns CB_ERR although it worked, so the result cannot tell success
    // from failure here.
    EXPECT_EQ(combo.SetCurSel(-1), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
}

struct SearchCase {
    const char* name;
    // The search begins at the item after this index and wraps round, so the start item itself is
    // tried last. With 0, "ALP" finds "Alphabet" at 2; with 2, it wraps to "Alpha" at 0. With -1
    // it begins at item 0.
    int startAfter;
    const char* text;
    int prefix;  // CB_FINDSTRING and CB_SELECTSTRING
    int exact;   // CB_FINDSTRINGEXACT
};

// Items: "Alpha", "beta", "Alphabet", katakana A ("\x83\x41").
const SearchCase kSearchCases[] = {
    {"FromTheStart", -1, "alp", 0, CB_ERR},
    {"AfterTheStart", 0, "ALP", 2, CB_ERR},
    {"WrapsRound", 2, "alp", 0, CB_ERR},
    {"StartBeyondTheListSearchesAll", 9, "BETA", 1, 1},
    {"WholeTextWithoutCase", -1, "alphabet", 2, 2},
    {"Missing", -1, "gamma", CB_ERR, CB_ERR},
    {"DoubleByteCharacter", -1, "\x83\x41", 3, 3},
    // Small katakana ya ("\x83\x61") differs from A only in the letter
    // case of its trail byte read as ASCII.
    {"TrailBytesKeepTheirCase", -1, "\x83\x61", CB_ERR, CB_ERR},
};

class ComboSearch : public ComboBox, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(ComboSearch, FindsByPrefixAndWholeText)
{
    const SearchCase& c = GetParam();
    Fill({"Alpha", "beta", "Alphabet", "\x83\x41"});
    EXPECT_EQ(combo.FindString(c.startAfter, c.text), c.prefix);
    EXPECT_EQ(combo.FindStringExact(c.startAfter, c.text), c.exact);
    // Item 1 is selected first so that a failed SelectString has a selection to preserve.
    combo.SetCurSel(1);
    EXPECT_EQ(combo.SelectString(c.startAfter, c.text), c.prefix);
    EXPECT_EQ(combo.GetCurSel(), c.prefix != CB_ERR ? c.prefix : 1);  // a miss keeps the selection
}

INSTANTIATE_TEST_SUITE_P(Cases, ComboSearch, ::testing::ValuesIn(kSearchCases),
                         [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST_F(ComboBox, ItemsKeepTheirDataAndTheSelectionFollowsThem)
{
    Fill({"a", "c"});
    EXPECT_EQ(combo.InsertString(1, "b"), 1);
    // InsertString takes -1 as the end of the list, whereas 5 is past the end of the four items
    // and is refused.
    EXPECT_EQ(combo.InsertString(-1, "d"), 3);
    EXPECT_EQ(combo.InsertString(5, "x"), CB_ERR);
    EXPECT_EQ(Items(), (std::vector<std::string>{"a", "b", "c", "d"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(combo.SetItemData(i, static_cast<DWORD_PTR>(10 + i)), CB_OKAY);
    EXPECT_EQ(combo.SetItemData(4, 1), CB_ERR);

    combo.SetCurSel(2);
    combo.InsertString(0, "first");
    // The selected item "c" moved from index 2 to 3 when an item was inserted before it.
    EXPECT_EQ(combo.GetCurSel(), 3);
    EXPECT_EQ(combo.DeleteString(0), 4);
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.GetItemData(2), 12u);
    // Deleting the selected item leaves no selection; it does not pass to the neighbour. Item "d",
    // with data 13, moves up to index 2.
    EXPECT_EQ(combo.DeleteString(2), 3);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.GetItemData(2), 13u);
    EXPECT_EQ(combo.DeleteString(3), CB_ERR);

    char buffer[8] = "?";
    EXPECT_EQ(combo.GetLBTextLen(1), 1);
    EXPECT_EQ(combo.GetLBText(1, buffer), 1);
    EXPECT_STREQ(buffer, "b");
    EXPECT_EQ(combo.GetLBText(9, buffer), CB_ERR);
    EXPECT_EQ(combo.GetLBTextLen(9), CB_ERR);
    CString text("stale");
    // This overload returns no error, so the stale text must be emptied to show that the index was
    // bad.
    combo.GetLBText(9, text);
    EXPECT_EQ(text, "");
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
}

TEST_F(ComboBox, SortedComboPlacesItemsWithoutCase)
{
    CComboBox sorted;
    ASSERT_TRUE(sorted.Create(WS_CHILD | CBS_DROPDOWN | CBS_SORT, RECT{0, 0, 50, 90}, &parent, 501));
    EXPECT_EQ(sorted.AddString("b"), 0);
    // Each result is the index where the item landed: "A" goes before "b" and pushes it to 1.
    EXPECT_EQ(sorted.AddString("A"), 0);
    EXPECT_EQ(sorted.AddString("c"), 2);
    EXPECT_EQ(sorted.AddString("B"), 2);  // after the equal item
    // A drop-down keeps an edit text, which a selection sets.
    sorted.SetWindowText("typed");
    EXPECT_EQ(Text(sorted), "typed");
    sorted.SetCurSel(0);
    EXPECT_EQ(Text(sorted), "A");
}

} // namespace
