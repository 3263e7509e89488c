// The first page of the clock form: the two on-chip oscillators as the
// description gives them, and the external clock inputs of the clock
// record (32 kHz use; crystal use, frequency and bypass; ENET_RX_CLK,
// ENET_TX_CLK and GP_CLKIN use and frequency). It computes nothing: what it
// stores reaches the frequencies at the next recomputation.
#pragma once

#include "lpc18/views/Lpc18ConfigPage.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CComboBox.h"
#include "platform/controls/CEdit.h"
#include "platform/controls/CSpinButtonCtrl.h"
#include "platform/controls/CStatic.h"
#include "resources/ResourceIds.h"

class CPageClockInput : public CLpc18ConfigPage {
    DECLARE_DYNAMIC(CPageClockInput)
public:
    enum { IDD = IDD_CLOCK_INPUT };

    CPageClockInput();
    ~CPageClockInput() override;

    // The frequency edits hold the low 32 bits of the record's frequencies
    // and store them with the high bits 0. The IRC and 32 kHz frequencies
    // of the record are never written.
    void StoreToConfigs() override;
    void LoadFromConfigs() override;
    // The range statics, checks, spins with their edits and the bypass
    // combo from the "Clock" category, then UpdateEnables.
    void ApplyDescription() override;
    // Each input's check enables its frequency edit and spin (the crystal's
    // also the bypass combo).
    void UpdateEnables() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // Leaving a frequency edit brings it into its spin descriptor's bounds
    // and step; typing validates nothing.
    void OnCrystalKillFocus();
    void OnEnetRxKillFocus();
    void OnEnetTxKillFocus();
    void OnGpClkInKillFocus();
    DECLARE_MESSAGE_MAP()

private:
    void ValidateFrequency(CEdit& edit, const char* parameter, const char* control);

    CStatic m_stIrcFreq;
    CButton m_chk32k;
    CStatic m_st32kFreq;
    CButton m_chkCrystal;
    CEdit m_edCrystal;
    CSpinButtonCtrl m_spinCrystal;
    CComboBox m_cbBypass;
    CButton m_chkEnetRx;
    CEdit m_edEnetRx;
    CSpinButtonCtrl m_spinEnetRx;
    CButton m_chkEnetTx;
    CEdit m_edEnetTx;
    CSpinButtonCtrl m_spinEnetTx;
    CButton m_chkGpClkIn;
    CEdit m_edGpClkIn;
    CSpinButtonCtrl m_spinGpClkIn;
};
