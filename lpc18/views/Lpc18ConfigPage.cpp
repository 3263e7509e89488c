#include "lpc18/views/Lpc18ConfigPage.h"

IMPLEMENT_DYNAMIC(CLpc18ConfigPage, GUI::CVRTpPropertyPage)

CLpc18ConfigPage::CLpc18ConfigPage(UINT templateId, UINT captionId)
    : GUI::CVRTpPropertyPage(templateId, captionId)
{
}

CLpc18ConfigPage::~CLpc18ConfigPage() = default;

BOOL CLpc18ConfigPage::OnInitDialog()
{
    GUI::CVRTpPropertyPage::OnInitDialog();
    ApplyDescription();
    m_bReady = 1;
    LoadFromConfigs();
    return TRUE;
}

BOOL CLpc18ConfigPage::OnSetActive()
{
    LoadFromConfigs();
    // The page base enables or disables the child controls by the enabled
    // flag, runs UpdateEnables on an enabled page and then activates.
    return GUI::CVRTpPropertyPage::OnSetActive();
}

BOOL CLpc18ConfigPage::OnKillActive()
{
    StoreToConfigs();
    return GUI::CVRTpPropertyPage::OnKillActive();
}

void CLpc18ConfigPage::PostNcDestroy()
{
    m_bReady = 0;
    GUI::CVRTpPropertyPage::PostNcDestroy();
}

void CLpc18ConfigPage::OnCheckClicked()
{
    UpdateEnables();
}

void CLpc18ConfigPage::OnCheckRangeClicked(UINT)
{
    UpdateEnables();
}
