/*
 * Wraps a "ComboBox" window: each operation becomes one CB_ message, and the items, their data and
 * the selection stay in the control. Most answers pass through a helper that narrows them to int,
 * which keeps CB_ERR intact as -1. Create or attach the window first.
 */
#include "platform/controls/CComboBox.h"

#include <vector>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::CComboBox() = default;
CComboBox::~CComboBox() = default;

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_COMBOBOXA, nullptr, style, rect, parent, id);
}

namespace {

int Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return static_cast<int>(::SendMessageA(window, message, wParam, lParam));
}

LPARAM Text(LPCSTR text) { return reinterpret_cast<LPARAM>(text); }

} // namespace

void CComboBox::ResetContent() { Send(m_hWnd, CB_RESETCONTENT, 0, 0); }
int CComboBox::AddString(LPCSTR text) { return Send(m_hWnd, CB_ADDSTRING, 0, Text(text)); }
int CComboBox::InsertString(int index, LPCSTR text) {
    return Send(m_hWnd, CB_INSERTSTRING, static_cast<WPARAM>(index), Text(text));
}
int CComboBox::DeleteString(UINT index) { return Send(m_hWnd, CB_DELETESTRING, index, 0); }
int CComboBox::GetCount() const { return Send(m_hWnd, CB_GETCOUNT, 0, 0); }
int CComboBox::GetCurSel() const { return Send(m_hWnd, CB_GETCURSEL, 0, 0); }
int CComboBox::SetCurSel(int index) { return Send(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0); }
// Unlike FindString, which just reports the match, this also makes it the current selection.
int CComboBox::SelectString(int startAfter, LPCSTR prefix) {
    return Send(m_hWnd, CB_SELECTSTRING, static_cast<WPARAM>(startAfter), Text(prefix));
}
int CComboBox::FindString(int startAfter, LPCSTR prefix) const {
    return Send(m_hWnd, CB_FINDSTRING, static_cast<WPARAM>(startAfter), Text(prefix));
}
int CComboBox::FindStringExact(int startAfter, LPCSTR text) const {
    return Send(m_hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), Text(text));
}
int CComboBox::GetLBText(int index, LPSTR buffer) const {
    return Send(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
}

// Asks for the length first, then copies into a buffer of that size: "Red" gives length 3, a
// buffer of 4 bytes with the terminator, and a string of 3. If either step fails, text ends up
// empty rather than keeping its old value.
void CComboBox::GetLBText(int index, CString& text) const {
    const int length = GetLBTextLen(index);
    if (length < 0) {
        text.Empty();
        return;
    }
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    // buffer.data() is a char pointer, so this picks the LPSTR overload and does not recurse.
    const int copied = GetLBText(index, buffer.data());
    text = copied >= 0 ? CString(buffer.data(), copied) : CString();
}

int CComboBox::GetLBTextLen(int index) const { return Send(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0); }
int CComboBox::SetItemData(int index, DWORD_PTR data) {
    return Send(m_hWnd, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
}
DWORD_PTR CComboBox::GetItemData(int index) const {
    // Sent directly, because the int helper would cut off the upper half of a 64-bit value. CB_ERR
    // comes back with every bit set, the same as a stored value of -1.
    return static_cast<DWORD_PTR>(::SendMessageA(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}
