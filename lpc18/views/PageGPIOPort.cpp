/*
 * Moves the direction and level of a port's pins between two 32-bit words and rows of controls,
 * where row n stands for bit n. The record and the direction descriptor are looked up on each use,
 * and a missing one skips just the work that needs it. Loading ends by recomputing which level
 * radios are usable, and a direction change by the user does the same once the page is ready.
 * Storing reads the controls back bit by bit.
 */
#include "lpc18/views/PageGPIOPort.h"

#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18IOSettings.h"
#include "lpc18/views/PinCfgControls.h"
#include "lpc18/views/PinWords.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/WemelBinding.h"

BEGIN_MESSAGE_MAP(CPageGPIOPort, CLpc18ConfigPage)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CMB_DIR0, IDC_CMB_DIR0 + CPageGPIOPort::kPins - 1,
                     &CPageGPIOPort::OnDirectionChanged)
END_MESSAGE_MAP()

namespace {

// Label ids lie in two separate blocks: pin 20 is IDC_ST_PIN0 + 20, while pin 21 starts again at
// IDC_ST_PIN21 + 0.
int LabelId(int pin)
{
    return pin < CPageGPIOPort::kLabelsFirstBlock ? IDC_ST_PIN0 + pin
                                                  : IDC_ST_PIN21 + pin - CPageGPIOPort::kLabelsFirstBlock;
}

} // namespace

CPageGPIOPort::CPageGPIOPort(int port) : CLpc18ConfigPage(IDD), m_nPort(port) {}

CPageGPIOPort::~CPageGPIOPort() = default;

void CPageGPIOPort::DoDataExchange(CDataExchange* pDX)
{
    CLpc18ConfigPage::DoDataExchange(pDX);
    for (int n = 0; n < kPins; ++n) {
        DDX_Control(pDX, LabelId(n), m_stLabel[n]);
        DDX_Control(pDX, IDC_CMB_DIR0 + n, m_cmbDirection[n]);
        // Radio ids run in pairs like the array: pin 3 uses offsets 6 (level 0) and 7 (level 1).
        DDX_Control(pDX, IDC_RAD_LEVEL0 + 2 * n, m_radLevel[2 * n]);
        DDX_Control(pDX, IDC_RAD_LEVEL0 + 2 * n + 1, m_radLevel[2 * n + 1]);
    }
}

WEMEL::CVRTWemelComboBox* CPageGPIOPort::DirectionDescriptor() const
{
    CLpc18IOSettings* io = PinCfg::CurrentIOSettings();
    return io ? ComboDescriptor(io->FindGpio(), "CFG_PIN_DIR", "IDC_CMB_DIR") : nullptr;
}

GpioPortRecord* CPageGPIOPort::Record() const
{
    CLpc18Configs* configs = PinCfg::CurrentConfigs();
    // The port comes unchecked from the constructor, so it is bounded here before it indexes the
    // array.
    if (!configs || m_nPort < 0 || m_nPort >= IoRecord::kGpioPorts)
        return nullptr;
    return &configs->io.gpio[m_nPort];
}

void CPageGPIOPort::ApplyDescription()
{
    const WEMEL::CVRTWemelComboBox* descriptor = DirectionDescriptor();
    for (int n = 0; n < kPins; ++n) {
        CString label;
        label.Format("%d", n);
        m_stLabel[n].SetWindowText(label);
        if (descriptor)
            ApplyComboBox(m_cmbDirection[n], *descriptor);
        m_radLevel[2 * n].SetCheck(BST_CHECKED);
        m_radLevel[2 * n + 1].SetCheck(BST_UNCHECKED);
    }
}

void CPageGPIOPort::LoadFromConfigs()
{
    if (!IsInitialised())
        return;
    const GpioPortRecord* record = Record();
    if (record) {
        const WEMEL::CVRTWemelComboBox* descriptor = DirectionDescriptor();
        for (int n = 0; n < kPins; ++n) {
            if (descriptor)
                PinCfg::SelectItemByValue(m_cmbDirection[n], *descriptor, PinWords::Bit(record->dir, n));
            const bool high = PinWords::Bit(record->port, n) != 0;
            // Both radios are set explicitly, because SetCheck on one does not clear its partner.
            m_radLevel[2 * n].SetCheck(high ? BST_UNCHECKED : BST_CHECKED);
            m_radLevel[2 * n + 1].SetCheck(high ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    // Runs even without a record, so the radios still follow the directions currently selected.
    UpdateEnables();
}

void CPageGPIOPort::StoreToConfigs()
{
    if (!IsInitialised())
        return;
    GpioPortRecord* record = Record();
    if (!record)
        return;
    const WEMEL::CVRTWemelComboBox* descriptor = DirectionDescriptor();
    for (int n = 0; n < kPins; ++n) {
        int direction = 0;
        // Any item value but 0 makes an output, as the level enables read
        // it; only bit n of Dir is written.
        if (descriptor && SelectedItemValue(m_cmbDirection[n], *descriptor, direction))
            record->dir = PinWords::WithBit(record->dir, n, direction != 0);
        // The level 0 radio alone decides: checked stores 0, anything else stores 1, even if
        // neither radio is checked.
        record->port = PinWords::WithBit(record->port, n, m_radLevel[2 * n].GetCheck() != BST_CHECKED);
    }
}

void CPageGPIOPort::UpdateEnables()
{
    if (!IsInitialised())
        return;
    const WEMEL::CVRTWemelComboBox* descriptor = DirectionDescriptor();
    if (!descriptor)
        return;
    for (int n = 0; n < kPins; ++n) {
        int direction = 0;
        // Without a readable selection the pin's radios keep their state instead of being taken
        // for an input.
        if (!SelectedItemValue(m_cmbDirection[n], *descriptor, direction))
            continue;
        const BOOL output = direction != 0 ? TRUE : FALSE;
        m_radLevel[2 * n].EnableWindow(output);
        m_radLevel[2 * n + 1].EnableWindow(output);
    }
}

void CPageGPIOPort::OnDirectionChanged(UINT)
{
    if (IsReady())
        UpdateEnables();
}
