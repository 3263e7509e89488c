// The last page of the clock form: the divider of the external memory
// controller's clock, chosen from the description's list.
#pragma once

#include "lpc18/views/Lpc18ConfigPage.h"
#include "platform/controls/CComboBox.h"
#include "resources/ResourceIds.h"

class CPageClockEmc : public CLpc18ConfigPage {
    DECLARE_DYNAMIC(CPageClockEmc)
public:
    enum { IDD = IDD_CLOCK_EMC };

    CPageClockEmc();
    ~CPageClockEmc() override;

    // The value of the selected item; 1 without the descriptor; unchanged
    // when nothing valid is selected.
    void StoreToConfigs() override;
    // Selects the item carrying the stored divider (the selection stays
    // when none does); without the descriptor the selection index is 0.
    void LoadFromConfigs() override;
    void ApplyDescription() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CComboBox m_cbDivider;
};
