/*
 * Checks the text dump of a window's child controls, the lookups of a control by id and of a
 * property sheet, and how a tab pick changes them. Each test fills a fresh parent window, sets up
 * the controls by messages and compares the whole dump, so line order, escaping and blanks count
 * as much as the values. The sheet test wraps the same parent in a CWnd and uses pages that log
 * being entered and left.
 */
#include "platform/headless/ControlDump.h"

#include "platform/headless/UserSimulation.h"
#include "platform/mfc/Afx.h"
#include "platform/mfc/CMFCPropertySheet.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/ControlMessages.h"
#include "platform/win32/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds one top-level parent per test. Destroying it in TearDown also destroys the children that
// Make created.
class ControlDump : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_parent = CreateWindowExA(0, "", "parent", WS_OVERLAPPED, 0, 0, 400, 300, nullptr, nullptr, nullptr,
                                   nullptr);
        ASSERT_NE(m_parent, nullptr);
    }
    void TearDown() override { DestroyWindow(m_parent); }

    HWND Make(const char* className, const std::string& text, DWORD style, int id)
    {
        // A child window takes its id through the menu parameter. The cast through INT_PTR keeps
        // the sign, so the static's id -1 is dumped as -1.
        return CreateWindowExA(0, className, text.c_str(), WS_CHILD | style, 0, 0, 50, 20, m_parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }

    HWND m_parent = nullptr;
};

// Fills a row of a two-column list. The row must be the index at which the list puts the new item,
// because the second message addresses it by that number.
void AddRow(HWND list, int row, const char* first, const char* second)
{
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<char*>(first);
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    // An insert carries only the first column's text, so the second column needs its own message;
    // the row then comes from wParam.
    item.iSubItem = 1;
    item.pszText = const_cast<char*>(second);
    SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// One line per control in creation order, read through the controls'
// messages; texts in UTF-8 with quotes and backslashes escaped; windows
// that are no controls are left out.
TEST_F(ControlDump, ListsEveryKindInTemplateOrder)
{
    Make(WC_EDITA, "a\"b\\c", WS_VISIBLE, 1);
    // The window holds code page 932 bytes, so this line tests the conversion back. Leaving out
    // WS_VISIBLE makes it hid as well as dis.
    Make(WC_EDITA, OrvUtf8ToCp932("例外ハンドラ"), WS_DISABLED, 2);
    Make(WC_BUTTONA, "push", WS_VISIBLE | BS_DEFPUSHBUTTON, 10);
    SendMessageA(Make(WC_BUTTONA, "check", WS_VISIBLE | BS_AUTOCHECKBOX, 11), BM_SETCHECK, BST_CHECKED, 0);
    Make(WC_BUTTONA, "three", WS_VISIBLE | BS_3STATE, 12);
    Make(WC_BUTTONA, "radio", WS_VISIBLE | BS_RADIOBUTTON, 13);
    Make(WC_BUTTONA, "group", WS_VISIBLE | BS_GROUPBOX, 14);
    Make("", "not a control", WS_VISIBLE, 15);
    const HWND combo = Make(WC_COMBOBOXA, "", WS_VISIBLE | CBS_DROPDOWNLIST, 20);
    // A bar inside an item is dumped as it is: [zero|o|ne] stands for two items, and sel=1 is
    // "o|ne".
    for (const char* item : {"zero", "o|ne"})
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessageA(combo, CB_SETCURSEL, 1, 0);
    Make(WC_COMBOBOXA, "", WS_VISIBLE | CBS_DROPDOWNLIST, 21);
    const HWND spin = Make(UPDOWN_CLASSA, "", WS_VISIBLE, 25);
    // The lower limit travels in the unsigned WPARAM and must come back as -5, not as a huge
    // number.
    SendMessageA(spin, UDM_SETRANGE32, static_cast<WPARAM>(-5), 40);
    SendMessageA(spin, UDM_SETPOS32, 0, 7);
    Make(WC_STATICA, "label", WS_VISIBLE, -1);
    const HWND list = Make(WC_LISTVIEWA, "", WS_VISIBLE | LVS_REPORT, 30);
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT;
    column.pszText = const_cast<char*>("column");
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    SendMessageA(list, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&column));
    // The empty second cell still gets its separator, which leaves a blank at the end of the line
    // "  0: 2 | ". Quotes within cells are escaped although cells are not quoted.
    AddRow(list, 0, "2", "");
    AddRow(list, 1, "3", "\"x\"");
    Make(WC_LISTVIEWA, "", WS_VISIBLE | LVS_REPORT, 31);

    EXPECT_EQ(OrvDumpControls(m_parent),
              "1 edit en vis \"a\\\"b\\\\c\"\n"
              "2 edit dis hid \"例外ハンドラ\"\n"
              "10 button en vis \"push\"\n"
              "11 check en vis \"check\" check=1\n"
              "12 check en vis \"three\" check=0\n"
              "13 radio en vis \"radio\" check=0\n"
              "14 group en vis \"group\"\n"
              "20 combo en vis \"o|ne\" sel=1 [zero|o|ne]\n"
              "21 combo en vis \"\" sel=-1 []\n"
              "25 spin en vis \"\" range=-5..40 pos=7\n"
              "-1 static en vis \"label\"\n"
              "30 list en vis \"\" rows=2\n"
              "  0: 2 | \n"
              "  1: 3 | \\\"x\\\"\n"
              "31 list en vis \"\" rows=0\n");
    EXPECT_EQ(OrvFindControl(m_parent, 25), spin);
    EXPECT_EQ(OrvFindControl(m_parent, 99), nullptr);
    EXPECT_EQ(OrvFindPropertySheet(m_parent), nullptr);
}

