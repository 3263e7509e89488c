#include "framework/gui/VRTpDialog.h"
#include "framework/gui/VRTpPropertyPage.h"
#include "framework/gui/VRTpPropertySheet.h"
#include "platform/headless/Hooks.h"
#include "platform/headless/MessagePump.h"
#include "platform/mfc/CException.h"
#include "tests/framework/gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using guitest::Calls;
using Strings = std::vector<std::string>;

// A page that records its protocol calls.
class TestPage : public GUI::CVRTpPropertyPage {
public:
    TestPage(const char* name, UINT templateId) : GUI::CVRTpPropertyPage(templateId), m_name(name) {}

    BOOL OnInitDialog() override
    {
        const BOOL answer = GUI::CVRTpPropertyPage::OnInitDialog();
        Calls().push_back(m_name + " init");
        return answer;
    }
    void StoreToConfigs() override { Calls().push_back(m_name + " store"); }
    void LoadFromConfigs() override { Calls().push_back(m_name + " load"); }
    void UpdateEnables() override { Calls().push_back(m_name + " enables"); }

    // "all", "none" or "some": the enable state of the page's children.
    std::string Children() const
    {
        int enabled = 0;
        int count = 0;
        for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            ++count;
            enabled += child->IsWindowEnabled() ? 1 : 0;
        }
        if (count == 0)
            return "no children";
        return enabled == count ? "all" : enabled == 0 ? "none" : "some";
    }

private:
    std::string m_name;
};

class SheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Calls().clear();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "form", WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 400, 300},
                                      nullptr, 0));
        m_sheet.AddPage(&m_a);
        m_sheet.AddPage(&m_b);
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    void CreateSheet()
    {
        ASSERT_TRUE(m_sheet.Create(&m_parent, WS_CHILD | WS_VISIBLE, 0));
        Calls().clear();
    }

    CWnd m_parent;
    TestPage m_a{"A", guitest::kPageATemplate};
    TestPage m_b{"B", guitest::kPageBTemplate};
    GUI::CVRTpPropertySheet m_sheet;
};

TEST_F(SheetTest, FirstPageIsInitialisedAndEnabledWhenTheSheetIsCreated)
{
    EXPECT_FALSE(m_a.IsInitialised());
    ASSERT_TRUE(m_sheet.Create(&m_parent, WS_CHILD | WS_VISIBLE, 0));
    // Before the form's first EnableAllPages a page counts as enabled.
    EXPECT_EQ(Calls(), (Strings{"A init", "A enables"}));
    EXPECT_TRUE(m_a.IsInitialised());
    EXPECT_EQ(m_a.Children(), "all");
    EXPECT_FALSE(m_b.IsInitialised());
    EXPECT_EQ(m_b.GetSafeHwnd(), nullptr);
    // Keyboard navigation from the form enters the sheet.
    EXPECT_NE(m_sheet.GetExStyle() & WS_EX_CONTROLPARENT, 0u);
    EXPECT_NE(m_sheet.GetStyle() & WS_TABSTOP, 0u);
}

TEST_F(SheetTest, PageActivatedWhileNotEnabledHasItsChildrenDisabledAndNoUpdateEnables)
{
    CreateSheet();
    // Without a window the flag is only kept.
    m_b.SetPageEnabled(FALSE);
    EXPECT_TRUE(Calls().empty());

    ASSERT_TRUE(m_sheet.SetActivePage(1));
    EXPECT_EQ(Calls(), (Strings{"B init"}));
    EXPECT_EQ(m_b.Children(), "none");

    Calls().clear();
    m_b.SetPageEnabled(TRUE);
    EXPECT_EQ(Calls(), (Strings{"B enables"}));
    EXPECT_EQ(m_b.Children(), "all");

    Calls().clear();
    m_b.SetPageEnabled(FALSE);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(m_b.Children(), "none");

    // Back on an enabled page: its children are enabled again.
    m_a.EnableChildControls(FALSE);
    ASSERT_TRUE(m_sheet.SetActivePage(0));
    EXPECT_EQ(Calls(), (Strings{"A enables"}));
    EXPECT_EQ(m_a.Children(), "all");
}

TEST_F(SheetTest, SheetStoresLoadsAndEnablesEveryPageInOrder)
{
    CreateSheet();
    m_a.SetPageEnabled(FALSE);
    m_sheet.StoreAllPages();
    m_sheet.LoadAllPages();
    m_sheet.EnableAllPages();
    // Page B has no window yet: it is reached all the same, and guards
    // itself by its initialised flag.
    EXPECT_EQ(Calls(), (Strings{"A store", "B store", "A load", "B load", "A enables", "B enables"}));
    EXPECT_EQ(m_a.Children(), "all");
    EXPECT_TRUE(m_b.IsPageEnabled());
}

