/*
 * Ties a form's lifetime to its manager's list, which it leaves on window destruction or on plain
 * deletion, while the content hooks stay empty for derived forms.
 */
#include "framework/gui/VRTpFormView.h"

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
