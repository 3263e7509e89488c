// CHeaderCtrl: the header control (window class "SysHeader32"), as a list
// view in report style holds it for its columns.
#pragma once

#include "platform/mfc/CWnd.h"

class ORV_PLATFORM_API CHeaderCtrl : public CWnd {
    DECLARE_DYNAMIC(CHeaderCtrl)
public:
    CHeaderCtrl();
    ~CHeaderCtrl() override;

    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetItemCount() const;
    int InsertItem(int pos, HDITEMA* item);
    BOOL DeleteItem(int pos);
    BOOL GetItem(int pos, HDITEMA* item) const;
    BOOL SetItem(int pos, HDITEMA* item);
};
