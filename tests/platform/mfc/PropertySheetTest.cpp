/*
 * Drives a property sheet with three logging pages under a plain parent window and checks which
 * page windows exist, which page is active and in what order pages are initialised, entered and
 * left. Pages and sheet append to one vector owned by the fixture, so a single comparison covers
 * the order across pages. SetUp makes the parent and adds the pages; the sheet's window comes
 * later from Create, called through the fixture's helper or directly. Switches then go through
 * SetActivePage or through simulated tab notifications.
 */
#include "platform/controls/CEdit.h"
#include "platform/mfc/Afx.h"
#include "tests/platform/fixtures/dialog_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LogPage : public CMFCPropertyPage {
public:
    LogPage(UINT templateId, const char* name, std::vector<std::string>& log)
        : CMFCPropertyPage(templateId), m_name(name), m_log(log)
    {
    }

    // When false, OnKillActive logs the attempt and then refuses it without asking the base class.
    bool m_leave = true;
    CEdit m_edit;

    BOOL OnSetActive() override
    {
        m_log.push_back(m_name + " set");
        return CMFCPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        m_log.push_back(m_name + " kill");
        return m_leave ? CMFCPropertyPage::OnKillActive() : FALSE;
    }

protected:
    BOOL OnInitDialog() override
    {
        m_log.push_back(m_name + " init");
        return CMFCPropertyPage::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        // DDX_Control needs a control with this id in the dialog, so the binding is skipped for
        // the page C template and m_edit stays without a window there.
        if (GetTemplateId() != IDD_TEST_PAGE_C)
            DDX_Control(pDX, IDC_TEST_EDIT, m_edit);
    }
    void OnCheck() { m_log.push_back(m_name + " check"); }

    std::string m_name;
    // Refers to the fixture's vector, which has to outlive the page.
    std::vector<std::string>& m_log;

    DECLARE_MESSAGE_MAP()
};

// The sheet maps the same button id to its own handler, so the logged text tells which of the two
// windows handled a click.
BEGIN_MESSAGE_MAP(LogPage, CMFCPropertyPage)
    ON_BN_CLICKED(IDC_TEST_CHECK, &LogPage::OnCheck)
END_MESSAGE_MAP()

class TestSheet : public CMFCPropertySheet {
public:
    int m_preSubclass = 0;
    // Starts true, so reading false later shows that PreSubclassWindow ran and found no tab
    // control yet.
    bool m_tabAtPreSubclass = true;
    // Set by the fixture before any click, since OnCheck dereferences it unchecked.
    std::vector<std::string>* m_log = nullptr;

protected:
    // As the plug-in's sheet base does: keyboard navigation enters the pages.
    void PreSubclassWindow() override
    {
        ++m_preSubclass;
        m_tabAtPreSubclass = GetTabControl() != nullptr;
        ModifyStyleEx(0, WS_EX_CONTROLPARENT);
        ModifyStyle(0, WS_TABSTOP);
        CMFCPropertySheet::PreSubclassWindow();
    }
    void OnCheck() { m_log->push_back("sheet check"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestSheet, CMFCPropertySheet)
    ON_BN_CLICKED(IDC_TEST_CHECK, &TestSheet::OnCheck)
END_MESSAGE_MAP()

std::string TabText(CTabCtrl& tabs, int index)
{
    char text[64] = "";
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    return tabs.GetItem(index, &item) ? text : "<none>";
}

class PropertySheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "form", WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 400, 300},
                                      nullptr, 0));
        m_sheet.m_log = &m_log;
        // The order of adding fixes the indexes the tests use: A is 0, B is 1, C is 2.
        m_sheet.AddPage(&m_a);
        m_sheet.AddPage(&m_b);
        m_sheet.AddPage(&m_c);
    }

    void Create()
    {
        ASSERT_TRUE(m_sheet.Create(&m_parent, WS_CHILD | WS_VISIBLE, 0));
        // Drops the entries "A init" and "A set", so a test starts with page A active and an empty
        // log.
        m_log.clear();
    }

    // The user picks tab index as the user simulation does it; answers
    // whether the sheet refused the pick.
    bool PickTab(int index)
    {
        // TCM_SETCURSEL sends no notifications itself, so both are sent by hand around it. A
        // nonzero answer to TCN_SELCHANGING ends the pick before the selection moves.
        CTabCtrl* tabs = m_sheet.GetTabControl();
        NMHDR changing{tabs->m_hWnd, AFX_IDC_TAB_CONTROL, TCN_SELCHANGING};
        if (m_sheet.SendMessage(WM_NOTIFY, AFX_IDC_TAB_CONTROL, reinterpret_cast<LPARAM>(&changing)) != 0)
            return true;
        tabs->SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
        NMHDR change{tabs->m_hWnd, AFX_IDC_TAB_CONTROL, TCN_SELCHANGE};
        m_sheet.SendMessage(WM_NOTIFY, AFX_IDC_TAB_CONTROL, reinterpret_cast<LPARAM>(&change));
        return false;
    }

    // Declared before the pages because they bind a reference to it; members are destroyed in
    // reverse order, so the log goes last.
    std::vector<std::string> m_log;
    CWnd m_parent;
    LogPage m_a{IDD_TEST_PAGE_A, "A", m_log};
    LogPage m_b{IDD_TEST_PAGE_B, "B", m_log};
    LogPage m_c{IDD_TEST_PAGE_C, "C", m_log};
    TestSheet m_sheet;
};

