/*
 * Does the clipping, raster operations and solid fills that drawing routines share. RopDeviceRect
 * clips its rectangle to the DC, then either fills rows with one value or combines each pixel
 * through ApplyRop3; both ways pass through Surface::Store, which reduces colours on a monochrome
 * surface.
 */
#include "gdi/raster.h"

#include "gdi/pixel_runs.h"

#include <algorithm>

namespace vx {

RECT NormalisedCorners(const RECT& r)
{
    RECT n = r;
    if (n.right < n.left) {
        n = {r.right + 1, n.top, r.left + 1, n.bottom};
    }
    if (n.bottom < n.top) {
        n = {n.left, r.bottom + 1, n.right, r.top + 1};
    }
    return n;
}

RECT ClipToDevice(const DcObject& dc, const RECT& device)
{
    const RECT clip = dc.DeviceClip();
    RECT r{std::max(device.left, clip.left), std::max(device.top, clip.top), std::min(device.right, clip.right),
           std::min(device.bottom, clip.bottom)};
    // Rectangles that miss each other would leave right below left, so every empty result becomes
    // the same zero rectangle.
    return Empty(r) ? RECT{0, 0, 0, 0} : r;
}

std::uint32_t ApplyRop3(BYTE rop3, std::uint32_t pattern, std::uint32_t source, std::uint32_t dest)
{
    switch (rop3) {
    case 0xCC: return source;
    case 0xF0: return pattern;
    case 0x00: return 0;
    case 0xFF: return 0x00FFFFFF;
    default: break;
    }
    std::uint32_t result = 0;
    for (int i = 0; i < 8; ++i) {
        if ((rop3 >> i) & 1) {
            // Each set bit of rop3 adds the positions where pattern, source and destination match
            // that bit's index. For 0x5A, bits 1, 3, 4 and 6 are set, which leaves pattern XOR
            // destination.
            result |= ((i & 4) ? pattern : ~pattern) & ((i & 2) ? source : ~source) & ((i & 1) ? dest : ~dest);
        }
    }
    // The complements set the top byte, which a pixel word keeps at 0.
    return result & 0x00FFFFFF;
}

void RopDeviceRect(DcObject& dc, const RECT& device, BYTE rop3, std::uint32_t pattern)
{
    Surface* surface = dc.Target();
    const RECT r = ClipToDevice(dc, device);
    if (!surface || Empty(r)) {
        return;
    }
    constexpr BYTE kPatCopy = 0xF0;
    if (rop3 == kPatCopy) {
        // The fill of every brush, background and bevel stroke: one value a row.
        const std::uint32_t pixel = surface->Store(pattern);
        // Strokes of one or two pixels are most of the calls; they are stored here directly.
        constexpr LONG kNarrow = 4;
        const bool narrow = r.right - r.left < kNarrow;
        for (LONG y = r.top; y < r.bottom; ++y) {
            std::uint32_t* row = surface->Row(y);
            if (narrow) {
                for (LONG x = r.left; x < r.right; ++x) {
                    row[x] = pixel;
                }
            } else {
                FillPixels(row + r.left, row + r.right, pixel);
            }
        }
        return;
    }
    for (LONG y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = surface->Row(y);
        for (LONG x = r.left; x < r.right; ++x) {
            row[x] = surface->Store(ApplyRop3(rop3, pattern, 0, row[x] & 0x00FFFFFF));
        }
    }
}

std::uint32_t SolidPixel(COLORREF color)
{
    return PixelFromColor(color & 0x00FFFFFF);
}

bool BrushPixel(const DcObject& dc, std::uint32_t& pixel)
{
    if (!dc.attr.brush || dc.attr.brush->Hollow()) {
        // A missing or hollow brush leaves the caller's pixel unchanged.
        return false;
    }
    pixel = SolidPixel(dc.attr.brush->logBrush.lbColor);
    return true;
}

} // namespace vx
