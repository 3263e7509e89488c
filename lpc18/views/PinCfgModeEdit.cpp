/*
 * Edits an 8-bit copy of a pin's electrical settings in a modal dialog. On opening, the controls
 * are filled from the pin-mode element and then set from m_value; OK packs them back into m_value,
 * which the opener reads after DoModal. The project values are not touched here. PinWords does the
 * packing and unpacking, while the descriptors translate between item positions and field values.
 */
#include "lpc18/views/PinCfgModeEdit.h"

#include "lpc18/views/PinCfgControls.h"
#include "lpc18/views/PinWords.h"
#include "model/wemel/VRTWemelCheckBox.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/WemelBinding.h"

namespace {

// Filling, loading and storing find a descriptor by the same pair of names, so a selected position
// is read back against the list that filled the combo box.
const char kResistorParam[] = "CFG_PIN_RESISTOR";
const char kResistorControl[] = "IDC_CMB_RESISTOR";
const char kSlewRateParam[] = "CFG_PIN_EHS";
const char kSlewRateControl[] = "IDC_CMB_EHS";
const char kInputBufferParam[] = "CFG_PIN_EZI";
const char kInputBufferControl[] = "IDC_CHK_EZI";
const char kInputFilterParam[] = "CFG_PIN_ZIF";
const char kInputFilterControl[] = "IDC_CHK_ZIF";
const char kDriveParam[] = "CFG_PIN_EHD";
const char kDriveControl[] = "IDC_CMB_EHD";

} // namespace

CPinCfgModeEdit::CPinCfgModeEdit(WEMEL::CVRTWemelElement* pinMode, CWnd* pParent)
    : GUI::CVRTpDialog(IDD, pParent), m_pPinMode(pinMode)
{
}

CPinCfgModeEdit::~CPinCfgModeEdit() = default;

void CPinCfgModeEdit::DoDataExchange(CDataExchange* pDX)
{
    GUI::CVRTpDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CMB_RESISTOR, m_cmbResistor);
    DDX_Control(pDX, IDC_CMB_EHS, m_cmbSlewRate);
    DDX_Control(pDX, IDC_CHK_EZI, m_chkInputBuffer);
    DDX_Control(pDX, IDC_CHK_ZIF, m_chkInputFilter);
    DDX_Control(pDX, IDC_CMB_EHD, m_cmbDriveStrength);
}

BOOL CPinCfgModeEdit::OnInitDialog()
{
    // The base call comes first because the controls are bound to their windows there, through
    // DoDataExchange; the items must exist before LoadFromRecord can select one.
    GUI::CVRTpDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    ApplyDescription();
    LoadFromRecord();
    return TRUE;
}

void CPinCfgModeEdit::ApplyDescription()
{
    if (auto* descriptor = ComboDescriptor(m_pPinMode, kResistorParam, kResistorControl))
        ApplyComboBox(m_cmbResistor, *descriptor);
    if (auto* descriptor = ComboDescriptor(m_pPinMode, kSlewRateParam, kSlewRateControl))
        ApplyComboBox(m_cmbSlewRate, *descriptor);
    if (auto* descriptor = CheckDescriptor(m_pPinMode, kInputBufferParam, kInputBufferControl))
        ApplyCheckBox(m_chkInputBuffer, *descriptor);
    if (auto* descriptor = CheckDescriptor(m_pPinMode, kInputFilterParam, kInputFilterControl))
        ApplyCheckBox(m_chkInputFilter, *descriptor);
    if (auto* descriptor = ComboDescriptor(m_pPinMode, kDriveParam, kDriveControl))
        ApplyComboBox(m_cmbDriveStrength, *descriptor);
}

// For m_value 0x52 (binary 0101 0010) this shows resistor value 2, slew rate 0, input buffer off,
// input filter off because its bit is set, and drive strength 2.
void CPinCfgModeEdit::LoadFromRecord()
{
    using namespace PinWords;
    const auto show = [this](CComboBox& combo, const char* parameter, const char* control, int value) {
        if (auto* descriptor = ComboDescriptor(m_pPinMode, parameter, control))
            PinCfg::SelectItemByValue(combo, *descriptor, value);
        else
            combo.SetCurSel(0);
    };
    show(m_cmbResistor, kResistorParam, kResistorControl, Resistor(m_value));
    show(m_cmbSlewRate, kSlewRateParam, kSlewRateControl, SlewRate(m_value));
    m_chkInputBuffer.SetCheck(InputBuffer(m_value) ? BST_CHECKED : BST_UNCHECKED);
    m_chkInputFilter.SetCheck(InputFilter(m_value) ? BST_CHECKED : BST_UNCHECKED);
    show(m_cmbDriveStrength, kDriveParam, kDriveControl, DriveStrength(m_value));
    UpdateEnables();
}

void CPinCfgModeEdit::StoreToRecord()
{
    using namespace PinWords;
    // False means that item holds nothing usable, so the caller leaves the field's bits alone.
    const auto read = [this](const CComboBox& combo, const char* parameter, const char* control, int& item) {
        auto* descriptor = ComboDescriptor(m_pPinMode, parameter, control);
        return descriptor && SelectedItemValue(combo, *descriptor, item);
    };
    // Starting from the old value keeps bit 7 and the fields that are not read. Ticking the filter
    // box at 0x52 clears bit 4 and gives 0x42.
    std::uint8_t value = m_value;
    int item = 0;
    if (read(m_cmbResistor, kResistorParam, kResistorControl, item))
        value = WithResistor(value, item);
    if (read(m_cmbSlewRate, kSlewRateParam, kSlewRateControl, item))
        value = WithSlewRate(value, item);
    value = WithInputBuffer(value, m_chkInputBuffer.GetCheck() == BST_CHECKED);
    value = WithInputFilter(value, m_chkInputFilter.GetCheck() == BST_CHECKED);
    if (read(m_cmbDriveStrength, kDriveParam, kDriveControl, item))
        value = WithDriveStrength(value, item);
    m_value = value;
}

void CPinCfgModeEdit::OnOK()
{
    StoreToRecord();
    EndDialog(IDOK);
}
