// The property page and sheet of the platform's extended class set; headless
// they behave as CPropertyPage and CPropertySheet (tabs on top).
#pragma once

#include "platform/mfc/CPropertySheet.h"

class ORV_PLATFORM_API CMFCPropertyPage : public CPropertyPage {
    DECLARE_DYNAMIC(CMFCPropertyPage)
public:
    CMFCPropertyPage();
    explicit CMFCPropertyPage(UINT templateId, UINT captionId = 0);
    ~CMFCPropertyPage() override;

protected:
    DECLARE_MESSAGE_MAP()
};

class ORV_PLATFORM_API CMFCPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CMFCPropertySheet)
public:
    CMFCPropertySheet();
    explicit CMFCPropertySheet(LPCSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CMFCPropertySheet() override;

protected:
    DECLARE_MESSAGE_MAP()
};
