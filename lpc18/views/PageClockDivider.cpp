/*
 * Edits five clock divider rows and shows the output frequency of each. Descriptors looked up by
 * key set up the controls, LoadFromConfigs fills them from the clock record and StoreToConfigs
 * writes them back. RecomputeFrequencies works from what the controls show, but writes each
 * outFreq into the shared record at once, so a change on the page reaches those outputs before
 * source and divider are stored. Loading and storing need an initialised page; the change and
 * kill-focus handlers also wait for the ready flag.
 */
#include "lpc18/views/PageClockDivider.h"

#include "lpc18/document/ClockArithmetic.h"
#include "lpc18/document/ClockRecord.h"
#include "lpc18/views/PageClockSupport.h"
#include "model/wemel/WemelBinding.h"

#include <string>

namespace {

struct RowIds {
    int use;
    int source;
    int divider;
    int spin;
    int frequency;
};
// The index ties a row together: entry i belongs to element i of the control arrays, to idiv[i] of
// the record and to the letter 'A' + i. Reordering the entries would attach controls to another
// divider's values.
const RowIds kRowIds[CPageClockDivider::kRows] = {
    {IDC_CHK_IDIVA, IDC_CMB_IDIVA_CLKSEL, IDC_EDIT_IDIVA, IDC_SPIN_IDIVA, IDC_ST_IDIVA_FREQ},
    {IDC_CHK_IDIVB, IDC_CMB_IDIVB_CLKSEL, IDC_EDIT_IDIVB, IDC_SPIN_IDIVB, IDC_ST_IDIVB_FREQ},
    {IDC_CHK_IDIVC, IDC_CMB_IDIVC_CLKSEL, IDC_EDIT_IDIVC, IDC_SPIN_IDIVC, IDC_ST_IDIVC_FREQ},
    {IDC_CHK_IDIVD, IDC_CMB_IDIVD_CLKSEL, IDC_EDIT_IDIVD, IDC_SPIN_IDIVD, IDC_ST_IDIVD_FREQ},
    {IDC_CHK_IDIVE, IDC_CMB_IDIVE_CLKSEL, IDC_EDIT_IDIVE, IDC_SPIN_IDIVE, IDC_ST_IDIVE_FREQ},
};

// The description keys of row i: its letter A-E in the element and check
// names, its number in the combo name.
std::string Letter(int row)
{
    return std::string(1, static_cast<char>('A' + row));
}

WEMEL::CVRTWemelCheckBox* UseDescriptor(int row)
{
    return ClockPage::CheckBoxOf("CFG_LPC18_CLOCK_IDIV" + Letter(row) + "_USE", "IDC_CHK_IDIV" + Letter(row));
}

// The two keys count differently: row 2 asks for "CFG_LPC18_CLOCK_IDIVC_CLKSEL" with the control
// name "IDC_CMB_CLKSEL2".
WEMEL::CVRTWemelComboBox* SourceDescriptor(int row)
{
    return ClockPage::ComboBoxOf("CFG_LPC18_CLOCK_IDIV" + Letter(row) + "_CLKSEL",
                                 "IDC_CMB_CLKSEL" + std::to_string(row));
}

WEMEL::CVRTWemelSpinBox* DividerDescriptor(int row)
{
    return ClockPage::SpinBoxOf("CFG_LPC18_CLOCK_IDIV" + Letter(row), "IDC_EDIT_IDIV" + Letter(row));
}

} // namespace

IMPLEMENT_DYNAMIC(CPageClockDivider, CLpc18ConfigPage)

