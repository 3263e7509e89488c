/*
 * Keeps sort marks for columns in a header object that the list owns and attaches to its header
 * window on demand. Changes to the marks made through the list pass through GetHeaderCtrl, which
 * has HeaderObject attach the object first; GetSortColumn only reads the object. The marks live in
 * that object and not in the window, so attaching it to a header window starts again with none.
 */
#include "platform/controls/CMFCListCtrl.h"

IMPLEMENT_DYNAMIC(CMFCHeaderCtrl, CHeaderCtrl)
IMPLEMENT_DYNAMIC(CMFCListCtrl, CListCtrl)

CMFCHeaderCtrl::CMFCHeaderCtrl() = default;
CMFCHeaderCtrl::~CMFCHeaderCtrl() = default;

void CMFCHeaderCtrl::SetSortColumn(int column, BOOL ascending, BOOL add) {
    // Adding a mark needs both the argument and multiple sorting switched on; otherwise the new
    // mark replaces the old ones.
    if (!add || !m_multipleSort) m_states.clear();
    if (column < 0) {
        m_sortColumn = -1;
        return;
    }
    m_states[column] = ascending ? 1 : -1;
    m_sortColumn = column;
}

void CMFCHeaderCtrl::RemoveSortColumn(int column) {
    m_states.erase(column);
    // When the current column goes, the lowest marked one takes over, as the map is ordered: with
    // 1, 4 and 6 marked and 4 current, removing 4 makes 1 current.
    if (m_sortColumn == column) m_sortColumn = m_states.empty() ? -1 : m_states.begin()->first;
}

void CMFCHeaderCtrl::RemoveAllSortColumns() {
    m_states.clear();
    m_sortColumn = -1;
}

int CMFCHeaderCtrl::GetSortColumn() const { return m_sortColumn; }

int CMFCHeaderCtrl::GetColumnState(int column) const {
    auto it = m_states.find(column);
    return it != m_states.end() ? it->second : 0;
}

CMFCListCtrl::CMFCListCtrl() = default;

CMFCListCtrl::~CMFCListCtrl() {
    // The header window belongs to the list window, not to this object.
    if (m_wndHeader.m_hWnd != nullptr && CWnd::FromHandlePermanent(m_wndHeader.m_hWnd) == &m_wndHeader)
        m_wndHeader.UnsubclassWindow();
}

CHeaderCtrl* CMFCListCtrl::HeaderObject() const {
    const HWND header = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETHEADER, 0, 0));
    if (header == nullptr) return nullptr;
    if (m_wndHeader.m_hWnd == header) return &m_wndHeader;
    CWnd* attached = CWnd::FromHandlePermanent(header);
    // Another object already stands for this header window. It is answered if it is a header
    // control, and m_wndHeader stays unattached.
    if (attached != nullptr) {
        return attached->IsKindOf(RUNTIME_CLASS(CHeaderCtrl)) ? static_cast<CHeaderCtrl*>(attached) : nullptr;
    }
    // The object can stand for one window at a time, so it lets go of an earlier header before
    // taking the new one.
    if (m_wndHeader.m_hWnd != nullptr) m_wndHeader.UnsubclassWindow();
    m_wndHeader.RemoveAllSortColumns();
    return m_wndHeader.SubclassWindow(header) ? &m_wndHeader : nullptr;
}

CMFCHeaderCtrl& CMFCListCtrl::GetHeaderCtrl() {
    // Called for its attaching only. The reference is valid even when nothing could be attached.
    HeaderObject();
    return m_wndHeader;
}

void CMFCListCtrl::EnableMarkSortedColumn(BOOL mark, BOOL) { m_markSortedColumn = mark; }

void CMFCListCtrl::Sort(int column, BOOL ascending, BOOL add) { SetSortColumn(column, ascending, add); }

void CMFCListCtrl::SetSortColumn(int column, BOOL ascending, BOOL add) {
    GetHeaderCtrl().SetSortColumn(column, ascending, add);
}

void CMFCListCtrl::RemoveSortColumn(int column) { GetHeaderCtrl().RemoveSortColumn(column); }

int CMFCListCtrl::GetSortColumn() const { return m_wndHeader.GetSortColumn(); }
