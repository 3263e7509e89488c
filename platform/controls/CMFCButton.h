// CMFCButton: a push button with an image beside its caption and colours
// of its own. Headless: the image and the colours are kept, nothing is
// drawn; SizeToContent sizes the window from the caption and the image.
#pragma once

#include "platform/controls/CButton.h"

class ORV_PLATFORM_API CMFCButton : public CButton {
    DECLARE_DYNAMIC(CMFCButton)
public:
    enum FlatStyle { BUTTONSTYLE_3D, BUTTONSTYLE_FLAT, BUTTONSTYLE_SEMIFLAT, BUTTONSTYLE_NOBORDERS };

    CMFCButton();
    // Deletes the images it owns.
    ~CMFCButton() override;

    // autoDestroy: the button deletes the bitmaps when it is done with them.
    void SetImage(HBITMAP bitmap, BOOL autoDestroy = TRUE, HBITMAP hotBitmap = nullptr, BOOL map3dColors = TRUE,
                  HBITMAP disabledBitmap = nullptr);
    // Bitmaps of the resource search (AfxFindResourceHandle); 0 for none.
    void SetImage(UINT bitmapId, UINT hotBitmapId = 0, UINT disabledBitmapId = 0);
    // Resizes the window to the caption and image (unless calcOnly) and
    // answers that size.
    virtual SIZE SizeToContent(BOOL calcOnly = FALSE);
    // Text colour in the normal state and with the pointer over the button.
    void SetTextColor(COLORREF color) { m_clrRegular = color; }
    void SetTextHotColor(COLORREF color) { m_clrHover = color; }
    void SetFaceColor(COLORREF color, BOOL redraw = TRUE);

    HBITMAP GetImage() const { return m_image; }
    HBITMAP GetHotImage() const { return m_hotImage; }
    HBITMAP GetDisabledImage() const { return m_disabledImage; }
    COLORREF GetTextColor() const { return m_clrRegular; }
    COLORREF GetTextHotColor() const { return m_clrHover; }
    COLORREF GetFaceColor() const { return m_clrFace; }

    BOOL m_bTransparent;
    int m_nFlatStyle;      // a FlatStyle
    BOOL m_bDrawFocus;
    BOOL m_bRightImage;
    BOOL m_bTopImage;

    // Colour values that mean "the system's colour".
    static constexpr COLORREF kDefaultColor = static_cast<COLORREF>(-1);

private:
    void ReleaseImages();

    HBITMAP m_image;
    HBITMAP m_hotImage;
    HBITMAP m_disabledImage;
    BOOL m_autoDestroy;
    COLORREF m_clrRegular;
    COLORREF m_clrHover;
    COLORREF m_clrFace;
};
