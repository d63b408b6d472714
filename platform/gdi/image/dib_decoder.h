// Device-independent bitmaps as they appear inside BMP and ICO files: a BITMAPCOREHEADER or a
// BITMAPINFOHEADER (or one of its longer versions), masks, colour table, then the pixel rows.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "base/types.h"
#include "gdi/image/image_error.h"
#include "gdi/image/pixel_image.h"

namespace vx {

inline constexpr DWORD kBiRgb = 0;
inline constexpr DWORD kBiRle8 = 1;
inline constexpr DWORD kBiRle4 = 2;
inline constexpr DWORD kBiBitfields = 3;

struct DibLayout {
    // Where the pixel rows start, counted from the header; none: right after the colour table.
    std::optional<std::size_t> bitsOffset;
    // Icons: the header's height counts the colour image and the AND mask below it.
    bool heightIncludesMask = false;
    // Icons: the fourth byte of 32-bit pixels is alpha (bitmaps ignore it, as GDI does).
    bool fourthByteIsAlpha = false;
};

struct DecodedDib {
    PixelImage image;
    WORD bitCount = 0;
    DWORD compression = kBiRgb;
    // Offset, within the span that was decoded, just past the pixel rows.
    std::size_t bitsEnd = 0;
};

DecodeResult<DecodedDib> DecodeDib(std::span<const BYTE> dib, const DibLayout& layout = {});

// Bytes of one row of `width` pixels at `bitCount` bits, padded to 32 bits as DIB rows are.
constexpr std::size_t DibRowBytes(std::size_t width, std::size_t bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}

} // namespace vx
