/*
 * Runs one operation over the sheet's pages by index, with PageAt converting each to the expected
 * page type. An exception from PageAt ends the loop, so the pages before the failing one have
 * already been processed.
 */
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

void CVRTpPropertySheet::PreSubclassWindow()
{
    // Lets the dialog's Tab search descend into the sheet's child windows.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    ModifyStyle(0, WS_TABSTOP);
    CMFCPropertySheet::PreSubclassWindow();
}

} // namespace GUI
