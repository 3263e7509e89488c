/*
 * Pages through the output base clocks, using one fixed set of rows for each screen in turn.
 * m_nScreen decides which base clocks the rows stand for, so whatever reads or fills a row first
 * maps it through BaseClockOfRow and stops at RowsShown. A change of screen stores the old rows,
 * moves m_nScreen, then applies the description and loads the new rows. RecomputeFrequencies
 * updates the record's frequencies at once from the combos on show, while use and source wait for
 * StoreToConfigs.
 */
#include "lpc18/views/PageClockOutput.h"

#include "lpc18/document/ClockArithmetic.h"
#include "lpc18/document/ClockRecord.h"
#include "lpc18/views/PageClockSupport.h"
#include "model/wemel/VRTWemelParameter.h"
#include "model/wemel/WemelBinding.h"

#include <algorithm>
#include <string>

namespace {

struct RowIds {
    int source;
    int use;
    int name;
    int frequency;
    int unit;
    int line;
};
// The index is a row on the screen, not a base clock number; the same controls serve another base
// clock after a change of screen.
const RowIds kRowIds[CPageClockOutput::kRows] = {
    {IDC_CMB_OUTCLK_SEL0, IDC_CHK_OUTCLK_USE0, IDC_ST_OUTCLK_NAME0, IDC_ST_OUTCLK_FREQ0, IDC_ST_OUTCLK_UNIT0,
     IDC_ST_OUTCLK_LINE0},
    {IDC_CMB_OUTCLK_SEL1, IDC_CHK_OUTCLK_USE1, IDC_ST_OUTCLK_NAME1, IDC_ST_OUTCLK_FREQ1, IDC_ST_OUTCLK_UNIT1,
     IDC_ST_OUTCLK_LINE1},
    {IDC_CMB_OUTCLK_SEL2, IDC_CHK_OUTCLK_USE2, IDC_ST_OUTCLK_NAME2, IDC_ST_OUTCLK_FREQ2, IDC_ST_OUTCLK_UNIT2,
     IDC_ST_OUTCLK_LINE2},
    {IDC_CMB_OUTCLK_SEL3, IDC_CHK_OUTCLK_USE3, IDC_ST_OUTCLK_NAME3, IDC_ST_OUTCLK_FREQ3, IDC_ST_OUTCLK_UNIT3,
     IDC_ST_OUTCLK_LINE3},
    {IDC_CMB_OUTCLK_SEL4, IDC_CHK_OUTCLK_USE4, IDC_ST_OUTCLK_NAME4, IDC_ST_OUTCLK_FREQ4, IDC_ST_OUTCLK_UNIT4,
     IDC_ST_OUTCLK_LINE4},
    {IDC_CMB_OUTCLK_SEL5, IDC_CHK_OUTCLK_USE5, IDC_ST_OUTCLK_NAME5, IDC_ST_OUTCLK_FREQ5, IDC_ST_OUTCLK_UNIT5,
     IDC_ST_OUTCLK_LINE5},
    {IDC_CMB_OUTCLK_SEL6, IDC_CHK_OUTCLK_USE6, IDC_ST_OUTCLK_NAME6, IDC_ST_OUTCLK_FREQ6, IDC_ST_OUTCLK_UNIT6,
     IDC_ST_OUTCLK_LINE6},
    {IDC_CMB_OUTCLK_SEL7, IDC_CHK_OUTCLK_USE7, IDC_ST_OUTCLK_NAME7, IDC_ST_OUTCLK_FREQ7, IDC_ST_OUTCLK_UNIT7,
     IDC_ST_OUTCLK_LINE7},
};

std::string UseParameter(int k)
{
    return "CFG_LPC18_CLOCK_OUTCLK" + std::to_string(k) + "_USE";
}

std::string UseControl(int k)
{
    return "IDC_CHK_OUTCLK" + std::to_string(k) + "_CTRL";
}

// The argument is the base clock number, not the row, so callers convert with BaseClockOfRow
// first.
WEMEL::CVRTWemelComboBox* SourceDescriptor(int k)
{
    return ClockPage::ComboBoxOf("CFG_LPC18_CLOCK_OUTCLK" + std::to_string(k) + "_CLKSEL",
                                 "IDC_CMB_CLKSEL" + std::to_string(k));
}

// A base clock's use descriptor enables its row. A base clock the
// description gives no use descriptor is an ordinary one: enabled.
bool UseEnabled(int k)
{
    // This concerns whether the description lets the row be used at all, which is separate from
    // the user's use check.
    const WEMEL::CVRTWemelCheckBox* use = ClockPage::CheckBoxOf(UseParameter(k), UseControl(k));
    return use ? use->enable : true;
}

} // namespace

