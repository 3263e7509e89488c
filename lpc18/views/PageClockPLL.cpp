#include "lpc18/views/PageClockPLL.h"

#include "lpc18/document/ClockArithmetic.h"
#include "lpc18/document/ClockRecord.h"
#include "lpc18/views/PageClockSupport.h"
#include "model/wemel/WemelBinding.h"

namespace {

// The digit at the end tells the two PLLs apart, and only the second has an N here. Each key
// belongs with the control name on the line after it, since a descriptor is found by both.
const char kSource0[] = "CFG_LPC18_CLOCK_PLLCLKSEL0";
const char kSource0Combo[] = "IDC_CMB_PLLCLKSEL0";
const char kM0[] = "CFG_LPC18_CLOCK_PLLMSEL0";
const char kM0Edit[] = "IDC_EDIT_MSEL0";
const char kSource1[] = "CFG_LPC18_CLOCK_PLLCLKSEL1";
const char kSource1Combo[] = "IDC_CMB_PLLCLKSEL1";
const char kN1[] = "CFG_LPC18_CLOCK_PLLNSEL1";
const char kN1Edit[] = "IDC_EDIT_NSEL1";
const char kM1[] = "CFG_LPC18_CLOCK_PLLMSEL1";
const char kM1Edit[] = "IDC_EDIT_MSEL1";

BOOL Checked(const CButton& button)
{
    return button.GetCheck() == BST_CHECKED ? TRUE : FALSE;
}

void WriteNumber(CEdit& edit, int value)
{
    ClockPage::WriteUnsigned(edit, static_cast<std::uint32_t>(value));
}

} // namespace

IMPLEMENT_DYNAMIC(CPageClockPLL, CLpc18ConfigPage)

BEGIN_MESSAGE_MAP(CPageClockPLL, CLpc18ConfigPage)
    ON_BN_CLICKED(IDC_CHK_PLLCLKEN0, &CPageClockPLL::OnPll0Clicked)
    ON_BN_CLICKED(IDC_CHK_PLLCLKEN1, &CPageClockPLL::OnPll1Clicked)
    ON_CBN_SELCHANGE(IDC_CMB_PLLCLKSEL0, &CPageClockPLL::OnSourceChanged)
    ON_CBN_SELCHANGE(IDC_CMB_PLLCLKSEL1, &CPageClockPLL::OnSourceChanged)
    ON_EN_CHANGE(IDC_EDIT_MSEL0, &CPageClockPLL::OnPll0MChanged)
    ON_EN_CHANGE(IDC_EDIT_MSEL1, &CPageClockPLL::OnPll1MChanged)
    ON_EN_CHANGE(IDC_EDIT_NSEL1, &CPageClockPLL::OnPll1DividerChanged)
    ON_EN_KILLFOCUS(IDC_EDIT_MSEL0, &CPageClockPLL::OnPll0MKillFocus)
    ON_EN_KILLFOCUS(IDC_EDIT_NSEL1, &CPageClockPLL::OnPll1NKillFocus)
    ON_EN_KILLFOCUS(IDC_EDIT_MSEL1, &CPageClockPLL::OnPll1MKillFocus)
END_MESSAGE_MAP()

CPageClockPLL::CPageClockPLL() : CLpc18ConfigPage(IDD) {}

CPageClockPLL::~CPageClockPLL() = default;

void CPageClockPLL::DoDataExchange(CDataExchange* pDX)
{
    CLpc18ConfigPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHK_PLLCLKEN0, m_chkPll0);
    DDX_Control(pDX, IDC_CMB_PLLCLKSEL0, m_cbPll0Source);
    DDX_Control(pDX, IDC_EDIT_MSEL0, m_edPll0M);
    DDX_Control(pDX, IDC_SPIN_MSEL0, m_spinPll0M);
    DDX_Control(pDX, IDC_ST_PLL0_OUT, m_stPll0Out);
    DDX_Control(pDX, IDC_CHK_PLLCLKEN1, m_chkPll1);
    DDX_Control(pDX, IDC_CMB_PLLCLKSEL1, m_cbPll1Source);
    DDX_Control(pDX, IDC_EDIT_NSEL1, m_edPll1N);
    DDX_Control(pDX, IDC_SPIN_NSEL1, m_spinPll1N);
    DDX_Control(pDX, IDC_EDIT_MSEL1, m_edPll1M);
    DDX_Control(pDX, IDC_SPIN_MSEL1, m_spinPll1M);
    DDX_Control(pDX, IDC_ST_PLL1_OUT, m_stPll1Out);
}

