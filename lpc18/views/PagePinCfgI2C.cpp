#include "lpc18/views/PagePinCfgI2C.h"

#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18IOSettings.h"
#include "lpc18/views/PinCfgControls.h"
#include "lpc18/views/PinWords.h"
#include "model/wemel/VRTWemelCheckBox.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/WemelBinding.h"
#include "model/wemel/WemelSfs.h"

namespace {

// The description keys of one line's controls.
struct LineKeys {
    const char* driveParam;
    const char* driveControl;
    const char* receiverParam;
    const char* receiverControl;
    const char* filterParam;
    const char* filterControl;
    const char* timeParam;
    const char* timeControl;
};
// LineOf indexes this table with the line value, so the rows must stay in the order of
// PinWords::I2cLine, SCL before SDA.
const LineKeys kLineKeys[2] = {
    {"CFG_SCL_EHD", "IDC_CMB_SCL_EHD", "CFG_SCL_EZI", "IDC_CHK_SCL_EZI", "CFG_SCL_ZIF", "IDC_CHK_SCL_ZIF",
     "CFG_SCL_EFP", "IDC_CMB_SCL_EFP"},
    {"CFG_SDA_EHD", "IDC_CMB_SDA_EHD", "CFG_SDA_EZI", "IDC_CHK_SDA_EZI", "CFG_SDA_ZIF", "IDC_CHK_SDA_ZIF",
     "CFG_SDA_EFP", "IDC_CMB_SDA_EFP"},
};

} // namespace

// One line's controls with their descriptors (null when not described).
struct CPagePinCfgI2C::Line {
    PinWords::I2cLine line;
    // The controls are references to the page's own members, so a Line must not outlive the page.
    // A const Line can still change them, since const does not reach through a reference.
    CComboBox& drive;
    CButton& receiver;
    CButton& filter;
    CComboBox& time;
    WEMEL::CVRTWemelComboBox* driveDescriptor;
    WEMEL::CVRTWemelCheckBox* receiverDescriptor;
    WEMEL::CVRTWemelCheckBox* filterDescriptor;
    WEMEL::CVRTWemelComboBox* timeDescriptor;
};

// Just the two filter checks are routed, as no other control here changes what is enabled. The
// handler is inherited; this class declares none.
BEGIN_MESSAGE_MAP(CPagePinCfgI2C, CLpc18ConfigPage)
    ON_BN_CLICKED(IDC_CHK_SCL_ZIF, &CPagePinCfgI2C::OnCheckClicked)
    ON_BN_CLICKED(IDC_CHK_SDA_ZIF, &CPagePinCfgI2C::OnCheckClicked)
END_MESSAGE_MAP()

CPagePinCfgI2C::CPagePinCfgI2C() : CLpc18ConfigPage(IDD) {}

CPagePinCfgI2C::~CPagePinCfgI2C() = default;

void CPagePinCfgI2C::DoDataExchange(CDataExchange* pDX)
{
    CLpc18ConfigPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CMB_SCL_EHD, m_cmbSclDrive);
    DDX_Control(pDX, IDC_CMB_SCL_EFP, m_cmbSclFilterTime);
    DDX_Control(pDX, IDC_CMB_SDA_EHD, m_cmbSdaDrive);
    DDX_Control(pDX, IDC_CMB_SDA_EFP, m_cmbSdaFilterTime);
    DDX_Control(pDX, IDC_CHK_SCL_EZI, m_chkSclReceiver);
    DDX_Control(pDX, IDC_CHK_SCL_ZIF, m_chkSclFilter);
    DDX_Control(pDX, IDC_CHK_SDA_EZI, m_chkSdaReceiver);
    DDX_Control(pDX, IDC_CHK_SDA_ZIF, m_chkSdaFilter);
}

WEMEL::CWemelPin* CPagePinCfgI2C::I2cPin() const
{
    CLpc18IOSettings* io = PinCfg::CurrentIOSettings();
    return io ? WEMEL::FindPinByKey("CFG_I2C0", io->FindSfsI2c()) : nullptr;
}

CPagePinCfgI2C::Line CPagePinCfgI2C::LineOf(int line)
{
    // Pin can be null here: UpdateEnables builds its lines without testing for the element first.
    const WEMEL::CWemelPin* pin = I2cPin();
    const LineKeys& keys = kLineKeys[line];
    const bool scl = line == PinWords::I2cScl;
    return Line{static_cast<PinWords::I2cLine>(line),
                scl ? m_cmbSclDrive : m_cmbSdaDrive,
                scl ? m_chkSclReceiver : m_chkSdaReceiver,
                scl ? m_chkSclFilter : m_chkSdaFilter,
                scl ? m_cmbSclFilterTime : m_cmbSdaFilterTime,
                ComboDescriptor(pin, keys.driveParam, keys.driveControl),
                CheckDescriptor(pin, keys.receiverParam, keys.receiverControl),
                CheckDescriptor(pin, keys.filterParam, keys.filterControl),
                ComboDescriptor(pin, keys.timeParam, keys.timeControl)};
}