IMPLEMENT_DYNAMIC(CPageClockOutput, CLpc18ConfigPage)

// One entry per control: the ids of a kind are not contiguous.
BEGIN_MESSAGE_MAP(CPageClockOutput, CLpc18ConfigPage)
    ON_BN_CLICKED(IDC_BTN_PREV_SCREEN, &CPageClockOutput::OnPreviousScreen)
    ON_BN_CLICKED(IDC_BTN_NEXT_SCREEN, &CPageClockOutput::OnNextScreen)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CHK_OUTCLK_USE0, IDC_CHK_OUTCLK_USE0, &CPageClockOutput::OnUseClicked)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CHK_OUTCLK_USE1, IDC_CHK_OUTCLK_USE1, &CPageClockOutput::OnUseClicked)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CHK_OUTCLK_USE2, IDC_CHK_OUTCLK_USE2, &CPageClockOutput::OnUseClicked)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CHK_OUTCLK_USE3, IDC_CHK_OUTCLK_USE3, &CPageClockOutput::OnUseClicked)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CHK_OUTCLK_USE4, IDC_CHK_OUTCLK_USE4, &CPageClockOutput::OnUseClicked)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CHK_OUTCLK_USE5, IDC_CHK_OUTCLK_USE5, &CPageClockOutput::OnUseClicked)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CHK_OUTCLK_USE6, IDC_CHK_OUTCLK_USE6, &CPageClockOutput::OnUseClicked)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CHK_OUTCLK_USE7, IDC_CHK_OUTCLK_USE7, &CPageClockOutput::OnUseClicked)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CMB_OUTCLK_SEL0, IDC_CMB_OUTCLK_SEL0, &CPageClockOutput::OnSourceChanged)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CMB_OUTCLK_SEL1, IDC_CMB_OUTCLK_SEL1, &CPageClockOutput::OnSourceChanged)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CMB_OUTCLK_SEL2, IDC_CMB_OUTCLK_SEL2, &CPageClockOutput::OnSourceChanged)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CMB_OUTCLK_SEL3, IDC_CMB_OUTCLK_SEL3, &CPageClockOutput::OnSourceChanged)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CMB_OUTCLK_SEL4, IDC_CMB_OUTCLK_SEL4, &CPageClockOutput::OnSourceChanged)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CMB_OUTCLK_SEL5, IDC_CMB_OUTCLK_SEL5, &CPageClockOutput::OnSourceChanged)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CMB_OUTCLK_SEL6, IDC_CMB_OUTCLK_SEL6, &CPageClockOutput::OnSourceChanged)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CMB_OUTCLK_SEL7, IDC_CMB_OUTCLK_SEL7, &CPageClockOutput::OnSourceChanged)
END_MESSAGE_MAP()

CPageClockOutput::CPageClockOutput() : CLpc18ConfigPage(IDD) {}

CPageClockOutput::~CPageClockOutput() = default;

void CPageClockOutput::DoDataExchange(CDataExchange* pDX)
{
    CLpc18ConfigPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BTN_PREV_SCREEN, m_btnPrevious);
    DDX_Control(pDX, IDC_BTN_NEXT_SCREEN, m_btnNext);
    for (int r = 0; r < kRows; ++r) {
        DDX_Control(pDX, kRowIds[r].source, m_cbSource[r]);
        DDX_Control(pDX, kRowIds[r].line, m_stLine[r]);
        DDX_Control(pDX, kRowIds[r].use, m_chkUse[r]);
        DDX_Control(pDX, kRowIds[r].name, m_stName[r]);
        DDX_Control(pDX, kRowIds[r].frequency, m_stFrequency[r]);
        DDX_Control(pDX, kRowIds[r].unit, m_stUnit[r]);
    }
}

