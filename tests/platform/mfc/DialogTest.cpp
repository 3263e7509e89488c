/*
 * Runs modal dialogs with no user present: a driver function installed through OrvSetDialogDriver
 * acts while DoModal is running, and the tests check what DoModal returns and in which order the
 * dialog's own functions ran. The dialogs append words to a log owned by the fixture, so
 * initialising, data exchange and commands can be compared as one list. The driver is process-wide
 * state, so the fixture removes it in its destructor. The last test also changes the current
 * resource handle and the module chain to see which template a dialog gets, and its fixture puts
 * the handle back.
 */
#include "platform/controls/CEdit.h"
#include "platform/headless/Hooks.h"
#include "platform/headless/MessagePump.h"
#include "platform/headless/WindowState.h"
#include "platform/mfc/Afx.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/platform/fixtures/dialog_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class TestDialog : public CDialogEx {
public:
    // The log is kept by reference and must outlive the dialog; the tests pass the fixture's
    // vector to dialogs that are locals of the test body.
    explicit TestDialog(std::vector<std::string>& log, CWnd* parent = nullptr)
        : CDialogEx(IDD_TEST_MODAL, parent), m_log(log)
    {
    }

    CEdit m_edit;
    CString m_text = "from the member";

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        m_log.push_back(pDX->m_bSaveAndValidate ? "save" : "load");
        // The first load attaches m_edit to the control and later exchanges leave it attached.
        // DDX_Text then copies m_text into the control on a load, and the control's text into
        // m_text on a save.
        DDX_Control(pDX, IDC_TEST_EDIT, m_edit);
        DDX_Text(pDX, IDC_TEST_EDIT, m_text);
    }
    BOOL OnInitDialog() override
    {
        // Logged before the base call because the base runs the first load exchange; this gives
        // the order "init", "load" that the tests expect.
        m_log.push_back("init");
        return CDialogEx::OnInitDialog();
    }
    void OnApply() { m_log.push_back("apply"); }

    std::vector<std::string>& m_log;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestDialog, CDialogEx)
    ON_BN_CLICKED(IDC_TEST_APPLY, &TestDialog::OnApply)
END_MESSAGE_MAP()

// Keeps Enter and Escape from closing it, as the plug-in's dialog base does.
class KeepOpenDialog : public TestDialog {
public:
    using TestDialog::TestDialog;
    // Returning FALSE without asking the base leaves the key untranslated, so it is dispatched to
    // the focused control and never becomes IDOK or IDCANCEL. Other keys still take the base's
    // path.
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
            return FALSE;
        return TestDialog::PreTranslateMessage(msg);
    }
};

HWND Item(CWnd& dialog, int id) { return ::GetDlgItem(dialog.m_hWnd, id); }

// The click is sent, not posted, so the button's command has been handled when this returns and a
// driver can check the effect on its next line.
void Click(CWnd& dialog, int id) { ::SendMessageA(Item(dialog, id), BM_CLICK, 0, 0); }

// Installs a driver for the test and removes it afterwards.
class Dialogs : public ::testing::Test {
protected:
    // An empty driver replaces the one set by Drive, whose lambda holds this fixture's address and
    // would dangle once the fixture is gone.
    ~Dialogs() override { OrvSetDialogDriver(OrvDialogDriver()); }

    // Wraps the driver so that m_driven counts its calls. The function object is copied, but
    // locals it captures by reference must stay alive until DoModal has returned.
    void Drive(std::function<INT_PTR(CWnd&, UINT)> driver)
    {
        OrvSetDialogDriver([this, driver](CWnd& dialog, UINT id) {
            ++m_driven;
            return driver(dialog, id);
        });
    }

    std::vector<std::string> m_log;
    int m_driven = 0;
};

TEST_F(Dialogs, WithoutADriverTheDialogInitialisesAndCancels)
{
    TestDialog dialog(m_log);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // There is no "save": cancelling does not copy the controls back into the members.
    EXPECT_EQ(m_log, (std::vector<std::string>{"init", "load"}));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_edit.m_hWnd, nullptr);
}