TEST_F(PropertySheets, CreateMakesTheTabsAndOnlyTheFirstPage)
{
    EXPECT_EQ(m_sheet.GetActiveIndex(), 0);
    // Calls the sheet directly, as the fixture's helper would clear the entries compared next.
    ASSERT_TRUE(m_sheet.Create(&m_parent, WS_CHILD | WS_VISIBLE, 0));
    EXPECT_EQ(m_log, (std::vector<std::string>{"A init", "A set"}));
    // A sheet that already has its window refuses a second Create.
    EXPECT_FALSE(m_sheet.Create(&m_parent));

    EXPECT_EQ(m_sheet.GetParent(), &m_parent);
    EXPECT_EQ(m_sheet.m_preSubclass, 1);
    EXPECT_FALSE(m_sheet.m_tabAtPreSubclass);
    EXPECT_NE(m_sheet.GetExStyle() & WS_EX_CONTROLPARENT, 0u);
    EXPECT_NE(m_sheet.GetStyle() & WS_TABSTOP, 0u);

    EXPECT_EQ(m_sheet.GetPageCount(), 3);
    EXPECT_EQ(m_sheet.GetPage(2), &m_c);
    EXPECT_EQ(m_sheet.GetPage(3), nullptr);
    EXPECT_EQ(m_sheet.GetPageIndex(&m_b), 1);
    EXPECT_EQ(m_sheet.GetActivePage(), &m_a);
    EXPECT_EQ(m_a.GetSheet(), &m_sheet);
    EXPECT_EQ(m_a.GetParent(), &m_sheet);
    EXPECT_TRUE(m_a.IsWindowVisible());
    // A page's window is made when the page is first entered, so B and C have none yet.
    EXPECT_EQ(m_b.m_hWnd, nullptr);
    EXPECT_EQ(m_c.m_hWnd, nullptr);

    // One tab per page, titled by the page's template caption; titles are
    // changed through the tab control.
    CTabCtrl* tabs = m_sheet.GetTabControl();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetParent(), &m_sheet);
    EXPECT_EQ(tabs->GetItemCount(), 3);
    EXPECT_EQ(TabText(*tabs, 0), "Page A");
    EXPECT_EQ(TabText(*tabs, 2), "Page C");
    EXPECT_EQ(tabs->GetCurSel(), 0);
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>("P1_n");
    EXPECT_TRUE(tabs->SetItem(1, &item));
    EXPECT_EQ(TabText(*tabs, 1), "P1_n");
}

TEST_F(PropertySheets, SwitchingLeavesThePageBeforeItEntersTheNext)
{
    Create();
    EXPECT_TRUE(m_sheet.SetActivePage(1));
    // A is asked to leave before B's window is made, which is why a refusal can leave the next
    // page uncreated.
    EXPECT_EQ(m_log, (std::vector<std::string>{"A kill", "B init", "B set"}));
    EXPECT_FALSE(m_a.IsWindowVisible());
    EXPECT_TRUE(m_b.IsWindowVisible());
    EXPECT_EQ(m_sheet.GetActiveIndex(), 1);
    EXPECT_EQ(m_sheet.GetTabControl()->GetCurSel(), 1);

    // A page keeps its window: entering it again initialises nothing.
    m_log.clear();
    EXPECT_TRUE(m_sheet.SetActivePage(&m_a));
    EXPECT_EQ(m_log, (std::vector<std::string>{"B kill", "A set"}));
    // Index 3 is one past the last page; neither it nor a null page disturbs the active one.
    EXPECT_FALSE(m_sheet.SetActivePage(3));
    EXPECT_FALSE(m_sheet.SetActivePage(nullptr));
    EXPECT_EQ(m_sheet.GetActivePage(), &m_a);
}

