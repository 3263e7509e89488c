// CSpinButtonCtrl: the up-down control (window class "msctls_updown32").
#pragma once

#include "platform/mfc/CWnd.h"

class ORV_PLATFORM_API CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    CSpinButtonCtrl();
    ~CSpinButtonCtrl() override;

    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const;
    // Answer the previous position; the position is held to the range.
    int SetPos(int pos);
    int SetPos32(int pos);
    int GetPos() const;
    // With UDS_SETBUDDYINT the position is read back from the buddy's
    // text; *error (when given) is set when that text is not a number
    // within the range.
    int GetPos32(LPBOOL error = nullptr) const;
    BOOL SetAccel(int count, UDACCEL* accel);
    // Copies at most count accelerators; answers how many the control has.
    UINT GetAccel(int count, UDACCEL* accel) const;
    // 10 or 16; answers the previous base (0 for another value).
    int SetBase(int base);
    UINT GetBase() const;
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
};
