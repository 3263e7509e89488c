// The second page of the clock form: PLL0 (enable, source, M) and PLL1
// (enable, source, N, M). Every change recomputes both PLLs from the
// controls, and through them the divider and base-clock frequencies of the
// record, and shows the two PLL outputs.
#pragma once

#include "lpc18/views/Lpc18ConfigPage.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CComboBox.h"
#include "platform/controls/CEdit.h"
#include "platform/controls/CSpinButtonCtrl.h"
#include "platform/controls/CStatic.h"
#include "resources/ResourceIds.h"

class CPageClockPLL : public CLpc18ConfigPage {
    DECLARE_DYNAMIC(CPageClockPLL)
public:
    enum { IDD = IDD_CLOCK_PLL };

    CPageClockPLL();
    ~CPageClockPLL() override;

    // Recomputes from the controls, then writes enable, source and M of
    // PLL0 and enable, source, N and M of PLL1. PLL0's N is left alone.
    void StoreToConfigs() override;
    // The record to the controls, UpdateEnables, then RecomputeAll.
    void LoadFromConfigs() override;
    void ApplyDescription() override;
    // Each PLL's enable check governs its source, N and M controls; the
    // output fields stay as they are.
    void UpdateEnables() override;

    // The clock tree with both PLLs' source, N and M taken from the
    // controls (a source whose combo has no descriptor is the IRC): PLL0,
    // PLL1, the dividers and the base clocks, in this order, written to the
    // record; the two outputs shown. Enable flags take no part.
    void RecomputeAll();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnPll0Clicked();
    void OnPll1Clicked();
    void OnSourceChanged();
    void OnPll0MChanged();
    void OnPll1MChanged();
    void OnPll1DividerChanged();
    void OnPll0MKillFocus();
    void OnPll1NKillFocus();
    void OnPll1MKillFocus();
    DECLARE_MESSAGE_MAP()

private:
    void UpdatePll0Enables();
    void UpdatePll1Enables();
    void Validate(CEdit& edit, const char* parameter, const char* control);

    CButton m_chkPll0;
    CComboBox m_cbPll0Source;
    CEdit m_edPll0M;
    CSpinButtonCtrl m_spinPll0M;
    CStatic m_stPll0Out;
    CButton m_chkPll1;
    CComboBox m_cbPll1Source;
    CEdit m_edPll1N;
    CSpinButtonCtrl m_spinPll1N;
    CEdit m_edPll1M;
    CSpinButtonCtrl m_spinPll1M;
    CStatic m_stPll1Out;
};
