// The core form and the exception dialog inside an application object whose
// host frame is the host double: controls worked through their own window
// messages, as a person would, and the kernel objects the host receives.
#include "lpc18/views/Cm3CoreView.h"

#include "lpc18/views/ExceptionEdit.h"

#include "model/kernel/KernelObjKind.h"
#include "model/kernel/VRTKernelObjBase.h"
#include "platform/headless/Hooks.h"
#include "platform/win32/ModuleFunctions.h"
#include "platform/win32/Text.h"
#include "tests/lpc18/ExampleProject.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Each test puts values into the record behind Core() and shows the form, or works the controls
// and stores, then compares controls, record and kernel events with what is expected. Adding the
// form already loads it, so SetUp clears the host's records afterwards and a test starts with no
// events pending. TakeEvents hands over the events gathered so far and empties them, so tests also
// call it just to drop the events of their preparation. The exception dialog is modal and is
// answered by a driver, which must be installed before the double-click that opens it.
const KernelEvent kSysTickAdded{true, KernelObjIsr, "SYSTICK", true};
const KernelEvent kSysTickRemoved{false, KernelObjIsr, "SYSTICK", true};

std::string TextOf(HWND window)
{
    // The text comes back as the window's raw bytes, cut at 511. Japanese captions are CP932 and
    // need OrvCp932ToUtf8 before they are compared with literals.
    char buffer[512] = {};
    GetWindowTextA(window, buffer, sizeof buffer);
    return buffer;
}

// Installs a modal-dialog driver for the lifetime of the object.
class DialogDriverScope {
public:
    explicit DialogDriverScope(OrvDialogDriver driver) : m_previous(OrvSetDialogDriver(std::move(driver))) {}
    // Puts back the driver that was active before, so nested scopes have to end in reverse order,
    // as locals do.
    ~DialogDriverScope() { OrvSetDialogDriver(m_previous); }
    // A copy would restore the previous driver a second time, possibly while another scope's
    // driver is still in use.
    DialogDriverScope(const DialogDriverScope&) = delete;
    DialogDriverScope& operator=(const DialogDriverScope&) = delete;

private:
    OrvDialogDriver m_previous;
};

// What the exception dialog showed, and what the driver did with it.
struct DialogSession {
    // Tells a dialog that never opened from one that opened with empty texts.
    int runs = 0;
    UINT templateId = 0;
    std::string caption, number, type, handler;
};

class CoreViewTest : public ExampleProjectTest {
protected:
    void SetUp() override
    {
        ExampleProjectTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be checked here before m_document is used.
        if (HasFatalFailure())
            return;
        GUI::CVRTpFormManager& manager = m_app.GetFormManager();
        manager.SetFrameWnd(&m_frame);
        m_context = FormContext{m_document, 0};
        // The cast gives null both when no form was created and when it has another class; the
        // assertion below covers both.
        m_view = dynamic_cast<CCm3CoreView*>(
            manager.AddForm(&m_context, "core", RUNTIME_CLASS(CCm3CoreView), 0, 1));
        ASSERT_NE(m_view, nullptr);
        // Drops the SysTick message sent while the form was being added; otherwise the first
        // TakeEvents of a test would return it too.
        m_frame.ClearRecords();
    }

    void TearDown() override
    {
        // Forms go first, while the frame, the context and the document they were given still
        // exist.
        m_app.GetFormManager().DestroyAllForms();
        ExampleProjectTest::TearDown();
    }

    void Show() { m_app.GetFormManager().ShowForm(0); }

