/*
 * Converts FreeType bitmaps into glyph masks of one byte per pixel and derives bold, magnified and
 * slanted masks from them. Each derived mask is a new glyph; the source is left unchanged. Sizes
 * are checked in 64 bits against the glyph limit before a new mask is allocated, and a mask over
 * it becomes a glyph without ink. Vertical positions count down from the top of the character
 * cell, which the slant relies on to find the baseline.
 */
#include "gdi/text/ft_bitmap.h"

#include "gdi/text/text_limits.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <cstdint>
#include <optional>

namespace vx {

namespace {

// Monochrome rows pack eight pixels to a byte, leftmost in the highest bit: x = 10 reads byte 1
// with mask 0x20. Other modes are read as one byte per pixel.
BYTE CoverageAt(const FT_Bitmap& bitmap, unsigned x, unsigned y)
{
    const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        return (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
    }
    return row[x];
}

// Bytes of a width x height mask; nothing when the mask would pass the glyph limit, and the glyph
// is then left without ink.
std::optional<std::size_t> MaskBytes(std::int64_t width, std::int64_t height)
{
    // Dividing the limit avoids overflow in width * height, and the height > 0 test keeps the
    // division from seeing zero.
    if (width < 0 || height < 0 || (height > 0 && width > kMaxGlyphPixels / height)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(width * height);
}

}  // namespace

bool OutlineFitsMask(const FT_Outline& outline)
{
    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    // The box is in 1/64 pixel, so the low edge rounds down and the high edge up: xMin -10 and
    // xMax 130 span pixels -1 to 3, a width of 4.
    const std::int64_t width = ((box.xMax + 63) >> 6) - (box.xMin >> 6);
    const std::int64_t height = ((box.yMax + 63) >> 6) - (box.yMin >> 6);
    return MaskBytes(width, height).has_value();
}

Glyph GlyphFromBitmap(const FT_Bitmap& bitmap, LONG left, LONG top)
{
    Glyph glyph;
    glyph.left = left;
    glyph.top = top;
    // A blank glyph, such as a space, keeps its offsets but has no mask.
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.buffer == nullptr) {
        return glyph;
    }
    const auto bytes = MaskBytes(bitmap.width, bitmap.rows);
    if (!bytes) {
        return glyph;
    }
    glyph.width = static_cast<LONG>(bitmap.width);
    glyph.height = static_cast<LONG>(bitmap.rows);
    glyph.coverage.resize(*bytes);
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
    const auto bytes = MaskBytes(std::int64_t{glyph.width} + 1, glyph.height);
    if (!bytes) {
        return {};
    }
    Glyph out = glyph;
    out.width = glyph.width + 1;
    out.coverage.assign(*bytes, 0);
    for (LONG y = 0; y < glyph.height; ++y) {
        const BYTE* in = glyph.coverage.data() + static_cast<std::size_t>(y) * glyph.width;
        BYTE* row = out.coverage.data() + static_cast<std::size_t>(y) * out.width;
        for (LONG x = 0; x < glyph.width; ++x) {
            // Each pixel is struck at x and again at x + 1, and the maximum keeps the second
            // strike from erasing ink: 255, 0, 255 becomes four pixels of 255.
            row[x] = std::max(row[x], in[x]);
            row[x + 1] = std::max(row[x + 1], in[x]);
        }
    }
    return out;
}

namespace {

// One pixel to the right for every three rows above the baseline, none below it: with ascent 11,
// row 10 moves 0, row 7 moves 1 and row 0 moves 3.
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
    const auto bytes = MaskBytes(std::int64_t{glyph.width} * factor, std::int64_t{glyph.height} * factor);
    if (!bytes) {
        return {};
    }
    Glyph out;
    // The offsets grow with the mask, so the glyph keeps its place in a cell magnified by the same
    // factor.
    out.left = glyph.left * factor;
    out.top = glyph.top * factor;
    out.width = glyph.width * factor;
    out.height = glyph.height * factor;
    out.coverage.resize(*bytes);
    for (LONG y = 0; y < out.height; ++y) {
        for (LONG x = 0; x < out.width; ++x) {
            // Integer division repeats each source pixel as a factor x factor block: at factor 2,
            // columns 0 and 1 both read source column 0.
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
    // The top row shifts furthest, so widening by its shift leaves room for every lower row.
    const LONG extra = ShearOf(glyph.top, ascent);
    const auto bytes = MaskBytes(std::int64_t{glyph.width} + extra, glyph.height);
    if (!bytes) {
        return {};
    }
    Glyph out = glyph;
    out.width = glyph.width + extra;
    out.coverage.assign(*bytes, 0);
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
