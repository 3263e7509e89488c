#include "framework/gui/VRTpFormManager.h"
#include "framework/gui/VRTpFormView.h"
#include "testsupport/StubDocument.h"
#include "tests/framework/gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using guitest::Calls;

std::string Hex(int id)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(id));
    return text;
}

// A form that records the protocol calls it receives with its state at that
// moment: id, visibility and whether it knows its manager.
class TestForm : public GUI::CVRTpFormView {
    // Gives the class a creation function, through which AddForm can make the view from its
    // runtime class alone.
    DECLARE_DYNCREATE(TestForm)
public:
    TestForm() : GUI::CVRTpFormView(guitest::kFormTemplate) { ++alive; }
    ~TestForm() override { --alive; }

    void AttachContext(FormContext* context) override
    {
        // The base goes first, so that the record shows the state it leaves behind.
        GUI::CVRTpFormView::AttachContext(context);
        index = context ? context->index : -1;
        Record("attach");
    }
    void OnInitialUpdate() override
    {
        GUI::CVRTpFormView::OnInitialUpdate();
        ++initialUpdates;
        Record("init");
    }

    // Builds one line from the index, the call, the control id in hex and the window state, for
    // example "form1 init E900 shown managed".
    void Record(const char* what)
    {
        Calls().push_back("form" + std::to_string(index) + " " + what + " " + Hex(GetDlgCtrlID()) +
                          (IsWindowVisible() ? " shown" : " hidden") + (GetManager() ? " managed" : ""));
    }

    int index = -1;
    // Rises once when the form is added and once more at each ShowForm of it.
    int initialUpdates = 0;
    // NoTemplateForm counts here too, so a view left over after a failed creation would show up.
    static int alive;
};
int TestForm::alive = 0;
IMPLEMENT_DYNCREATE(TestForm, GUI::CVRTpFormView)

// A form whose template does not exist: its window cannot be created.
class NoTemplateForm : public GUI::CVRTpFormView {
    DECLARE_DYNCREATE(NoTemplateForm)
public:
    NoTemplateForm() : GUI::CVRTpFormView(guitest::kMissingTemplate) { ++TestForm::alive; }
    ~NoTemplateForm() override { --TestForm::alive; }
};
IMPLEMENT_DYNCREATE(NoTemplateForm, GUI::CVRTpFormView)

// A form view that cannot be created by class (no creation function).
class AbstractForm : public GUI::CVRTpFormView {
    DECLARE_DYNAMIC(AbstractForm)
public:
    AbstractForm() : GUI::CVRTpFormView(guitest::kFormTemplate) {}
};
IMPLEMENT_DYNAMIC(AbstractForm, GUI::CVRTpFormView)

// A form that fills its controls once: a rebuilt description makes them
// anew from the template.
class RebuildingForm : public TestForm {
    DECLARE_DYNCREATE(RebuildingForm)
protected:
    void OnDescriptionRebuilt() override
    {
        Record("rebuilt");
        RecreateControls();
    }
};
IMPLEMENT_DYNCREATE(RebuildingForm, TestForm)

class FormManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list and the counter are static and would otherwise carry over from the previous
        // test.
        Calls().clear();
        TestForm::alive = 0;
        // The frame starts with a client edge so that the tests can see the first form take it
        // over.
        ASSERT_TRUE(m_frame.Create(nullptr, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CFrameWnd::rectDefault,
                                   nullptr, nullptr, WS_EX_CLIENTEDGE));
        m_manager.SetFrameWnd(&m_frame);
    }
    void TearDown() override
    {
        // Destroys the views before the count is checked; the frame, which would destroy them as
        // its children, is still alive here.
        m_manager.DestroyAllForms();
        EXPECT_EQ(TestForm::alive, 0);
    }

    TestForm* Add(int index, const char* name = "form")
    {
        // The context is gone when Add returns, so TestForm copies the index out of it.
        FormContext context{nullptr, index};
        // The selected image is the index plus 10, so swapping the two images would be noticed.
        // The cast gives null when AddForm does.
        return dynamic_cast<TestForm*>(m_manager.AddForm(&context, name, RUNTIME_CLASS(TestForm), index, index + 10));
    }
    void AddThree()
    {
        for (int i = 0; i < 3; ++i)
            ASSERT_NE(Add(i), nullptr);
        // Drops the calls made by adding, so a test sees only those of its own steps.
        Calls().clear();
    }
    TestForm* Form(unsigned index) const { return dynamic_cast<TestForm*>(m_manager.GetForm(index)); }

    // Declared before the manager and therefore destroyed after it.
    CFrameWnd m_frame;
    GUI::CVRTpFormManager m_manager;
};

