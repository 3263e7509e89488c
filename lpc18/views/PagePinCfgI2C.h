// The I2C page of the pin configuration form: the options of the I2C0 pins,
// the SFSI2C0 word (SCL in bits 0-7, SDA in bits 8-15; per line EFP bit 0,
// EHD 2, EZI 3, ZIF 7). A line's filter time is usable only while its input
// filter is enabled.
#pragma once

#include "lpc18/views/Lpc18ConfigPage.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CComboBox.h"
#include "resources/ResourceIds.h"

namespace WEMEL { class CWemelPin; }

class CPagePinCfgI2C : public CLpc18ConfigPage {
public:
    enum { IDD = IDD_PINCFG_I2C };

    CPagePinCfgI2C();
    ~CPagePinCfgI2C() override;

    // With the "CFG_I2C0" pin element: the word := the bits of both lines,
    // every other bit 0 (a combo box without a selection or descriptor
    // gives 0; the check boxes count either way). Without it the word is
    // left as it is.
    void StoreToConfigs() override;
    // Both lines' controls from the word's low 16 bits, then UpdateEnables.
    void LoadFromConfigs() override;
    void ApplyDescription() override;
    // The filter-time combo box of a line follows its filter check box;
    // described controls are enabled as their descriptors say, the filter
    // times only while their filter is enabled.
    void UpdateEnables() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    struct Line;
    // "CFG_I2C0" of "SFSI2C0" in the current description, or null.
    WEMEL::CWemelPin* I2cPin() const;
    Line LineOf(int line);

    CComboBox m_cmbSclDrive;
    CButton m_chkSclReceiver;
    CButton m_chkSclFilter;
    CComboBox m_cmbSclFilterTime;
    CComboBox m_cmbSdaDrive;
    CButton m_chkSdaReceiver;
    CButton m_chkSdaFilter;
    CComboBox m_cmbSdaFilterTime;
};
