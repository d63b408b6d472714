// Run-length encoded 4- and 8-bit DIB pixels (BI_RLE4, BI_RLE8), decoded to colour indexes.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "base/types.h"
#include "gdi/image/image_error.h"

namespace vx {

// Indexes of a width x height image, rows top-down; pixels the stream skips stay 0. The result
// is the number of bytes the stream used, up to and including its end-of-bitmap code.
DecodeResult<std::size_t> DecodeRle(std::span<const BYTE> stream, WORD bitCount, LONG width, LONG height,
                                    std::vector<BYTE>& indexes);

} // namespace vx
