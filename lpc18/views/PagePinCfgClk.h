// The CLK page of the pin configuration form: the functions of the clock
// pins CLK0-CLK3 and their pin detail dialogs, laid out as a port page.
#pragma once

#include "lpc18/views/PagePinCfgSfsp.h"

class CPagePinCfgClk : public CPagePinCfgSfsp {
public:
    CPagePinCfgClk();
    ~CPagePinCfgClk() override;

protected:
    // "SFSCLK" of the current description.
    WEMEL::CWemelSfs* Category() const override;
    // The four CLK words: pins beyond CLK3 are not shown.
    int MaxPins() const override;
    // "CFG_CLK%d" of the category.
    WEMEL::CWemelPin* PinElement(int pin) const override;
    std::uint32_t* PinWord(int pin) const override;
    // "CLK%d".
    CString DetailTitle(int pin) const override;
};