void CPageClockPLL::ApplyDescription()
{
    if (WEMEL::CVRTWemelCheckBox* check = ClockPage::CheckBoxOf("CFG_LPC18_CLOCK_PLLCLKEN0", "IDC_CHK_PLLCLKEN0"))
        ApplyCheckBox(m_chkPll0, *check);
    if (WEMEL::CVRTWemelComboBox* combo = ClockPage::ComboBoxOf(kSource0, kSource0Combo))
        ApplyComboBox(m_cbPll0Source, *combo);
    if (WEMEL::CVRTWemelSpinBox* spin = ClockPage::SpinBoxOf(kM0, kM0Edit))
        ApplySpinBox(m_spinPll0M, *spin, m_edPll0M);
    if (WEMEL::CVRTWemelCheckBox* check = ClockPage::CheckBoxOf("CFG_LPC18_CLOCK_PLLCLKEN1", "IDC_CHK_PLLCLKEN1"))
        ApplyCheckBox(m_chkPll1, *check);
    if (WEMEL::CVRTWemelComboBox* combo = ClockPage::ComboBoxOf(kSource1, kSource1Combo))
        ApplyComboBox(m_cbPll1Source, *combo);
    if (WEMEL::CVRTWemelSpinBox* spin = ClockPage::SpinBoxOf(kN1, kN1Edit))
        ApplySpinBox(m_spinPll1N, *spin, m_edPll1N);
    if (WEMEL::CVRTWemelSpinBox* spin = ClockPage::SpinBoxOf(kM1, kM1Edit))
        ApplySpinBox(m_spinPll1M, *spin, m_edPll1M);
}

void CPageClockPLL::StoreToConfigs()
{
    ClockRecord* clock = IsInitialised() ? ClockPage::CurrentClock() : nullptr;
    if (!clock)
        return;
    RecomputeAll();
    clock->pll0.enable = Checked(m_chkPll0) != FALSE;
    clock->pll0.source =
        ClockPage::ChosenValue(m_cbPll0Source, ClockPage::ComboBoxOf(kSource0, kSource0Combo), clock->pll0.source);
    clock->pll0.m = ClockPage::ReadSigned(m_edPll0M);
    clock->pll1.enable = Checked(m_chkPll1) != FALSE;
    clock->pll1.source =
        ClockPage::ChosenValue(m_cbPll1Source, ClockPage::ComboBoxOf(kSource1, kSource1Combo), clock->pll1.source);
    clock->pll1.n = ClockPage::ReadSigned(m_edPll1N);
    clock->pll1.m = ClockPage::ReadSigned(m_edPll1M);
}

void CPageClockPLL::LoadFromConfigs()
{
    ClockRecord* clock = IsInitialised() ? ClockPage::CurrentClock() : nullptr;
    if (!clock)
        return;
    // The edits raise EN_CHANGE as they are written; the recomputations
    // they run in between are overtaken by the last one below.
    const PllRecord& pll0 = clock->pll0;
    // Both names are references into the record, not copies. Writing an edit can run RecomputeAll
    // in the middle of this method, but that changes only inFreq, ccoFreq and outFreq, so the m
    // and n read further down are still the stored ones.
    const PllRecord& pll1 = clock->pll1;
    m_chkPll0.SetCheck(pll0.enable ? BST_CHECKED : BST_UNCHECKED);
    // Without a descriptor the selected index is for display only: ChosenValue then gives
    // ClockSourceIrc whatever is selected.
    if (WEMEL::CVRTWemelComboBox* combo = ClockPage::ComboBoxOf(kSource0, kSource0Combo))
        ClockPage::SelectValue(m_cbPll0Source, *combo, pll0.source);
    else
        m_cbPll0Source.SetCurSel(1);
    WriteNumber(m_edPll0M, pll0.m);
    m_chkPll1.SetCheck(pll1.enable ? BST_CHECKED : BST_UNCHECKED);
    if (WEMEL::CVRTWemelComboBox* combo = ClockPage::ComboBoxOf(kSource1, kSource1Combo))
        ClockPage::SelectValue(m_cbPll1Source, *combo, pll1.source);
    else
        m_cbPll1Source.SetCurSel(1);
    WriteNumber(m_edPll1N, pll1.n);
    WriteNumber(m_edPll1M, pll1.m);
    UpdateEnables();
    RecomputeAll();
}

void CPageClockPLL::UpdateEnables()
{
    if (!IsInitialised())
        return;
    // The work is split by PLL so that a click on one check leaves the other PLL's controls
    // untouched.
    UpdatePll0Enables();
    UpdatePll1Enables();
}

