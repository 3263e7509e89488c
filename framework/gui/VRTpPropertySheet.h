// Base of the property sheets of the sheet-based forms: every page is a
// GUI::CVRTpPropertyPage, and the sheet stores, loads and enables them all.
#pragma once

#include "platform/mfc/CMFCPropertySheet.h"

namespace GUI {

class CVRTpPropertyPage;

class CVRTpPropertySheet : public CMFCPropertySheet {
    DECLARE_DYNAMIC(CVRTpPropertySheet)
public:
    CVRTpPropertySheet();
    ~CVRTpPropertySheet() override;

    // StoreToConfigs of every page, in page order.
    virtual void StoreAllPages();
    // LoadFromConfigs of every page, in page order.
    virtual void LoadAllPages();
    // SetPageEnabled(TRUE) of every page, in page order.
    void EnableAllPages();
    // The three throw the invalid-argument exception (AfxThrowInvalidArgException)
    // for a missing page or one that is not a GUI::CVRTpPropertyPage.

    // The pages as a sheet created now would have them: every page window
    // is destroyed (its page no longer initialised), then the active page's
    // window is created from its template again and the page entered. The
    // other pages are made when their tabs are next entered. Nothing
    // without a sheet window.
    void RecreatePages();

protected:
    // Keyboard navigation from the form enters the sheet's pages: the sheet
    // window gets WS_EX_CONTROLPARENT and WS_TABSTOP.
    void PreSubclassWindow() override;

private:
    CVRTpPropertyPage& PageAt(int index) const;
};

} // namespace GUI
