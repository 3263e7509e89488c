// The third page of the clock form: the integer dividers IDIVA-IDIVE, each
// with use, source and divider, and each one's output shown live.
#pragma once

#include "lpc18/views/Lpc18ConfigPage.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CComboBox.h"
#include "platform/controls/CEdit.h"
#include "platform/controls/CSpinButtonCtrl.h"
#include "platform/controls/CStatic.h"
#include "resources/ResourceIds.h"

class CPageClockDivider : public CLpc18ConfigPage {
    DECLARE_DYNAMIC(CPageClockDivider)
public:
    enum { IDD = IDD_CLOCK_DIVIDER };
    static constexpr int kRows = 5;

    CPageClockDivider();
    ~CPageClockDivider() override;

    // Recomputes from the controls, then writes source, use and divider of
    // every row.
    void StoreToConfigs() override;
    // The record to the controls, UpdateEnables, then RecomputeFrequencies.
    void LoadFromConfigs() override;
    void ApplyDescription() override;
    // A row's use check governs its source combo, divider edit and spin.
    void UpdateEnables() override;

    // The five outputs from the controls' sources and dividers (a source
    // whose combo has no descriptor is the IRC), rows in order, each
    // written to the record at once so that a later row fed by an earlier
    // divider sees its new output; a divider of 0 passes no clock. Use
    // flags take no part.
    void RecomputeFrequencies();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnSourceChanged(UINT id);
    void OnDividerChanged(UINT id);
    void OnDividerKillFocus(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    // The row of a divider edit id; -1 for another id.
    int RowOfEdit(UINT id) const;

    CComboBox m_cbSource[kRows];
    CButton m_chkUse[kRows];
    CEdit m_edDivider[kRows];
    CSpinButtonCtrl m_spinDivider[kRows];
    CStatic m_stFrequency[kRows];
};
