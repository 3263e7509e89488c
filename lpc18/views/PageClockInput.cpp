/*
 * Moves the use checks, frequencies and crystal bypass of the clock inputs between the controls
 * and the clock record, and shows two described ranges in statics. Each descriptor is found by a
 * parameter key together with a control name, first to set a control up and later to validate its
 * text. Checking a box or leaving an edit changes only the controls; the record is written by
 * StoreToConfigs, which the base page runs when the tab is left. UpdateEnables has to follow each
 * change of the checks.
 */
#include "lpc18/views/PageClockInput.h"

#include "lpc18/document/ClockRecord.h"
#include "lpc18/views/PageClockSupport.h"
#include "model/wemel/WemelBinding.h"

#include <cstdint>

namespace {

// These names work in pairs, a parameter key and a control name for one descriptor. The edit pairs
// serve both the set-up and the kill-focus validation, and the bypass pair serves set-up, load and
// store, so they are kept here once to make each use find the same descriptor.
const char kExtClk[] = "CFG_LPC18_CLOCK_EXT_CLK";
const char kExtEdit[] = "IDC_EDIT_EXT";
const char kBypass[] = "CFG_LPC18_CLOCK_EXT_BYPASS";
const char kBypassCombo[] = "IDC_CB_USE_OSC";
const char kEnetRxClk[] = "CFG_LPC18_CLOCK_ENET_RX_CLK";
const char kEnetRxEdit[] = "IDC_EDIT_ENET_RX_CLK";
const char kEnetTxClk[] = "CFG_LPC18_CLOCK_ENET_TX_CLK";
const char kEnetTxEdit[] = "IDC_EDIT_ENET_TX_CLK";
const char kGpClkIn[] = "CFG_LPC18_CLOCK_GP_CLKIN";
const char kGpEdit[] = "IDC_EDIT_GP_CLKIN";

void ApplyRange(const char* name, CWnd& window)
{
    // Without the range the static keeps the text it has.
    if (WEMEL::CVRTWemelRange* range = ClockPage::RangeOf(name))
        ShowRangeUpper(*range, window);
}

void ApplyCheck(const char* parameter, const char* control, CWnd& button)
{
    if (WEMEL::CVRTWemelCheckBox* descriptor = ClockPage::CheckBoxOf(parameter, control))
        ApplyCheckBox(button, *descriptor);
}

// The control name passed in is that of the edit, not of the spin: one descriptor covers the spin
// and its buddy edit together.
void ApplySpin(const char* parameter, const char* control, CWnd& spin, CWnd& buddy)
{
    if (WEMEL::CVRTWemelSpinBox* descriptor = ClockPage::SpinBoxOf(parameter, control))
        ApplySpinBox(spin, *descriptor, buddy);
}

// The edits hold 32-bit numbers: a frequency shows its low 32 bits.
void ShowLow32(CEdit& edit, std::uint64_t hz)
{
    // A record value of 5000000000 Hz, for example, appears as 705032704, which is what remains
    // after taking off 4294967296.
    ClockPage::WriteUnsigned(edit, static_cast<std::uint32_t>(hz & 0xFFFFFFFFu));
}

// The BOOL result goes straight into EnableWindow; the store compares it with FALSE to get a bool.
// A state other than BST_CHECKED counts as off.
BOOL Checked(const CButton& button)
{
    return button.GetCheck() == BST_CHECKED ? TRUE : FALSE;
}

} // namespace

IMPLEMENT_DYNAMIC(CPageClockInput, CLpc18ConfigPage)

BEGIN_MESSAGE_MAP(CPageClockInput, CLpc18ConfigPage)
    ON_BN_CLICKED(IDC_CHK_OSC_32K, &CPageClockInput::OnCheckClicked)
    ON_BN_CLICKED(IDC_CHK_OSC_EXT, &CPageClockInput::OnCheckClicked)
    ON_BN_CLICKED(IDC_CHK_ENET_RX_CLK, &CPageClockInput::OnCheckClicked)
    ON_BN_CLICKED(IDC_CHK_ENET_TX_CLK, &CPageClockInput::OnCheckClicked)
    ON_BN_CLICKED(IDC_CHK_GP_CLKIN, &CPageClockInput::OnCheckClicked)
    ON_EN_KILLFOCUS(IDC_EDIT_EXT, &CPageClockInput::OnCrystalKillFocus)
    ON_EN_KILLFOCUS(IDC_EDIT_ENET_RX_CLK, &CPageClockInput::OnEnetRxKillFocus)
    ON_EN_KILLFOCUS(IDC_EDIT_ENET_TX_CLK, &CPageClockInput::OnEnetTxKillFocus)
    ON_EN_KILLFOCUS(IDC_EDIT_GP_CLKIN, &CPageClockInput::OnGpClkInKillFocus)
