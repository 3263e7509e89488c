/*
 * Forwards column operations to a "SysHeader32" window as HDM_ messages, keeping no column data
 * here. The window may be created by this class or attached, as a list view's header is.
 */
#include "platform/controls/CHeaderCtrl.h"

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

CHeaderCtrl::CHeaderCtrl() = default;
CHeaderCtrl::~CHeaderCtrl() = default;

BOOL CHeaderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_HEADERA, nullptr, style, rect, parent, id);
}

int CHeaderCtrl::GetItemCount() const { return static_cast<int>(::SendMessageA(m_hWnd, HDM_GETITEMCOUNT, 0, 0)); }

// The caller fills the item, whose mask names the valid fields; the answer is the new index or -1.
int CHeaderCtrl::InsertItem(int pos, HDITEMA* item) {
    return static_cast<int>(SendMessage(HDM_INSERTITEMA, static_cast<WPARAM>(pos), reinterpret_cast<LPARAM>(item)));
}

BOOL CHeaderCtrl::DeleteItem(int pos) { return static_cast<BOOL>(SendMessage(HDM_DELETEITEM, static_cast<WPARAM>(pos), 0)); }

// Set item->mask before the call: it selects which fields are fetched.
BOOL CHeaderCtrl::GetItem(int pos, HDITEMA* item) const {
    return static_cast<BOOL>(
        ::SendMessageA(m_hWnd, HDM_GETITEMA, static_cast<WPARAM>(pos), reinterpret_cast<LPARAM>(item)));
}

BOOL CHeaderCtrl::SetItem(int pos, HDITEMA* item) {
    return static_cast<BOOL>(SendMessage(HDM_SETITEMA, static_cast<WPARAM>(pos), reinterpret_cast<LPARAM>(item)));
}