TEST_F(PropertySheets, APageThatRefusesToBeLeftStays)
{
    Create();
    m_a.m_leave = false;
    EXPECT_FALSE(m_sheet.SetActivePage(2));
    EXPECT_TRUE(PickTab(1));
    // Both attempts, by call and by tab, ask page A once each.
    EXPECT_EQ(m_log, (std::vector<std::string>{"A kill", "A kill"}));
    EXPECT_EQ(m_sheet.GetActivePage(), &m_a);
    EXPECT_EQ(m_sheet.GetTabControl()->GetCurSel(), 0);
    EXPECT_EQ(m_b.m_hWnd, nullptr);
    EXPECT_EQ(m_c.m_hWnd, nullptr);
}

TEST_F(PropertySheets, AUsersTabPickSwitchesThePageOnce)
{
    Create();
    EXPECT_FALSE(PickTab(2));
    EXPECT_EQ(m_log, (std::vector<std::string>{"A kill", "C init", "C set"}));
    EXPECT_EQ(m_sheet.GetActivePage(), &m_c);
    EXPECT_TRUE(m_c.IsWindowVisible());
    EXPECT_FALSE(m_a.IsWindowVisible());
}

// A page taken out loses its window and its tab; taking out the active page
// enters the one that takes its place. A sheet whose window is gone can be
// emptied and made again.
TEST_F(PropertySheets, RemovePageTakesItsWindowAndTab)
{
    Create();
    ASSERT_TRUE(m_sheet.SetActivePage(1));
    m_log.clear();
    m_sheet.RemovePage(1);
    EXPECT_EQ(m_b.m_hWnd, nullptr);
    EXPECT_EQ(m_b.GetSheet(), nullptr);
    // No "B kill" appears: a removed page is not asked whether it may be left.
    EXPECT_EQ(m_log, (std::vector<std::string>{"C init", "C set"}));
    EXPECT_EQ(m_sheet.GetActivePage(), &m_c);
    CTabCtrl* tabs = m_sheet.GetTabControl();
    EXPECT_EQ(tabs->GetItemCount(), 2);
    EXPECT_EQ(TabText(*tabs, 1), "Page C");
    // C moved from index 2 to 1, and the selection is on it.
    EXPECT_EQ(tabs->GetCurSel(), 1);
    // Removing a page ahead of the active one shifts the index from 1 to 0 without changing the
    // page.
    m_sheet.RemovePage(0);
    EXPECT_EQ(m_sheet.GetActiveIndex(), 0);
    EXPECT_EQ(m_sheet.GetActivePage(), &m_c);
    // An index out of range is ignored.
    m_sheet.RemovePage(5);
    EXPECT_EQ(m_sheet.GetPageCount(), 1);

    m_sheet.DestroyWindow();
    m_sheet.RemovePage(0);
    EXPECT_EQ(m_sheet.GetPageCount(), 0);
    m_sheet.AddPage(&m_b);
    m_log.clear();
    ASSERT_TRUE(m_sheet.Create(&m_parent));
    // B is initialised again because its earlier window was destroyed on removal.
    EXPECT_EQ(m_log, (std::vector<std::string>{"B init", "B set"}));
    EXPECT_EQ(m_sheet.GetTabControl()->GetItemCount(), 1);
}

TEST_F(PropertySheets, APageHearsItsOwnControls)
{
    Create();
    ::SendMessageA(::GetDlgItem(m_a.m_hWnd, IDC_TEST_CHECK), BM_CLICK, 0, 0);
    // The single entry shows that the sheet's handler for the same id did not run as well.
    EXPECT_EQ(m_log, std::vector<std::string>{"A check"});
}

TEST_F(PropertySheets, BeforeCreateSetActivePageChoosesTheFirstPageShown)
{
    // Before the window exists this just records the choice; Create then enters B without ever
    // making A's window.
    EXPECT_TRUE(m_sheet.SetActivePage(1));
    ASSERT_TRUE(m_sheet.Create(&m_parent));
    EXPECT_EQ(m_log, (std::vector<std::string>{"B init", "B set"}));
    EXPECT_EQ(m_sheet.GetTabControl()->GetCurSel(), 1);
    EXPECT_EQ(m_a.m_hWnd, nullptr);

    // The parent's destruction takes the sheet, its tabs and its pages.
    const HWND page = m_b.m_hWnd;
    m_parent.DestroyWindow();
    EXPECT_EQ(m_sheet.m_hWnd, nullptr);
    EXPECT_EQ(m_b.m_hWnd, nullptr);
    EXPECT_EQ(m_b.m_edit.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(page));
    EXPECT_EQ(m_sheet.GetTabControl(), nullptr);
}

} // namespace
