// The behaviour shared by the property pages of the sheet-based forms (clock,
// pin configuration, GPIO): the page loads when its tab is entered and stores
// when it is left, applies the description once when its window is created,
// and a ready flag keeps its change, selection and kill-focus handlers quiet
// until the description has been applied. Every hook is virtual, so a page
// with its own sequence overrides only what differs.
#pragma once

#include "framework/gui/VRTpPropertyPage.h"

class CLpc18ConfigPage : public GUI::CVRTpPropertyPage {
    DECLARE_DYNAMIC(CLpc18ConfigPage)
public:
    explicit CLpc18ConfigPage(UINT templateId, UINT captionId = 0);
    ~CLpc18ConfigPage() override;

    // Once, when the sheet creates the page's window: the page
    // initialisation (initialised := 1), ApplyDescription, ready := 1,
    // LoadFromConfigs; answers TRUE. The description is applied with the
    // ready flag clear, so the text it puts into edits runs no handler; the
    // load's text does.
    BOOL OnInitDialog() override;
    // Every time the tab is entered: LoadFromConfigs, then an enabled page
    // enables all its child controls and runs UpdateEnables, a page that is
    // not enabled disables them; then the activation.
    BOOL OnSetActive() override;
    // Every time the tab is left: StoreToConfigs, then the deactivation.
    BOOL OnKillActive() override;

    // Both the initialised and the ready flag are set: change, selection
    // and kill-focus handlers act only then.
    bool IsReady() const { return m_bInitialised != 0 && m_bReady != 0; }

protected:
    // BN_CLICKED of a use or enable check box: UpdateEnables. For message
    // map entries of derived pages (ON_BN_CLICKED, ON_CONTROL_RANGE).
    virtual void OnCheckClicked();
    virtual void OnCheckRangeClicked(UINT id);
    // The window is gone: a window made again applies the description with
    // the ready flag clear, as the first one did.
    void PostNcDestroy() override;

    // Set by OnInitDialog after the description is applied; cleared only
    // with the page's window.
    int m_bReady = 0;
};
