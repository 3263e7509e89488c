/*
 * Drives a "SysListView32" window through LVM_ messages. Rows, columns and selection live in the
 * control; the one thing kept here is m_header, a wrapper attached to the list's header window on
 * first request. The convenience overloads fill an LVITEMA or LVCOLUMNA and pass it to the
 * overload that sends it, so the mask decides which arguments count.
 */
#include "platform/controls/CListCtrl.h"

#include <string>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

CListCtrl::CListCtrl() = default;

CListCtrl::~CListCtrl() {
    // The header window belongs to the list window, not to this object.
    if (m_header.m_hWnd != nullptr && CWnd::FromHandlePermanent(m_header.m_hWnd) == &m_header) m_header.Detach();
}

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_LISTVIEWA, nullptr, style, rect, parent, id);
}

namespace {

// Takes const void* so that read-only and writable structures share one helper. The get messages
// write through this pointer, so their callers must pass a writable structure.
LRESULT Send(HWND window, UINT message, WPARAM wParam, const void* lParam) {
    return ::SendMessageA(window, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

} // namespace

// Finds the object for the header window, attaching m_header if there is none yet. The result may
// point into this list object: callers must not delete it or keep it longer than the list, and
// must expect null.
CHeaderCtrl* CListCtrl::HeaderObject() const {
    const HWND header = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETHEADER, 0, 0));
    if (header == nullptr) return nullptr;
    if (m_header.m_hWnd == header) return &m_header;
    // A window has at most one permanent object, so one attached elsewhere is reused, and rejected
    // with null if it is not a CHeaderCtrl.
    CWnd* attached = CWnd::FromHandlePermanent(header);
    if (attached != nullptr) {
        return attached->IsKindOf(RUNTIME_CLASS(CHeaderCtrl)) ? static_cast<CHeaderCtrl*>(attached) : nullptr;
    }
    // Here the list has a different header than before; m_header must let go of the old handle
    // before it can take the new one.
    if (m_header.m_hWnd != nullptr) m_header.Detach();
    return m_header.Attach(header) ? &m_header : nullptr;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const { return HeaderObject(); }

int CListCtrl::InsertColumn(int col, const LVCOLUMNA* column) {
    return static_cast<int>(Send(m_hWnd, LVM_INSERTCOLUMNA, static_cast<WPARAM>(col), column));
}

int CListCtrl::InsertColumn(int col, LPCSTR heading, int format, int width, int subItem) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.pszText = const_cast<LPSTR>(heading);
    column.fmt = format;
    // -1 means "not given" for width and subItem, and leaves the field out of the mask. Width 120
    // with subItem -1 sends text, format and cx = 120, but no iSubItem.
    if (width != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = width;
    }
    if (subItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = subItem;
    }
    return InsertColumn(col, &column);
}

BOOL CListCtrl::DeleteColumn(int col) {
    return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(col), 0));
}

BOOL CListCtrl::GetColumn(int col, LVCOLUMNA* column) const {
    return static_cast<BOOL>(Send(m_hWnd, LVM_GETCOLUMNA, static_cast<WPARAM>(col), column));
}

BOOL CListCtrl::SetColumn(int col, const LVCOLUMNA* column) {
    return static_cast<BOOL>(Send(m_hWnd, LVM_SETCOLUMNA, static_cast<WPARAM>(col), column));
}

int CListCtrl::GetColumnWidth(int col) const {
    return static_cast<int>(::SendMessageA(m_hWnd, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(col), 0));
}

BOOL CListCtrl::SetColumnWidth(int col, int width) {
    // The width travels in 16 bits: 120 stays 120, while LVSCW_AUTOSIZE, -1, travels as 0xFFFF.
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(col), MAKELPARAM(width, 0)));
}

int CListCtrl::InsertItem(const LVITEMA* item) { return static_cast<int>(Send(m_hWnd, LVM_INSERTITEMA, 0, item)); }

// The mask names just the text, so the zeros for state, image and lParam are placeholders and not
// values to store.
int CListCtrl::InsertItem(int index, LPCSTR text) { return InsertItem(LVIF_TEXT, index, text, 0, 0, 0, 0); }

int CListCtrl::InsertItem(int index, LPCSTR text, int image) {
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, index, text, 0, 0, image, 0);
}

int CListCtrl::InsertItem(UINT mask, int index, LPCSTR text, UINT state, UINT stateMask, int image, LPARAM lParam) {
    LVITEMA item{};
    item.mask = mask;
    item.iItem = index;
    item.pszText = const_cast<LPSTR>(text);
    item.state = state;
    item.stateMask = stateMask;
    item.iImage = image;
    item.lParam = lParam;
    return InsertItem(&item);
}

BOOL CListCtrl::GetItem(LVITEMA* item) const { return static_cast<BOOL>(Send(m_hWnd, LVM_GETITEMA, 0, item)); }
BOOL CListCtrl::SetItem(const LVITEMA* item) { return static_cast<BOOL>(Send(m_hWnd, LVM_SETITEMA, 0, item)); }

