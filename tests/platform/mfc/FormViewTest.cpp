/*
 * Creates form views from dialog templates inside a frame window and checks their styles,
 * children, coordinates, data exchange and self-deletion. The forms write their steps to one
 * shared log, which the fixture empties before it makes a new frame for each test. A form deletes
 * itself when its window goes or cannot be made, so the log is what the tests read after that
 * point. A separate dialog makes UpdateData fail on purpose and checks the message boxes that
 * result.
 */
#include "platform/controls/CButton.h"
#include "platform/controls/CEdit.h"
#include "platform/headless/Hooks.h"
#include "platform/headless/WindowState.h"
#include "platform/mfc/Afx.h"
#include "tests/platform/fixtures/dialog_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A function static, not a reference handed to the form: CreateObject uses the default
// constructor, which has no way to receive a log, and the entry from the destructor must survive
// the form.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

class TestForm : public CFormView {
    DECLARE_DYNCREATE(TestForm)
public:
    TestForm() : CFormView(IDD_TEST_FORM) {}
    explicit TestForm(UINT templateId) : CFormView(templateId) {}
    ~TestForm() override { Log().push_back("deleted"); }

    CEdit m_edit;
    CButton m_check;

    void OnInitialUpdate() override
    {
        Log().push_back("initial update");
        CFormView::OnInitialUpdate();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        Log().push_back(pDX->m_bSaveAndValidate ? "save" : "load");
        // Binding happens on the first exchange; the exchange of the initial update finds both
        // controls already bound to these members and changes nothing.
        DDX_Control(pDX, IDC_TEST_EDIT, m_edit);
        DDX_Control(pDX, IDC_TEST_CHECK, m_check);
    }
    BOOL OnInitDialog() override
    {
        Log().push_back("init dialog");
        return CFormView::OnInitDialog();
    }
    void OnCheckClicked() { Log().push_back("check clicked"); }

    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(TestForm, CFormView)

BEGIN_MESSAGE_MAP(TestForm, CFormView)
    ON_BN_CLICKED(IDC_TEST_CHECK, &TestForm::OnCheckClicked)
END_MESSAGE_MAP()

class TemplatelessForm : public TestForm {
public:
    // No template is found for 999, so Create must fail.
    TemplatelessForm() : TestForm(999) {}
};

class FormViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log().clear();
        ASSERT_TRUE(m_frame.Create(nullptr, "frame"));
    }

    CFrameWnd m_frame;
};

