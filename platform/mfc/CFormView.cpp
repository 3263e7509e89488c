/*
 * Builds a view's window and controls from a dialog template and fills the controls from the
 * members, once through WM_INITDIALOG and again in OnInitialUpdate.
 */
#include "platform/mfc/CFormView.h"

#include "platform/mfc/DialogTemplate.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

BEGIN_MESSAGE_MAP(CFormView, CView)
    ON_MESSAGE(WM_INITDIALOG, &CFormView::HandleInitDialog)
END_MESSAGE_MAP()

CFormView::CFormView(UINT templateId) : m_nIDTemplate(templateId) {}

CFormView::~CFormView() = default;

BOOL CFormView::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                       CCreateContext* context) {
    if (m_hWnd != nullptr) return FALSE;
    const OrvResourceDialog* dialogTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (dialogTemplate == nullptr) {
        // No window exists yet to trigger this through its destruction. CView's version deletes
        // the view, so neither this method nor the caller may use the object afterwards.
        PostNcDestroy();
        return FALSE;
    }
    if (!OrvCreateFromTemplate(*this, *dialogTemplate, className, windowName != nullptr ? windowName : "", parent,
                               style, 0, id, &rect, context))
        return FALSE;
    // A view does not take the focus when it is made.
    OrvSendInitDialog(m_hWnd, FALSE);
    return m_hWnd != nullptr ? TRUE : FALSE;
}

void CFormView::OnInitialUpdate() {
    // Picks up member changes made since WM_INITDIALOG filled the controls.
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

BOOL CFormView::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

LRESULT CFormView::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }
