// The USB page of the pin configuration form: the options of the USB1 pins,
// the SFSUSB word (AIM bit 0, ESEA 1, EPD 2, EPWR 4, VBUS 5).
#pragma once

#include "lpc18/views/Lpc18ConfigPage.h"
#include "platform/controls/CComboBox.h"
#include "resources/ResourceIds.h"

namespace WEMEL { class CWemelPin; }

class CPagePinCfgUsb : public CLpc18ConfigPage {
public:
    enum { IDD = IDD_PINCFG_USB };
    static constexpr int kOptions = 5;

    CPagePinCfgUsb();
    ~CPagePinCfgUsb() override;

    // With the "CFG_USB" pin element: the word := the five options' bits,
    // every other bit 0 (a combo box without a selection or descriptor
    // gives 0). Without it the word is left as it is.
    void StoreToConfigs() override;
    // Each described combo box shows the item of its bit, or its first item;
    // then UpdateEnables.
    void LoadFromConfigs() override;
    void ApplyDescription() override;
    // Each described combo box is enabled as its descriptor says.
    void UpdateEnables() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // "CFG_USB" of "SFSUSB" in the current description, or null.
    WEMEL::CWemelPin* UsbPin() const;

    CComboBox m_cmbOption[kOptions];
};
