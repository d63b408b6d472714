// BMP files: a BITMAPFILEHEADER in front of a DIB.
#pragma once

#include <span>
#include <vector>

#include "base/types.h"
#include "gdi/image/image_error.h"
#include "gdi/image/pixel_image.h"

namespace vx {

struct BmpImage {
    PixelImage image;
    WORD bitCount = 0; // as stored: 1, 4, 8, 16, 24 or 32
};

DecodeResult<BmpImage> DecodeBmp(std::span<const BYTE> file);

// A bottom-up BI_RGB file of 24 or 32 bits per pixel (any other value writes 32).
std::vector<BYTE> EncodeBmp(const PixelImage& image, WORD bitCount = 32);

} // namespace vx
