/*
 * Gives the extended page and sheet their own run-time classes and empty message maps, while the
 * constructors pass their arguments on to CPropertyPage and CPropertySheet, whose behaviour and
 * message handlers they inherit.
 */
#include "platform/mfc/CMFCPropertySheet.h"

IMPLEMENT_DYNAMIC(CMFCPropertyPage, CPropertyPage)
IMPLEMENT_DYNAMIC(CMFCPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CMFCPropertyPage, CPropertyPage)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMFCPropertySheet, CPropertySheet)
END_MESSAGE_MAP()

CMFCPropertyPage::CMFCPropertyPage() = default;

CMFCPropertyPage::CMFCPropertyPage(UINT templateId, UINT captionId) : CPropertyPage(templateId, captionId) {}

CMFCPropertyPage::~CMFCPropertyPage() = default;

CMFCPropertySheet::CMFCPropertySheet() = default;

CMFCPropertySheet::CMFCPropertySheet(LPCSTR caption, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage) {}

CMFCPropertySheet::~CMFCPropertySheet() = default;
