// The fourth page of the clock form: the 28 base clocks (use, source and
// frequency) in four screens of at most eight rows, switched by a previous
// and a next button. Each row is labelled with the name the description
// gives its base clock. Only the base clocks of the screen shown are loaded
// and stored; the screen is kept for the life of the view.
#pragma once

#include "lpc18/views/Lpc18ConfigPage.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CComboBox.h"
#include "platform/controls/CMFCButton.h"
#include "platform/controls/CStatic.h"
#include "resources/ResourceIds.h"

class CPageClockOutput : public CLpc18ConfigPage {
    DECLARE_DYNAMIC(CPageClockOutput)
public:
    enum { IDD = IDD_CLOCK_OUTPUT };
    static constexpr int kRows = 8;
    static constexpr int kScreens = 4;

    CPageClockOutput();
    ~CPageClockOutput() override;

    // The common initialisation, with the screen buttons set up once
    // before the description is applied.
    BOOL OnInitDialog() override;

    // Recomputes, then writes use and source of the base clocks shown.
    void StoreToConfigs() override;
    // The base clocks shown to their rows, UpdateEnables, then
    // RecomputeFrequencies.
    void LoadFromConfigs() override;
    // Captions, labels, use checks and source lists of the rows shown. A
    // base clock without a "_USE" element keeps the row's label and check;
    // one without a source descriptor gets an empty source combo.
    void ApplyDescription() override;
    // Rows with a base clock are shown, the others hidden; a use check is
    // enabled by its descriptor, a source combo by the descriptor and the
    // check; each screen button is disabled at its end.
    void UpdateEnables() override;

    // Images (6006 up, 6005 down) beside the captions, sized to content,
    // text in blue.
    void SetupPageButtons();
    // Every base clock takes its recorded source's frequency; then each
    // base clock shown takes the frequency of its combo's source, or 0 Hz
    // and an empty field when its use descriptor is disabled. Use checks
    // take no part.
    void RecomputeFrequencies();

    int GetScreen() const { return m_nScreen; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnPreviousScreen();
    void OnNextScreen();
    void OnUseClicked(UINT id);
    void OnSourceChanged(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    // The number of rows with a base clock on the current screen.
    int RowsShown() const;
    int BaseClockOfRow(int row) const { return m_nScreen * kRows + row; }
    void ChangeScreen(int screen);

    int m_nScreen = 0;
    CMFCButton m_btnPrevious;
    CMFCButton m_btnNext;
    CComboBox m_cbSource[kRows];
    CStatic m_stLine[kRows];
    CButton m_chkUse[kRows];
    CStatic m_stName[kRows];
    CStatic m_stFrequency[kRows];
    CStatic m_stUnit[kRows];
};
