#include "lpc18/views/DspLogView.h"

#include "lpc18/document/DspLogRecord.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18Document.h"
#include "lpc18/views/DescriptorControls.h"
#include "model/wemel/WemelBinding.h"
#include "model/wemel/WemelDspLog.h"
#include "util/Numbers.h"

namespace {

CString FormatInt(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

} // namespace

IMPLEMENT_DYNCREATE(CDspLogView, GUI::CVRTpFormView)

BEGIN_MESSAGE_MAP(CDspLogView, GUI::CVRTpFormView)
    ON_BN_CLICKED(IDC_CHK_LOG, &CDspLogView::OnUseClicked)
    ON_CBN_SELCHANGE(IDC_CB_LOG_TMR, &CDspLogView::OnTimerSelChange)
    ON_EN_CHANGE(IDC_ED_LOG_CNT, &CDspLogView::OnBufferCountChange)
    ON_EN_KILLFOCUS(IDC_ED_LOG_CNT, &CDspLogView::OnBufferCountKillFocus)
END_MESSAGE_MAP()

CDspLogView::CDspLogView() : GUI::CVRTpFormView(IDD) {}

CDspLogView::~CDspLogView() = default;

void CDspLogView::DoDataExchange(CDataExchange* pDX)
{
    GUI::CVRTpFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHK_LOG, m_chkUse);
    DDX_Control(pDX, IDC_CB_LOG_TMR, m_cbTimer);
    DDX_Control(pDX, IDC_ED_LOG_INTNO, m_edIntNo);
    DDX_Control(pDX, IDC_CB_LOG_MODE, m_cbMode);
    DDX_Control(pDX, IDC_ED_LOG_CNT, m_edBufferCount);
    DDX_Control(pDX, IDC_SPIN_LOG_CNT, m_spinBufferCount);
    DDX_Control(pDX, IDC_CHK_LOG_STA, m_chkStart);
}

void CDspLogView::OnInitialUpdate()
{
    GUI::CVRTpFormView::OnInitialUpdate();
    // Applied only once, as a second pass would bring back the timers that LoadFromConfigs
    // removes. The flag is set afterwards, so count changes caused by setting up the controls do
    // not reach the record.
    if (!m_bInitialised)
        ApplyDescription();
    m_bInitialised = true;
    LoadFromConfigs();
}

void CDspLogView::OnDescriptionRebuilt()
{
    RecreateControls();
    m_bInitialised = false;
    m_pDspLog = nullptr;
    m_nCurrentTimer = 0;
}

void CDspLogView::AttachContext(FormContext* context)
{
    GUI::CVRTpFormView::AttachContext(context);
    m_pDspLog = FindDspLogElement();
}

CLpc18Document* CDspLogView::Document() const
{
    return dynamic_cast<CLpc18Document*>(GetDocument());
}

DspLogRecord* CDspLogView::Record() const
{
    CLpc18Document* document = Document();
    return document ? &document->Configs().dspLog : nullptr;
}

WEMEL::CWemelDspLog* CDspLogView::Element()
{
    // Looked up afresh for each use, so a pointer kept from an earlier description is not
    // followed.
    m_pDspLog = FindDspLogElement();
    return m_pDspLog;
}

WEMEL::CWemelDspLog* CDspLogView::FindDspLogElement() const
{
    CLpc18Document* document = Document();
    return document ? dynamic_cast<WEMEL::CWemelDspLog*>(document->Settings().dspLogSettings.FindChild("DSPLOG"))
                    : nullptr;
}

bool CDspLogView::StoresSelection(const CComboBox& combo, const char* parameter, const char* descriptor)
{
    return combo.GetCount() > 0 && OffersChoice(ComboDescriptor(Element(), parameter, descriptor));
}

int CDspLogView::SelectedValue(const CComboBox& combo)
{
    // -1 stands for no selection. When it is loaded again, SelectValue finds no entry with that
    // value and clears the selection, so the empty state survives storing and loading.
    const int selected = combo.GetCurSel();
    return selected < 0 ? -1 : static_cast<int>(combo.GetItemData(selected));
}

void CDspLogView::SelectValue(CComboBox& combo, int value)
{
    const int count = combo.GetCount();
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(combo.GetItemData(i)) == value) {
            combo.SetCurSel(i);
            return;
        }
    }
    combo.SetCurSel(-1);
}

bool CDspLogView::ApplyComboWithValues(const char* parameter, const char* descriptor, CComboBox& combo)
{
    WEMEL::CVRTWemelElement* found = WEMEL::FindDescriptor(Element(), parameter, descriptor);
    const WEMEL::CVRTWemelComboBox* list = found ? found->AsComboBox() : nullptr;
    if (!list)
        return false;
    ApplyComboBox(combo, *list);
    // Entry i must still be item i here, so the values are attached straight after filling. From
    // then on an entry keeps its value even when deletions shift its position.
    for (std::size_t i = 0; i < list->items.size(); ++i)
        combo.SetItemData(static_cast<int>(i), static_cast<DWORD_PTR>(ParseItemData(list->items[i])));
    return true;
}

void CDspLogView::ApplyDescription()
{
    m_chkUse.SetCheck(BST_UNCHECKED);
    m_chkStart.SetCheck(BST_UNCHECKED);
    ApplyComboWithValues("CFG_LPC18_DSPLOG_TMR", "IDC_CB_LOG_TMR", m_cbTimer);
    ApplyComboWithValues("CFG_LPC18_DSPLOG_MODE", "IDC_CB_LOG_MODE", m_cbMode);
    if (WEMEL::CVRTWemelSpinBox* count = SpinDescriptor(Element(), "CFG_LPC18_DSPLOG_CNT", "IDC_ED_LOG_CNT"))
        ApplySpinBox(m_spinBufferCount, *count, m_edBufferCount);
}

