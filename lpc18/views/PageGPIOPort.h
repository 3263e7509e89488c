// A page of the GPIO form: the direction and the initial level of every pin
// of one GPIO port (the Dir and Port words of its record). A pin's level is
// editable only while the pin is an output.
#pragma once

#include "lpc18/views/Lpc18ConfigPage.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CComboBox.h"
#include "platform/controls/CStatic.h"
#include "resources/ResourceIds.h"

#include <cstdint>

namespace WEMEL { class CVRTWemelComboBox; }
struct GpioPortRecord;

class CPageGPIOPort : public CLpc18ConfigPage {
public:
    enum { IDD = IDD_GPIO_PORT };
    static constexpr int kPins = 32;
    static constexpr int kLabelsFirstBlock = 21;   // labels of pins 0-20 from IDC_ST_PIN0

    // port: the GPIO port, the index of its record.
    explicit CPageGPIOPort(int port);
    ~CPageGPIOPort() override;

    // Every pin's direction (when selected and described) to its Dir bit,
    // an output item setting it; every pin's level radios to its Port bit,
    // inputs included. Nothing before the page's window exists.
    void StoreToConfigs() override;
    // Every pin's direction item and level radios from the record, then
    // UpdateEnables.
    void LoadFromConfigs() override;
    // Number labels and direction lists; every level radio pair at 0.
    void ApplyDescription() override;
    // A pin's level radios are usable exactly while its direction is an
    // output; a pin without a selected, described direction keeps them as
    // they are.
    void UpdateEnables() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // CBN_SELCHANGE of a direction combo box: UpdateEnables.
    void OnDirectionChanged(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    // The direction descriptor of the current description's "GPIO" element,
    // looked up on every use; null when not described.
    WEMEL::CVRTWemelComboBox* DirectionDescriptor() const;
    GpioPortRecord* Record() const;

    int m_nPort;
    CStatic m_stLabel[kPins];
    CComboBox m_cmbDirection[kPins];
    CButton m_radLevel[2 * kPins];   // pin n: 2n level 0, 2n + 1 level 1
};