TEST_F(ControlDump, ADialogsDumpBeginsWithItsTitle)
{
    // The title takes the same way back to UTF-8 as control texts do. The control lines follow it,
    // here with IDOK shown as 1.
    SetWindowTextA(m_parent, OrvUtf8ToCp932("例外ハンドラ").c_str());
    Make(WC_BUTTONA, "OK", WS_VISIBLE | BS_DEFPUSHBUTTON, IDOK);
    EXPECT_EQ(OrvDumpDialog(m_parent), "dialog \"例外ハンドラ\"\n1 button en vis \"OK\"\n");
}

// A page that records its activations and may refuse to be left.
class RecordingPage : public CMFCPropertyPage {
public:
    // The page keeps a reference to the log, so the log must outlive the page.
    RecordingPage(UINT templateId, std::vector<std::string>& log) : CMFCPropertyPage(templateId), m_log(log) {}

    BOOL OnSetActive() override
    {
        m_log.push_back("set " + std::to_string(m_nIDTemplate));
        return CMFCPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        // Logged before the decision, so a refused attempt shows up too. FALSE keeps the sheet on
        // this page, and the base class is then not called.
        m_log.push_back("kill " + std::to_string(m_nIDTemplate));
        return refuseToLeave ? FALSE : CMFCPropertyPage::OnKillActive();
    }

    bool refuseToLeave = false;

private:
    std::vector<std::string>& m_log;
};

// The sheet is listed with its tabs; its tab control and pages are not,
// and the active page's controls follow the window's own. A tab pick
// leaves one page and enters the other, creating its window.
TEST_F(ControlDump, ASheetListsItsTabsAndTheActivePagesControls)
{
    CWnd parent;
    // The CWnd only borrows the fixture's window. Detach at the end gives it back, so that
    // TearDown remains the one to destroy it.
    ASSERT_TRUE(parent.Attach(m_parent));
    Make(WC_EDITA, "own", WS_VISIBLE, 1);
    std::vector<std::string> log;
    RecordingPage first(501, log);
    RecordingPage second(502, log);
    CMFCPropertySheet sheet;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE));
    sheet.SetDlgCtrlID(600);
    // Created after the sheet on purpose: the page's edit 510 must come after this control too,
    // not directly behind the sheet's line.
    Make(WC_STATICA, "after", WS_VISIBLE, 2);

    EXPECT_EQ(OrvFindPropertySheet(m_parent), sheet.GetSafeHwnd());
    EXPECT_EQ(OrvDumpControls(m_parent),
              "1 edit en vis \"own\"\n"
              "600 sheet en vis \"\" tabs=[First|Second] cur=0\n"
              "2 static en vis \"after\"\n"
              "510 edit en vis \"one\"\n");
    EXPECT_EQ(second.GetSafeHwnd(), nullptr);

    // Drops what creating the sheet logged, so that only the tab pick is compared.
    log.clear();
    EXPECT_EQ(OrvUserSelectTab(sheet.GetSafeHwnd(), 1), OrvUserResult::Done);
    EXPECT_EQ(log, (std::vector<std::string>{"kill 501", "set 502"}));
    EXPECT_EQ(OrvDumpControls(m_parent),
              "1 edit en vis \"own\"\n"
              "600 sheet en vis \"\" tabs=[First|Second] cur=1\n"
              "2 static en vis \"after\"\n"
              "520 check en vis \"option\" check=0\n");
    // The lookup follows the active page as the dump does: 520 is on the second page, 510 on the
    // one just left.
    EXPECT_NE(OrvFindControl(m_parent, 520), nullptr);
    EXPECT_EQ(OrvFindControl(m_parent, 510), nullptr);

    // A page that refuses to be left keeps its tab.
    log.clear();
    second.refuseToLeave = true;
    // Done means that the pick was carried out, not that the page changed. The refusal shows only
    // in the log, which has no "set 501", and in the active index.
    EXPECT_EQ(OrvUserSelectTab(sheet.GetSafeHwnd(), 0), OrvUserResult::Done);
    EXPECT_EQ(log, (std::vector<std::string>{"kill 502"}));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);

    // The sheet goes while its pages, the log and the parent window still exist.
    sheet.DestroyWindow();
    parent.Detach();
}

} // namespace
