/*
 * Shows one row per pin, with a function list and a detail button, and writes the choices into the
 * pins' configuration words. Category, MaxPins, PinElement, PinWord and DetailTitle are the
 * virtual steps through which a derived page substitutes another pin group, so the shared code
 * must go through them and not use the port directly. PinCount bounds the work on rows. Lists are
 * filled from the description before the record's values are selected in them, and each load ends
 * by showing, hiding and enabling the rows.
 */
#include "lpc18/views/PagePinCfgSfsp.h"

#include "framework/ModuleResource.h"
#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18IOSettings.h"
#include "lpc18/views/PinCfgControls.h"
#include "lpc18/views/PinCfgModeEdit.h"
#include "lpc18/views/PinWords.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/WemelBinding.h"
#include "model/wemel/WemelSfs.h"

#include <algorithm>

// The range covers kRows consecutive button ids, so one handler serves them all and works out the
// row from the id.
BEGIN_MESSAGE_MAP(CPagePinCfgSfsp, CLpc18ConfigPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_BTN_DETAIL0, IDC_BTN_DETAIL0 + CPagePinCfgSfsp::kRows - 1,
                     &CPagePinCfgSfsp::OnDetailClicked)
END_MESSAGE_MAP()

CPagePinCfgSfsp::CPagePinCfgSfsp(int port) : CPagePinCfgSfsp(port, IDD) {}

// Lets a derived page supply its own dialog template and port value; the public constructor passes
// the default template.
CPagePinCfgSfsp::CPagePinCfgSfsp(int port, UINT templateId) : CLpc18ConfigPage(templateId), m_nPort(port) {}

CPagePinCfgSfsp::~CPagePinCfgSfsp() = default;

void CPagePinCfgSfsp::DoDataExchange(CDataExchange* pDX)
{
    CLpc18ConfigPage::DoDataExchange(pDX);
    for (int n = 0; n < kRows; ++n) {
        DDX_Control(pDX, IDC_ST_PIN0 + n, m_stLabel[n]);
        DDX_Control(pDX, IDC_CMB_FUNC0 + n, m_cmbFunction[n]);
        DDX_Control(pDX, IDC_BTN_DETAIL0 + n, m_btnDetail[n]);
    }
    DDX_Control(pDX, IDC_ST_FUNC_LEFT, m_stFuncLeft);
    DDX_Control(pDX, IDC_ST_FUNC_RIGHT, m_stFuncRight);
    DDX_Control(pDX, IDC_ST_DETAIL_LEFT, m_stDetailLeft);
    DDX_Control(pDX, IDC_ST_DETAIL_RIGHT, m_stDetailRight);
    DDX_Control(pDX, IDC_ST_SEPARATOR, m_stSeparator);
}

BOOL CPagePinCfgSfsp::OnInitDialog()
{
    GUI::CVRTpPropertyPage::OnInitDialog();
    // The order matters: LoadFromConfigs selects list items, so the lists must have been filled
    // first.
    ApplyDescription();
    LoadFromConfigs();
    return TRUE;
}

WEMEL::CWemelSfs* CPagePinCfgSfsp::Category() const
{
    CLpc18IOSettings* io = PinCfg::CurrentIOSettings();
    return io ? io->FindSfsPort(m_nPort) : nullptr;
}

WEMEL::CWemelPin* CPagePinCfgSfsp::PinElement(int pin) const
{
    return WEMEL::FindPin(Category(), pin);
}

std::uint32_t* CPagePinCfgSfsp::PinWord(int pin) const
{
    CLpc18Configs* configs = PinCfg::CurrentConfigs();
    // Both indexes are checked because a derived page may pass a port outside the array, such as
    // -1.
    if (!configs || m_nPort < 0 || m_nPort >= SfsPinBlock::kPorts || pin < 0 || pin >= SfsPinBlock::kPinsPerPort)
        return nullptr;
    return &configs->io.sfs.pins[m_nPort][pin];
}

CString CPagePinCfgSfsp::DetailTitle(int pin) const
{
    CString title;
    // The port is printed in hexadecimal: port 10, pin 3 gives "PA_3".
    title.Format("P%X_%d", m_nPort, pin);
    return title;
}

int CPagePinCfgSfsp::PinCount() const
{
    const WEMEL::CWemelSfs* category = Category();
    // The described count is held to what both the words and the rows can take. On a page whose
    // MaxPins is 4, a description with 6 pins yields 4; a negative count or a missing category
    // yields 0.
    return category ? std::clamp(category->pinCount, 0, std::min<int>(MaxPins(), kRows)) : 0;
}

