#include "framework/gui/VRTpPropertyPage.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CVRTpPropertyPage, CMFCPropertyPage)

CVRTpPropertyPage::CVRTpPropertyPage(UINT templateId, UINT captionId) : CMFCPropertyPage(templateId, captionId) {}

CVRTpPropertyPage::~CVRTpPropertyPage() = default;

BOOL CVRTpPropertyPage::OnInitDialog()
{
    CMFCPropertyPage::OnInitDialog();
    m_bInitialised = 1;
    return TRUE;
}

BOOL CVRTpPropertyPage::OnSetActive()
{
    if (m_bEnabled) {
        EnableChildControls(m_bEnabled);
        UpdateEnables();
    } else {
        EnableChildControls(FALSE);
    }
    return CMFCPropertyPage::OnSetActive();
}

void CVRTpPropertyPage::PostNcDestroy()
{
    m_bInitialised = 0;
    CMFCPropertyPage::PostNcDestroy();
}

void CVRTpPropertyPage::StoreToConfigs() {}

void CVRTpPropertyPage::LoadFromConfigs() {}

void CVRTpPropertyPage::ApplyDescription() {}

void CVRTpPropertyPage::UpdateEnables() {}

void CVRTpPropertyPage::SetPageEnabled(BOOL flag)
{
    m_bEnabled = flag;
    if (flag) {
        EnableChildControls(flag);
        UpdateEnables();
    } else {
        EnableChildControls(FALSE);
    }
}

void CVRTpPropertyPage::EnableChildControls(BOOL flag)
{
    // A sheet normally creates a page's window on first activation; a flag set earlier waits in
    // m_bEnabled until OnSetActive applies it.
    if (!GetSafeHwnd())
        return;
    // Visits direct children only, not their descendants.
    for (HWND child = ::GetWindow(GetSafeHwnd(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::IsWindow(child))
            ::EnableWindow(child, flag);
    }
}

} // namespace GUI
