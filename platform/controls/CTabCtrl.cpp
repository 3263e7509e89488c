/*
 * Drives a tab control through its window messages; the tabs and the selection are held by the
 * window, not by this object. The text forms of InsertItem pass through the overload with a mask,
 * which fills a TCITEMA and hands it to the overload that sends the message.
 */
#include "platform/controls/CTabCtrl.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

CTabCtrl::CTabCtrl() = default;
CTabCtrl::~CTabCtrl() = default;

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_TABCONTROLA, nullptr, style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, TCITEMA* item) {
    return static_cast<LONG>(SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

// The two zeros are placeholders: the mask names only the text, so neither image nor data is set.
LONG CTabCtrl::InsertItem(int index, LPCSTR text) { return InsertItem(TCIF_TEXT, index, text, 0, 0); }

LONG CTabCtrl::InsertItem(int index, LPCSTR text, int image) {
    return InsertItem(TCIF_TEXT | TCIF_IMAGE, index, text, image, 0);
}

LONG CTabCtrl::InsertItem(UINT mask, int index, LPCSTR text, int image, LPARAM lParam) {
    TCITEMA item{};
    item.mask = mask;
    // The structure also serves for reading, hence its non-const pointer; an insertion only reads
    // the text.
    item.pszText = const_cast<LPSTR>(text);
    item.iImage = image;
    item.lParam = lParam;
    return InsertItem(index, &item);
}

BOOL CTabCtrl::SetItem(int index, TCITEMA* item) {
    return static_cast<BOOL>(SendMessage(TCM_SETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

// The caller sets item->mask first and, to get the text, also supplies a buffer in pszText and its
// size in cchTextMax.
BOOL CTabCtrl::GetItem(int index, TCITEMA* item) const {
    return static_cast<BOOL>(
        ::SendMessageA(m_hWnd, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

int CTabCtrl::GetItemCount() const { return static_cast<int>(::SendMessageA(m_hWnd, TCM_GETITEMCOUNT, 0, 0)); }
BOOL CTabCtrl::DeleteItem(int index) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(index), 0)); }
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS, 0, 0)); }
int CTabCtrl::SetCurSel(int index) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(index), 0)); }
int CTabCtrl::GetCurSel() const { return static_cast<int>(::SendMessageA(m_hWnd, TCM_GETCURSEL, 0, 0)); }
