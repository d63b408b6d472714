// Writing packed DIBs (BITMAPINFOHEADER, bottom-up, BI_RGB) for BMP and ICO files.
#pragma once

#include <span>
#include <vector>

#include "base/types.h"
#include "gdi/image/pixel_image.h"

namespace vx {

struct DibEncoding {
    WORD bitCount = 32; // 24 or 32
    // Icons: the header height doubles and the AND mask rows follow the colour rows; one byte a
    // pixel, non-zero where the icon is transparent.
    std::span<const BYTE> iconMask;
    bool isIcon = false;
    // Icons: write the image's alpha into the fourth byte of 32-bit pixels.
    bool writeAlpha = false;
};

std::vector<BYTE> EncodeDib(const PixelImage& image, const DibEncoding& encoding);
inline std::vector<BYTE> EncodeDib(const PixelImage& image, WORD bitCount) {
    return EncodeDib(image, DibEncoding{.bitCount = bitCount});
}

} // namespace vx