TEST_F(FormManagerTest, AddFormAttachesInitialisesHidesAndParksEachForm)
{
    TestForm* first = Add(0, "core");
    ASSERT_NE(first, nullptr);
    // Attached and initialised with the pane id, shown, and the manager set;
    // hidden and parked afterwards.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"form0 attach E900 shown managed", "form0 init E900 shown managed"}));
    EXPECT_EQ(first->GetParent(), &m_frame);
    EXPECT_NE(first->GetStyle() & WS_CHILD, 0u);
    // The view's border is its client edge, which replaces the frame's.
    EXPECT_NE(first->GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    EXPECT_EQ(m_frame.GetExStyle() & WS_EX_CLIENTEDGE, 0u);

    ASSERT_NE(Add(1), nullptr);
    ASSERT_NE(Add(2), nullptr);
    const auto& entries = m_manager.GetEntries();
    ASSERT_EQ(entries.size(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        TestForm* form = Form(i);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST + 1 + i));
        EXPECT_FALSE(form->IsWindowVisible());
        EXPECT_EQ(form->initialUpdates, 1);
        EXPECT_EQ(entries[i].view, form);
        EXPECT_EQ(entries[i].image, static_cast<int>(i));
        EXPECT_EQ(entries[i].selectedImage, static_cast<int>(i) + 10);
        EXPECT_EQ(entries[i].reserved, -1);
    }
    EXPECT_EQ(entries[0].name, "core");
    // The shown index is already 0 although no form has been shown or activated yet.
    EXPECT_EQ(m_manager.GetShownIndex(), 0u);
    EXPECT_EQ(m_frame.GetActiveView(), nullptr);
}

TEST_F(FormManagerTest, ShowFormParksTheShownFormAndActivatesTheNewOne)
{
    AddThree();
    m_manager.ShowForm(1);
    // The form has its pane id and is visible before it is initialised again.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"form1 init E900 shown managed"}));
    m_manager.ShowForm(2);

    TestForm* one = Form(1);
    TestForm* two = Form(2);
    // Back on its parking id: 0xE901 plus position 1.
    EXPECT_EQ(one->GetDlgCtrlID(), 0xE902);
    EXPECT_FALSE(one->IsWindowVisible());
    EXPECT_EQ(two->GetDlgCtrlID(), 0xE900);
    EXPECT_TRUE(two->IsWindowVisible());
    EXPECT_EQ(m_frame.GetActiveView(), two);
    EXPECT_EQ(two->initialUpdates, 2);
    // Once when added and once when shown; being parked does not initialise a form again.
    EXPECT_EQ(one->initialUpdates, 2);
    EXPECT_EQ(Form(0)->initialUpdates, 1);
    EXPECT_EQ(m_manager.GetShownIndex(), 2u);
    // The active view fills the frame.
    RECT client{};
    RECT view{};
    m_frame.GetClientRect(&client);
    two->GetClientRect(&view);
    EXPECT_EQ(view.right - view.left, client.right - client.left);

    // Showing the shown form again initialises it again and keeps it shown.
    m_manager.ShowForm(2);
    EXPECT_EQ(two->GetDlgCtrlID(), 0xE900);
    EXPECT_TRUE(two->IsWindowVisible());
    EXPECT_EQ(two->initialUpdates, 3);
}

