/*
 * Drives the LPC18 application object through HandleMessage, the way a host does, and checks the
 * answer, the record passed in and the effect on the forms. The fixture joins a frame window to
 * the application's form manager; its helpers add forms that record what reaches them. Commands
 * address a form by its position in the manager's list, so destroying a form shifts those behind
 * it. Storing depends on which form was shown last and on whether a project reset came after that
 * show.
 */
#include "framework/gui/VRTpFormView.h"
#include "lpc18/app/ORVTrlCpuLPC18.h"
#include "lpc18/document/Lpc18Document.h"
#include "lpc18/views/ClockView.h"
#include "lpc18/views/Cm3CoreView.h"
#include "lpc18/views/GPIOView.h"
#include "lpc18/views/PinCfgView.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A form on the core form's template that counts its stores and records the
// commands routed to it; it handles command 77.
class StoringForm : public GUI::CVRTpFormView {
    // Needed by RUNTIME_CLASS in Add, which gives AddForm the class to create by its default
    // constructor; IMPLEMENT_DYNCREATE below is the other half.
    DECLARE_DYNCREATE(StoringForm)
public:
    StoringForm() : GUI::CVRTpFormView(IDD_CORE_VIEW) {}

    void StoreToConfigs() override { ++stores; }
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override
    {
        // Recorded before the id is judged, so a command the form doesn't handle still counts as
        // having arrived.
        routed.push_back({id, code, extra, handlerInfo});
        return id == 77 ? TRUE : GUI::CVRTpFormView::OnCmdMsg(id, code, extra, handlerInfo);
    }

    int stores = 0;
    std::vector<FormCommand> routed;
};
IMPLEMENT_DYNCREATE(StoringForm, GUI::CVRTpFormView)

class FormCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The frame needs its window before the application and the form manager are pointed at
        // it.
        ASSERT_TRUE(m_frame.Create(nullptr, "host"));
        thePlugin = &m_app;
        m_app.m_pMainWnd = &m_frame;
        m_app.GetFormManager().SetFrameWnd(&m_frame);
    }
    void TearDown() override
    {
        // Finish destroys the remaining forms while thePlugin still points at the application.
        m_app.Finish();
        thePlugin = nullptr;
    }

    // Gives null when no form was created or it has another class, so callers assert on the
    // result. The selected image is image + 1, so that a mix-up of the two shows: 7 is reported
    // with 8.
    StoringForm* Add(const char* name, int image = 4)
    {
        FormContext context{m_app.m_pDocument.get(), 0};
        return dynamic_cast<StoringForm*>(
            m_app.GetFormManager().AddForm(&context, name, RUNTIME_CLASS(StoringForm), image, image + 1));
    }
    int Count()
    {
        // Starts at -1 so that a count never written can't pass for an empty list.
        int count = -1;
        EXPECT_EQ(m_app.HandleMessage(HostCommand::GetFormCount, 0, &count), 1);
        return count;
    }
    int Store() { return m_app.HandleMessage(HostCommand::StoreCurrentForm, 0, nullptr); }

    // Declared before m_app, hence destroyed after it: the application holds pointers to this
    // frame.
    CFrameWnd m_frame;
    CORVTrlCpuLPC18 m_app;
};

TEST_F(FormCommandsTest, FormInfoDescribesTheEntryAndCutsLongNames)
{
    StoringForm* first = Add("first", 7);
    ASSERT_NE(first, nullptr);
    const std::string longName(300, 'n');
    ASSERT_NE(Add(longName.c_str()), nullptr);
    EXPECT_EQ(Count(), 2);

    // The fill of 'x' makes visible how far the name is written.
    std::vector<char> name(400, 'x');
    FormInfo info{nullptr, name.data(), 0, 0, 0};
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetFormInfo, 0, &info), 1);
    EXPECT_EQ(info.window, first->GetSafeHwnd());
    EXPECT_STREQ(info.name, "first");
    EXPECT_EQ(info.image, 7);
    EXPECT_EQ(info.selectedImage, 8);
    // The record went in with 0 here, so -1 proves that the command writes this field.
    EXPECT_EQ(info.reserved, -1);

    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetFormInfo, 1, &info), 1);
    EXPECT_EQ(std::string(info.name), longName.substr(0, 254));
    // The 254 characters take indexes 0 to 253 and the terminator 254, so 255 is the first byte
    // that must keep its fill.
    EXPECT_EQ(name[255], 'x');

    // An index equal to the count answers 0 and leaves the record alone.
    FormInfo untouched{nullptr, name.data(), 5, 6, 7};
    EXPECT_EQ(m_app.HandleMessage(HostCommand::GetFormInfo, 2, &untouched), 0);
    EXPECT_EQ(untouched.image, 5);
    EXPECT_EQ(untouched.window, nullptr);
}

