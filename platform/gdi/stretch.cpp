#include "gdi/stretch.h"

#include "gdi/pixel_runs.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace vx {

namespace {

// The source pixels that make one destination pixel along an axis, counted from the first pixel
// of the source rectangle.
struct Group {
    std::int64_t first;
    std::int64_t last;
};

// The groups of destination pixels [from, to) of `d` made from `s` source pixels; only those a
// blit draws are computed, so that its cost is what is visible of it, not its extents.
// Enlarging picks the nearest source pixel, ((2j + 1) * s - 1) / (2d), so ties go to the lower
// one. Shrinking gives destination pixel j the sources from ceil((2sj + 1 - d) / 2d) up to the
// next one's start; a one-pixel destination leaves out the last source pixel. Both as measured
// on the reference for 3 -> 7, 2 -> 5, 3 -> 2, 9 -> 4, 2 -> 1 and more. With s and d at most
// 2^31 (extents of LONG), no product here leaves 64 bits.
std::vector<Group> Groups(std::int64_t s, std::int64_t d, std::int64_t from, std::int64_t to)
{
    std::vector<Group> groups;
    groups.reserve(static_cast<std::size_t>(to - from));
    const auto start = [s, d](std::int64_t j) -> std::int64_t {
        if (j >= d) {
            return s;
        }
        const std::int64_t num = 2 * s * j + 1 - d;
        const std::int64_t den = 2 * d;
        return num <= 0 ? 0 : (num + den - 1) / den;
    };
    for (std::int64_t j = from; j < to; ++j) {
        if (d >= s) {
            const std::int64_t nearest = ((2 * j + 1) * s - 1) / (2 * d);
            groups.push_back({nearest, nearest});
        } else {
            const std::int64_t first = start(j);
            std::int64_t last = start(j + 1) - 1;
            if (d == 1 && s > 1) {
                last = s - 2;
            }
            groups.push_back({first, std::max(first, last)});
        }
    }
    return groups;
}

// Pixels [begin, end) of a signed span, normalised as PatBlt does; in 64 bits, where an origin
// and an extent of LONG cannot overflow.
struct Range {
    std::int64_t begin;
    std::int64_t end;
    bool mirrored;

    [[nodiscard]] std::int64_t Size() const { return end - begin; }
};

Range Normalise(Span span)
{
    const std::int64_t origin = span.origin;
    if (span.extent < 0) {
        return {origin + span.extent + 1, origin + 1, true};
    }
    return {origin, origin + span.extent, false};
}

// One axis of a scaled blit: position i of the source rectangle (0 .. size - 1, in the
// destination's direction) and the source pixel it reads.
struct SourceAxis {
    Range range;
    bool mirrored;        // source and destination run opposite ways
    std::int64_t pixels;  // the source surface's width or height

    [[nodiscard]] std::int64_t Pixel(std::int64_t i) const
    {
        return range.begin + (mirrored ? range.Size() - 1 - i : i);
    }
    // The part of a group whose source pixels exist: what merging it can read.
    [[nodiscard]] Group Existing(Group g) const
    {
        const std::int64_t low = mirrored ? range.begin + range.Size() - pixels : -range.begin;
        return {std::max(g.first, low), std::min(g.last, low + pixels - 1)};
    }
};

// A device rectangle from 64-bit ranges, cut to what the DC may draw.
RECT Visible(const DcObject& dc, const Range& x, const Range& y)
{
    // No surface reaches past LONG's range, so cutting to it first changes nothing.
    const auto cut = [](std::int64_t v) {
        return static_cast<LONG>(std::clamp<std::int64_t>(v, std::numeric_limits<LONG>::min(),
                                                          std::numeric_limits<LONG>::max()));
    };
    return ClipToDevice(dc, {cut(x.begin), cut(y.begin), cut(x.end), cut(y.end)});
}

std::uint32_t Convert(const BlitSource& source, std::uint32_t pixel, const DcObject& dest, bool destMono)
{
    pixel &= 0x00FFFFFF;
    if (source.monochrome && !destMono) {
        return pixel == 0 ? SolidPixel(dest.attr.textColor) : SolidPixel(dest.attr.bkColor);
    }
    if (!source.monochrome && destMono) {
        return pixel == SolidPixel(source.background) ? 0x00FFFFFF : 0;
    }
    return pixel;
}

// An unscaled colour copy, the common case of pictures and off-screen images: destination pixel
// (x, y) takes source pixel (x + shiftX, y + shiftY) where the source has one.
void CopyUnscaled(Surface& target, const Surface& from, const RECT& clip, std::int64_t shiftX, std::int64_t shiftY)
{
    const std::int64_t left = std::max<std::int64_t>(clip.left, -shiftX);
    const std::int64_t right = std::min<std::int64_t>(clip.right, from.Width() - shiftX);
    const std::int64_t top = std::max<std::int64_t>(clip.top, -shiftY);
    const std::int64_t bottom = std::min<std::int64_t>(clip.bottom, from.Height() - shiftY);
    if (left >= right || top >= bottom) {
        return;
    }
    // What is left lies inside both surfaces, so every position below is back in LONG's range.
    const bool sameRows = &from == &target && shiftY == 0;
    for (auto y = static_cast<LONG>(top); y < bottom; ++y) {
        const std::uint32_t* in = from.Row(static_cast<LONG>(y + shiftY));
        std::uint32_t* out = target.Row(y);
        if (sameRows) {
            // Within one row of one surface, left to right, so an overlap repeats what it
            // already copied.
            for (auto x = static_cast<LONG>(left); x < right; ++x) {
                out[x] = in[x + shiftX] & 0x00FFFFFF;
            }
        } else {
            CopyColorPixels(out + left, in + (left + shiftX), right - left);
        }
    }
}

} // namespace

