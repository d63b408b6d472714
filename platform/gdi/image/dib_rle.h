// Run-length encoded 4- and 8-bit DIB pixels (BI_RLE4, BI_RLE8), decoded to colours.
#pragma once

#include <cstddef>
#include <span>

#include "base/types.h"
#include "gdi/image/dib_header.h"
#include "gdi/image/image_error.h"
#include "gdi/image/pixel_image.h"

namespace vx {

// Fills `image` (rows top-down, of the DIB's size) from the stream; pixels the stream skips take
// colour 0. An index beyond `colors` draws black. The result is the number of bytes the stream
// used, up to and including its end-of-bitmap code.
DecodeResult<std::size_t> DecodeRle(std::span<const BYTE> stream, WORD bitCount, std::span<const DibColor> colors,
                                    PixelImage& image);

} // namespace vx
