/*
 * Reuses the port page for the clock pins by overriding where it finds its category, pin elements,
 * words and titles; filling, storing and the detail dialog run unchanged in the base class.
 */
#include "lpc18/views/PagePinCfgClk.h"

#include "lpc18/document/Lpc18Configs.h"
#include "lpc18/document/Lpc18IOSettings.h"
#include "lpc18/views/PinCfgControls.h"
#include "model/wemel/WemelSfs.h"

#include <string>

// Port -1 matches no port: the base PinWord would return null for it, so these overrides must not
// depend on the port.
CPagePinCfgClk::CPagePinCfgClk() : CPagePinCfgSfsp(-1, IDD) {}

CPagePinCfgClk::~CPagePinCfgClk() = default;

WEMEL::CWemelSfs* CPagePinCfgClk::Category() const
{
    CLpc18IOSettings* io = PinCfg::CurrentIOSettings();
    return io ? io->FindSfsClk() : nullptr;
}

int CPagePinCfgClk::MaxPins() const
{
    return SfsPinBlock::kClkPins;
}

WEMEL::CWemelPin* CPagePinCfgClk::PinElement(int pin) const
{
    return WEMEL::FindPinByKey("CFG_CLK" + std::to_string(pin), Category());
}

std::uint32_t* CPagePinCfgClk::PinWord(int pin) const
{
    CLpc18Configs* configs = PinCfg::CurrentConfigs();
    if (!configs || pin < 0 || pin >= SfsPinBlock::kClkPins)
        return nullptr;
    return &configs->io.sfs.clk[pin];
}

CString CPagePinCfgClk::DetailTitle(int pin) const
{
    CString title;
    title.Format("CLK%d", pin);
    return title;
}
