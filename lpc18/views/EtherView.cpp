#include "lpc18/views/EtherView.h"

#include "lpc18/document/EtherRecord.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18Document.h"
#include "lpc18/views/DescriptorControls.h"
#include "model/wemel/VRTWemelEther.h"
#include "model/wemel/WemelBinding.h"
#include "util/Numbers.h"

#include <algorithm>

namespace {

CString FormatInt(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// Null when the element has no such descriptor. Callers then treat the use flag as not described:
// the check is cleared and nothing fixes its state.
WEMEL::CVRTWemelCheckBox* UseDescriptor(const WEMEL::CVRTWemelElement* element)
{
    WEMEL::CVRTWemelElement* found = WEMEL::FindDescriptor(element, "CFG_ETHER_USE", "IDC_CHK_USE");
    return found ? found->AsCheckBox() : nullptr;
}

} // namespace

IMPLEMENT_DYNCREATE(CEtherView, GUI::CVRTpFormView)

BEGIN_MESSAGE_MAP(CEtherView, GUI::CVRTpFormView)
    ON_EN_KILLFOCUS(IDC_ED_PHYID, &CEtherView::OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_ED_TX_BUFFER, &CEtherView::OnEditKillFocus)
    ON_EN_KILLFOCUS(IDC_ED_RX_BUFFER, &CEtherView::OnEditKillFocus)
END_MESSAGE_MAP()

CEtherView::CEtherView() : GUI::CVRTpFormView(IDD) {}

CEtherView::~CEtherView() = default;

// Ties each member to its dialog control. The row tables point at these members, so their loops
// reach real windows only after this exchange has run.
void CEtherView::DoDataExchange(CDataExchange* pDX)
{
    GUI::CVRTpFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHK_USE, m_chkUse);
    DDX_Control(pDX, IDC_ED_INTNO, m_edIntNo);
    DDX_Control(pDX, IDC_ED_INTLVL, m_edIntLevel);
    DDX_Control(pDX, IDC_SPIN_INTLVL, m_spinIntLevel);
    DDX_Control(pDX, IDC_ED_PHYID, m_edPhyId);
    DDX_Control(pDX, IDC_SPIN_PHYID, m_spinPhyId);
    DDX_Control(pDX, IDC_CB_MII, m_cbMii);
    DDX_Control(pDX, IDC_CB_PHY_MODE, m_cbPhyMode);
    DDX_Control(pDX, IDC_CB_FILTER_MODE, m_cbFilterMode);
    DDX_Control(pDX, IDC_CB_CHECKSUM, m_cbChecksum);
    DDX_Control(pDX, IDC_ED_TX_BUFFER, m_edTxBuffers);
    DDX_Control(pDX, IDC_SPIN_TX_BUFFER, m_spinTxBuffers);
    DDX_Control(pDX, IDC_ED_RX_BUFFER, m_edRxBuffers);
    DDX_Control(pDX, IDC_SPIN_RX_BUFFER, m_spinRxBuffers);
}

// The rows point at this instance's members, so the table is built on each call; a static one
// would tie every form to the controls of the first. Keep the order: ApplyDescription addresses
// rows by index, 0 and 1 before the combo boxes, 2 and 3 after them.
std::array<CEtherView::SpinRow, 4> CEtherView::SpinRows()
{
    return {{
        {"CFG_INTLVL", "IDC_ED_INTLVL", &m_spinIntLevel, &m_edIntLevel, &EtherRecord::intLevel},
        {"CFG_PHYID", "IDC_ED_PHYID", &m_spinPhyId, &m_edPhyId, &EtherRecord::phyId},
        {"CFG_TXBUFFER", "IDC_ED_TX_BUFFER", &m_spinTxBuffers, &m_edTxBuffers, &EtherRecord::txBuffers},
        {"CFG_RXBUFFER", "IDC_ED_RX_BUFFER", &m_spinRxBuffers, &m_edRxBuffers, &EtherRecord::rxBuffers},
    }};
}

