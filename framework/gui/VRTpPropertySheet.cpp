#include "framework/gui/VRTpPropertySheet.h"

#include "framework/gui/VRTpPropertyPage.h"
#include "platform/mfc/CException.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CVRTpPropertySheet, CMFCPropertySheet)

CVRTpPropertySheet::CVRTpPropertySheet() = default;

CVRTpPropertySheet::~CVRTpPropertySheet() = default;

CVRTpPropertyPage& CVRTpPropertySheet::PageAt(int index) const
{
    // The cast gives null for a null page as well as for another type, so one test covers both.
    CVRTpPropertyPage* page = dynamic_cast<CVRTpPropertyPage*>(GetPage(index));
    if (!page)
        AfxThrowInvalidArgException();
    return *page;
}

void CVRTpPropertySheet::StoreAllPages()
{
    for (int i = 0; i < GetPageCount(); ++i)
        PageAt(i).StoreToConfigs();
}

void CVRTpPropertySheet::LoadAllPages()
{
    for (int i = 0; i < GetPageCount(); ++i)
        PageAt(i).LoadFromConfigs();
}

void CVRTpPropertySheet::EnableAllPages()
{
    for (int i = 0; i < GetPageCount(); ++i)
        PageAt(i).SetPageEnabled(TRUE);
}

void CVRTpPropertySheet::RecreatePages()
{
    if (!GetSafeHwnd())
        return;
    const int active = GetActiveIndex();
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = GetPage(i);
        if (page && page->GetSafeHwnd())
            page->DestroyWindow();
    }
    // No page is left: the one entered is made and entered as on creation.
    m_nActive = -1;
    Activate(active, true);
}

void CVRTpPropertySheet::PreSubclassWindow()
{
    // Lets the dialog's Tab search descend into the sheet's child windows.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    ModifyStyle(0, WS_TABSTOP);
    CMFCPropertySheet::PreSubclassWindow();
}

} // namespace GUI