TEST_F(FormCommandsTest, RouteFormCommandReachesTheFormsCommandRouting)
{
    ASSERT_NE(Add("a"), nullptr);
    StoringForm* second = Add("b");
    ASSERT_NE(second, nullptr);
    int extra = 0;
    FormCommand handled{77, 3, &extra, nullptr};
    EXPECT_EQ(m_app.HandleMessage(HostCommand::RouteFormCommand, 1, &handled), 1);
    ASSERT_EQ(second->routed.size(), 1u);
    EXPECT_EQ(second->routed[0].id, 77u);
    EXPECT_EQ(second->routed[0].code, 3);
    EXPECT_EQ(second->routed[0].extra, &extra);

    FormCommand unhandled{78, 0, nullptr, nullptr};
    // Command 78 reaches the form, which passes it to its base class; the answer is 0 because
    // nobody handled it.
    EXPECT_EQ(m_app.HandleMessage(HostCommand::RouteFormCommand, 1, &unhandled), 0);
    EXPECT_EQ(m_app.HandleMessage(HostCommand::RouteFormCommand, 2, &handled), 0);
    EXPECT_EQ(m_app.HandleMessage(HostCommand::RouteFormCommand, -1, &handled), 0);
    // Commands 77 and 78 make two entries; the calls with index 2 and -1 added none.
    EXPECT_EQ(second->routed.size(), 2u);
}

