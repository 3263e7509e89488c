// CFormView: a view whose window and controls come from a dialog template.
//
// Create(class, title, style, rect, parent, id, context) makes a child
// window from template templateId of the current resource module with the
// style passed (a WS_BORDER becomes WS_EX_CLIENTEDGE, as for every view)
// and the template's extended style, creates the template's controls in
// template order, then sends WM_INITDIALOG, which runs OnInitDialog (base:
// UpdateData(FALSE), i.e. DoDataExchange). OnInitialUpdate (base:
// UpdateData(FALSE), then CView's) is left to the owner of the view, as a
// frame calls it.
#pragma once

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/MessageMap.h"

class ORV_PLATFORM_API CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT templateId);
    ~CFormView() override;

    // FALSE when the template is missing or the window cannot be created;
    // PostNcDestroy has then run, as for any window whose creation fails
    // (a view deletes itself there).
    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context = nullptr) override;

    void OnInitialUpdate() override;
    virtual BOOL OnInitDialog();

    UINT GetTemplateId() const { return m_nIDTemplate; }

protected:
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    UINT m_nIDTemplate;

    DECLARE_MESSAGE_MAP()
};
