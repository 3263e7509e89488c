// Dialog data exchange: CWnd::UpdateData builds a CDataExchange and runs the
// window's DoDataExchange, whose DDX_ calls move data between the dialog's
// controls and the object's members.
#pragma once

#include "platform/mfc/CString.h"
#include "platform/win32/Win32.h"

class CWnd;

class ORV_PLATFORM_API CDataExchange {
public:
    CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate);

    BOOL m_bSaveAndValidate;   // TRUE: controls -> members; FALSE: members -> controls
    CWnd* m_pDlgWnd;           // the dialog, form view or page

    // The control with id in the dialog; throws CNotSupportedException when
    // the dialog has none (a template and its code disagree).
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // Ends the exchange as a validation failure (throws CUserException);
    // UpdateData then answers FALSE.
    [[noreturn]] void Fail();

    UINT m_idLastControl;      // the last control prepared
    BOOL m_bEditLastControl;   // ... and whether it was an edit
};

// Binds control to the dialog item id the first time: a control object
// without a window subclasses the item (SubclassDlgItem); afterwards the
// call does nothing.
ORV_PLATFORM_API void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// The item's text as a string, or as a decimal int. Saving an int that is
// not a number shows a message box and fails the exchange.
ORV_PLATFORM_API void DDX_Text(CDataExchange* pDX, int id, CString& value);
ORV_PLATFORM_API void DDX_Text(CDataExchange* pDX, int id, int& value);
