// The clock form: a property sheet of five pages over the placeholder static
// of its template (clock input, PLL, divider, output clock, EMC clock), to
// which it forwards storing, loading and the enable rules. Every show
// recomputes the whole clock tree from the record before the pages reload.
#pragma once

#include "framework/gui/VRTpFormView.h"
#include "framework/gui/VRTpPropertySheet.h"
#include "lpc18/views/PageClockDivider.h"
#include "lpc18/views/PageClockEmc.h"
#include "lpc18/views/PageClockInput.h"
#include "lpc18/views/PageClockOutput.h"
#include "lpc18/views/PageClockPLL.h"
#include "resources/ResourceIds.h"

struct ClockRecord;

class CClockView : public GUI::CVRTpFormView {
    DECLARE_DYNCREATE(CClockView)
public:
    enum { IDD = IDD_CLOCK_VIEW };

    CClockView();
    ~CClockView() override;

    // The form's initial update, the sheet the first time, then
    // ApplyDescription and LoadFromConfigs.
    void OnInitialUpdate() override;

    // Every page whose window exists stores its controls, in sheet order.
    void StoreToConfigs() override;
    // Every page whose window exists loads, in sheet order; then
    // UpdateEnables.
    void LoadFromConfigs() override;
    // The whole clock tree of the record is recomputed; the pages apply the
    // description to their own controls when their windows are created.
    void ApplyDescription() override;
    // The sheet is enabled, then every page: its child controls enabled and
    // its own enable rules run.
    void UpdateEnables() override;

    // Adds the five pages, creates the sheet as a visible child over the
    // placeholder static (7 pixels further left, same top and size) and
    // sets the built flag; once per view.
    void CreateSheet();

    GUI::CVRTpPropertySheet& GetSheet() { return m_sheet; }
    CPageClockInput& GetInputPage() { return m_pageInput; }
    CPageClockPLL& GetPllPage() { return m_pagePll; }
    CPageClockDivider& GetDividerPage() { return m_pageDivider; }
    CPageClockOutput& GetOutputPage() { return m_pageOutput; }
    CPageClockEmc& GetEmcPage() { return m_pageEmc; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    ClockRecord* Clock() const;

    bool m_bBuilt = false;
    GUI::CVRTpPropertySheet m_sheet;
    CPageClockInput m_pageInput;
    CPageClockPLL m_pagePll;
    CPageClockDivider m_pageDivider;
    CPageClockOutput m_pageOutput;
    CPageClockEmc m_pageEmc;
};