// One entry per control: the ids of a kind are not contiguous.
BEGIN_MESSAGE_MAP(CPageClockDivider, CLpc18ConfigPage)
    ON_BN_CLICKED(IDC_CHK_IDIVA, &CPageClockDivider::OnCheckClicked)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CMB_IDIVA_CLKSEL, IDC_CMB_IDIVA_CLKSEL, &CPageClockDivider::OnSourceChanged)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_EDIT_IDIVA, IDC_EDIT_IDIVA, &CPageClockDivider::OnDividerChanged)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_EDIT_IDIVA, IDC_EDIT_IDIVA, &CPageClockDivider::OnDividerKillFocus)
    ON_BN_CLICKED(IDC_CHK_IDIVB, &CPageClockDivider::OnCheckClicked)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CMB_IDIVB_CLKSEL, IDC_CMB_IDIVB_CLKSEL, &CPageClockDivider::OnSourceChanged)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_EDIT_IDIVB, IDC_EDIT_IDIVB, &CPageClockDivider::OnDividerChanged)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_EDIT_IDIVB, IDC_EDIT_IDIVB, &CPageClockDivider::OnDividerKillFocus)
    ON_BN_CLICKED(IDC_CHK_IDIVC, &CPageClockDivider::OnCheckClicked)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CMB_IDIVC_CLKSEL, IDC_CMB_IDIVC_CLKSEL, &CPageClockDivider::OnSourceChanged)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_EDIT_IDIVC, IDC_EDIT_IDIVC, &CPageClockDivider::OnDividerChanged)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_EDIT_IDIVC, IDC_EDIT_IDIVC, &CPageClockDivider::OnDividerKillFocus)
    ON_BN_CLICKED(IDC_CHK_IDIVD, &CPageClockDivider::OnCheckClicked)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CMB_IDIVD_CLKSEL, IDC_CMB_IDIVD_CLKSEL, &CPageClockDivider::OnSourceChanged)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_EDIT_IDIVD, IDC_EDIT_IDIVD, &CPageClockDivider::OnDividerChanged)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_EDIT_IDIVD, IDC_EDIT_IDIVD, &CPageClockDivider::OnDividerKillFocus)
    ON_BN_CLICKED(IDC_CHK_IDIVE, &CPageClockDivider::OnCheckClicked)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CMB_IDIVE_CLKSEL, IDC_CMB_IDIVE_CLKSEL, &CPageClockDivider::OnSourceChanged)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_EDIT_IDIVE, IDC_EDIT_IDIVE, &CPageClockDivider::OnDividerChanged)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_EDIT_IDIVE, IDC_EDIT_IDIVE, &CPageClockDivider::OnDividerKillFocus)
END_MESSAGE_MAP()

CPageClockDivider::CPageClockDivider() : CLpc18ConfigPage(IDD) {}

CPageClockDivider::~CPageClockDivider() = default;

void CPageClockDivider::DoDataExchange(CDataExchange* pDX)
{
    CLpc18ConfigPage::DoDataExchange(pDX);
    for (int i = 0; i < kRows; ++i) {
        DDX_Control(pDX, kRowIds[i].source, m_cbSource[i]);
        DDX_Control(pDX, kRowIds[i].use, m_chkUse[i]);
        DDX_Control(pDX, kRowIds[i].divider, m_edDivider[i]);
        DDX_Control(pDX, kRowIds[i].spin, m_spinDivider[i]);
        DDX_Control(pDX, kRowIds[i].frequency, m_stFrequency[i]);
    }
}

void CPageClockDivider::ApplyDescription()
{
    for (int i = 0; i < kRows; ++i) {
        // A control whose descriptor is missing is skipped and stays as it was.
        if (WEMEL::CVRTWemelCheckBox* use = UseDescriptor(i))
            ApplyCheckBox(m_chkUse[i], *use);
        if (WEMEL::CVRTWemelComboBox* source = SourceDescriptor(i))
            ApplyComboBox(m_cbSource[i], *source);
        if (WEMEL::CVRTWemelSpinBox* divider = DividerDescriptor(i))
            ApplySpinBox(m_spinDivider[i], *divider, m_edDivider[i]);
    }
}

void CPageClockDivider::StoreToConfigs()
{
    // A page whose window was never created has no controls to read, so it must leave the record
    // alone.
    ClockRecord* clock = IsInitialised() ? ClockPage::CurrentClock() : nullptr;
    if (!clock)
        return;
    // This brings the outputs up to date even where OnDividerChanged held back because the edit
    // read as 0.
    RecomputeFrequencies();
    for (int i = 0; i < kRows; ++i) {
        IdivRecord& idiv = clock->idiv[i];
        // The stored source goes in as the fallback for a combo with no valid selection. Rows
        // whose use check is clear are stored as well, so their source and divider survive being
        // switched off.
        idiv.source = ClockPage::ChosenValue(m_cbSource[i], SourceDescriptor(i), idiv.source);
        idiv.use = m_chkUse[i].GetCheck() == BST_CHECKED;
        // The record holds an int while the edit holds an unsigned number; the load casts back. A
        // typed 3000000000 is kept as -1294967296 and shown as 3000000000 again.
        idiv.divider = static_cast<int>(ClockPage::ReadUnsigned(m_edDivider[i]));
    }
}

