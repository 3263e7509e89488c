#include "lpc18/views/UartView.h"

#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18Document.h"
#include "lpc18/document/UartRecord.h"
#include "lpc18/views/DescriptorControls.h"
#include "model/wemel/VRTWemelSettings.h"
#include "model/wemel/VRTWemelUart.h"
#include "model/wemel/WemelBinding.h"
#include "util/Numbers.h"

#include <algorithm>

namespace {

const char kDeviceIdChars[] = "-_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

CString FormatLong(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

WEMEL::CVRTWemelComboBox* RxTriggerDescriptor(const WEMEL::CVRTWemelUart* uart)
{
    WEMEL::CVRTWemelElement* descriptor = WEMEL::FindDescriptor(uart, "CFG_RTRG", "IDC_CMB_RTRG");
    return descriptor ? descriptor->AsComboBox() : nullptr;
}

} // namespace

IMPLEMENT_DYNCREATE(CUartView, GUI::CVRTpFormView)

BEGIN_MESSAGE_MAP(CUartView, GUI::CVRTpFormView)
    ON_BN_CLICKED(IDC_CHK_USE, &CUartView::OnUseClicked)
    ON_BN_CLICKED(IDC_CHK_FIFO, &CUartView::OnFifoClicked)
END_MESSAGE_MAP()

CUartView::CUartView() : GUI::CVRTpFormView(IDD) {}

CUartView::~CUartView() = default;

void CUartView::DoDataExchange(CDataExchange* pDX)
{
    GUI::CVRTpFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRP_FORM, m_grpChannel);
    DDX_Control(pDX, IDC_CHK_USE, m_chkUse);
    DDX_Control(pDX, IDC_ED_INTNO, m_edIntNo);
    DDX_Control(pDX, IDC_ED_TX_SEMID, m_edTxSemId);
    DDX_Control(pDX, IDC_ED_RX_SEMID, m_edRxSemId);
    DDX_Control(pDX, IDC_ED_DEVID, m_edDeviceId);
    DDX_Control(pDX, IDC_ED_INTLVL, m_edIntLevel);
    DDX_Control(pDX, IDC_SPIN_INTLVL, m_spinIntLevel);
    DDX_Control(pDX, IDC_ED_BUFSZ_TX, m_edTxBufSize);
    DDX_Control(pDX, IDC_SPIN_BUFSZ_TX, m_spinTxBufSize);
    DDX_Control(pDX, IDC_ED_BUFSZ_RX, m_edRxBufSize);
    DDX_Control(pDX, IDC_SPIN_BUFSZ_RX, m_spinRxBufSize);
    DDX_Control(pDX, IDC_ED_XOFF_LVL, m_edXoff);
    DDX_Control(pDX, IDC_SPIN_XOFF_LVL, m_spinXoff);
    DDX_Control(pDX, IDC_ED_XON_LVL, m_edXon);
    DDX_Control(pDX, IDC_SPIN_XON_LVL, m_spinXon);
    DDX_Control(pDX, IDC_CHK_FIFO, m_chkFifo);
    DDX_Control(pDX, IDC_CMB_RTRG, m_cbRxTrigger);
}

// Each row joins the descriptor's names, the two controls and the record field as a pointer to
// member, so describing, loading, storing and enabling share one table. A new row also needs its
// DDX_Control lines and a larger array size.
std::array<CUartView::SpinRow, 5> CUartView::SpinRows()
{
    return {{
        {"CFG_INTLVL", "IDC_ED_INTLVL", &m_spinIntLevel, &m_edIntLevel, &UartRecord::intLevel},
        {"CFG_BUFSZ_TX", "IDC_ED_BUFSZ_TX", &m_spinTxBufSize, &m_edTxBufSize, &UartRecord::txBufSize},
        {"CFG_BUFSZ_RX", "IDC_ED_BUFSZ_RX", &m_spinRxBufSize, &m_edRxBufSize, &UartRecord::rxBufSize},
        {"CFG_XOFF_LVL", "IDC_ED_XOFF_LVL", &m_spinXoff, &m_edXoff, &UartRecord::xoff},
        {"CFG_XON_LVL", "IDC_ED_XON_LVL", &m_spinXon, &m_edXon, &UartRecord::xon},
    }};
}

