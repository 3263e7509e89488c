// The GPIO form: a property sheet with one page per GPIO port of the chip,
// placed over the form's placeholder static.
#pragma once

#include "framework/gui/VRTpFormView.h"
#include "framework/gui/VRTpPropertySheet.h"
#include "lpc18/views/PageGPIOPort.h"
#include "resources/ResourceIds.h"

#include <memory>
#include <vector>

class CGPIOView : public GUI::CVRTpFormView {
    DECLARE_DYNCREATE(CGPIOView)
public:
    enum { IDD = IDD_GPIO_VIEW };

    CGPIOView();
    ~CGPIOView() override;

    // The sheet the first time the description counts GPIO ports; then
    // every created page reloads from the project values.
    void OnInitialUpdate() override;

    // Every page to the project values; pages never shown write nothing.
    void StoreToConfigs() override;
    // Every created page from the project values, then UpdateEnables.
    void LoadFromConfigs() override;
    // The sheet window is enabled and every page enabled.
    void UpdateEnables() override;

    // One page per GPIO port the description counts ("gpio_port"), at most
    // the eight ports the project values hold; nothing without ports.
    void CreateSheet();
    // The pages CreateSheet makes for the current description.
    int PortCount() const;

    GUI::CVRTpPropertySheet& GetSheet() { return m_sheet; }

protected:
    // A description that counts other ports than the sheet has pages for
    // takes the sheet away: this show builds it anew, as on a form created
    // now. Otherwise the pages are made anew (the base).
    void OnDescriptionRebuilt() override;

private:
    bool m_bBuilt = false;
    GUI::CVRTpPropertySheet m_sheet;
    std::vector<std::unique_ptr<CPageGPIOPort>> m_pages;   // index = GPIO port
};
