#include "framework/gui/VRTpFormView.h"

#include "framework/VRTpDocument.h"
#include "framework/gui/VRTpPropertySheet.h"
#include "platform/mfc/DialogTemplate.h"

#include <vector>

namespace GUI {

IMPLEMENT_DYNAMIC(CVRTpFormView, CFormView)

CVRTpFormView::CVRTpFormView(UINT templateId) : CFormView(templateId) {}

// A view deleted without its window's destruction leaves the list too.
CVRTpFormView::~CVRTpFormView()
{
    if (m_pManager)
        m_pManager->RemoveForm(this);
}

void CVRTpFormView::AttachContext(FormContext* context)
{
    m_pDocument = context ? context->document : nullptr;
}

unsigned CVRTpFormView::CurrentDescriptionGeneration() const
{
    return m_pDocument ? m_pDocument->GetDescriptionGeneration() : 0;
}

bool CVRTpFormView::IsLoadedOnCurrentDescription() const
{
    return m_bUpdated && m_nDescriptionGeneration == CurrentDescriptionGeneration();
}

void CVRTpFormView::OnInitialUpdate()
{
    const unsigned generation = CurrentDescriptionGeneration();
    if (m_bUpdated && generation != m_nDescriptionGeneration)
        OnDescriptionRebuilt();
    m_bUpdated = true;
    m_nDescriptionGeneration = generation;
    CFormView::OnInitialUpdate();
}

void CVRTpFormView::OnDescriptionRebuilt()
{
    for (HWND child = ::GetWindow(GetSafeHwnd(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (CVRTpPropertySheet* sheet = dynamic_cast<CVRTpPropertySheet*>(CWnd::FromHandlePermanent(child)))
            sheet->RecreatePages();
    }
}

BOOL CVRTpFormView::RecreateControls()
{
    const OrvResourceDialog* dialogTemplate = AfxFindDialogTemplate(GetTemplateId());
    if (!dialogTemplate || !GetSafeHwnd())
        return FALSE;
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(GetSafeHwnd(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    for (HWND child : children)
        ::DestroyWindow(child);
    OrvCreateTemplateControls(GetSafeHwnd(), *dialogTemplate);
    return TRUE;
}

void CVRTpFormView::StoreToConfigs() {}

void CVRTpFormView::LoadFromConfigs() {}

void CVRTpFormView::ApplyDescription() {}

void CVRTpFormView::UpdateEnables() {}

void CVRTpFormView::PostNcDestroy()
{
    // Must precede the base call, since the object no longer exists after it.
    if (m_pManager)
        m_pManager->RemoveForm(this);
    CFormView::PostNcDestroy();
}

} // namespace GUI
