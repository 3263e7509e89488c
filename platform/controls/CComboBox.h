// CComboBox: the combo box (window class "ComboBox"). Indexes count from 0;
// CB_ERR (-1) answers a failure or "no item".
#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/CWnd.h"

class ORV_PLATFORM_API CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox();
    ~CComboBox() override;

    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void ResetContent();
    // Index of the new item (sorted into place with CBS_SORT).
    int AddString(LPCSTR text);
    // index -1 appends.
    int InsertString(int index, LPCSTR text);
    // The number of items left.
    int DeleteString(UINT index);
    int GetCount() const;
    int GetCurSel() const;
    // -1 clears the selection. Raises no notification.
    int SetCurSel(int index);
    // Prefix searches without regard to letter case, from the item after
    // startAfter (-1: from the start) round to it.
    int SelectString(int startAfter, LPCSTR prefix);
    int FindString(int startAfter, LPCSTR prefix) const;
    int FindStringExact(int startAfter, LPCSTR text) const;
    // The buffer must hold GetLBTextLen(index) + 1 bytes.
    int GetLBText(int index, LPSTR buffer) const;
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
};
