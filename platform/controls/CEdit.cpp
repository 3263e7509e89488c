/*
 * Wraps an "Edit" window through EM_ messages; text, limit and selection live in the control, so
 * the window must exist first.
 */
#include "platform/controls/CEdit.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

CEdit::CEdit() = default;
CEdit::~CEdit() = default;

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_EDITA, nullptr, style, rect, parent, id);
}

void CEdit::LimitText(int chars) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(chars), 0); }
void CEdit::SetLimitText(UINT chars) { SendMessage(EM_SETLIMITTEXT, chars, 0); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(::SendMessageA(m_hWnd, EM_GETLIMITTEXT, 0, 0)); }

// Start is the low word and end the high word. The SHORT casts restore the sign: MAKELONG(0, -1)
// must arrive as 0 and -1, not 65535, to select to the end. The scroll flag is ignored in both
// overloads.
void CEdit::SetSel(DWORD selection, BOOL) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(static_cast<SHORT>(LOWORD(selection))),
                static_cast<LPARAM>(static_cast<SHORT>(HIWORD(selection))));
}

void CEdit::SetSel(int start, int end, BOOL) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

// Each half has 16 bits, so positions above 65535 need the overload below.
DWORD CEdit::GetSel() const { return static_cast<DWORD>(::SendMessageA(m_hWnd, EM_GETSEL, 0, 0)); }

void CEdit::GetSel(int& start, int& end) const {
    // The message writes DWORDs through the pointers; starting at 0 gives defined results if
    // nothing is written.
    DWORD first = 0;
    DWORD last = 0;
    ::SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    start = static_cast<int>(first);
    end = static_cast<int>(last);
}

void CEdit::ReplaceSel(LPCSTR newText, BOOL canUndo) {
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(newText));
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(readOnly), 0));
}