// The pages as a sheet made now has them: every window made anew from its
// template, only the active page's at once; the others when entered.
TEST_F(SheetTest, RecreatePagesMakesThePagesAnew)
{
    CreateSheet();
    ASSERT_TRUE(m_sheet.SetActivePage(1));
    m_a.GetDlgItem(guitest::kEditId)->SetWindowText("typed");
    m_b.GetDlgItem(guitest::kEditId)->SetWindowText("typed");
    Calls().clear();

    m_sheet.RecreatePages();
    EXPECT_EQ(Calls(), (Strings{"B init", "B enables"}));
    EXPECT_EQ(m_sheet.GetActiveIndex(), 1);
    EXPECT_EQ(m_a.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(m_a.IsInitialised());
    EXPECT_TRUE(m_b.IsInitialised());
    CString text;
    m_b.GetDlgItem(guitest::kEditId)->GetWindowText(text);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(m_b.IsWindowVisible());

    Calls().clear();
    ASSERT_TRUE(m_sheet.SetActivePage(0));
    EXPECT_EQ(Calls(), (Strings{"A init", "A enables"}));
    m_a.GetDlgItem(guitest::kEditId)->GetWindowText(text);
    EXPECT_EQ(text, "");
}

TEST_F(SheetTest, PageOfAnotherKindRaisesInvalidArgument)
{
    CMFCPropertyPage plain(guitest::kPageBTemplate);
    m_sheet.AddPage(&plain);
    CreateSheet();
    int thrown = 0;
    for (auto run : {&GUI::CVRTpPropertySheet::StoreAllPages, &GUI::CVRTpPropertySheet::LoadAllPages}) {
        try {
            (m_sheet.*run)();
        } catch (CInvalidArgException* exception) {
            ++thrown;
            exception->Delete();
        }
    }
    try {
        m_sheet.EnableAllPages();
    } catch (CInvalidArgException* exception) {
        ++thrown;
        exception->Delete();
    }
    EXPECT_EQ(thrown, 3);
    // The pages before it were reached.
    EXPECT_EQ(Calls(), (Strings{"A store", "B store", "A load", "B load", "A enables", "B enables"}));
}

TEST(PropertyPage, EnableChildControlsWithoutAWindowDoesNothing)
{
    TestPage page("P", guitest::kPageATemplate);
    page.EnableChildControls(FALSE);
    EXPECT_FALSE(page.IsInitialised());
    EXPECT_TRUE(page.IsPageEnabled());
}

// A dialog of the plug-in's base and, for comparison, of the platform's.
class TestDialog : public GUI::CVRTpDialog {
public:
    TestDialog() : GUI::CVRTpDialog(guitest::kDialogTemplate) {}
};

class PlainDialog : public CDialogEx {
public:
    PlainDialog() : CDialogEx(guitest::kDialogTemplate) {}
};

// Runs dialog modally; the driver presses key in the focused edit and
// answers 99 when the key did not end the dialog, after which OK ends it.
INT_PTR RunWithKey(CDialog& dialog, UINT key, bool& endedByKey)
{
    const OrvDialogDriver previous = OrvSetDialogDriver([&](CWnd& window, UINT) -> INT_PTR {
        CDialog& running = static_cast<CDialog&>(window);
        CWnd* edit = running.GetDlgItem(guitest::kEditId);
        edit->SetFocus();
        OrvPressKey(key);
        endedByKey = running.OrvIsModalEnded() != FALSE;
        if (!endedByKey)
            running.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                reinterpret_cast<LPARAM>(running.GetDlgItem(IDOK)->GetSafeHwnd()));
        return 99;
    });
    const INT_PTR result = dialog.DoModal();
    OrvSetDialogDriver(previous);
    return result;
}

TEST(VRTpDialog, EnterAndEscapeDoNotCloseIt)
{
    struct Case {
        UINT key;
        bool plugin;
        bool ended;
        INT_PTR result;
    } const cases[] = {
        {VK_RETURN, true, false, IDOK},
        {VK_ESCAPE, true, false, IDOK},
        {VK_RETURN, false, true, IDOK},       // the platform's dialog: Enter is OK
        {VK_ESCAPE, false, true, IDCANCEL},   // and Escape is Cancel
    };
    for (const Case& c : cases) {
        TestDialog plugin;
        PlainDialog plain;
        CDialog& dialog = c.plugin ? static_cast<CDialog&>(plugin) : static_cast<CDialog&>(plain);
        bool ended = false;
        EXPECT_EQ(RunWithKey(dialog, c.key, ended), c.result) << c.key << " " << c.plugin;
        EXPECT_EQ(ended, c.ended) << c.key << " " << c.plugin;
    }
}

} // namespace
