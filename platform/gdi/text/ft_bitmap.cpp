#include "gdi/text/ft_bitmap.h"

#include <algorithm>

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

Glyph GlyphFromBitmap(const FT_Bitmap& bitmap, LONG left, LONG top)
{
    Glyph glyph;
    glyph.left = left;
    glyph.top = top;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.buffer == nullptr) {
        return glyph;
    }
    glyph.width = static_cast<LONG>(bitmap.width);
    glyph.height = static_cast<LONG>(bitmap.rows);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (LONG y = 0; y < glyph.height; ++y) {
        for (LONG x = 0; x < glyph.width; ++x) {
            glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] =
                CoverageAt(bitmap, static_cast<unsigned>(x), static_cast<unsigned>(y));
        }
    }
    return glyph;
}

Glyph OverstruckGlyph(const Glyph& glyph)
{
    if (glyph.width == 0) {
        return glyph;
    }
    Glyph out = glyph;
    out.width = glyph.width + 1;
    out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (LONG y = 0; y < glyph.height; ++y) {
        const BYTE* in = glyph.coverage.data() + static_cast<std::size_t>(y) * glyph.width;
        BYTE* row = out.coverage.data() + static_cast<std::size_t>(y) * out.width;
        for (LONG x = 0; x < glyph.width; ++x) {
            row[x] = std::max(row[x], in[x]);
            row[x + 1] = std::max(row[x + 1], in[x]);
        }
    }
    return out;
}

namespace {

LONG ShearOf(LONG cellY, LONG ascent)
{
    return std::max<LONG>(0, ascent - 1 - cellY) / 3;
}

}  // namespace

Glyph ScaledGlyph(const Glyph& glyph, LONG factor)
{
    if (factor <= 1) {
        return glyph;
    }
    Glyph out;
    out.left = glyph.left * factor;
    out.top = glyph.top * factor;
    out.width = glyph.width * factor;
    out.height = glyph.height * factor;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (LONG y = 0; y < out.height; ++y) {
        for (LONG x = 0; x < out.width; ++x) {
            out.coverage[static_cast<std::size_t>(y) * out.width + x] =
                glyph.coverage[static_cast<std::size_t>(y / factor) * glyph.width + x / factor];
        }
    }
    return out;
}

Glyph ShearedGlyph(const Glyph& glyph, LONG ascent)
{
    if (glyph.width == 0) {
        return glyph;
    }
    const LONG extra = ShearOf(glyph.top, ascent);
    Glyph out = glyph;
    out.width = glyph.width + extra;
    out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (LONG y = 0; y < glyph.height; ++y) {
        const LONG shift = ShearOf(glyph.top + y, ascent);
        for (LONG x = 0; x < glyph.width; ++x) {
            out.coverage[static_cast<std::size_t>(y) * out.width + x + shift] =
                glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x];
        }
    }
    return out;
}

}  // namespace vx
