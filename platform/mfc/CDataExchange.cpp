/*
 * Moves values between dialog controls and variables, in the direction given by
 * m_bSaveAndValidate. The DDX functions first fetch the control through PrepareCtrl or
 * PrepareEditCtrl, which record it as the last one used. A missing control or invalid input ends
 * the exchange with an exception.
 */
#include "platform/mfc/CDataExchange.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/mfc/Afx.h"

CDataExchange::CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd), m_idLastControl(0), m_bEditLastControl(FALSE) {}

HWND CDataExchange::PrepareCtrl(int id) {
    const HWND control = m_pDlgWnd != nullptr ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
    if (control == nullptr) AfxThrowNotSupportedException();
    m_idLastControl = static_cast<UINT>(id);
    // Cleared here and set again by PrepareEditCtrl after this call, so the flag describes the
    // latest control.
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    const HWND control = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail() { AfxThrowUserException(); }

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    // An attached control is left alone, so repeated exchanges subclass it once.
    if (pDX == nullptr || control.m_hWnd != nullptr) return;
    const HWND item = pDX->PrepareCtrl(id);
    if (!control.SubclassWindow(item)) AfxThrowNotSupportedException();
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    if (pDX == nullptr) return;
    const HWND item = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        CWnd::FromHandle(item)->GetWindowText(value);
    } else {
        ::SetWindowTextA(item, value);
    }
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    if (pDX == nullptr) return;
    const HWND item = pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        // The longest value, -2147483648, needs 11 characters and a terminator.
        char text[16];
        std::snprintf(text, sizeof text, "%d", value);
        ::SetWindowTextA(item, text);
        return;
    }
    CString text;
    CWnd::FromHandle(item)->GetWindowText(text);
    const char* begin = text.GetString();
    while (*begin == ' ' || *begin == '\t') ++begin;
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(begin, &end, 10);
    while (end != nullptr && (*end == ' ' || *end == '\t')) ++end;
    // Accepts one whole int with blanks around it: "12 " passes, while "", "12x" and 2147483648
    // are refused. Fail throws, so value keeps its old content.
    if (end == begin || end == nullptr || *end != '\0' || errno == ERANGE || number < INT_MIN || number > INT_MAX) {
        AfxMessageBox("Please enter an integer.", MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = static_cast<int>(number);
}