void CPageClockDivider::LoadFromConfigs()
{
    ClockRecord* clock = IsInitialised() ? ClockPage::CurrentClock() : nullptr;
    if (!clock)
        return;
    for (int i = 0; i < kRows; ++i) {
        const IdivRecord& idiv = clock->idiv[i];
        m_chkUse[i].SetCheck(idiv.use ? BST_CHECKED : BST_UNCHECKED);
        if (WEMEL::CVRTWemelComboBox* source = SourceDescriptor(i))
            ClockPage::SelectValue(m_cbSource[i], *source, idiv.source);
        else
            m_cbSource[i].SetCurSel(1);
        // Writing the text raises EN_CHANGE, so on a ready page a non-zero divider recomputes in
        // the middle of this loop, while later rows still show their old values. That touches only
        // the outputs, and the recomputation after the loop replaces them.
        ClockPage::WriteUnsigned(m_edDivider[i], static_cast<std::uint32_t>(idiv.divider));
    }
    // SetCheck and SetCurSel send no click or selection message, so the enables and the
    // frequencies have to be refreshed by hand.
    UpdateEnables();
    RecomputeFrequencies();
}

void CPageClockDivider::UpdateEnables()
{
    if (!IsInitialised())
        return;
    for (int i = 0; i < kRows; ++i) {
        const BOOL use = m_chkUse[i].GetCheck() == BST_CHECKED ? TRUE : FALSE;
        // The use check only greys the controls; their contents stay and still take part in the
        // frequencies.
        m_cbSource[i].EnableWindow(use);
        m_edDivider[i].EnableWindow(use);
        m_spinDivider[i].EnableWindow(use);
    }
}

void CPageClockDivider::RecomputeFrequencies()
{
    ClockRecord* clock = ClockPage::CurrentClock();
    if (!clock)
        return;
    // Row by row, each output written at once: a later row fed by an
    // earlier divider uses its new output. The divider is the edit's
    // unsigned 32-bit number, divided as the document's tree divides it.
    for (int i = 0; i < kRows; ++i) {
        // The combo is read rather than the record because a new selection is not stored until the
        // tab is left.
        const int source = ClockPage::ChosenValue(m_cbSource[i], SourceDescriptor(i), clock->idiv[i].source);
        const std::uint64_t input = GetClockSourceFrequency(*clock, source);
        // Row order matters here: if IDIVA has just come out at 4000000 Hz and IDIVB takes IDIVA
        // as its source with divider 2, IDIVB gets 2000000 Hz in the same pass.
        clock->idiv[i].outFreq = DividerOutput(input, ClockPage::ReadUnsigned(m_edDivider[i]));
        ClockPage::ShowFrequency(m_stFrequency[i], clock->idiv[i].outFreq);
    }
}

int CPageClockDivider::RowOfEdit(UINT id) const
{
    for (int i = 0; i < kRows; ++i) {
        if (static_cast<UINT>(kRowIds[i].divider) == id)
            return i;
    }
    return -1;
}

void CPageClockDivider::OnSourceChanged(UINT)
{
    // All rows are recomputed, not just the changed one, since another row may be fed by it. The
    // id is therefore not needed.
    if (IsReady())
        RecomputeFrequencies();
}

void CPageClockDivider::OnDividerChanged(UINT id)
{
    const int row = RowOfEdit(id);
    // An edit that reads as 0 is passed over, so the last frequency stays on show while a number
    // is being retyped. The row is tested before it is used as an index, as RowOfEdit can answer
    // -1.
    if (IsReady() && row >= 0 && ClockPage::ReadUnsigned(m_edDivider[row]) != 0)
        RecomputeFrequencies();
}

void CPageClockDivider::OnDividerKillFocus(UINT id)
{
    const int row = RowOfEdit(id);
    if (!IsReady() || row < 0)
        return;
    // Nothing is recomputed here directly: text that the validation writes into the edit raises
    // EN_CHANGE and so reaches OnDividerChanged.
    if (WEMEL::CVRTWemelSpinBox* divider = DividerDescriptor(row))
        ValidateSignedEdit(&m_edDivider[row], *divider);
}