void CPageClockPLL::UpdatePll0Enables()
{
    const BOOL enable = Checked(m_chkPll0);
    m_cbPll0Source.EnableWindow(enable);
    m_edPll0M.EnableWindow(enable);
    m_spinPll0M.EnableWindow(enable);
}

void CPageClockPLL::UpdatePll1Enables()
{
    const BOOL enable = Checked(m_chkPll1);
    m_cbPll1Source.EnableWindow(enable);
    m_edPll1N.EnableWindow(enable);
    m_spinPll1N.EnableWindow(enable);
    m_edPll1M.EnableWindow(enable);
    m_spinPll1M.EnableWindow(enable);
}

void CPageClockPLL::RecomputeAll()
{
    ClockRecord* clock = ClockPage::CurrentClock();
    if (!clock)
        return;
    // The tree is computed by the clock arithmetic on a copy that holds the
    // controls' PLL settings; only the frequencies go back to the record,
    // the settings themselves are written by a store.
    ClockRecord tree = *clock;
    tree.pll0.source = ClockPage::ChosenValue(m_cbPll0Source, ClockPage::ComboBoxOf(kSource0, kSource0Combo),
                                              clock->pll0.source);
    tree.pll0.m = ClockPage::ReadSigned(m_edPll0M);
    tree.pll1.source = ClockPage::ChosenValue(m_cbPll1Source, ClockPage::ComboBoxOf(kSource1, kSource1Combo),
                                              clock->pll1.source);
    tree.pll1.n = ClockPage::ReadSigned(m_edPll1N);
    tree.pll1.m = ClockPage::ReadSigned(m_edPll1M);
    ComputeClockTree(tree);

    const auto takeFrequencies = [](PllRecord& pll, const PllRecord& computed) {
        pll.inFreq = computed.inFreq;
        pll.ccoFreq = computed.ccoFreq;
        pll.outFreq = computed.outFreq;
    };
    takeFrequencies(clock->pll0, tree.pll0);
    takeFrequencies(clock->pll1, tree.pll1);
    for (int i = 0; i < ClockRecord::kIdivCount; ++i)
        clock->idiv[i].outFreq = tree.idiv[i].outFreq;
    for (int k = 0; k < ClockRecord::kOutClkCount; ++k)
        clock->outClk[k].freq = tree.outClk[k].freq;

    ClockPage::ShowFrequency(m_stPll0Out, clock->pll0.outFreq);
    ClockPage::ShowFrequency(m_stPll1Out, clock->pll1.outFreq);
}

void CPageClockPLL::OnPll0Clicked()
{
    if (IsInitialised())
        UpdatePll0Enables();
}

void CPageClockPLL::OnPll1Clicked()
{
    if (IsInitialised())
        UpdatePll1Enables();
}

void CPageClockPLL::OnSourceChanged()
{
    if (IsReady())
        RecomputeAll();
}

void CPageClockPLL::OnPll0MChanged()
{
    // Retyping 12 as 34 can pass through an empty edit. That step is skipped and the last
    // frequencies stay, then 3 and 34 are each computed.
    if (IsReady() && !ClockPage::IsEmpty(m_edPll0M))
        RecomputeAll();
}

void CPageClockPLL::OnPll1MChanged()
{
    if (IsReady() && !ClockPage::IsEmpty(m_edPll1M))
        RecomputeAll();
}

void CPageClockPLL::OnPll1DividerChanged()
{
    // An N of 0 is skipped like an empty edit, so the frequencies computed before it stay on show
    // until another number is typed.
    if (IsReady() && !ClockPage::IsEmpty(m_edPll1N) && ClockPage::ReadSigned(m_edPll1N) != 0)
        RecomputeAll();
}

void CPageClockPLL::Validate(CEdit& edit, const char* parameter, const char* control)
{
    if (!IsReady())
        return;
    // Uses the signed check, in line with ReadSigned. If the number is rewritten, the edit raises
    // EN_CHANGE and its change handler recomputes, so no call is needed here.
    if (WEMEL::CVRTWemelSpinBox* descriptor = ClockPage::SpinBoxOf(parameter, control))
        ValidateSignedEdit(&edit, *descriptor);
}

// Bounds wait until the edit is left because a number typed digit by digit may pass through values
// outside them, such as the 1 of 12 where the least is 2.
void CPageClockPLL::OnPll0MKillFocus()
{
    Validate(m_edPll0M, kM0, kM0Edit);
}

void CPageClockPLL::OnPll1NKillFocus()
{
    Validate(m_edPll1N, kN1, kN1Edit);
}

void CPageClockPLL::OnPll1MKillFocus()
{
    Validate(m_edPll1M, kM1, kM1Edit);
}