// The sequence of the shared config page is repeated here with the button set-up added, so it
// calls the base above that class; going through CLpc18ConfigPage would apply the description and
// load twice.
BOOL CPageClockOutput::OnInitDialog()
{
    GUI::CVRTpPropertyPage::OnInitDialog();
    // The flag is cleared when the window goes, so buttons of a window made again are set up
    // again.
    if (!m_bReady)
        SetupPageButtons();
    ApplyDescription();
    // The flag is set after the description and before the load, so text that the set-up writes
    // runs no handler.
    m_bReady = 1;
    LoadFromConfigs();
    return TRUE;
}

void CPageClockOutput::SetupPageButtons()
{
    // The images are set before SizeToContent, which measures what the button holds at that
    // moment.
    m_btnPrevious.SetImage(IDB_CHEVRONS_UP);
    m_btnNext.SetImage(IDB_CHEVRONS_DOWN);
    m_btnPrevious.SizeToContent();
    m_btnNext.SizeToContent();
    m_btnPrevious.SetTextColor(RGB(0, 0, 255));
    m_btnNext.SetTextColor(RGB(0, 0, 255));
}

int CPageClockOutput::RowsShown() const
{
    // The last screen may be only partly filled: with eight rows and, say, 20 base clocks, screen
    // 2 would show 20 - 16 = 4 rows.
    return std::min(kRows, ClockRecord::kOutClkCount - m_nScreen * kRows);
}

void CPageClockOutput::ApplyDescription()
{
    for (int r = 0; r < RowsShown(); ++r) {
        // The captions, names and combo lists all depend on the base clock, which is why this
        // method runs again at each change of screen and not just once per window.
        const int k = BaseClockOfRow(r);
        CString caption;
        caption.Format("OUTCLK_%d_CTRL", k);
        m_chkUse[r].SetWindowText(caption);
        if (WEMEL::CVRTWemelParameter* use = ClockPage::ParameterOf(UseParameter(k))) {
            m_stName[r].SetWindowText(use->GetAlias().c_str());
            if (WEMEL::CVRTWemelCheckBox* check = ClockPage::CheckBoxOf(UseParameter(k), UseControl(k)))
                ApplyCheckBox(m_chkUse[r], *check);
        }
        // Without a descriptor the combo keeps what it shows; it stores
        // nothing (ChosenValue).
        if (WEMEL::CVRTWemelComboBox* source = SourceDescriptor(k))
            ApplyComboBox(m_cbSource[r], *source);
    }
}

void CPageClockOutput::StoreToConfigs()
{
    ClockRecord* clock = IsInitialised() ? ClockPage::CurrentClock() : nullptr;
    if (!clock)
        return;
    // Recomputing first leaves the frequencies in the record matching the sources that the loop
    // below stores.
    RecomputeFrequencies();
    // Only the base clocks on the current screen are written; those of other screens were stored
    // when their screen was left.
    for (int r = 0; r < RowsShown(); ++r) {
        OutClkRecord& out = clock->outClk[BaseClockOfRow(r)];
        out.use = m_chkUse[r].GetCheck() == BST_CHECKED;
        // The stored source is the fallback for a combo with no valid selection. It is kept even
        // when the use check is clear, so switching a clock off does not lose its source.
        out.source =
            ClockPage::ChosenValue(m_cbSource[r], SourceDescriptor(BaseClockOfRow(r)), out.source);
    }
}

void CPageClockOutput::LoadFromConfigs()
{
    ClockRecord* clock = IsInitialised() ? ClockPage::CurrentClock() : nullptr;
    if (!clock)
        return;
    for (int r = 0; r < RowsShown(); ++r) {
        const int k = BaseClockOfRow(r);
        const OutClkRecord& out = clock->outClk[k];
        m_chkUse[r].SetCheck(out.use ? BST_CHECKED : BST_UNCHECKED);
        if (WEMEL::CVRTWemelComboBox* source = SourceDescriptor(k))
            ClockPage::SelectValue(m_cbSource[r], *source, out.source);
        else
            m_cbSource[r].SetCurSel(1);
    }
    // SetCheck and SetCurSel raise no click or selection message, so both refreshes must be called
    // here.
    UpdateEnables();
    RecomputeFrequencies();
}