TEST_F(FormManagerTest, IndexesBeyondTheListChangeNothing)
{
    AddThree();
    m_manager.ShowForm(1);
    Calls().clear();
    m_manager.ShowForm(5);
    // With three forms, 3 is the first index past the end.
    m_manager.ShowForm(3);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(m_manager.GetShownIndex(), 1u);
    EXPECT_EQ(m_frame.GetActiveView(), Form(1));
    EXPECT_EQ(Form(1)->GetDlgCtrlID(), 0xE900);
    EXPECT_EQ(m_manager.GetForm(3), nullptr);
    // The largest unsigned value would slip through a range check that adds one to the index and
    // wraps to 0.
    EXPECT_EQ(m_manager.GetForm(0xFFFFFFFFu), nullptr);
}

TEST_F(FormManagerTest, DestroyedFormLeavesTheListWithoutRenumbering)
{
    AddThree();
    // Fetched first, because the destruction below moves this form from position 2 to 1.
    TestForm* two = Form(2);
    // Destroying the window also deletes the view object and takes its entry off the list, so the
    // pointer is dead afterwards.
    Form(1)->DestroyWindow();
    EXPECT_EQ(TestForm::alive, 2);
    ASSERT_EQ(m_manager.GetEntries().size(), 2u);
    EXPECT_EQ(m_manager.GetForm(1), two);
    // The id still reflects the position at which the form was added, 0xE901 plus 2, so ids and
    // positions can differ from here on.
    EXPECT_EQ(two->GetDlgCtrlID(), 0xE903);

    // Destroying the shown form leaves no active view; the next show parks
    // nothing.
    m_manager.ShowForm(1);
    two->DestroyWindow();
    EXPECT_EQ(m_frame.GetActiveView(), nullptr);
    m_manager.ShowForm(0);
    EXPECT_EQ(Form(0)->GetDlgCtrlID(), 0xE900);
    EXPECT_EQ(m_manager.GetEntries().size(), 1u);
}

// When a form before the shown one leaves, the shown index follows the
// shown form: it is parked under its new position, and no two hidden forms
// share an id.
TEST_F(FormManagerTest, ShownIndexMovesWithTheShownFormWhenAnEarlierFormLeaves)
{
    AddThree();
    ASSERT_NE(Add(3), nullptr);
    TestForm* one = Form(1);
    TestForm* two = Form(2);
    TestForm* three = Form(3);
    m_manager.ShowForm(1);
    Form(0)->DestroyWindow();
    EXPECT_EQ(m_manager.GetShownIndex(), 0u);
    EXPECT_EQ(m_manager.GetForm(0), one);

    m_manager.ShowForm(1);
    EXPECT_EQ(one->GetDlgCtrlID(), 0xE901);
    m_manager.ShowForm(2);
    EXPECT_EQ(two->GetDlgCtrlID(), 0xE902);
    EXPECT_EQ(three->GetDlgCtrlID(), 0xE900);
    EXPECT_EQ(m_manager.GetShownIndex(), 2u);

    // The shown form itself leaving keeps the index; a later form leaving
    // does not move it.
    m_manager.ShowForm(0);
    two->DestroyWindow();
    EXPECT_EQ(m_manager.GetShownIndex(), 0u);
    EXPECT_EQ(m_manager.GetCurrentForm(), one);
}

