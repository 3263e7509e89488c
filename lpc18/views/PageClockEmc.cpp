/*
 * Copies one divider between a combo box and emcDiv of the clock record; the page needs no message
 * map, because its base class loads it when the tab is entered and stores it when the tab is left.
 */
#include "lpc18/views/PageClockEmc.h"

#include "lpc18/document/ClockRecord.h"
#include "lpc18/views/PageClockSupport.h"
#include "model/wemel/WemelBinding.h"

namespace {

WEMEL::CVRTWemelComboBox* DividerDescriptor()
{
    return ClockPage::ComboBoxOf("CFG_LPC18_CLOCK_EMCDIV", "IDC_CMB_EMCDIV");
}

} // namespace

IMPLEMENT_DYNAMIC(CPageClockEmc, CLpc18ConfigPage)

CPageClockEmc::CPageClockEmc() : CLpc18ConfigPage(IDD) {}

CPageClockEmc::~CPageClockEmc() = default;

void CPageClockEmc::DoDataExchange(CDataExchange* pDX)
{
    CLpc18ConfigPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CMB_EMCDIV, m_cbDivider);
}

void CPageClockEmc::ApplyDescription()
{
    if (WEMEL::CVRTWemelComboBox* divider = DividerDescriptor())
        ApplyComboBox(m_cbDivider, *divider);
}

void CPageClockEmc::StoreToConfigs()
{
    ClockRecord* clock = IsInitialised() ? ClockPage::CurrentClock() : nullptr;
    // The stored value is passed in as the fallback, so a combo with no valid selection leaves
    // emcDiv as it was.
    if (clock)
        clock->emcDiv = ClockPage::ChosenValue(m_cbDivider, DividerDescriptor(), clock->emcDiv);
}

void CPageClockEmc::LoadFromConfigs()
{
    ClockRecord* clock = IsInitialised() ? ClockPage::CurrentClock() : nullptr;
    if (!clock)
        return;
    if (WEMEL::CVRTWemelComboBox* divider = DividerDescriptor())
        ClockPage::SelectValue(m_cbDivider, *divider, clock->emcDiv);
    else
        m_cbDivider.SetCurSel(0);
    UpdateEnables();
}