void CPageClockOutput::UpdateEnables()
{
    if (!IsInitialised())
        return;
    const int shown = RowsShown();
    for (int r = 0; r < kRows; ++r) {
        CWnd* const controls[] = {&m_cbSource[r], &m_chkUse[r], &m_stName[r], &m_stFrequency[r], &m_stUnit[r],
                                  &m_stLine[r]};
        // Visibility is set for every row on each call, because rows hidden on a short screen must
        // come back on a full one.
        for (CWnd* control : controls)
            control->ShowWindow(r < shown ? SW_SHOW : SW_HIDE);
        // A hidden row has no base clock behind it, so it must not reach the descriptor lookup
        // below.
        if (r >= shown)
            continue;
        const bool enabled = UseEnabled(BaseClockOfRow(r));
        m_chkUse[r].EnableWindow(enabled ? TRUE : FALSE);
        // The source combo needs both conditions: a row the description permits and a set use
        // check. The check itself depends on the description alone, or it could not be switched on
        // again.
        m_cbSource[r].EnableWindow(enabled && m_chkUse[r].GetCheck() == BST_CHECKED ? TRUE : FALSE);
    }
    // The buttons stop at the first and last screen; ChangeScreen tests the same limits itself.
    m_btnNext.EnableWindow(m_nScreen < kScreens - 1 ? TRUE : FALSE);
    m_btnPrevious.EnableWindow(m_nScreen > 0 ? TRUE : FALSE);
}

void CPageClockOutput::RecomputeFrequencies()
{
    ClockRecord* clock = ClockPage::CurrentClock();
    if (!clock)
        return;
    // This call works from the record and comes first; the loop then replaces the results of the
    // rows on show, whose combos may hold choices not yet stored.
    ComputeOutClkFrequencies(*clock);
    for (int r = 0; r < RowsShown(); ++r) {
        const int k = BaseClockOfRow(r);
        OutClkRecord& out = clock->outClk[k];
        // The test is on the description's permission, not on the use check, so a clock whose
        // check is clear still shows its frequency. A row that is not permitted gets 0 in the
        // record and an empty text.
        if (UseEnabled(k)) {
            const int source = ClockPage::ChosenValue(m_cbSource[r], SourceDescriptor(k), out.source);
            out.freq = GetClockSourceFrequency(*clock, source);
            ClockPage::ShowFrequency(m_stFrequency[r], out.freq);
        } else {
            out.freq = 0;
            m_stFrequency[r].SetWindowText("");
        }
    }
}

void CPageClockOutput::ChangeScreen(int screen)
{
    // The range test lets the two button handlers pass m_nScreen - 1 or m_nScreen + 1 unchecked.
    if (screen < 0 || screen >= kScreens || !IsInitialised())
        return;
    // Storing has to come before m_nScreen moves; afterwards the rows would stand for other base
    // clocks and the old screen's choices would be written to those.
    StoreToConfigs();
    m_nScreen = screen;
    // The description comes before the load, because loading selects by value among the items the
    // combo then holds.
    ApplyDescription();
    LoadFromConfigs();
}

void CPageClockOutput::OnPreviousScreen()
{
    ChangeScreen(m_nScreen - 1);
}

void CPageClockOutput::OnNextScreen()
{
    ChangeScreen(m_nScreen + 1);
}

void CPageClockOutput::OnUseClicked(UINT)
{
    // The use check does not enter into the frequencies, so only the enables are refreshed.
    if (IsReady())
        UpdateEnables();
}

void CPageClockOutput::OnSourceChanged(UINT)
{
    // The new source shows its frequency straight away, but the record's source changes only when
    // the page or screen is stored.
    if (IsReady())
        RecomputeFrequencies();
}