BOOL CListCtrl::SetItem(int index, int subItem, UINT mask, LPCSTR text, int image, UINT state, UINT stateMask,
                        LPARAM lParam) {
    LVITEMA item{};
    item.mask = mask;
    item.iItem = index;
    item.iSubItem = subItem;
    item.pszText = const_cast<LPSTR>(text);
    item.iImage = image;
    item.state = state;
    item.stateMask = stateMask;
    item.lParam = lParam;
    return SetItem(&item);
}

// The row goes in wParam and the column in iSubItem. The mask can stay 0 because this message
// deals with text alone.
BOOL CListCtrl::SetItemText(int index, int subItem, LPCSTR text) {
    LVITEMA item{};
    item.iSubItem = subItem;
    item.pszText = const_cast<LPSTR>(text);
    return static_cast<BOOL>(Send(m_hWnd, LVM_SETITEMTEXTA, static_cast<WPARAM>(index), &item));
}

CString CListCtrl::GetItemText(int index, int subItem) const {
    // Grows the buffer until the text fits.
    for (int size = 256;; size *= 2) {
        std::string buffer(static_cast<std::size_t>(size), '\0');
        const int copied = GetItemText(index, subItem, &buffer[0], size);
        // A count close to the buffer size may mean the text was cut, so it is read again at twice
        // the size. With 256 bytes, 253 is accepted, while 254 or 255 leads to a pass with 512. At
        // 16777216 bytes the loop ends with whatever was copied, so longer text comes back
        // shortened.
        if (copied < size - 2 || size >= (1 << 24)) return CString(buffer.data(), copied);
    }
}

int CListCtrl::GetItemText(int index, int subItem, LPSTR buffer, int size) const {
    LVITEMA item{};
    item.iSubItem = subItem;
    item.pszText = buffer;
    item.cchTextMax = size;
    return static_cast<int>(Send(m_hWnd, LVM_GETITEMTEXTA, static_cast<WPARAM>(index), &item));
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
    // The data belongs to the row, hence subitem 0. LVIF_PARAM alone keeps the null text and zero
    // state from overwriting the row's own.
    return SetItem(index, 0, LVIF_PARAM, nullptr, 0, 0, 0, static_cast<LPARAM>(data));
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    // 0 answers a failed read as well as a stored 0; callers who must tell them apart should use
    // GetItem.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CListCtrl::DeleteItem(int index) {
    return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(index), 0));
}

BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS, 0, 0)); }
int CListCtrl::GetItemCount() const { return static_cast<int>(::SendMessageA(m_hWnd, LVM_GETITEMCOUNT, 0, 0)); }

BOOL CListCtrl::EnsureVisible(int index, BOOL partialOK) {
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), partialOK));
}

BOOL CListCtrl::SetItemState(int index, LVITEMA* item) {
    return static_cast<BOOL>(Send(m_hWnd, LVM_SETITEMSTATE, static_cast<WPARAM>(index), item));
}

// Mask picks the bits to change and state gives their new values: state 0 with mask LVIS_SELECTED
// deselects the row and leaves its focus bit alone.
BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    LVITEMA item{};
    item.state = state;
    item.stateMask = mask;
    return SetItemState(index, &item);
}

UINT CListCtrl::GetItemState(int index, UINT mask) const {
    return static_cast<UINT>(::SendMessageA(m_hWnd, LVM_GETITEMSTATE, static_cast<WPARAM>(index), mask));
}

// The search begins after index, so -1 includes row 0. It answers -1 when no further row matches.
int CListCtrl::GetNextItem(int index, int flags) const {
    return static_cast<int>(
        ::SendMessageA(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(index), MAKELPARAM(flags, 0)));
}

UINT CListCtrl::GetSelectedCount() const {
    return static_cast<UINT>(::SendMessageA(m_hWnd, LVM_GETSELECTEDCOUNT, 0, 0));
}

// A position is the row index plus one, so that null ends the iteration.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    // With row 0 selected first this gives 1; with no selection, -1 + 1 gives null.
    return reinterpret_cast<POSITION>(static_cast<INT_PTR>(GetNextItem(-1, LVNI_SELECTED) + 1));
}

// Returns the row pos stands for and moves pos on. With rows 2 and 5 selected, pos starts at 3;
// the first call returns 2 and sets pos to 6, the second returns 5 and sets it to null. Do not
// call with null: that returns -1 and starts over.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
    const int index = static_cast<int>(reinterpret_cast<INT_PTR>(pos)) - 1;
    // The next row is looked up before the caller acts on this one. Deleting the returned row
    // shifts later rows down by one while pos keeps the old number, so collect the indexes first
    // and delete from the highest.
    pos = reinterpret_cast<POSITION>(static_cast<INT_PTR>(GetNextItem(index, LVNI_SELECTED) + 1));
    return index;
}

int CListCtrl::GetSelectionMark() const { return static_cast<int>(::SendMessageA(m_hWnd, LVM_GETSELECTIONMARK, 0, 0)); }

int CListCtrl::SetSelectionMark(int index) {
    return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, static_cast<LPARAM>(index)));
}

DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
    // A wParam of 0 applies the whole value, so styles missing from exStyle are switched off. To
    // add one, combine it with GetExtendedStyle first. The answer is the previous set.
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(exStyle)));
}

DWORD CListCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(::SendMessageA(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
}
