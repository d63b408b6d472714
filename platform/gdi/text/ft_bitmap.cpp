#include "gdi/text/ft_bitmap.h"

#include <cstdlib>

namespace vx {

namespace {

BYTE CoverageAt(const FT_Bitmap& bitmap, unsigned x, unsigned y)
{
    const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        return (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
    }
    return row[x];
}

}  // namespace

Glyph GlyphFromBitmap(const FT_Bitmap& bitmap, LONG left, LONG top, bool overstrike)
{
    Glyph glyph;
    glyph.left = left;
    glyph.top = top;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.buffer == nullptr) {
        return glyph;
    }
    const LONG srcWidth = static_cast<LONG>(bitmap.width);
    glyph.width = srcWidth + (overstrike ? 1 : 0);
    glyph.height = static_cast<LONG>(bitmap.rows);
    glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
    for (LONG y = 0; y < glyph.height; ++y) {
        BYTE* out = glyph.coverage.data() + static_cast<std::size_t>(y) * glyph.width;
        for (LONG x = 0; x < srcWidth; ++x) {
            const BYTE c = CoverageAt(bitmap, static_cast<unsigned>(x), static_cast<unsigned>(y));
            if (c > out[x]) out[x] = c;
            if (overstrike && c > out[x + 1]) out[x + 1] = c;
        }
    }
    return glyph;
}

}  // namespace vx
