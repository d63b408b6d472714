// ICO (and CUR) files: a directory of images, of which the picture shows the one closest to
// 32 x 32 pixels, preferring the deepest colour among equally close ones.
#pragma once

#include <span>
#include <vector>

#include "base/types.h"
#include "gdi/image/image_error.h"
#include "gdi/image/pixel_image.h"

namespace vx {

struct IconImage {
    // The colour (XOR) image; alpha from a 32-bit or a PNG entry.
    PixelImage image;
    // One byte a pixel, 1 where the icon is transparent: the AND mask, plus, in an image with
    // alpha, every pixel less than half opaque (its colour then black), so that drawing with the
    // mask alone shows the same shape as blending would.
    std::vector<BYTE> mask;
    WORD bitCount = 0;
    bool isCursor = false;
    POINT hotspot{}; // cursors only
};

DecodeResult<IconImage> DecodeIco(std::span<const BYTE> file);

// One 32-bit DIB entry of the image's size (at most 256 x 256). `mask` holds one byte a pixel,
// non-zero where transparent; any other size writes an opaque icon.
std::vector<BYTE> EncodeIco(const PixelImage& image, std::span<const BYTE> mask);

} // namespace vx