TEST_F(Dialogs, TheDriverWorksTheDialogMadeFromItsTemplate)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 50, 50}, nullptr, 0));
    CWnd before;
    ASSERT_TRUE(before.Create(nullptr, "before", WS_CHILD | WS_VISIBLE, RECT{0, 0, 5, 5}, &owner, 7));
    // Puts the focus in a known place, so that the end of the test can see it return there after
    // the dialog has closed.
    before.SetFocus();

    TestDialog dialog(m_log, &owner);
    HWND window = nullptr;
    Drive([&](CWnd& driven, UINT id) -> INT_PTR {
        // Kept for the IsWindow check after DoModal, when the dialog object no longer holds a
        // handle.
        window = driven.m_hWnd;
        EXPECT_EQ(&driven, &dialog);
        EXPECT_EQ(id, static_cast<UINT>(IDD_TEST_MODAL));
        CString caption;
        driven.GetWindowText(caption);
        EXPECT_EQ(caption, "Modal \"1\"");
        EXPECT_TRUE(driven.IsWindowVisible());
        EXPECT_EQ(driven.GetParent(), &owner);
        // Controls in template order, with their class, text and styles.
        std::vector<int> ids;
        for (CWnd* child = driven.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
            ids.push_back(child->GetDlgCtrlID());
        EXPECT_EQ(ids, (std::vector<int>{-1, IDC_TEST_EDIT, IDC_TEST_APPLY, IDOK, IDCANCEL}));
        CString label;
        // The label is reached as the first child because its id is -1, which it could share with
        // other static controls.
        driven.GetWindow(GW_CHILD)->GetWindowText(label);
        EXPECT_EQ(label, "\x96\xBC\x91\x4F");  // 名前 in code page 932
        EXPECT_STREQ(OrvGetWindowClassName(Item(driven, IDC_TEST_EDIT)), "Edit");
        EXPECT_NE(dialog.m_edit.GetExStyle() & WS_EX_CLIENTEDGE, 0u);
        // Initialised through data exchange; the focus is on the first tab stop.
        EXPECT_EQ(CWnd::FromHandlePermanent(Item(driven, IDC_TEST_EDIT)), &dialog.m_edit);
        CString text;
        dialog.m_edit.GetWindowText(text);
        EXPECT_EQ(text, "from the member");
        EXPECT_EQ(::GetFocus(), dialog.m_edit.m_hWnd);

        // This changes the control only. m_text follows when the click on OK runs the save
        // exchange, hence "typed" in the member and "save" as the last log entry.
        dialog.m_edit.SetWindowText("typed");
        Click(driven, IDC_TEST_APPLY);  // the dialog's map hears its buttons
        Click(driven, IDOK);
        EXPECT_TRUE(dialog.OrvIsModalEnded());
        return 99;  // the dialog has ended: no effect
    });
    // The result is IDOK from the click, not the 99 the driver returned afterwards.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(m_driven, 1);
    EXPECT_EQ(dialog.m_text, "typed");
    EXPECT_EQ(m_log, (std::vector<std::string>{"init", "load", "apply", "save"}));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(::GetFocus(), before.m_hWnd);
}

TEST_F(Dialogs, TheDialogAnswersWhatEndedIt)
{
    struct Ending {
        const char* name;
        std::function<INT_PTR(CWnd&)> act;
        INT_PTR result;
    };
    // The first three rows end the dialog inside the driver and then return 5, which must be
    // ignored. The last row only clicks Apply, which ends nothing, so the driver's 7 becomes the
    // result of DoModal.
    const Ending endings[] = {
        {"cancel button", [](CWnd& d) { Click(d, IDCANCEL); return INT_PTR(5); }, IDCANCEL},
        {"EndDialog", [](CWnd& d) { static_cast<CDialog&>(d).EndDialog(42); return INT_PTR(5); }, 42},
        {"close", [](CWnd& d) { d.SendMessage(WM_CLOSE); return INT_PTR(5); }, IDCANCEL},
        {"driver's answer", [](CWnd& d) { Click(d, IDC_TEST_APPLY); return INT_PTR(7); }, 7},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        TestDialog dialog(m_log);
        Drive([&](CWnd& d, UINT) { return ending.act(d); });
        EXPECT_EQ(dialog.DoModal(), ending.result);
        EXPECT_EQ(dialog.m_hWnd, nullptr);
    }
}

TEST_F(Dialogs, AMissingTemplateAnswersMinusOneWithoutTheDriver)
{
    // This driver would answer IDOK, so a result of -1 with a count of 0 shows that DoModal gave
    // up before calling it.
    Drive([](CWnd&, UINT) { return INT_PTR(IDOK); });
    CDialog dialog(999);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(m_driven, 0);
}