END_MESSAGE_MAP()

CPageClockInput::CPageClockInput() : CLpc18ConfigPage(IDD) {}

CPageClockInput::~CPageClockInput() = default;

void CPageClockInput::DoDataExchange(CDataExchange* pDX)
{
    CLpc18ConfigPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ST_IRC_FREQ, m_stIrcFreq);
    DDX_Control(pDX, IDC_CHK_OSC_32K, m_chk32k);
    DDX_Control(pDX, IDC_ST_OSC32K_FREQ, m_st32kFreq);
    DDX_Control(pDX, IDC_CHK_OSC_EXT, m_chkCrystal);
    DDX_Control(pDX, IDC_EDIT_EXT, m_edCrystal);
    DDX_Control(pDX, IDC_SPIN_EXT, m_spinCrystal);
    DDX_Control(pDX, IDC_CB_USE_OSC, m_cbBypass);
    DDX_Control(pDX, IDC_CHK_ENET_RX_CLK, m_chkEnetRx);
    DDX_Control(pDX, IDC_EDIT_ENET_RX_CLK, m_edEnetRx);
    DDX_Control(pDX, IDC_SPIN_ENET_RX_CLK, m_spinEnetRx);
    DDX_Control(pDX, IDC_CHK_ENET_TX_CLK, m_chkEnetTx);
    DDX_Control(pDX, IDC_EDIT_ENET_TX_CLK, m_edEnetTx);
    DDX_Control(pDX, IDC_SPIN_ENET_TX_CLK, m_spinEnetTx);
    DDX_Control(pDX, IDC_CHK_GP_CLKIN, m_chkGpClkIn);
    DDX_Control(pDX, IDC_EDIT_GP_CLKIN, m_edGpClkIn);
    DDX_Control(pDX, IDC_SPIN_GP_CLKIN, m_spinGpClkIn);
}

void CPageClockInput::ApplyDescription()
{
    // The two on-chip oscillator statics are filled only here, as their text comes from the
    // description and LoadFromConfigs does not touch them.
    ApplyRange("CFG_LPC18_IRC_RANGE", m_stIrcFreq);
    // The 32 kHz check's key is spelled "CFC_" in the description, as the
    // description defaults read it.
    ApplyCheck("CFC_LPC18_CLOCK_USE_32K", "IDC_CHK_OSC_32K", m_chk32k);
    ApplyRange("CFG_LPC18_OSC32K_RANGE", m_st32kFreq);
    ApplyCheck("CFG_LPC18_CLOCK_USE_EXT", "IDC_CHK_OSC_EXT", m_chkCrystal);
    ApplySpin(kExtClk, kExtEdit, m_spinCrystal, m_edCrystal);
    if (WEMEL::CVRTWemelComboBox* bypass = ClockPage::ComboBoxOf(kBypass, kBypassCombo))
        ApplyComboBox(m_cbBypass, *bypass);
    ApplyCheck("CFG_LPC18_CLOCK_USE_ENET_RX", "IDC_CHK_ENET_RX_CLK", m_chkEnetRx);
    ApplySpin(kEnetRxClk, kEnetRxEdit, m_spinEnetRx, m_edEnetRx);
    ApplyCheck("CFG_LPC18_CLOCK_USE_ENET_TX", "IDC_CHK_ENET_TX_CLK", m_chkEnetTx);
    ApplySpin(kEnetTxClk, kEnetTxEdit, m_spinEnetTx, m_edEnetTx);
    ApplyCheck("CFG_LPC18_CLOCK_USE_GP", "IDC_CHK_GP_CLKIN", m_chkGpClkIn);
    ApplySpin(kGpClkIn, kGpEdit, m_spinGpClkIn, m_edGpClkIn);
    // This works although the ready flag is still clear during set-up, since UpdateEnables asks
    // only for the initialised flag. LoadFromConfigs runs it again once the checks show the
    // record's values.
    UpdateEnables();
}

