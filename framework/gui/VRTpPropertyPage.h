// Base of the property pages of the sheet-based forms: an enabled flag that
// governs the page's child controls on activation, and an initialised flag
// that tells whether the page's dialog has been set up.
#pragma once

#include "platform/mfc/CMFCPropertySheet.h"

namespace GUI {

class CVRTpPropertyPage : public CMFCPropertyPage {
    DECLARE_DYNAMIC(CVRTpPropertyPage)
public:
    explicit CVRTpPropertyPage(UINT templateId, UINT captionId = 0);
    ~CVRTpPropertyPage() override;

    // The page's own initialisation, then initialised := 1; answers TRUE.
    BOOL OnInitDialog() override;
    // An enabled page enables its child controls and runs UpdateEnables; a
    // page that is not enabled disables them. Then the page's activation,
    // whose answer is answered.
    BOOL OnSetActive() override;

    // Controls to project values; the base does nothing.
    virtual void StoreToConfigs();
    // Project values to controls; the base does nothing.
    virtual void LoadFromConfigs();
    // Ranges, lists and enable states from the description; the base does
    // nothing.
    virtual void ApplyDescription();
    // Enables or disables dependent controls; the base does nothing.
    virtual void UpdateEnables();
    // enabled := flag; a set flag enables the child controls and runs
    // UpdateEnables, a clear one disables them.
    virtual void SetPageEnabled(BOOL flag);

    // EnableWindow(flag) on every child window of the page; nothing while
    // the page has no window.
    void EnableChildControls(BOOL flag);

    BOOL IsInitialised() const { return m_bInitialised != 0; }
    BOOL IsPageEnabled() const { return m_bEnabled != 0; }

protected:
    // A page whose window is gone is no longer initialised: a sheet that
    // makes the window again runs OnInitDialog anew.
    void PostNcDestroy() override;

    int m_bInitialised = 0;
    // Set until a form says otherwise: a page activated before its form's
    // first EnableAllPages is usable.
    int m_bEnabled = 1;
};

} // namespace GUI