// The record field of a row holds the data value of the chosen item, not its list position.
// Loading and storing convert between the two through the descriptor's items.
std::array<CEtherView::ComboRow, 4> CEtherView::ComboRows()
{
    return {{
        {"CFG_MII", "IDC_CB_MII", &m_cbMii, &EtherRecord::mii},
        {"CFG_PHYMODE", "IDC_CB_PHY_MODE", &m_cbPhyMode, &EtherRecord::phyMode},
        {"CFG_FILTERMODE", "IDC_CB_FILTER_MODE", &m_cbFilterMode, &EtherRecord::filterMode},
        {"CFG_CHECKSUM", "IDC_CB_CHECKSUM", &m_cbChecksum, &EtherRecord::checksum},
    }};
}

void CEtherView::OnInitialUpdate()
{
    GUI::CVRTpFormView::OnInitialUpdate();
    // The description puts defaults into the controls and the load then overwrites them with the
    // project's values. In the opposite order the defaults would replace what the project holds.
    ApplyDescription();
    LoadFromConfigs();
}

void CEtherView::OnDescriptionRebuilt()
{
    RecreateControls();
}

void CEtherView::AttachContext(FormContext* context)
{
    GUI::CVRTpFormView::AttachContext(context);
    // Without a context the form falls back to channel 0. The channel has to be set before the
    // lookup below, which builds the element name from it.
    m_nChannel = context ? context->index : 0;
    m_pEther = FindChannelElement();
}

CLpc18Document* CEtherView::Document() const
{
    return dynamic_cast<CLpc18Document*>(GetDocument());
}

// The result points into the configuration's vector and is valid only until that vector changes
// size, so callers fetch it anew and do not keep it. With one record in the project, channel 0
// yields it and channel 1 yields null.
EtherRecord* CEtherView::Record() const
{
    CLpc18Document* document = Document();
    if (!document || m_nChannel < 0)
        return nullptr;
    std::vector<EtherRecord>& ethers = document->Configs().ethers;
    const std::size_t channel = static_cast<std::size_t>(m_nChannel);
    return channel < ethers.size() ? &ethers[channel] : nullptr;
}

WEMEL::CVRTWemelEther* CEtherView::Element()
{
    m_pEther = FindChannelElement();
    return m_pEther;
}

WEMEL::CVRTWemelEther* CEtherView::FindChannelElement() const
{
    CLpc18Document* document = Document();
    if (!document)
        return nullptr;
    CString name;
    // Channel 1 looks for the child "Ethernet1". A child of that name but of another type also
    // ends as null, through the cast.
    name.Format("Ethernet%d", m_nChannel);
    return dynamic_cast<WEMEL::CVRTWemelEther*>(document->Settings().etherSettings.FindChild(name.str()));
}

void CEtherView::ApplyDescription()
{
    const WEMEL::CVRTWemelEther* ether = Element();
    // The use check is settled before the null test, so a channel without an element still ends up
    // unchecked while its other controls stay as they are.
    if (const WEMEL::CVRTWemelCheckBox* use = UseDescriptor(ether))
        ApplyCheckBox(m_chkUse, *use);
    else
        m_chkUse.SetCheck(BST_UNCHECKED);
    if (!ether)
        return;

    // Only the first interrupt of the element is shown; with an empty list the edit keeps its
    // text.
    if (!ether->isrs.empty())
        m_edIntNo.SetWindowText(IntToDecimalString(ether->isrs.front().intno).c_str());
    const std::array<SpinRow, 4> spins = SpinRows();
    auto applySpin = [ether](const SpinRow& row) {
        if (const WEMEL::CVRTWemelSpinBox* descriptor = SpinDescriptor(ether, row.parameter, row.descriptor))
            ApplySpinBox(*row.spin, *descriptor, *row.edit);
    };
    applySpin(spins[0]);
    applySpin(spins[1]);
    for (const ComboRow& row : ComboRows()) {
        if (const WEMEL::CVRTWemelComboBox* descriptor = ComboDescriptor(ether, row.parameter, row.descriptor))
            ApplyComboBox(*row.combo, *descriptor);
    }
    applySpin(spins[2]);
    applySpin(spins[3]);
}

