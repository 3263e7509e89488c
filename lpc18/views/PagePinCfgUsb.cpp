#include "lpc18/views/PagePinCfgUsb.h"

#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18IOSettings.h"
#include "lpc18/views/PinCfgControls.h"
#include "lpc18/views/PinWords.h"
#include "model/wemel/VRTWemelComboBox.h"
#include "model/wemel/WemelBinding.h"
#include "model/wemel/WemelSfs.h"

namespace {

struct UsbOption {
    int id;
    const char* parameter;
    const char* control;
    int bit;
};
// A row's index is also its index in m_cmbOption. The bit comes from the last column and not from
// the index, because bit 3 is left out.
const UsbOption kUsbOptions[CPagePinCfgUsb::kOptions] = {
    {IDC_CMB_USB_AIM, "CFG_USB_AIM", "IDC_CMB_USB_AIM", PinWords::UsbAim},
    {IDC_CMB_USB_ESEA, "CFG_USB_ESEA", "IDC_CMB_USB_ESEA", PinWords::UsbEsea},
    {IDC_CMB_USB_EPD, "CFG_USB_EPD", "IDC_CMB_USB_EPD", PinWords::UsbEpd},
    {IDC_CMB_USB_EPWR, "CFG_USB_EPWR", "IDC_CMB_USB_EPWR", PinWords::UsbEpwr},
    {IDC_CMB_USB_VBUS, "CFG_USB_VBUS", "IDC_CMB_USB_VBUS", PinWords::UsbVbus},
};

} // namespace

CPagePinCfgUsb::CPagePinCfgUsb() : CLpc18ConfigPage(IDD) {}

CPagePinCfgUsb::~CPagePinCfgUsb() = default;

void CPagePinCfgUsb::DoDataExchange(CDataExchange* pDX)
{
    CLpc18ConfigPage::DoDataExchange(pDX);
    for (int i = 0; i < kOptions; ++i)
        DDX_Control(pDX, kUsbOptions[i].id, m_cmbOption[i]);
}

WEMEL::CWemelPin* CPagePinCfgUsb::UsbPin() const
{
    CLpc18IOSettings* io = PinCfg::CurrentIOSettings();
    return io ? WEMEL::FindPinByKey("CFG_USB", io->FindSfsUsb()) : nullptr;
}

void CPagePinCfgUsb::ApplyDescription()
{
    const WEMEL::CWemelPin* pin = UsbPin();
    if (!pin)
        return;
    for (int i = 0; i < kOptions; ++i) {
        if (auto* descriptor = ComboDescriptor(pin, kUsbOptions[i].parameter, kUsbOptions[i].control))
            ApplyComboBox(m_cmbOption[i], *descriptor);
    }
}

void CPagePinCfgUsb::LoadFromConfigs()
{
    if (!IsInitialised())
        return;
    const WEMEL::CWemelPin* pin = UsbPin();
    const CLpc18Configs* configs = PinCfg::CurrentConfigs();
    // A word of 0x22 has bits 1 and 5 set, so ESEA and VBUS look for the item with value 1 and the
    // other three for the item with value 0.
    if (pin && configs) {
        for (int i = 0; i < kOptions; ++i) {
            if (auto* descriptor = ComboDescriptor(pin, kUsbOptions[i].parameter, kUsbOptions[i].control))
                PinCfg::SelectItemByValue(m_cmbOption[i], *descriptor,
                                          PinWords::UsbField(configs->io.sfs.usb, kUsbOptions[i].bit));
        }
    }
    UpdateEnables();
}

void CPagePinCfgUsb::StoreToConfigs()
{
    if (!IsInitialised())
        return;
    const WEMEL::CWemelPin* pin = UsbPin();
    CLpc18Configs* configs = PinCfg::CurrentConfigs();
    if (!pin || !configs)
        return;
    // A combo box that offers no choice keeps its bit as the word has it.
    const std::uint32_t stored = configs->io.sfs.usb;
    std::uint32_t word = 0;
    for (int i = 0; i < kOptions; ++i) {
        auto* descriptor = ComboDescriptor(pin, kUsbOptions[i].parameter, kUsbOptions[i].control);
        const int bit = kUsbOptions[i].bit;
        int item = 0;
        if (!OffersChoice(descriptor))
            word = PinWords::WithUsbField(word, bit, PinWords::UsbField(stored, bit));
        else if (SelectedItemValue(m_cmbOption[i], *descriptor, item))
            word = PinWords::WithUsbField(word, bit, item);
    }
    configs->io.sfs.usb = word;
}

void CPagePinCfgUsb::UpdateEnables()
{
    if (!IsInitialised())
        return;
    const WEMEL::CWemelPin* pin = UsbPin();
    if (!pin)
        return;
    for (int i = 0; i < kOptions; ++i) {
        if (auto* descriptor = ComboDescriptor(pin, kUsbOptions[i].parameter, kUsbOptions[i].control))
            m_cmbOption[i].EnableWindow(descriptor->enable ? TRUE : FALSE);
    }
}