void CPagePinCfgI2C::ApplyDescription()
{
    if (!I2cPin())
        return;
    for (int i = PinWords::I2cScl; i <= PinWords::I2cSda; ++i) {
        const Line line = LineOf(i);
        if (line.driveDescriptor)
            ApplyComboBox(line.drive, *line.driveDescriptor);
        if (line.receiverDescriptor)
            ApplyCheckBox(line.receiver, *line.receiverDescriptor);
        if (line.filterDescriptor)
            ApplyCheckBox(line.filter, *line.filterDescriptor);
        if (line.timeDescriptor)
            ApplyComboBox(line.time, *line.timeDescriptor);
    }
}

void CPagePinCfgI2C::LoadFromConfigs()
{
    if (!IsInitialised())
        return;
    const CLpc18Configs* configs = PinCfg::CurrentConfigs();
    if (I2cPin() && configs) {
        // Keeps the two bytes that belong to SCL and SDA; higher bits play no part in what the
        // controls show.
        const std::uint32_t word = configs->io.sfs.i2c0 & 0xFFFFu;
        for (int i = PinWords::I2cScl; i <= PinWords::I2cSda; ++i) {
            const Line line = LineOf(i);
            if (line.driveDescriptor)
                PinCfg::SelectItemByValue(line.drive, *line.driveDescriptor, PinWords::I2cDrive(word, line.line));
            // The checks are loaded even without a descriptor, matching StoreToConfigs, which
            // reads them either way. Otherwise a store could write a stale check into the word.
            line.receiver.SetCheck(PinWords::I2cReceiver(word, line.line) ? BST_CHECKED : BST_UNCHECKED);
            line.filter.SetCheck(PinWords::I2cFilter(word, line.line) ? BST_CHECKED : BST_UNCHECKED);
            if (line.timeDescriptor)
                PinCfg::SelectItemByValue(line.time, *line.timeDescriptor, PinWords::I2cFilterTime(word, line.line));
        }
    }
    // Also reached when nothing was loaded, so the filter times still follow their checks.
    UpdateEnables();
}

void CPagePinCfgI2C::StoreToConfigs()
{
    if (!IsInitialised())
        return;
    CLpc18Configs* configs = PinCfg::CurrentConfigs();
    if (!I2cPin() || !configs)
        return;
    // A combo box that offers no choice keeps its bit as the word has it.
    const std::uint32_t stored = configs->io.sfs.i2c0;
    std::uint32_t word = 0;
    for (int i = PinWords::I2cScl; i <= PinWords::I2cSda; ++i) {
        const Line line = LineOf(i);
        int drive = 0;
        int time = 0;
        if (!OffersChoice(line.driveDescriptor))
            drive = PinWords::I2cDrive(stored, line.line);
        else if (!SelectedItemValue(line.drive, *line.driveDescriptor, drive))
            drive = 0;
        if (!OffersChoice(line.timeDescriptor))
            time = PinWords::I2cFilterTime(stored, line.line);
        else if (!SelectedItemValue(line.time, *line.timeDescriptor, time))
            time = 0;
        word |= PinWords::I2cLineBits(line.line, drive, line.receiver.GetCheck() == BST_CHECKED,
                                      line.filter.GetCheck() == BST_CHECKED, time);
    }
    configs->io.sfs.i2c0 = word;
}

void CPagePinCfgI2C::UpdateEnables()
{
    if (!IsInitialised())
        return;
    const bool described = I2cPin() != nullptr;
    for (int i = PinWords::I2cScl; i <= PinWords::I2cSda; ++i) {
        const Line line = LineOf(i);
        const bool filter = line.filter.GetCheck() == BST_CHECKED;
        // This first setting depends on the filter check alone and is the final one when the pin
        // or the time descriptor is missing.
        line.time.EnableWindow(filter ? TRUE : FALSE);
        if (!described)
            continue;
        if (line.driveDescriptor)
            line.drive.EnableWindow(line.driveDescriptor->enable ? TRUE : FALSE);
        if (line.receiverDescriptor)
            line.receiver.EnableWindow(line.receiverDescriptor->enable ? TRUE : FALSE);
        if (line.filterDescriptor)
            line.filter.EnableWindow(line.filterDescriptor->enable ? TRUE : FALSE);
        // Overrides the setting above: a descriptor that disables the filter time wins even while
        // the filter is checked.
        if (line.timeDescriptor)
            line.time.EnableWindow(line.timeDescriptor->enable && filter ? TRUE : FALSE);
    }
}