void CEtherView::LoadFromConfigs()
{
    const WEMEL::CVRTWemelEther* ether = Element();
    const EtherRecord* record = Record();
    if (record) {
        m_chkUse.SetCheck(record->use ? BST_CHECKED : BST_UNCHECKED);
        for (const SpinRow& row : SpinRows())
            row.edit->SetWindowText(FormatInt(record->*row.field));
        for (const ComboRow& row : ComboRows()) {
            const WEMEL::CVRTWemelComboBox* descriptor = ComboDescriptor(ether, row.parameter, row.descriptor);
            if (!descriptor)
                continue;
            // The stored value is turned into a position first: if the second item carries the
            // value 3, a record holding 3 selects index 1. A result outside the list means no item
            // has the value, and the selection stays as it was.
            const std::size_t item = descriptor->FindItemByData(record->*row.field);
            if (item < descriptor->items.size())
                SelectDescriptorItem(*row.combo, *descriptor, item);
        }
    } else {
        // Shown as an unused channel.
        m_chkUse.SetCheck(BST_UNCHECKED);
    }
    // The record pointer is tested first, so a channel without a record passes false instead of
    // reading through null.
    if (CLpc18Document* document = Document())
        document->RegisterEtherObjects(m_nChannel, record && record->use);
    // Comes after the check box is set, because UpdateEnables decides by its state.
    UpdateEnables();
}

void CEtherView::StoreToConfigs()
{
    const WEMEL::CVRTWemelEther* ether = Element();
    if (EtherRecord* record = Record()) {
        for (const SpinRow& row : SpinRows())
            record->*row.field = ReadSignedDecimal(*row.edit);
        // A combo box that offers no choice keeps the record's value.
        for (const ComboRow& row : ComboRows()) {
            const WEMEL::CVRTWemelComboBox* descriptor = ComboDescriptor(ether, row.parameter, row.descriptor);
            int value = 0;
            if (descriptor && SelectedItemValue(*row.combo, *descriptor, value))
                record->*row.field = value;
        }
    }
    if (CLpc18Document* document = Document())
        document->UpdateNetBufCount();
}

// Leaves the use check and the interrupt number alone; callers deal with the check themselves.
void CEtherView::EnableChannelControls(BOOL enable)
{
    for (const SpinRow& row : SpinRows()) {
        row.edit->EnableWindow(enable);
        row.spin->EnableWindow(enable);
    }
    for (const ComboRow& row : ComboRows())
        row.combo->EnableWindow(enable);
}

void CEtherView::UpdateEnables()
{
    if (m_chkUse.GetCheck() != BST_CHECKED) {
        EnableChannelControls(FALSE);
        return;
    }
    const WEMEL::CVRTWemelEther* ether = Element();
    const WEMEL::CVRTWemelCheckBox* use = UseDescriptor(ether);
    // A disabled use descriptor means the user may not change the use, so the whole channel is
    // locked even though it is checked.
    if (use && !use->enable) {
        m_chkUse.EnableWindow(FALSE);
        EnableChannelControls(FALSE);
        return;
    }
    // A control with a descriptor keeps the state the description gave it
    // unless the descriptor disables it. One without a descriptor is
    // enabled: the description never gives it back a state of its own, so
    // it must not stay disabled from an earlier show as an unused channel.
    for (const SpinRow& row : SpinRows()) {
        const WEMEL::CVRTWemelSpinBox* descriptor = SpinDescriptor(ether, row.parameter, row.descriptor);
        if (!descriptor || !descriptor->enable) {
            // One expression covers both cases that get here: no descriptor gives TRUE, a
            // descriptor that disables the control gives FALSE. The edit and its spin get the same
            // state.
            row.edit->EnableWindow(descriptor == nullptr);
            row.spin->EnableWindow(descriptor == nullptr);
        }
    }
    for (const ComboRow& row : ComboRows()) {
        const WEMEL::CVRTWemelComboBox* descriptor = ComboDescriptor(ether, row.parameter, row.descriptor);
        if (!descriptor || !descriptor->enable)
            row.combo->EnableWindow(descriptor == nullptr);
    }
}

void CEtherView::OnEditKillFocus() {}
