// CListCtrl: the list view (window class "SysListView32"), used in report
// style: columns, rows with sub-item texts, item data and selection.
#pragma once

#include "platform/controls/CHeaderCtrl.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CWnd.h"

class ORV_PLATFORM_API CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    CListCtrl();
    ~CListCtrl() override;

    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The header of the columns; null without a window.
    CHeaderCtrl* GetHeaderCtrl() const;

    // Columns. width -1 and subItem -1 leave the list's defaults.
    int InsertColumn(int col, const LVCOLUMNA* column);
    int InsertColumn(int col, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int col);
    BOOL GetColumn(int col, LVCOLUMNA* column) const;
    BOOL SetColumn(int col, const LVCOLUMNA* column);
    int GetColumnWidth(int col) const;
    BOOL SetColumnWidth(int col, int width);

    // Rows. The insertions answer the new row's index, -1 on failure.
    int InsertItem(const LVITEMA* item);
    int InsertItem(int index, LPCSTR text);
    int InsertItem(int index, LPCSTR text, int image);
    int InsertItem(UINT mask, int index, LPCSTR text, UINT state, UINT stateMask, int image, LPARAM lParam);
    BOOL GetItem(LVITEMA* item) const;
    BOOL SetItem(const LVITEMA* item);
    BOOL SetItem(int index, int subItem, UINT mask, LPCSTR text, int image, UINT state, UINT stateMask,
                 LPARAM lParam);
    BOOL SetItemText(int index, int subItem, LPCSTR text);
    CString GetItemText(int index, int subItem) const;
    int GetItemText(int index, int subItem, LPSTR buffer, int size) const;
    BOOL SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL EnsureVisible(int index, BOOL partialOK);

    // Selection and states (LVIS_SELECTED, LVIS_FOCUSED). Each change of
    // an item's state sends LVN_ITEMCHANGED to the parent; with
    // LVS_SINGLESEL selecting a row deselects the others.
    BOOL SetItemState(int index, LVITEMA* item);
    BOOL SetItemState(int index, UINT state, UINT mask);
    UINT GetItemState(int index, UINT mask) const;
    // The next row after index (-1: from the first) with the LVNI_ flags.
    int GetNextItem(int index, int flags) const;
    UINT GetSelectedCount() const;
    // Null when no row is selected.
    POSITION GetFirstSelectedItemPosition() const;
    // The row at pos; pos moves to the next selected row (null after the last).
    int GetNextSelectedItem(POSITION& pos) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int index);

    // Extended styles (LVS_EX_): SetExtendedStyle replaces them all and
    // answers the previous ones.
    DWORD SetExtendedStyle(DWORD exStyle);
    DWORD GetExtendedStyle() const;

protected:
    // The object that stands for the header window; the base attaches its
    // own plain one.
    virtual CHeaderCtrl* HeaderObject() const;

private:
    mutable CHeaderCtrl m_header;
};