void CUartView::OnInitialUpdate()
{
    GUI::CVRTpFormView::OnInitialUpdate();
    // The caption is set once from m_nIndex, so the context has to be attached before the first
    // initial update.
    if (!m_bInitialised)
        SetUpControls();
    ApplyDescription();
    m_bInitialised = true;
    LoadFromConfigs();
}

void CUartView::OnDescriptionRebuilt()
{
    RecreateControls();
    m_bInitialised = false;
}

void CUartView::AttachContext(FormContext* context)
{
    GUI::CVRTpFormView::AttachContext(context);
    m_nIndex = context ? context->index : 0;
    m_pUart = FindChannelElement();
}

void CUartView::SetUpControls()
{
    CString caption;
    caption.Format("UART%d", m_nIndex);
    m_grpChannel.SetWindowText(caption);
    m_edDeviceId.m_strValidChars = kDeviceIdChars;
    m_edDeviceId.m_strExtra1.Empty();
    m_edDeviceId.m_strExtra2.Empty();
}

CLpc18Document* CUartView::Document() const
{
    return dynamic_cast<CLpc18Document*>(GetDocument());
}

// The result points into the document's vector and holds only until that vector is resized or
// replaced, so callers fetch it afresh.
UartRecord* CUartView::Record() const
{
    CLpc18Document* document = Document();
    // A negative index has to be refused before the cast to size_t, which would turn it into a
    // huge number.
    if (!document || m_nIndex < 0)
        return nullptr;
    std::vector<UartRecord>& uarts = document->Configs().uarts;
    return static_cast<std::size_t>(m_nIndex) < uarts.size() ? &uarts[static_cast<std::size_t>(m_nIndex)] : nullptr;
}

// Looks the channel up again on each call and refreshes the cached pointer, so a replaced
// description is not read through an old element.
WEMEL::CVRTWemelUart* CUartView::Element()
{
    m_pUart = FindChannelElement();
    return m_pUart;
}

WEMEL::CVRTWemelUart* CUartView::FindChannelElement() const
{
    CVRTpDocument* document = GetDocument();
    WEMEL::CVRTWemelSettings* settings = document ? document->GetSettings() : nullptr;
    if (!settings)
        return nullptr;
    CString name;
    name.Format("UART%d", m_nIndex);
    // For index 2 the child searched for is UART2; a child of that name with another type gives
    // null, as a missing one does.
    return dynamic_cast<WEMEL::CVRTWemelUart*>(settings->FindChild(name.str()));
}

void CUartView::ApplyDescription()
{
    m_chkUse.SetCheck(BST_UNCHECKED);
    const WEMEL::CVRTWemelUart* uart = Element();
    if (!uart)
        return;

    if (!uart->isrs.empty())
        m_edIntNo.SetWindowText(IntToDecimalString(uart->isrs.front().intno).c_str());
    for (const Kernel::Tersa::CVRTSemaphore& semaphore : uart->semaphores) {
        if (semaphore.name == "rx")
            m_edRxSemId.SetWindowText(semaphore.id.c_str());
        else if (semaphore.name == "tx")
            m_edTxSemId.SetWindowText(semaphore.id.c_str());
    }
    if (const WEMEL::CVRTWemelElement* deviceId = uart->FindChild("CFG_DEVID")) {
        m_edDeviceId.SetWindowText(deviceId->GetDataAsText().c_str());
    } else {
        CString text;
        text.Format("DID_UART%d", m_nIndex);
        m_edDeviceId.SetWindowText(text);
    }

    for (const SpinRow& row : SpinRows()) {
        WEMEL::CVRTWemelElement* descriptor = WEMEL::FindDescriptor(uart, row.parameter, row.descriptor);
        if (descriptor && descriptor->AsSpinBox())
            ApplySpinBox(*row.spin, *descriptor->AsSpinBox(), *row.edit);
    }
    WEMEL::CVRTWemelElement* fifo = WEMEL::FindDescriptor(uart, "CFG_FIFO", "IDC_CHK_FIFO");
    if (fifo && fifo->AsCheckBox())
        ApplyCheckBox(m_chkFifo, *fifo->AsCheckBox());
    if (WEMEL::CVRTWemelComboBox* trigger = RxTriggerDescriptor(uart))
        ApplyComboBox(m_cbRxTrigger, *trigger);
}

