// The pin configuration form: a property sheet with a page per pin port
// (P0-PF), the CLK page, the USB page and the I2C page, placed over the
// form's placeholder static.
#pragma once

#include "framework/gui/VRTpFormView.h"
#include "framework/gui/VRTpPropertySheet.h"
#include "lpc18/views/PagePinCfgClk.h"
#include "lpc18/views/PagePinCfgI2C.h"
#include "lpc18/views/PagePinCfgSfsp.h"
#include "lpc18/views/PagePinCfgUsb.h"
#include "resources/ResourceIds.h"

#include <memory>
#include <vector>

class CPinCfgView : public GUI::CVRTpFormView {
    DECLARE_DYNCREATE(CPinCfgView)
public:
    enum { IDD = IDD_PINCFG_VIEW };
    static constexpr int kPorts = 16;

    CPinCfgView();
    ~CPinCfgView() override;

    // The sheet the first time; then every created page reloads from the
    // project values.
    void OnInitialUpdate() override;

    // Every page to the project values; pages never shown write nothing.
    void StoreToConfigs() override;
    // Every created page from the project values, then UpdateEnables.
    void LoadFromConfigs() override;
    // The sheet window is enabled and every page enabled.
    void UpdateEnables() override;

    // The sheet: its pages, window, position and tab titles; once.
    void CreateSheet();

    GUI::CVRTpPropertySheet& GetSheet() { return m_sheet; }

private:
    bool m_bBuilt = false;
    GUI::CVRTpPropertySheet m_sheet;
    std::vector<std::unique_ptr<CPagePinCfgSfsp>> m_portPages;   // index = port
    CPagePinCfgClk m_pageClk;
    CPagePinCfgUsb m_pageUsb;
    CPagePinCfgI2C m_pageI2c;
};
