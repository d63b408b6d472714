#include "gdi/stretch.h"

#include "gdi/pixel_runs.h"

#include <algorithm>
#include <vector>

namespace vx {

namespace {

// The source pixels that make one destination pixel along an axis.
struct Group {
    LONG first;
    LONG last;
};

// Enlarging picks the nearest source pixel, ((2j + 1) * s - 1) / (2d), so ties go to the lower
// one. Shrinking gives destination pixel j the sources from ceil((2sj + 1 - d) / 2d) up to the
// next one's start; a one-pixel destination leaves out the last source pixel. Both as measured
// on the reference for 3 -> 7, 2 -> 5, 3 -> 2, 9 -> 4, 2 -> 1 and more.
std::vector<Group> Groups(LONG s, LONG d)
{
    std::vector<Group> groups(static_cast<std::size_t>(d));
    const auto start = [s, d](LONG j) -> LONG {
        if (j >= d) {
            return s;
        }
        const long long num = 2LL * s * j + 1 - d;
        const long long den = 2LL * d;
        return num <= 0 ? 0 : static_cast<LONG>((num + den - 1) / den);
    };
    for (LONG j = 0; j < d; ++j) {
        if (d >= s) {
            const auto nearest = static_cast<LONG>(((2LL * j + 1) * s - 1) / (2LL * d));
            groups[static_cast<std::size_t>(j)] = {nearest, nearest};
        } else {
            const LONG first = start(j);
            LONG last = start(j + 1) - 1;
            if (d == 1 && s > 1) {
                last = s - 2;
            }
            groups[static_cast<std::size_t>(j)] = {first, std::max(first, last)};
        }
    }
    return groups;
}

// Destination pixels [begin, end) of a signed span, normalised as PatBlt does.
struct Range {
    LONG begin;
    LONG end;
    bool mirrored;
};

Range Normalise(Span span)
{
    if (span.extent < 0) {
        return {span.origin + span.extent + 1, span.origin + 1, true};
    }
    return {span.origin, span.origin + span.extent, false};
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
// (x, y) takes source pixel (x + shift.x, y + shift.y) where the source has one.
void CopyUnscaled(Surface& target, const Surface& from, const RECT& clip, POINT shift)
{
    const LONG left = std::max(clip.left, -shift.x);
    const LONG right = std::min(clip.right, from.Width() - shift.x);
    const LONG top = std::max(clip.top, -shift.y);
    const LONG bottom = std::min(clip.bottom, from.Height() - shift.y);
    if (left >= right) {
        return;
    }
    const bool sameRows = &from == &target && shift.y == 0;
    for (LONG y = top; y < bottom; ++y) {
        const std::uint32_t* in = from.Row(y + shift.y);
        std::uint32_t* out = target.Row(y);
        if (sameRows) {
            // Within one row of one surface, left to right, so an overlap repeats what it
            // already copied.
            for (LONG x = left; x < right; ++x) {
                out[x] = in[x + shift.x] & 0x00FFFFFF;
            }
        } else {
            CopyColorPixels(out + left, in + left + shift.x, right - left);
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
    const RECT clip = ClipToDevice(dest, {dx.begin, dy.begin, dx.end, dy.end});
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
    const Range sx = Normalise(srcX);
    const Range sy = Normalise(srcY);
    const LONG sw = sx.end - sx.begin, sh = sy.end - sy.begin;
    const LONG dw = dx.end - dx.begin, dh = dy.end - dy.begin;
    if (sw <= 0 || sh <= 0) {
        return;
    }
    const bool mirrorX = dx.mirrored != sx.mirrored;
    const bool mirrorY = dy.mirrored != sy.mirrored;
    const Surface& from = *source->surface;
    const bool destMono = target->Monochrome();

    constexpr BYTE kSrcCopy = 0xCC;
    if (rop3 == kSrcCopy && sw == dw && sh == dh && !mirrorX && !mirrorY && !source->monochrome && !destMono) {
        CopyUnscaled(*target, from, clip, {sx.begin - dx.begin, sy.begin - dy.begin});
        return;
    }

    const std::vector<Group> columns = Groups(sw, dw);
    const std::vector<Group> rows = Groups(sh, dh);
    const int mode = dest.attr.stretchMode;
    const bool combine = mode == BLACKONWHITE || mode == WHITEONBLACK;

    const auto sourceAt = [&](LONG x, LONG y, std::uint32_t& pixel) {
        const LONG fx = sx.begin + (mirrorX ? sw - 1 - x : x);
        const LONG fy = sy.begin + (mirrorY ? sh - 1 - y : y);
        if (!from.Contains(fx, fy)) {
            return false;
        }
        pixel = Convert(*source, from.At(fx, fy), dest, destMono);
        return true;
    };

    for (LONG y = clip.top; y < clip.bottom; ++y) {
        const Group& gy = rows[static_cast<std::size_t>(y - dy.begin)];
        std::uint32_t* row = target->Row(y);
        for (LONG x = clip.left; x < clip.right; ++x) {
            const Group& gx = columns[static_cast<std::size_t>(x - dx.begin)];
            std::uint32_t pixel = 0;
            bool any = false;
            if (combine) {
                // Shrinking in these modes merges the group: AND keeps black, OR keeps white.
                pixel = mode == BLACKONWHITE ? 0x00FFFFFF : 0;
                for (LONG fy = gy.first; fy <= gy.last; ++fy) {
                    for (LONG fx = gx.first; fx <= gx.last; ++fx) {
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