void CUartView::LoadFromConfigs()
{
    const UartRecord* record = Record();
    // Without a record the channel cannot be switched on: what it announced
    // could never be stored.
    m_chkUse.EnableWindow(record != nullptr);
    // Without a record the controls keep what ApplyDescription put in them, and the channel is
    // reported to the document as unused.
    if (record) {
        m_chkUse.SetCheck(record->use ? BST_CHECKED : BST_UNCHECKED);
        m_edDeviceId.SetWindowText(record->deviceId.c_str());
        for (const SpinRow& row : SpinRows())
            row.edit->SetWindowText(FormatLong(record->*row.field));
        m_chkFifo.SetCheck(record->fifo ? BST_CHECKED : BST_UNCHECKED);
        if (const WEMEL::CVRTWemelComboBox* trigger = RxTriggerDescriptor(Element())) {
            // The record holds the item's value, not its position, so the position is searched
            // for. A value that no item carries shows the first item, and the next store then
            // writes that item's value.
            const std::size_t item = trigger->FindItemByData(record->rxTrigger);
            if (item < trigger->items.size())
                SelectDescriptorItem(m_cbRxTrigger, *trigger, item);
            else
                m_cbRxTrigger.SetCurSel(0);
        }
    }
    if (CLpc18Document* document = Document())
        document->RegisterUartObjects(m_nIndex, record && record->use);
    UpdateEnables();
}

void CUartView::StoreToConfigs()
{
    UartRecord* record = Record();
    if (!record)
        return;
    record->use = m_chkUse.GetCheck() == BST_CHECKED;
    CString deviceId;
    m_edDeviceId.GetWindowText(deviceId);
    deviceId.Trim();
    record->deviceId = deviceId.str();
    for (const SpinRow& row : SpinRows())
        record->*row.field = ReadSignedDecimal(*row.edit);
    record->fifo = m_chkFifo.GetCheck() == BST_CHECKED;
    const WEMEL::CVRTWemelComboBox* trigger = RxTriggerDescriptor(Element());
    int rxTrigger = 0;
    if (trigger && SelectedItemValue(m_cbRxTrigger, *trigger, rxTrigger))
        record->rxTrigger = rxTrigger;
}

// The trigger level depends on both boxes: with use ticked and FIFO clear, the other fields are
// usable and the trigger is not.
void CUartView::UpdateEnables()
{
    const BOOL use = m_chkUse.GetCheck() == BST_CHECKED;
    m_edDeviceId.EnableWindow(use);
    for (const SpinRow& row : SpinRows()) {
        row.edit->EnableWindow(use);
        row.spin->EnableWindow(use);
    }
    m_chkFifo.EnableWindow(use);
    m_cbRxTrigger.EnableWindow(use && m_chkFifo.GetCheck() == BST_CHECKED);
}

// The document is told at once, while the record's use flag changes only in StoreToConfigs.
void CUartView::OnUseClicked()
{
    if (CLpc18Document* document = Document())
        document->RegisterUartObjects(m_nIndex, m_chkUse.GetCheck() == BST_CHECKED);
    UpdateEnables();
}

void CUartView::OnFifoClicked()
{
    UpdateEnables();
}
