// Dialogs created from the templates of the module's resources.
//
// DoModal: the dialog window is created from template templateId of the
// current resource module (AfxFindResourceHandle: the current resource
// handle first, then the extension-module chain), its controls are created
// in template order by class name, WM_INITDIALOG runs OnInitDialog (whose
// base runs UpdateData(FALSE) and so DoDataExchange) and the dialog is
// shown; then the modal-dialog driver of platform/headless/Hooks.h works it
// (OrvSetDialogDriver). The dialog ends with EndDialog's result; when the
// driver returns without ending it, with the driver's answer; without a
// driver, with IDCANCEL right after initialising. The window is destroyed
// before DoModal answers. -1 when the template is missing or the window
// cannot be created.
//
// Buttons IDOK (1) and IDCANCEL (2) reach OnOK (UpdateData(TRUE), then
// EndDialog(IDOK) when the data is valid) and OnCancel (EndDialog(IDCANCEL))
// through the message map; WM_CLOSE is IDCANCEL. Keyboard: PreTranslateMessage
// turns WM_KEYDOWN VK_RETURN into the command of the focused push button,
// else of the default push button (DM_GETDEFID; IDOK when there is none),
// and VK_ESCAPE into IDCANCEL, sent to the dialog, as the platform's dialog
// manager does (see platform/headless/MessagePump.h); a focused control
// whose WM_GETDLGCODE asks for all keys gets them instead.
#pragma once

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/MessageMap.h"

class ORV_PLATFORM_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    // A modeless dialog (templateId 0: the one given at construction):
    // created from the template, initialised (WM_INITDIALOG) and shown when
    // the template has WS_VISIBLE. FALSE when the template is missing.
    virtual BOOL Create(UINT templateId = 0, CWnd* parent = nullptr);

    // Ends a modal dialog with result (the window is hidden; DoModal answers
    // result). Outside DoModal it only records the result.
    void EndDialog(int result);

    // Runs from WM_INITDIALOG; the base runs UpdateData(FALSE) and answers
    // TRUE (the focus then goes to the first tab stop).
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL PreTranslateMessage(MSG* msg) override;

    // The default push button: DM_SETDEFID's id, else the first child with
    // BS_DEFPUSHBUTTON, else none (0).
    void SetDefID(UINT id);
    DWORD GetDefID() const;        // MAKELONG(id, DC_HASDEFID), or 0

    UINT GetTemplateId() const { return m_nIDTemplate; }
    // Headless: TRUE once EndDialog ran in the current DoModal (what the
    // modal loop would see); the result it ended with.
    BOOL OrvIsModalEnded() const { return m_bModalEnded; }
    INT_PTR OrvGetModalResult() const { return m_nModalResult; }

    UINT m_nIDHelp;
    CWnd* m_pParentWnd;

protected:
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    LRESULT HandleClose(WPARAM wParam, LPARAM lParam);
    LRESULT HandleGetDefId(WPARAM wParam, LPARAM lParam);
    LRESULT HandleSetDefId(WPARAM wParam, LPARAM lParam);

    UINT m_nIDTemplate;
    UINT m_nDefId;
    BOOL m_bInModal;
    BOOL m_bModalEnded;
    INT_PTR m_nModalResult;

    DECLARE_MESSAGE_MAP()
};

// The dialog with the platform's newer look; the same behaviour headless.
class ORV_PLATFORM_API CDialogEx : public CDialog {
    DECLARE_DYNAMIC(CDialogEx)
public:
    CDialogEx();
    explicit CDialogEx(UINT templateId, CWnd* parent = nullptr);
    ~CDialogEx() override;

protected:
    DECLARE_MESSAGE_MAP()
};
