/*
 * Moves one exception entry between m_exception and the dialog's edits. Initialising fills them,
 * and of the methods here only OnOK stores, so the opener reads the new handler after IDOK.
 */
#include "lpc18/views/ExceptionEdit.h"

#include "util/Numbers.h"

CExceptionEdit::CExceptionEdit(CWnd* pParent) : GUI::CVRTpDialog(IDD, pParent) {}

CExceptionEdit::~CExceptionEdit() = default;

void CExceptionEdit::DoDataExchange(CDataExchange* pDX)
{
    GUI::CVRTpDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ED_INTNO, m_edNumber);
    DDX_Control(pDX, IDC_ED_EXCEPTION_TYPE, m_edType);
    DDX_Control(pDX, IDC_ED_EXCEPTION_HANDLER, m_edHandler);
}

BOOL CExceptionEdit::OnInitDialog()
{
    GUI::CVRTpDialog::OnInitDialog();
    ApplyDescription();
    LoadFromRecord();
    return TRUE;
}

void CExceptionEdit::LoadFromRecord()
{
    m_edNumber.SetWindowText(IntToDecimalString(m_exception.no).c_str());
    m_edType.SetWindowText(m_exception.type.c_str());
    m_edHandler.SetWindowText(m_exception.hdr.c_str());
    UpdateEnables();
}

void CExceptionEdit::StoreToRecord()
{
    CString handler;
    m_edHandler.GetWindowText(handler);
    // Trimming comes before the copy, so a handler of blanks alone is stored as an empty string.
    handler.Trim();
    m_exception.hdr = handler.str();
}

void CExceptionEdit::OnOK()
{
    // Must precede EndDialog, since the opener reads m_exception once DoModal returns.
    StoreToRecord();
    EndDialog(IDOK);
}
