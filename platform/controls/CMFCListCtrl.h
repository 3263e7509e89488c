// CMFCListCtrl: the list control with a header that can mark a sorted
// column. Headless, sorting marks are kept and nothing is drawn; the rows
// are not reordered.
#pragma once

#include <map>

#include "platform/controls/CListCtrl.h"

class ORV_PLATFORM_API CMFCHeaderCtrl : public CHeaderCtrl {
    DECLARE_DYNAMIC(CMFCHeaderCtrl)
public:
    CMFCHeaderCtrl();
    ~CMFCHeaderCtrl() override;

    // The sort mark of a column: 1 ascending, -1 descending, 0 none.
    void SetSortColumn(int column, BOOL ascending = TRUE, BOOL add = FALSE);
    void RemoveSortColumn(int column);
    void RemoveAllSortColumns();
    int GetSortColumn() const;
    int GetColumnState(int column) const;
    void EnableMultipleSort(BOOL enable = TRUE) { m_multipleSort = enable; }
    BOOL IsMultipleSort() const { return m_multipleSort; }

private:
    int m_sortColumn = -1;
    BOOL m_multipleSort = FALSE;
    std::map<int, int> m_states;  // column -> 1 or -1
};

class ORV_PLATFORM_API CMFCListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CMFCListCtrl)
public:
    CMFCListCtrl();
    ~CMFCListCtrl() override;

    // The header, subclassed to this list's own header object on first use.
    virtual CMFCHeaderCtrl& GetHeaderCtrl();

    void EnableMarkSortedColumn(BOOL mark = TRUE, BOOL redraw = TRUE);
    // Marks the column in the header; the rows keep their order.
    virtual void Sort(int column, BOOL ascending = TRUE, BOOL add = FALSE);
    void SetSortColumn(int column, BOOL ascending = TRUE, BOOL add = FALSE);
    void RemoveSortColumn(int column);
    int GetSortColumn() const;

protected:
    CHeaderCtrl* HeaderObject() const override;

private:
    mutable CMFCHeaderCtrl m_wndHeader;
    BOOL m_markSortedColumn = FALSE;
};