TEST_F(FormManagerTest, CurrentFormIsTheFormLastShownWhileItIsListed)
{
    EXPECT_EQ(m_manager.GetCurrentForm(), nullptr);
    AddThree();
    EXPECT_EQ(m_manager.GetCurrentForm(), Form(0));   // before any show
    m_manager.ShowForm(1);
    EXPECT_EQ(m_manager.GetCurrentForm(), Form(1));
    // A form before it leaves: the shown form moves up and stays current.
    ASSERT_NE(Add(3), nullptr);
    TestForm* shown = Form(1);
    Form(0)->DestroyWindow();
    EXPECT_EQ(m_manager.GetForm(0), shown);
    EXPECT_EQ(m_manager.GetCurrentForm(), shown);
    m_manager.ShowForm(0);
    TestForm* next = Form(1);
    Form(0)->DestroyWindow();
    // The form now at the shown position was never shown.
    EXPECT_EQ(m_manager.GetForm(0), next);
    EXPECT_EQ(m_manager.GetCurrentForm(), nullptr);
    m_manager.ShowForm(0);
    EXPECT_EQ(m_manager.GetCurrentForm(), next);
}

// A description rebuilt under a listed form reaches it at its next show,
// before its initial update, once.
TEST_F(FormManagerTest, ShowAfterTheDescriptionWasRebuiltMakesTheControlsAnew)
{
    StubDocument document;
    FormContext context{&document, 0};
    CWnd* form = m_manager.AddForm(&context, "form", RUNTIME_CLASS(RebuildingForm), 0, 0);
    ASSERT_NE(form, nullptr);
    m_manager.ShowForm(0);
    form->GetDlgItem(guitest::kEditId)->SetWindowText("typed");
    document.RebuildDescription();
    document.RebuildDescription();
    Calls().clear();

    m_manager.ShowForm(0);
    m_manager.ShowForm(0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"form0 rebuilt E900 shown managed", "form0 init E900 shown managed",
                                                 "form0 init E900 shown managed"}));
    CString text;
    form->GetDlgItem(guitest::kEditId)->GetWindowText(text);
    EXPECT_EQ(text, "");
}

TEST_F(FormManagerTest, DestroyAllFormsDestroysEveryViewAndEmptiesTheList)
{
    AddThree();
    m_manager.ShowForm(0);
    m_manager.DestroyAllForms();
    EXPECT_TRUE(m_manager.GetEntries().empty());
    EXPECT_EQ(TestForm::alive, 0);
    // The views are gone as windows too, not just as list entries.
    EXPECT_EQ(m_frame.GetWindow(GW_CHILD), nullptr);
}

TEST_F(FormManagerTest, ViewsThatCannotBeCreatedRegisterNothing)
{
    FormContext context{nullptr, 0};
    EXPECT_EQ(m_manager.AddForm(&context, "none", nullptr, 0, 0), nullptr);
    EXPECT_EQ(m_manager.AddForm(&context, "abstract", RUNTIME_CLASS(AbstractForm), 0, 0), nullptr);
    EXPECT_EQ(m_manager.AddForm(&context, "no template", RUNTIME_CLASS(NoTemplateForm), 0, 0), nullptr);
    // A class that is not a form view.
    EXPECT_EQ(m_manager.AddForm(&context, "window", RUNTIME_CLASS(CWnd), 0, 0), nullptr);
    EXPECT_TRUE(m_manager.GetEntries().empty());
    EXPECT_EQ(TestForm::alive, 0);
    // The frame loses its client edge only to a form that was really created.
    EXPECT_NE(m_frame.GetExStyle() & WS_EX_CLIENTEDGE, 0u);

    // The failures leave later forms their positions and ids.
    ASSERT_NE(Add(0), nullptr);
    EXPECT_EQ(Form(0)->GetDlgCtrlID(), 0xE901);
}

// Uses its own frame and manager, since here the manager has to go first, the reverse of the
// fixture's TearDown.
TEST(FormManagerLifetime, ViewsOutlivingTheManagerForgetIt)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "host"));
    {
        GUI::CVRTpFormManager manager;
        manager.SetFrameWnd(&frame);
        FormContext context{nullptr, 0};
        ASSERT_NE(manager.AddForm(&context, "kept", RUNTIME_CLASS(TestForm), 0, 0), nullptr);
    }
    // The frame's destruction destroys the view, which no longer reaches
    // the manager that is gone.
    frame.DestroyWindow();
    EXPECT_EQ(TestForm::alive, 0);
}

} // namespace
