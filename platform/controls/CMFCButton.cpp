/*
 * Holds up to three bitmaps and the colours of a button, and works out a window size from its
 * caption and image. Both SetImage overloads end in the one that takes handles, which drops the
 * previous set through ReleaseImages before it stores the new one; the destructor ends the same
 * way. One ownership flag covers the three handles together, so they are either all deleted here
 * or all left to the caller.
 */
#include "platform/controls/CMFCButton.h"

#include <algorithm>

#include "platform/mfc/AfxModule.h"
#include "platform/win32/Image.h"

IMPLEMENT_DYNAMIC(CMFCButton, CButton)

CMFCButton::CMFCButton()
    : m_bTransparent(FALSE),
      m_nFlatStyle(BUTTONSTYLE_3D),
      m_bDrawFocus(TRUE),
      m_bRightImage(FALSE),
      m_bTopImage(FALSE),
      m_image(nullptr),
      m_hotImage(nullptr),
      m_disabledImage(nullptr),
      m_autoDestroy(FALSE),
      m_clrRegular(kDefaultColor),
      m_clrHover(kDefaultColor),
      m_clrFace(kDefaultColor) {}

CMFCButton::~CMFCButton() { ReleaseImages(); }

void CMFCButton::ReleaseImages() {
    if (m_autoDestroy) {
        for (HBITMAP bitmap : {m_image, m_hotImage, m_disabledImage})
            if (bitmap != nullptr) DeleteObject(bitmap);
    }
    // Cleared whether or not they were deleted, so that a second call finds nothing to delete.
    m_image = m_hotImage = m_disabledImage = nullptr;
    m_autoDestroy = FALSE;
}

void CMFCButton::SetImage(HBITMAP bitmap, BOOL autoDestroy, HBITMAP hotBitmap, BOOL, HBITMAP disabledBitmap) {
    // Must come before the assignments below: it needs the old handles and the old ownership flag.
    ReleaseImages();
    m_image = bitmap;
    m_hotImage = hotBitmap;
    m_disabledImage = disabledBitmap;
    m_autoDestroy = autoDestroy;
    // The window shows the image too, for whoever reads it by message.
    if (::IsWindow(m_hWnd)) SetBitmap(bitmap);
}

namespace {

HBITMAP LoadResourceBitmap(UINT id) {
    if (id == 0) return nullptr;
    LPCSTR name = MAKEINTRESOURCEA(id);
    return LoadBitmapA(AfxFindResourceHandle(name, RT_BITMAP), name);
}

} // namespace

void CMFCButton::SetImage(UINT bitmapId, UINT hotBitmapId, UINT disabledBitmapId) {
    // Nobody else holds the handles loaded here, so the button takes ownership of them.
    SetImage(LoadResourceBitmap(bitmapId), TRUE, LoadResourceBitmap(hotBitmapId), TRUE,
             LoadResourceBitmap(disabledBitmapId));
}

void CMFCButton::SetFaceColor(COLORREF color, BOOL) { m_clrFace = color; }

SIZE CMFCButton::SizeToContent(BOOL calcOnly) {
    // Headless metrics: 7 x 13 pixels per character, 4 pixels between the
    // image and the caption, a margin of 10 x 6 pixels on each side.
    const int textWidth = 7 * GetWindowTextLength();
    OrvImageInfo image;
    // A bitmap whose details cannot be read is measured as if there were no image.
    const bool hasImage = m_image != nullptr && OrvGetBitmapImage(m_image, &image);
    LONG width = textWidth + (hasImage ? image.width + (textWidth > 0 ? 4 : 0) : 0);
    LONG height = std::max(13, hasImage ? image.height : 0);
    // The image goes above the caption, so widths compete and heights add up. With 5 characters
    // and a 16 x 16 image: 35 x 33 here against 55 x 16 side by side, before the margins.
    if (hasImage && m_bTopImage) {
        width = std::max(textWidth, image.width);
        height = image.height + (textWidth > 0 ? 4 + 13 : 0);
    }
    const SIZE size{width + 2 * 10, height + 2 * 6};
    if (!calcOnly && ::IsWindow(m_hWnd))
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return size;
}
