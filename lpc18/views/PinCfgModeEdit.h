// The pin detail dialog: the electrical settings of one pin (pull resistors,
// slew rate, input buffer, input filter, drive strength), bits 3-9 of its
// SFS word, offered as its pin type's pin-mode element describes them.
#pragma once

#include "framework/gui/VRTpDialog.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CComboBox.h"
#include "resources/ResourceIds.h"

#include <cstdint>

namespace WEMEL { class CVRTWemelElement; }

class CPinCfgModeEdit : public GUI::CVRTpDialog {
public:
    enum { IDD = IDD_PIN_DETAIL };

    // pinMode: the pin type's element (not owned; null leaves the combo
    // boxes empty).
    CPinCfgModeEdit(WEMEL::CVRTWemelElement* pinMode, CWnd* pParent);
    ~CPinCfgModeEdit() override;

    // The window text, set by the opener before DoModal ("P%X_%d", "CLK%d").
    CString m_strTitle;
    // The pin's SFS bits 3-10, set by the opener before DoModal and read
    // back after IDOK: bits 0-6 are edited, bit 7 passes through.
    std::uint8_t m_value = 0;

    BOOL OnInitDialog() override;
    // Each control changes only its own bits of the value; a combo box
    // without a selection or without a descriptor keeps them.
    void StoreToRecord() override;
    // Each combo box shows the item carrying its bits of the value, or its
    // first item; the check boxes show their bits.
    void LoadFromRecord() override;
    // Items, enable states and defaults of the five described controls.
    void ApplyDescription() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Stores the value, then ends the dialog with IDOK.
    void OnOK() override;

private:
    WEMEL::CVRTWemelElement* m_pPinMode;   // not owned
    CComboBox m_cmbResistor;
    CComboBox m_cmbSlewRate;
    CButton m_chkInputBuffer;
    CButton m_chkInputFilter;
    CComboBox m_cmbDriveStrength;
};