void StretchDevice(DcObject& dest, Span destX, Span destY, const BlitSource* source, Span srcX, Span srcY,
                   BYTE rop3)
{
    Surface* target = dest.Target();
    if (!target) {
        return;
    }
    const Range dx = Normalise(destX);
    const Range dy = Normalise(destY);
    const RECT clip = Visible(dest, dx, dy);
    if (Empty(clip)) {
        return;
    }
    std::uint32_t pattern = 0;
    if (UsesPattern(rop3) && !BrushPixel(dest, pattern)) {
        return;
    }
    if (!UsesSource(rop3)) {
        RopDeviceRect(dest, clip, rop3, pattern);
        return;
    }
    if (!source || !source->surface) {
        return;
    }
    const Surface& from = *source->surface;
    const Range sx = Normalise(srcX);
    const Range sy = Normalise(srcY);
    const SourceAxis ax{sx, dx.mirrored != sx.mirrored, from.Width()};
    const SourceAxis ay{sy, dy.mirrored != sy.mirrored, from.Height()};
    const std::int64_t sw = sx.Size(), sh = sy.Size();
    const std::int64_t dw = dx.Size(), dh = dy.Size();
    if (sw <= 0 || sh <= 0) {
        return;
    }
    const bool destMono = target->Monochrome();

    constexpr BYTE kSrcCopy = 0xCC;
    if (rop3 == kSrcCopy && sw == dw && sh == dh && !ax.mirrored && !ay.mirrored && !source->monochrome &&
        !destMono) {
        CopyUnscaled(*target, from, clip, sx.begin - dx.begin, sy.begin - dy.begin);
        return;
    }

    // Only the visible destination pixels get their groups.
    const std::vector<Group> columns = Groups(sw, dw, clip.left - dx.begin, clip.right - dx.begin);
    const std::vector<Group> rows = Groups(sh, dh, clip.top - dy.begin, clip.bottom - dy.begin);
    const int mode = dest.attr.stretchMode;
    const bool combine = mode == BLACKONWHITE || mode == WHITEONBLACK;

    const auto sourceAt = [&](std::int64_t x, std::int64_t y, std::uint32_t& pixel) {
        const std::int64_t fx = ax.Pixel(x), fy = ay.Pixel(y);
        if (fx < 0 || fy < 0 || fx >= from.Width() || fy >= from.Height()) {
            return false;
        }
        pixel = Convert(*source, from.At(static_cast<LONG>(fx), static_cast<LONG>(fy)), dest, destMono);
        return true;
    };

    for (LONG y = clip.top; y < clip.bottom; ++y) {
        const Group& gy = rows[static_cast<std::size_t>(y - clip.top)];
        std::uint32_t* row = target->Row(y);
        for (LONG x = clip.left; x < clip.right; ++x) {
            const Group& gx = columns[static_cast<std::size_t>(x - clip.left)];
            std::uint32_t pixel = 0;
            bool any = false;
            if (combine) {
                // Shrinking in these modes merges the group: AND keeps black, OR keeps white.
                // Only the group's pixels inside the source are visited: the others add nothing,
                // however far the source rectangle reaches past the bitmap.
                pixel = mode == BLACKONWHITE ? 0x00FFFFFF : 0;
                const Group ey = ay.Existing(gy), ex = ax.Existing(gx);
                for (std::int64_t fy = ey.first; fy <= ey.last; ++fy) {
                    for (std::int64_t fx = ex.first; fx <= ex.last; ++fx) {
                        std::uint32_t p = 0;
                        if (sourceAt(fx, fy, p)) {
                            pixel = mode == BLACKONWHITE ? (pixel & p) : (pixel | p);
                            any = true;
                        }
                    }
                }
            } else {
                // Dropping pixels keeps the last column and the first row of each group.
                any = sourceAt(gx.last, gy.first, pixel);
            }
            if (any) {
                row[x] = target->Store(ApplyRop3(rop3, pattern, pixel, row[x] & 0x00FFFFFF));
            }
        }
    }
}

} // namespace vx