WEMEL::CVRTWemelComboBox* CPagePinCfgSfsp::FunctionDescriptor(const WEMEL::CWemelPin* pin, int row) const
{
    if (!pin)
        return nullptr;
    // The key contains the row number, so a pin's list is found only if pin and row belong
    // together.
    WEMEL::CVRTWemelElement* descriptor = pin->FindChild("IDC_CMB_FUNC" + std::to_string(row));
    return descriptor ? descriptor->AsComboBox() : nullptr;
}

void CPagePinCfgSfsp::ApplyDescription()
{
    const int count = PinCount();
    for (int n = 0; n < count; ++n) {
        CString label;
        label.Format("%d", n);
        m_stLabel[n].SetWindowText(label);
        const WEMEL::CWemelPin* pin = PinElement(n);
        if (!pin) {
            m_cmbFunction[n].EnableWindow(FALSE);
            continue;
        }
        if (const WEMEL::CVRTWemelComboBox* descriptor = FunctionDescriptor(pin, n))
            ApplyComboBox(m_cmbFunction[n], *descriptor);
    }
}

void CPagePinCfgSfsp::LoadFromConfigs()
{
    if (!IsInitialised())
        return;
    const int count = PinCount();
    for (int n = 0; n < count; ++n) {
        const std::uint32_t* word = PinWord(n);
        const WEMEL::CVRTWemelComboBox* descriptor = FunctionDescriptor(PinElement(n), n);
        // Without a word or descriptor the list keeps its previous selection.
        if (word && descriptor)
            PinCfg::SelectItemByValue(m_cmbFunction[n], *descriptor, static_cast<int>(PinWords::Function(*word)));
    }
    UpdateEnables();
}

void CPagePinCfgSfsp::StoreToConfigs()
{
    if (!IsInitialised())
        return;
    const int count = PinCount();
    for (int n = 0; n < count; ++n) {
        std::uint32_t* word = PinWord(n);
        const WEMEL::CVRTWemelComboBox* descriptor = FunctionDescriptor(PinElement(n), n);
        int mode = 0;
        // A pin without a readable selection keeps its word. The old word is passed in because it
        // also carries the settings edited in the detail dialog.
        if (word && descriptor && SelectedItemValue(m_cmbFunction[n], *descriptor, mode))
            *word = PinWords::WithFunction(*word, mode);
    }
}

void CPagePinCfgSfsp::UpdateEnables()
{
    if (!IsInitialised())
        return;
    const int count = PinCount();
    // Runs over all rows, not just the described ones, so that rows left visible by a longer
    // description are hidden again.
    for (int n = 0; n < kRows; ++n) {
        const int show = n < count ? SW_SHOW : SW_HIDE;
        m_stLabel[n].ShowWindow(show);
        m_cmbFunction[n].ShowWindow(show);
        m_btnDetail[n].ShowWindow(show);
        if (n >= count)
            continue;
        const WEMEL::CVRTWemelComboBox* descriptor = FunctionDescriptor(PinElement(n), n);
        // A missing descriptor disables the row, and with it the detail button, though the row
        // stays visible.
        const BOOL usable = descriptor && descriptor->enable ? TRUE : FALSE;
        m_cmbFunction[n].EnableWindow(usable);
        m_btnDetail[n].EnableWindow(usable);
    }
    // The right-hand headings and the separator appear once the pins overflow the left column,
    // that is, from kLeftColumnRows + 1 pins on.
    const int right = count > kLeftColumnRows ? SW_SHOW : SW_HIDE;
    m_stFuncRight.ShowWindow(right);
    m_stDetailRight.ShowWindow(right);
    m_stSeparator.ShowWindow(right);
}

void CPagePinCfgSfsp::OnDetailClicked(UINT id)
{
    const int n = static_cast<int>(id) - IDC_BTN_DETAIL0;
    // Rejects ids outside the described rows before n is used to look up a pin.
    if (!IsInitialised() || n < 0 || n >= PinCount())
        return;
    const WEMEL::CWemelPin* pin = PinElement(n);
    std::uint32_t* word = PinWord(n);
    CLpc18IOSettings* io = PinCfg::CurrentIOSettings();
    if (!pin || !word || !io)
        return;
    // A type without a pin-mode element opens the dialog with empty combo
    // boxes: the check boxes still edit their bits.
    CVRTpStaticModuleResource resources;
    // The dialog works on its own copy of the mode value, so cancelling leaves the record
    // unchanged.
    CPinCfgModeEdit dialog(io->FindPinMode(pin->type), this);
    dialog.m_strTitle = DetailTitle(n);
    dialog.m_value = PinWords::ModeValue(*word);
    if (dialog.DoModal() != IDOK)
        return;
    // The word is looked up again because messages are still dispatched while the dialog is open
    // and the earlier pointer may no longer be valid. Merging into the word as it is now also
    // keeps changes made to its other bits meanwhile.
    if (std::uint32_t* stored = PinWord(n))
        *stored = PinWords::WithModeValue(*stored, dialog.m_value);
}