    HWND Item(int id) const
    {
        // EXPECT_NE does not stop the test, hence the null handle below: a missing control is
        // reported without dereferencing a null pointer.
        CWnd* item = m_view->GetDlgItem(id);
        EXPECT_NE(item, nullptr) << "control " << id;
        return item ? item->GetSafeHwnd() : nullptr;
    }
    std::string Text(int id) const { return TextOf(Item(id)); }
    void SetText(int id, const char* text) { SetWindowTextA(Item(id), text); }
    bool Checked(int id) const { return SendMessageA(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
    // BM_CLICK toggles the check and notifies the parent, so the form's click handler runs;
    // BM_SETCHECK would change the check alone.
    void Click(int id) { SendMessageA(Item(id), BM_CLICK, 0, 0); }
    std::pair<int, int> Range(int id) const
    {
        // No tested range contains -1, so a control that does not fill in its limits shows up as a
        // mismatch.
        int lower = -1, upper = -1;
        SendMessageA(Item(id), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
        return {lower, upper};
    }

    int Rows() const { return static_cast<int>(SendMessageA(Item(IDC_LIST_EXCEPTION), LVM_GETITEMCOUNT, 0, 0)); }
    std::string Cell(int row, int column) const
    {
        char buffer[256] = {};
        LVITEMA item{};
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        SendMessageA(Item(IDC_LIST_EXCEPTION), LVM_GETITEMTEXTA, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        return buffer;
    }
    std::vector<std::string> Row(int row) const { return {Cell(row, 0), Cell(row, 1), Cell(row, 2)}; }

    // The user double-clicks row (after selecting it; -1: no row selected).
    void DoubleClick(int row)
    {
        HWND list = Item(IDC_LIST_EXCEPTION);
        // LVM_SETITEMSTATE applies to every row when given -1, so the case without a selection
        // must skip the message.
        if (row >= 0) {
            LVITEMA state{};
            state.stateMask = LVIS_SELECTED;
            state.state = LVIS_SELECTED;
            SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
        }
        // The list would send this notification to its parent itself; here it goes straight to the
        // view, with iItem repeating the selected row.
        NMITEMACTIVATE notify{};
        notify.hdr.hwndFrom = list;
        notify.hdr.idFrom = IDC_LIST_EXCEPTION;
        notify.hdr.code = NM_DBLCLK;
        notify.iItem = row;
        m_view->SendMessage(WM_NOTIFY, IDC_LIST_EXCEPTION, reinterpret_cast<LPARAM>(&notify));
    }

    // A driver that records the dialog, types handler into 1059 and presses
    // button.
    OrvDialogDriver EditHandler(DialogSession& session, const char* handler, int button)
    {
        // The session is captured by reference and handler as a bare pointer, so both must outlive
        // the driver. Tests declare the session before the DialogDriverScope, which is therefore
        // destroyed first.
        return [&session, handler, button](CWnd& dialog, UINT templateId) -> INT_PTR {
            ++session.runs;
            session.templateId = templateId;
            session.caption = TextOf(dialog.GetSafeHwnd());
            session.number = TextOf(dialog.GetDlgItem(IDC_ED_INTNO)->GetSafeHwnd());
            session.type = TextOf(dialog.GetDlgItem(IDC_ED_EXCEPTION_TYPE)->GetSafeHwnd());
            // Read before the new text is typed, so the session holds the handler the dialog
            // offered, not the one entered.
            session.handler = TextOf(dialog.GetDlgItem(IDC_ED_EXCEPTION_HANDLER)->GetSafeHwnd());
            SetWindowTextA(dialog.GetDlgItem(IDC_ED_EXCEPTION_HANDLER)->GetSafeHwnd(), handler);
            SendMessageA(dialog.GetDlgItem(button)->GetSafeHwnd(), BM_CLICK, 0, 0);
            return IDCANCEL;   // answered only when the click did not end the dialog
        };
    }


    // A reference into the live configuration: a value written here reaches the controls at the
    // next show, and a store is visible here at once.
    CPU::Tersa::CVRTCpuCortexM& Core() { return Configs().core; }

    FormContext m_context{nullptr, 0};
    CCm3CoreView* m_view = nullptr;
};

TEST_F(CoreViewTest, ExceptionListKeepsItsThreeColumnsAcrossShows)
{
    // Two shows on top of the load in SetUp: columns inserted on each load would push the count
    // below past 3.
    Show();
    Show();
    HWND list = Item(IDC_LIST_EXCEPTION);
    const HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    ASSERT_NE(header, nullptr);
    ASSERT_EQ(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 3);
    const char* headers[] = {"例外番号", "例外タイプ", "起動番地"};
    const int widths[] = {50, 150, 200};
    for (int column = 0; column < 3; ++column) {
        char buffer[64] = {};
        LVCOLUMNA info{};
        info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        info.pszText = buffer;
        info.cchTextMax = sizeof buffer;
        ASSERT_TRUE(SendMessageA(list, LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info)));
        EXPECT_EQ(OrvCp932ToUtf8(buffer), headers[column]);
        EXPECT_EQ(info.cx, widths[column]);
        EXPECT_EQ(info.fmt, LVCFMT_LEFT);
    }
    const LRESULT extended = SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    // The mask lets further extended styles be present without failing the test.
    EXPECT_EQ(extended & 0x21, 0x21);
    const DWORD style = m_view->GetDlgItem(IDC_LIST_EXCEPTION)->GetStyle();
    EXPECT_EQ(style & (LVS_SINGLESEL | LVS_SHOWSELALWAYS), DWORD{LVS_SINGLESEL | LVS_SHOWSELALWAYS});
}

// Every load shows the stored values and sends exactly one SysTick message:
// add when the stored use is true, remove otherwise.
TEST_F(CoreViewTest, LoadShowsStoredValuesAndAnnouncesSysTickOnce)
{
    // The second pass reuses the same form, so it also proves that a show turns the check and the
    // level controls off again.
    for (const bool use : {true, false}) {
        SCOPED_TRACE(use ? "SysTick used" : "SysTick unused");
        Core().preemptionBits = 2;
        Core().systickUse = use;
        Core().systickLevel = 96;
        Core().sleepMode = true;
        Core().exceptions[1].hdr = "hard_fault_handler";
        Show();

        // Comparing the whole vector makes a duplicate or an additional message fail as well.
        EXPECT_EQ(TakeEvents(), std::vector<KernelEvent>{use ? kSysTickAdded : kSysTickRemoved});
        // Holds in both passes: the flag does not follow systickUse.
        EXPECT_TRUE(Core().systickIsr.externaluse);
        EXPECT_EQ(Text(IDC_ED_PREEMP_BIT), "2");
        EXPECT_EQ(Range(IDC_SPIN_PREEMP_BIT), std::make_pair(1, 3));
        EXPECT_EQ(Checked(IDC_CHK_SYSTICK), use);
        EXPECT_EQ(Text(IDC_ED_INTNO), "15");
        EXPECT_EQ(Text(IDC_ED_INTLVL), "96");
        EXPECT_EQ(Range(IDC_SPIN_INTLVL), std::make_pair(32, 224));
        // Only the enabling follows the use; the level text stays at 96 when SysTick is unused.
        EXPECT_EQ(Enabled(IDC_ED_INTLVL), use);
        EXPECT_EQ(Enabled(IDC_SPIN_INTLVL), use);
        EXPECT_TRUE(Checked(IDC_CHK_SLEEP));
        // Rows keep the order of the exceptions vector, so exceptions[1] is row 1. Numbers are not
        // row indexes: row 0 is exception 2 and row 5 is exception 12.
        ASSERT_EQ(Rows(), 6);
        EXPECT_EQ(Row(0), (std::vector<std::string>{"2", "NMI", ""}));
        EXPECT_EQ(Row(1), (std::vector<std::string>{"3", "Hard fault", "hard_fault_handler"}));
        EXPECT_EQ(Row(5), (std::vector<std::string>{"12", "Debug monitor", ""}));
    }
}

TEST_F(CoreViewTest, SysTickClickAnnouncesAtOnceWithoutStoring)
{
    // No show is needed first, since adding the form in SetUp has loaded the stored use.
    ASSERT_TRUE(Checked(IDC_CHK_SYSTICK));
    Click(IDC_CHK_SYSTICK);
    EXPECT_EQ(TakeEvents(), std::vector<KernelEvent>{kSysTickRemoved});
    EXPECT_FALSE(Enabled(IDC_ED_INTLVL));
    EXPECT_FALSE(Enabled(IDC_SPIN_INTLVL));
    // The host has been told of the removal, yet the record keeps the old use until a store.
    EXPECT_TRUE(Core().systickUse);

    Click(IDC_CHK_SYSTICK);
    EXPECT_EQ(TakeEvents(), std::vector<KernelEvent>{kSysTickAdded});
    EXPECT_TRUE(Enabled(IDC_ED_INTLVL));
    EXPECT_TRUE(Enabled(IDC_SPIN_INTLVL));

    // A later show without a store announces the stored use again.
    Click(IDC_CHK_SYSTICK);
    Show();
    // The click sends the removal; the show then reloads the stored true and sends the add.
    EXPECT_EQ(TakeEvents(), (std::vector<KernelEvent>{kSysTickRemoved, kSysTickAdded}));
    EXPECT_TRUE(Checked(IDC_CHK_SYSTICK));
}

TEST_F(CoreViewTest, EmptyExceptionListShowsNoRowsAndStoresNoHandler)
{
    Core().exceptions.clear();
    Show();
    EXPECT_EQ(Rows(), 0);
    // With no rows to read, the store must neither index into the vector nor add entries to it.
    m_view->StoreToConfigs();
    EXPECT_TRUE(Core().exceptions.empty());
}

TEST_F(CoreViewTest, DoubleClickWithoutSelectedRowDoesNothing)
{
    DialogSession session;
    // The driver is installed although it should not run: if the dialog did open, it would be
    // counted and "changed" would reach the record.
    DialogDriverScope driver(EditHandler(session, "changed", IDOK));
    DoubleClick(-1);
    EXPECT_EQ(session.runs, 0);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(Core().exceptions[0].hdr, "");
}

// OK stores the trimmed handler at once, keeps number and type, and reloads
// the whole form: unstored edits give way to the stored values and SysTick
// is announced again.
TEST_F(CoreViewTest, EditedHandlerIsStoredAndTheFormReloaded)
{
    // Each edit differs from its stored value (3, used, 224, no sleep), so the checks after the
    // dialog can tell a reload from controls left alone.
    SetText(IDC_ED_PREEMP_BIT, "1");
    Click(IDC_CHK_SYSTICK);
    SetText(IDC_ED_INTLVL, "32");
    Click(IDC_CHK_SLEEP);
    // Discards the removal sent by the click above, leaving only the reload's message for the
    // final check.
    TakeEvents();

    DialogSession session;
    DialogDriverScope driver(EditHandler(session, "  my_hard_fault \t", IDOK));
    DoubleClick(1);

    ASSERT_EQ(session.runs, 1);
    EXPECT_EQ(session.templateId, static_cast<UINT>(IDD_EXCEPTION_EDIT));
    EXPECT_EQ(OrvCp932ToUtf8(session.caption), "例外ハンドラ");
    EXPECT_EQ(session.number, "3");
    EXPECT_EQ(session.type, "Hard fault");
    EXPECT_EQ(session.handler, "");

    const CPU::Tersa::CVRTCpuCortexM::Exception& edited = Core().exceptions[1];
    EXPECT_EQ(edited.no, 3);
    EXPECT_EQ(edited.type, "Hard fault");
    EXPECT_EQ(edited.hdr, "my_hard_fault");
    // The default handler is a separate field and survives the edit.
    EXPECT_EQ(edited.defaultHdr, "except_hard_fault");
    EXPECT_EQ(Core().exceptions[0].hdr, "");

    EXPECT_EQ(Row(1), (std::vector<std::string>{"3", "Hard fault", "my_hard_fault"}));
    EXPECT_EQ(Text(IDC_ED_PREEMP_BIT), "3");
    EXPECT_TRUE(Checked(IDC_CHK_SYSTICK));
    EXPECT_EQ(Text(IDC_ED_INTLVL), "224");
    EXPECT_TRUE(Enabled(IDC_ED_INTLVL));
    EXPECT_FALSE(Checked(IDC_CHK_SLEEP));
    EXPECT_EQ(TakeEvents(), std::vector<KernelEvent>{kSysTickAdded});
}

TEST_F(CoreViewTest, CancelledExceptionDialogChangesNothing)
{
    SetText(IDC_ED_PREEMP_BIT, "1");
    DialogSession session;
    DialogDriverScope driver(EditHandler(session, "ignored", IDCANCEL));
    // Row 4 is exception 6. Unlike OK, cancelling reloads nothing, so the unstored "1" stays in
    // its edit and no SysTick message is sent.
    DoubleClick(4);

    ASSERT_EQ(session.runs, 1);
    EXPECT_EQ(session.number, "6");
    EXPECT_EQ(session.type, "Usage fault");
    EXPECT_EQ(Core().exceptions[4].hdr, "");
    EXPECT_EQ(Cell(4, 2), "");
    EXPECT_EQ(Text(IDC_ED_PREEMP_BIT), "1");
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(CoreViewTest, StoreReadsTheEdits)
{
    // Leading blanks are skipped and digits are read up to the first other character, so "1 2"
    // gives 1. A sign is not a digit, so "-3" and "+3" both give 0, and a number too large stops
    // at INT_MAX. The store does not apply the spin ranges: 5 is kept although the preemption spin
    // ends at 3.
    const struct {
        const char* text;
        int stored;
    } cases[] = {
        {"5", 5}, {" 12\t", 12}, {"007", 7}, {"12abc", 12}, {"1 2", 1},
        {"abc", 0}, {"", 0}, {"-3", 0}, {"+3", 0}, {"99999999999", INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetText(IDC_ED_PREEMP_BIT, c.text);
        SetText(IDC_ED_INTLVL, c.text);
        m_view->StoreToConfigs();
        EXPECT_EQ(Core().preemptionBits, c.stored);
        EXPECT_EQ(Core().systickLevel, c.stored);
    }

    // Trimming also applies to a handler that came from the record: it is shown in the list, read
    // back by the store and written without its blanks.
    Core().exceptions[2].hdr = " mm_handler  ";
    Show();
    Click(IDC_CHK_SYSTICK);
    Click(IDC_CHK_SLEEP);
    // Removes the messages of the show and the click, so the last check proves that storing sends
    // none itself.
    TakeEvents();
    m_view->StoreToConfigs();
    EXPECT_EQ(Core().exceptions[2].hdr, "mm_handler");
    EXPECT_FALSE(Core().systickUse);
    EXPECT_TRUE(Core().sleepMode);
    EXPECT_TRUE(TakeEvents().empty());
}

// The forms outlive a project road, which rebuilds the description: the
// form applies the description current at each show.
TEST_F(CoreViewTest, ShowAppliesTheDescriptionOfTheLatestRoad)
{
    // A show must also work straight after a reset, before another description is loaded.
    m_document->Reset();
    Show();
    EXPECT_EQ(Text(IDC_ED_PREEMP_BIT), "8");
    EXPECT_EQ(Rows(), 6);

    m_document->Reset();
    ASSERT_TRUE(m_document->LoadDescription(
        WinPathFromSystem(ORV_VIEWS_FIXTURES "/OtherCore.wemel").c_str()));
    Show();
    // The limits change along with the values: the spin set to 1 to 3 by the first description now
    // runs from 2 to 6.
    EXPECT_EQ(Range(IDC_SPIN_PREEMP_BIT), std::make_pair(2, 6));
    EXPECT_EQ(Text(IDC_ED_PREEMP_BIT), "5");
    EXPECT_EQ(Range(IDC_SPIN_INTLVL), std::make_pair(16, 240));
    EXPECT_EQ(Text(IDC_ED_INTLVL), "64");
    EXPECT_EQ(Text(IDC_ED_INTNO), "42");
}

// A satellite carries the templates of its language.
TEST_F(CoreViewTest, SatelliteTemplatesCarryTheirLanguage)
{
    const HMODULE satellite = LoadLibraryA(WinPathFromSystem(ORV_SATELLITE_1033).c_str());
    ASSERT_NE(satellite, nullptr);
    // Templates are looked up when a window is created, so the satellite must be the resource
    // source before the form and the dialog are built.
    AfxSetResourceHandle(satellite);

    FormContext context{m_document, 0};
    // Comes in addition to the form from SetUp, which was built earlier from the default
    // resources; the checks therefore use view, not m_view.
    CWnd* view = m_app.GetFormManager().AddForm(&context, "core", RUNTIME_CLASS(CCm3CoreView), 0, 1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->GetDlgItem(IDC_CHK_SYSTICK)->GetSafeHwnd()), "Use Systick");

    std::string caption, cancel;
    // Returning IDCANCEL answers the dialog without a click, after its texts have been copied into
    // the captured strings.
    DialogDriverScope driver([&](CWnd& dialog, UINT) -> INT_PTR {
        caption = TextOf(dialog.GetSafeHwnd());
        cancel = TextOf(dialog.GetDlgItem(IDCANCEL)->GetSafeHwnd());
        return IDCANCEL;
    });
    CExceptionEdit dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(caption, "Exception Handler");
    EXPECT_EQ(cancel, "Cancel");

    // Forms built from the satellite go before it is unloaded, and the resource handle is reset
    // before the module it names is freed. This also destroys the form behind m_view, so nothing
    // after it may use that pointer.
    m_app.GetFormManager().DestroyAllForms();
    AfxSetResourceHandle(nullptr);
    FreeLibrary(satellite);
}

} // namespace