TEST_F(FormViews, AFormIsMadeFromItsTemplateAndBindsItsControlsOnce)
{
    // The form is made on the heap through its runtime class, and nothing here deletes it, because
    // destroying the window does.
    CObject* object = RUNTIME_CLASS(TestForm)->CreateObject();
    TestForm* form = dynamic_cast<TestForm*>(object);
    ASSERT_NE(form, nullptr);
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(TestForm);
    context.m_pCurrentFrame = &m_frame;
    ASSERT_TRUE(form->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{0, 0, 0, 0}, &m_frame,
                             AFX_IDW_PANE_FIRST, &context));
    // Create itself runs the first exchange; "initial update" is absent because that call is left
    // to the caller.
    EXPECT_EQ(Log(), (std::vector<std::string>{"init dialog", "load"}));

    // The view's own style; its border became a client edge.
    EXPECT_EQ(form->GetStyle() & (WS_CHILD | WS_VISIBLE | WS_BORDER), static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
    EXPECT_NE(form->GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    EXPECT_EQ(form->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(form->GetParent(), &m_frame);
    std::vector<std::string> children;
    for (CWnd* child = form->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
        children.push_back(std::to_string(child->GetDlgCtrlID()) + " " + OrvGetWindowClassName(child->m_hWnd));
    EXPECT_EQ(children, (std::vector<std::string>{"1001 Edit", "1002 Button", "1004 Static"}));
    EXPECT_EQ(CWnd::FromHandlePermanent(::GetDlgItem(form->m_hWnd, IDC_TEST_EDIT)), &form->m_edit);
    EXPECT_EQ(::GetFocus(), nullptr);  // making a view moves no focus

    // A control's window rectangle in the view's client coordinates is its
    // place in the template, wherever the view stands.
    form->MoveWindow(15, 25, 300, 200);
    RECT place{};
    form->GetDlgItem(IDC_TEST_PLACE)->GetWindowRect(&place);
    RECT frameRect{};
    m_frame.GetWindowRect(&frameRect);
    // The view stands at 15 in the frame and the control at 10 in the template, so its screen
    // position is the frame's left edge plus 25. Neither the frame nor the view's client edge adds
    // an offset to that sum.
    EXPECT_EQ(place.left, frameRect.left + 15 + 10);
    form->ScreenToClient(&place);
    EXPECT_EQ(place.left, 10);
    EXPECT_EQ(place.top, 50);
    EXPECT_EQ(place.right, 290);
    EXPECT_EQ(place.bottom, 190);
    // The way back: 10 + 15 = 25 across and 50 + 25 = 75 down, counted from the frame's corner.
    POINT corner{10, 50};
    form->ClientToScreen(&corner);
    EXPECT_EQ(corner.x, frameRect.left + 25);
    EXPECT_EQ(corner.y, frameRect.top + 75);

    // The initial update exchanges again; the controls stay bound to the same
    // objects.
    Log().clear();
    form->OnInitialUpdate();
    EXPECT_EQ(Log(), (std::vector<std::string>{"initial update", "load"}));
    EXPECT_EQ(CWnd::FromHandlePermanent(form->m_check.m_hWnd), &form->m_check);

    // The controls' notifications reach the form's map.
    ::SendMessageA(form->m_check.m_hWnd, BM_CLICK, 0, 0);
    // The one BM_CLICK both checks the box and sends BN_CLICKED to the form, whose map writes the
    // log entry.
    EXPECT_EQ(form->m_check.GetCheck(), BST_CHECKED);
    EXPECT_EQ(Log().back(), "check clicked");

    // A view deletes itself after its window is gone.
    Log().clear();
    // The form no longer exists after this call, so only the returned value and the log may be
    // used.
    EXPECT_TRUE(form->DestroyWindow());
    EXPECT_EQ(Log(), std::vector<std::string>{"deleted"});
}

TEST_F(FormViews, AFormWithoutItsTemplateIsNotCreatedAndDeletesItself)
{
    // On the heap because a failed Create deletes the object too; the pointer must not be used or
    // deleted afterwards.
    TemplatelessForm* form = new TemplatelessForm;
    EXPECT_FALSE(form->Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 0, 0}, &m_frame, AFX_IDW_PANE_FIRST));
    EXPECT_EQ(Log(), std::vector<std::string>{"deleted"});
    EXPECT_EQ(m_frame.GetWindow(GW_CHILD), nullptr);
}

// A dialog whose exchange names a control its template lacks, or reads a
// number from text that is none.
class ExchangeDialog : public CDialog {
public:
    ExchangeDialog() : CDialog(IDD_TEST_MODAL) {}
    // 0 exchanges nothing and has to hold while Create runs the first exchange. 1 binds an id the
    // template lacks, and 2 exchanges the edit's text with m_number.
    int m_mode = 0;
    int m_number = 0;
    CWnd m_missing;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        if (m_mode == 1)
            DDX_Control(pDX, 4242, m_missing);
        if (m_mode == 2)
            DDX_Text(pDX, IDC_TEST_EDIT, m_number);
    }
};

TEST(DataExchange, FailuresAnswerFalseAndSayWhy)
{
    // Collects the message boxes raised below, so that they can be counted and their text read.
    OrvMessageBoxRecorder boxes;
    ExchangeDialog dialog;
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPED, RECT{0, 0, 10, 10}, nullptr, 0));
    ASSERT_TRUE(dialog.Create(IDD_TEST_MODAL, &owner));
    dialog.m_mode = 2;
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    CString text;
    dialog.GetDlgItem(IDC_TEST_EDIT)->GetWindowText(text);
    EXPECT_EQ(text, "0");
    // Blanks around the number are accepted, so this reads as -12.
    dialog.GetDlgItem(IDC_TEST_EDIT)->SetWindowText(" -12 ");
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_number, -12);
    dialog.GetDlgItem(IDC_TEST_EDIT)->SetWindowText("12x");
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    // The refused "12x" leaves the earlier value in the member.
    EXPECT_EQ(dialog.m_number, -12);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "Please enter an integer.");
    // OK does not end a dialog whose data is invalid.
    dialog.OnOK();
    EXPECT_FALSE(dialog.OrvIsModalEnded());

    dialog.m_mode = 1;
    // The missing control makes a load fail as well, since binding happens in both directions of
    // the exchange.
    EXPECT_FALSE(dialog.UpdateData(FALSE));
    EXPECT_EQ(boxes.Calls().size(), 3u);  // the OK attempt's box, then this one
    EXPECT_EQ(dialog.m_missing.m_hWnd, nullptr);
}

} // namespace
