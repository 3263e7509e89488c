// Reading back the images behind icon and bitmap handles.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win32/Win32.h"

// Pixels: rows top-down, bitsPerPixel / 8 bytes per pixel in the order
// blue, green, red (, alpha), no row padding.
struct OrvImageInfo {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::vector<unsigned char> pixels;

    // 0xAARRGGBB of the pixel at (x, y) from the top left; alpha 0xFF for
    // images without alpha.
    std::uint32_t PixelAt(int x, int y) const {
        const int bytes = bitsPerPixel / 8;
        const unsigned char* p = pixels.data() + (static_cast<std::size_t>(y) * width + x) * bytes;
        const std::uint32_t alpha = bytes == 4 ? p[3] : 0xFFu;
        return alpha << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
    }
};

// False (info untouched) for a handle that is not a live icon or bitmap.
ORV_PLATFORM_API bool OrvGetIconImage(HICON icon, OrvImageInfo* info);
ORV_PLATFORM_API bool OrvGetBitmapImage(HBITMAP bitmap, OrvImageInfo* info);
