// CButton: push buttons, check boxes, radio buttons and group boxes
// (window class "Button").
#pragma once

#include "platform/mfc/CWnd.h"

class ORV_PLATFORM_API CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton();
    ~CButton() override;

    using CWnd::Create;
    virtual BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE; setting it by
    // program raises no notification.
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetState() const;
    // The BS_ styles (low word of the window style).
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    // Answer the image set before.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};
