// CTabCtrl: the tab control (window class "SysTabControl32").
#pragma once

#include "platform/mfc/CWnd.h"

class ORV_PLATFORM_API CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    CTabCtrl();
    ~CTabCtrl() override;

    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Answer the new tab's index, -1 on failure. The first tab inserted
    // becomes the selected one.
    LONG InsertItem(int index, TCITEMA* item);
    LONG InsertItem(int index, LPCSTR text);
    LONG InsertItem(int index, LPCSTR text, int image);
    LONG InsertItem(UINT mask, int index, LPCSTR text, int image, LPARAM lParam);
    BOOL SetItem(int index, TCITEMA* item);
    BOOL GetItem(int index, TCITEMA* item) const;
    int GetItemCount() const;
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    // Raises no notification; answers the previous selection, -1 for an
    // index without a tab (the selection is then unchanged).
    int SetCurSel(int index);
    int GetCurSel() const;
};