TEST_F(FormCommandsTest, ShowFormShowsTheFormAndIgnoresIndexesBeyondTheList)
{
    ASSERT_NE(Add("a"), nullptr);
    StoringForm* second = Add("b");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(m_app.HandleMessage(HostCommand::ShowForm, 1, nullptr), 1);
    EXPECT_EQ(m_frame.GetActiveView(), second);
    // AFX_IDW_PANE_FIRST is the id by which an MFC frame finds the view that fills its client
    // area.
    EXPECT_EQ(second->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    // The answer is 1 even for an index that is ignored, so only the active view tells whether
    // anything changed.
    EXPECT_EQ(m_app.HandleMessage(HostCommand::ShowForm, 2, nullptr), 1);
    EXPECT_EQ(m_app.HandleMessage(HostCommand::ShowForm, -1, nullptr), 1);
    EXPECT_EQ(m_frame.GetActiveView(), second);
}

TEST_F(FormCommandsTest, StoreCurrentFormStoresTheShownEnabledForm)
{
    EXPECT_EQ(Store(), 0);   // no form
    StoringForm* first = Add("a");
    StoringForm* second = Add("b");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Before any show: form 0.
    EXPECT_EQ(Store(), 1);
    EXPECT_EQ(first->stores, 1);

    m_app.HandleMessage(HostCommand::ShowForm, 1, nullptr);
    EXPECT_EQ(Store(), 1);
    EXPECT_EQ(second->stores, 1);

    second->EnableWindow(FALSE);
    EXPECT_EQ(Store(), 0);
    EXPECT_EQ(second->stores, 1);
    second->EnableWindow(TRUE);

    // Once the shown form is destroyed nothing is stored, not even the form
    // that took its position.
    StoringForm* third = Add("c");
    ASSERT_NE(third, nullptr);
    // Removes position 1 from the list, which moves the third form from 2 to 1.
    second->DestroyWindow();
    ASSERT_EQ(m_app.GetFormManager().GetForm(1), third);
    EXPECT_EQ(Store(), 0);
    EXPECT_EQ(third->stores, 0);
    // Form 0 is no substitute either: it serves only as long as no form has been shown.
    EXPECT_EQ(first->stores, 1);
}

TEST_F(FormCommandsTest, BuildFormsRegistersTheFormsWithViewsEachBuild)
{
    // Without a description there are no UART, Ethernet or trace forms.
    m_app.ResetProject(0);
    ASSERT_EQ(Count(), 4);
    // A reference, so the checks further down see the list as later builds, destroyed views and
    // Finish leave it.
    const std::vector<FormSpec>& forms = m_app.GetBuiltForms();
    ASSERT_GE(forms.size(), 4u);
    ASSERT_NE(dynamic_cast<CCm3CoreView*>(forms[0].view), nullptr);
    EXPECT_NE(dynamic_cast<CClockView*>(forms[1].view), nullptr);
    EXPECT_NE(dynamic_cast<CPinCfgView*>(forms[2].view), nullptr);
    EXPECT_NE(dynamic_cast<CGPIOView*>(forms[3].view), nullptr);
    // Specs past the fourth may be listed, but they have no view and don't add to the count of 4.
    for (std::size_t i = 4; i < forms.size(); ++i)
        EXPECT_EQ(forms[i].view, nullptr) << i;

    char name[256];
    FormInfo info{nullptr, name, -1, -1, 0};
    ASSERT_EQ(m_app.HandleMessage(HostCommand::GetFormInfo, 0, &info), 1);
    CString expected;
    expected.LoadString(IDS_FORM_CORE);
    EXPECT_EQ(CString(name), expected);
    EXPECT_EQ(info.image, 0);
    EXPECT_EQ(info.selectedImage, 0);
    EXPECT_EQ(info.window, forms[0].view->GetSafeHwnd());

    // Forms of an earlier build stay.
    m_app.ResetProject(0);
    // Four forms from each of the two builds.
    EXPECT_EQ(Count(), 8);
    // A destroyed view leaves the forms of the build.
    CWnd* clock = forms[1].view;
    // The pointer was copied out first because destroying the window sets forms[1].view to null.
    clock->DestroyWindow();
    EXPECT_EQ(forms[1].view, nullptr);
    EXPECT_NE(forms[0].view, nullptr);
    // TearDown calls Finish again, so a second call with no forms left has to work.
    m_app.Finish();
    EXPECT_EQ(Count(), 0);
    // The specs may outlive their views; what counts is that none keeps a pointer to a destroyed
    // one.
    for (const FormSpec& form : forms)
        EXPECT_EQ(form.view, nullptr);
}

// A road begins a new project: the form shown before it holds the earlier
// road's values and stores nothing until it is shown again; a form built on
// the road stores, form 0 too before any show.
TEST_F(FormCommandsTest, StoreAfterARoadReachesOnlyAFormLoadedOnIt)
{
    StoringForm* earlier = Add("a");
    ASSERT_NE(earlier, nullptr);
    m_app.HandleMessage(HostCommand::ShowForm, 0, nullptr);
    m_app.ResetProject(0);
    // The form still exists and was the last one shown; the reset alone makes the answer 0.
    EXPECT_EQ(Store(), 0);
    EXPECT_EQ(earlier->stores, 0);
    m_app.HandleMessage(HostCommand::ShowForm, 0, nullptr);
    EXPECT_EQ(Store(), 1);
    EXPECT_EQ(earlier->stores, 1);
}

TEST_F(FormCommandsTest, StoreBeforeAnyShowReachesForm0OfTheCurrentRoadOnly)
{
    StoringForm* earlier = Add("a");
    ASSERT_NE(earlier, nullptr);
    EXPECT_EQ(Store(), 1);
    m_app.ResetProject(0);
    // Form 0 is still the earlier one, since the reset adds its forms behind it.
    EXPECT_EQ(Store(), 0);
    EXPECT_EQ(earlier->stores, 1);
    // With the earlier form gone, the forms built by the reset move up one position.
    earlier->DestroyWindow();
    // Form 0 is now the core form the road built.
    EXPECT_EQ(Store(), 1);
}

} // namespace