void CPageClockInput::StoreToConfigs()
{
    // Without a window there are no controls to read, so a page that was never opened must not
    // write to the record.
    ClockRecord* clock = IsInitialised() ? ClockPage::CurrentClock() : nullptr;
    if (!clock)
        return;
    clock->use32k = Checked(m_chk32k) != FALSE;
    clock->useExt = Checked(m_chkCrystal) != FALSE;
    // The frequency is stored whether or not its check is set, so an input that is switched off
    // keeps its number for later.
    clock->extFreq = ClockPage::ReadUnsigned(m_edCrystal);
    // The stored bypass is passed as the fallback for a combo without a valid selection.
    clock->extBypass =
        ClockPage::ChosenValue(m_cbBypass, ClockPage::ComboBoxOf(kBypass, kBypassCombo), clock->extBypass);
    clock->useEnetRx = Checked(m_chkEnetRx) != FALSE;
    clock->enetRxFreq = ClockPage::ReadUnsigned(m_edEnetRx);
    clock->useEnetTx = Checked(m_chkEnetTx) != FALSE;
    clock->enetTxFreq = ClockPage::ReadUnsigned(m_edEnetTx);
    clock->useGp = Checked(m_chkGpClkIn) != FALSE;
    clock->gpFreq = ClockPage::ReadUnsigned(m_edGpClkIn);
}

void CPageClockInput::LoadFromConfigs()
{
    ClockRecord* clock = IsInitialised() ? ClockPage::CurrentClock() : nullptr;
    if (!clock)
        return;
    m_chk32k.SetCheck(clock->use32k ? BST_CHECKED : BST_UNCHECKED);
    m_chkCrystal.SetCheck(clock->useExt ? BST_CHECKED : BST_UNCHECKED);
    ShowLow32(m_edCrystal, clock->extFreq);
    // With no descriptor the selection is left alone; no default index is set here.
    if (WEMEL::CVRTWemelComboBox* bypass = ClockPage::ComboBoxOf(kBypass, kBypassCombo))
        ClockPage::SelectValue(m_cbBypass, *bypass, clock->extBypass);
    m_chkEnetRx.SetCheck(clock->useEnetRx ? BST_CHECKED : BST_UNCHECKED);
    ShowLow32(m_edEnetRx, clock->enetRxFreq);
    m_chkEnetTx.SetCheck(clock->useEnetTx ? BST_CHECKED : BST_UNCHECKED);
    ShowLow32(m_edEnetTx, clock->enetTxFreq);
    m_chkGpClkIn.SetCheck(clock->useGp ? BST_CHECKED : BST_UNCHECKED);
    ShowLow32(m_edGpClkIn, clock->gpFreq);
    // SetCheck sends no BN_CLICKED, so the dependent controls would keep their old state without
    // this call.
    UpdateEnables();
}

void CPageClockInput::UpdateEnables()
{
    if (!IsInitialised())
        return;
    // The crystal check governs three controls, the other inputs two each. The 32 kHz check has no
    // dependent control and so does not appear here.
    const BOOL crystal = Checked(m_chkCrystal);
    m_edCrystal.EnableWindow(crystal);
    m_spinCrystal.EnableWindow(crystal);
    m_cbBypass.EnableWindow(crystal);
    const BOOL enetRx = Checked(m_chkEnetRx);
    m_edEnetRx.EnableWindow(enetRx);
    m_spinEnetRx.EnableWindow(enetRx);
    const BOOL enetTx = Checked(m_chkEnetTx);
    m_edEnetTx.EnableWindow(enetTx);
    m_spinEnetTx.EnableWindow(enetTx);
    const BOOL gp = Checked(m_chkGpClkIn);
    m_edGpClkIn.EnableWindow(gp);
    m_spinGpClkIn.EnableWindow(gp);
}

// The parameter and control name must be the pair the edit was set up with, otherwise its text
// would be held to another input's limits. Focus changes before the page is ready are ignored, and
// without a descriptor the text stays as typed.
void CPageClockInput::ValidateFrequency(CEdit& edit, const char* parameter, const char* control)
{
    if (!IsReady())
        return;
    if (WEMEL::CVRTWemelSpinBox* descriptor = ClockPage::SpinBoxOf(parameter, control))
        ValidateUnsignedEdit(&edit, *descriptor);
}

// A corrected number stays in the edit until the page is stored; the handlers write nothing to the
// record.
void CPageClockInput::OnCrystalKillFocus()
{
    ValidateFrequency(m_edCrystal, kExtClk, kExtEdit);
}

void CPageClockInput::OnEnetRxKillFocus()
{
    ValidateFrequency(m_edEnetRx, kEnetRxClk, kEnetRxEdit);
}

void CPageClockInput::OnEnetTxKillFocus()
{
    ValidateFrequency(m_edEnetTx, kEnetTxClk, kEnetTxEdit);
}

void CPageClockInput::OnGpClkInKillFocus()
{
    ValidateFrequency(m_edGpClkIn, kGpClkIn, kGpEdit);
}