TEST_F(Dialogs, EnterAndEscapeEndAPlainDialogButNotOneThatKeepsThem)
{
    struct KeyCase {
        const char* name;
        bool keepOpen;
        UINT key;
        int focus;        // control with the focus
        UINT defaultId;   // 0: the template's default button
        INT_PTR result;   // the driver answers 0 when the key ends nothing
        bool applied;
    };
    // Enter presses the focused push button if there is one, otherwise the default button. With
    // the focus on the edit and Apply made the default, Enter logs "apply" and ends nothing, so
    // DoModal gives the driver's 0; with OK as the default it gives IDOK.
    const KeyCase cases[] = {
        {"enter", false, VK_RETURN, IDC_TEST_EDIT, 0, IDOK, false},
        {"escape", false, VK_ESCAPE, IDC_TEST_EDIT, 0, IDCANCEL, false},
        {"enter on a push button", false, VK_RETURN, IDC_TEST_APPLY, 0, 0, true},
        {"enter with another default", false, VK_RETURN, IDC_TEST_EDIT, IDC_TEST_APPLY, 0, true},
        {"enter kept", true, VK_RETURN, IDC_TEST_EDIT, 0, 0, false},
        {"escape kept", true, VK_ESCAPE, IDC_TEST_EDIT, 0, 0, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an "apply" logged by an earlier row would be found again in this one.
        m_log.clear();
        TestDialog plain(m_log);
        KeepOpenDialog keeping(m_log);
        TestDialog& dialog = c.keepOpen ? keeping : plain;
        Drive([&](CWnd& d, UINT) -> INT_PTR {
            CDialog& driven = static_cast<CDialog&>(d);
            // The low word is the default button's id and the high word says that there is one;
            // before any change the answer names OK.
            EXPECT_EQ(driven.GetDefID(), static_cast<DWORD>(MAKELONG(IDOK, DC_HASDEFID)));
            if (c.defaultId != 0)
                driven.SetDefID(c.defaultId);
            ::SetFocus(Item(d, c.focus));
            // Consumed by the dialog manager, or dispatched to the control.
            EXPECT_EQ(OrvPressKey(c.key) != FALSE, !c.keepOpen);
            return 0;
        });
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(std::find(m_log.begin(), m_log.end(), "apply") != m_log.end(), c.applied);
    }
}

// The current resource handle decides which module's template a dialog
// gets; modules of the extension chain follow.
class DialogTemplates : public Dialogs {
protected:
    typedef AFX_EXTENSION_MODULE* (*ExtensionFn)();

    DialogTemplates() : m_saved(AfxGetResourceHandle()), m_module(EntryOkPath()), m_satellite(SatellitePath()) {}
    // Runs before the two library members are destroyed, so the current resource handle no longer
    // refers to the satellite when its library is released.
    ~DialogTemplates() override { AfxSetResourceHandle(m_saved); }

    HINSTANCE m_saved;
    ScopedLibrary m_module;
    ScopedLibrary m_satellite;
};

TEST_F(DialogTemplates, TheSatelliteTemplateWinsWhenItIsTheResourceHandle)
{
    ASSERT_NE(m_module.get(), nullptr);
    ASSERT_NE(m_satellite.get(), nullptr);
    std::vector<std::string> captions;
    Drive([&](CWnd& d, UINT) {
        CString caption;
        d.GetWindowText(caption);
        captions.push_back(caption.GetString());
        return INT_PTR(IDOK);
    });
    // The same object runs twice and shows two captions, so the template is looked up at each
    // DoModal and not when the dialog is constructed.
    CDialog dialog(IDD_TEST_MODAL);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    AfxSetResourceHandle(m_satellite.get());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(captions, (std::vector<std::string>{"Modal \"1\"", "Modal (satellite)"}));

    // A template only the module has is found once the module joins the chain.
    EXPECT_EQ(AfxFindDialogTemplate(IDD_TEST_MODULE_ONLY), nullptr);
    AFX_EXTENSION_MODULE& extension = *ProcAddress<ExtensionFn>(m_module.get(), "EntryModuleExtension")();
    // The constructor links the object into the module chain, so the pointer is not kept;
    // AfxTermExtensionModule takes it out again, after which the lookup finds nothing.
    new CDynLinkLibrary(extension);
    const OrvResourceDialog* found = AfxFindDialogTemplate(IDD_TEST_MODULE_ONLY);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->caption, "Module only");
    AfxTermExtensionModule(extension);
    EXPECT_EQ(AfxFindDialogTemplate(IDD_TEST_MODULE_ONLY), nullptr);
}

} // namespace