void CDspLogView::LoadFromConfigs()
{
    const DspLogRecord* record = Record();
    if (!record)
        return;
    m_chkUse.SetCheck(record->use ? BST_CHECKED : BST_UNCHECKED);

    // Only timers 1 to the timer count stay. The description is not applied
    // again, so what is dropped stays dropped while the form lives.
    for (int i = m_cbTimer.GetCount() - 1; i >= 0; --i) {
        const long long value = static_cast<int>(m_cbTimer.GetItemData(i));
        if (value - 1 >= record->timerCount)
            m_cbTimer.DeleteString(static_cast<UINT>(i));
    }
    SelectValue(m_cbTimer, record->timer);
    OnTimerSelChange();
    SelectValue(m_cbMode, record->mode);
    // The text change this raises stores nothing: loading writes no value
    // back, so a count beyond the spin's range stays as the record has it.
    m_bLoadingCount = true;
    m_edBufferCount.SetWindowText(FormatInt(record->bufferCount));
    m_bLoadingCount = false;
    m_chkStart.SetCheck(record->startAtOsStart ? BST_CHECKED : BST_UNCHECKED);
    if (CLpc18Document* document = Document())
        document->RegisterDspLogTimer(m_nCurrentTimer, record->use);
    UpdateEnables();
}

void CDspLogView::StoreToConfigs()
{
    DspLogRecord* record = Record();
    if (!record)
        return;
    record->use = m_chkUse.GetCheck() == BST_CHECKED;
    // A list that offers no choice keeps the record's value; one that does
    // stores -1 while nothing is selected.
    if (StoresSelection(m_cbTimer, "CFG_LPC18_DSPLOG_TMR", "IDC_CB_LOG_TMR"))
        record->timer = SelectedValue(m_cbTimer);
    m_nCurrentTimer = record->timer;
    if (StoresSelection(m_cbMode, "CFG_LPC18_DSPLOG_MODE", "IDC_CB_LOG_MODE"))
        record->mode = SelectedValue(m_cbMode);
    record->bufferCount = StoredBufferCount();
    record->startAtOsStart = m_chkStart.GetCheck() == BST_CHECKED;
}

void CDspLogView::UpdateEnables()
{
    const BOOL use = m_chkUse.GetCheck() == BST_CHECKED;
    m_cbTimer.EnableWindow(use);
    m_edIntNo.EnableWindow(use);
    m_cbMode.EnableWindow(use);
    m_edBufferCount.EnableWindow(use);
    m_chkStart.EnableWindow(use);
}

void CDspLogView::OnUseClicked()
{
    UpdateEnables();
    const bool use = m_chkUse.GetCheck() == BST_CHECKED;
    if (CLpc18Document* document = Document())
        document->RegisterDspLogTimer(m_nCurrentTimer, use);
    // Before the first initial update has applied the description, a click does not touch the
    // record.
    if (m_bInitialised) {
        if (DspLogRecord* record = Record())
            record->use = use;
    }
}

void CDspLogView::OnTimerSelChange()
{
    // Without a selection the current timer and the interrupt number shown stay as they are.
    const int selected = m_cbTimer.GetCurSel();
    if (selected < 0)
        return;
    m_nCurrentTimer = static_cast<int>(m_cbTimer.GetItemData(selected));
    const WEMEL::CWemelDspLog* dspLog = Element();
    if (!dspLog)
        return;
    CString text;
    m_cbTimer.GetLBText(selected, text);
    // The entry's text is the key: the routine whose name equals it supplies the interrupt number.
    // If none matches, the number shown is left alone and nothing is registered here.
    for (const Kernel::Tersa::CVRTNonKnlIsr& routine : dspLog->nonKnlIsrs) {
        if (routine.name == text.str()) {
            m_edIntNo.SetWindowText(IntToDecimalString(routine.intno).c_str());
            if (CLpc18Document* document = Document())
                document->RegisterDspLogTimer(m_nCurrentTimer, m_chkUse.GetCheck() == BST_CHECKED);
            return;
        }
    }
}

int CDspLogView::BufferCountInRange() const
{
    int lower = 0;
    int upper = 0;
    m_spinBufferCount.GetRange32(lower, upper);
    const int value = ReadSignedDecimal(m_edBufferCount);
    return value > upper ? upper : value < lower ? lower : value;
}

int CDspLogView::StoredBufferCount()
{
    const bool described = SpinDescriptor(Element(), "CFG_LPC18_DSPLOG_CNT", "IDC_ED_LOG_CNT") != nullptr;
    return described ? BufferCountInRange() : ReadSignedDecimal(m_edBufferCount);
}

// The text stays as typed until the focus leaves; the count stored is the
// one the focus leaving will show.
void CDspLogView::OnBufferCountChange()
{
    if (!m_bInitialised || m_bLoadingCount)
        return;
    if (DspLogRecord* record = Record())
        record->bufferCount = StoredBufferCount();
}

void CDspLogView::OnBufferCountKillFocus()
{
    // The text change stores the value.
    m_edBufferCount.SetWindowText(FormatInt(BufferCountInRange()));
}
