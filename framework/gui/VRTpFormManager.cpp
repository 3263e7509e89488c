#include "framework/gui/VRTpFormManager.h"

#include <algorithm>

namespace GUI {

void CVRTpFormManager::ShowForm(unsigned index)
{
    if (index >= m_forms.size())
        return;
    if (m_pFrameWnd) {
        if (CView* active = m_pFrameWnd->GetActiveView()) {
            active->SetDlgCtrlID(AFX_IDW_PANE_FIRST + 1 + static_cast<int>(m_nShown));
            active->ShowWindow(SW_HIDE);
        }
    }
    CView* form = dynamic_cast<CView*>(m_forms[index].view);
    if (!form)
        return;
    form->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    form->ShowWindow(SW_SHOW);
    form->OnInitialUpdate();
    if (m_pFrameWnd) {
        m_pFrameWnd->SetActiveView(form, TRUE);
        m_pFrameWnd->RecalcLayout(TRUE);
    }
    m_nShown = index;
}

void CVRTpFormManager::RemoveForm(CWnd* view)
{
    const auto it = std::find_if(m_forms.begin(), m_forms.end(),
                                 [view](const FormEntry& entry) { return entry.view == view; });
    if (it != m_forms.end())
        m_forms.erase(it);
}

void CVRTpFormManager::DestroyAllForms()
{
    while (!m_forms.empty()) {
        CWnd* first = m_forms.front().view;
        if (first)
            first->DestroyWindow();
        // A view without a window removes nothing itself.
        if (!m_forms.empty() && m_forms.front().view == first)
            m_forms.erase(m_forms.begin());
    }
}

CWnd* CVRTpFormManager::GetForm(unsigned index) const
{
    return index < m_forms.size() ? m_forms[index].view : nullptr;
}

} // namespace GUI
