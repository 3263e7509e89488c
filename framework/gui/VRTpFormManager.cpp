#include "framework/gui/VRTpFormManager.h"

#include "framework/gui/VRTpFormView.h"

#include <algorithm>

namespace GUI {

CVRTpFormManager::~CVRTpFormManager()
{
    for (const FormEntry& entry : m_forms) {
        if (CVRTpFormView* view = dynamic_cast<CVRTpFormView*>(entry.view))
            view->SetManager(nullptr);
    }
}

CWnd* CVRTpFormManager::AddForm(FormContext* context, const char* name, CRuntimeClass* viewClass, int image,
                                int selectedImage)
{
    CObject* object = viewClass ? viewClass->CreateObject() : nullptr;
    if (!object)
        return nullptr;
    CVRTpFormView* view = dynamic_cast<CVRTpFormView*>(object);
    if (!view) {
        delete object;
        return nullptr;
    }

    CCreateContext creation;
    creation.m_pNewViewClass = viewClass;
    creation.m_pCurrentFrame = m_pFrameWnd;
    // A view whose creation fails has deleted itself (PostNcDestroy); it
    // has no manager yet, so no entry is touched.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{0, 0, 0, 0}, m_pFrameWnd,
                      AFX_IDW_PANE_FIRST, &creation))
        return nullptr;
    if (m_pFrameWnd && (view->GetExStyle() & WS_EX_CLIENTEDGE))
        m_pFrameWnd->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);

    // Set before the next two calls, so that their overrides can already reach the manager.
    view->SetManager(this);
    view->AttachContext(context);
    view->OnInitialUpdate();
    view->ShowWindow(SW_HIDE);
    m_forms.push_back(FormEntry{view, CString(name), image, selectedImage, -1});
    // The new entry is already counted: the third form gets 0xE903, and AFX_IDW_PANE_FIRST itself
    // stays free for the shown form.
    view->SetDlgCtrlID(AFX_IDW_PANE_FIRST + static_cast<int>(m_forms.size()));
    return view;
}

void CVRTpFormManager::ShowForm(unsigned index)
{
    if (index >= m_forms.size())
        return;
    if (m_pFrameWnd) {
        if (CView* active = m_pFrameWnd->GetActiveView()) {
            // m_nShown still holds the previous index, so with index 2 the outgoing view is parked
            // at 0xE903. Parking it first keeps two views from holding the pane id at once.
            active->SetDlgCtrlID(AFX_IDW_PANE_FIRST + 1 + static_cast<int>(m_nShown));
            active->ShowWindow(SW_HIDE);
        }
    }
    CView* form = dynamic_cast<CView*>(m_forms[index].view);
    if (!form)
        return;
    form->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    form->ShowWindow(SW_SHOW);
    // Runs again on each showing, after the first run in AddForm, so overrides must tolerate
    // repetition.
    form->OnInitialUpdate();
    if (m_pFrameWnd) {
        m_pFrameWnd->SetActiveView(form, TRUE);
        m_pFrameWnd->RecalcLayout(TRUE);
    }
    m_nShown = index;
    m_bEverShown = true;
    m_pShownView = form;
}

void CVRTpFormManager::RemoveForm(CWnd* view)
{
    const auto it = std::find_if(m_forms.begin(), m_forms.end(),
                                 [view](const FormEntry& entry) { return entry.view == view; });
    if (it == m_forms.end())
        return;
    // The shown index keeps naming the shown form when one before it leaves.
    if (static_cast<unsigned>(it - m_forms.begin()) < m_nShown)
        --m_nShown;
    m_forms.erase(it);
    if (view == m_pShownView)
        m_pShownView = nullptr;
    if (m_onRemoved)
        m_onRemoved(view);
}

void CVRTpFormManager::DestroyAllForms()
{
    // Destroying a view shrinks m_forms through RemoveForm, so each pass takes the front entry
    // afresh instead of holding an iterator.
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

CWnd* CVRTpFormManager::GetCurrentForm() const
{
    return m_bEverShown ? m_pShownView : GetForm(m_nShown);
}

} // namespace GUI
