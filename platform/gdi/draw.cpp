#include "gdi/draw.h"

#include "gdi/metafile_recorder.h"
#include "gdi/raster.h"
#include "gdi/syscolors.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr BYTE kPatCopy = 0xF0;
constexpr BYTE kDstInvert = 0x55;

struct BrushFill {
    bool valid = false;
    std::optional<std::uint32_t> pixel;  // none for a hollow brush
};

// System colour brushes may be passed as their index + 1, the classic shorthand.
BrushFill ResolveBrush(HBRUSH brush)
{
    const auto value = reinterpret_cast<std::uintptr_t>(brush);
    if (value >= 1 && value <= COLOR_MENUBAR + 1) {
        return {true, vx::SolidPixel(GetSysColor(static_cast<int>(value - 1)))};
    }
    const auto object = vx::FindGdi<vx::BrushObject>(brush);
    if (!object) {
        return {};
    }
    if (object->Hollow()) {
        return {true, std::nullopt};
    }
    return {true, vx::SolidPixel(object->logBrush.lbColor)};
}

RECT DeviceRect(const vx::DcObject& dc, const RECT& logical)
{
    return vx::NormalisedCorners(dc.ToDevice(logical));
}

void Fill(vx::DcObject& dc, const RECT& device, std::uint32_t pixel)
{
    vx::RopDeviceRect(dc, device, kPatCopy, pixel);
}

void FrameDevice(vx::DcObject& dc, const RECT& r, std::uint32_t pixel)
{
    Fill(dc, {r.left, r.top, r.right, r.top + 1}, pixel);
    Fill(dc, {r.left, r.bottom - 1, r.right, r.bottom}, pixel);
    Fill(dc, {r.left, r.top, r.left + 1, r.bottom}, pixel);
    Fill(dc, {r.right - 1, r.top, r.right, r.bottom}, pixel);
}

// Inverts single pixels inside the DC's clip: a focus frame's dots, one at a time, without the
// raster operation's general path (a focused button draws one with every paint).
class DotInverter {
public:
    explicit DotInverter(vx::DcObject& dc) : surface_(dc.Target()), clip_(dc.DeviceClip()) {}
    void operator()(LONG x, LONG y) const
    {
        if (!surface_ || x < clip_.left || x >= clip_.right || y < clip_.top || y >= clip_.bottom) {
            return;
        }
        std::uint32_t& pixel = surface_->Row(y)[x];
        pixel = surface_->Store(~pixel & 0x00FFFFFF);
    }

private:
    vx::Surface* surface_;
    RECT clip_;
};

} // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    const auto target = vx::FindDc(dc);
    const BrushFill fill = ResolveBrush(brush);
    if (!target || !rect || !fill.valid) {
        return 0;
    }
    if (fill.pixel) {
        Fill(*target, DeviceRect(*target, *rect), *fill.pixel);
    }
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    const auto target = vx::FindDc(dc);
    const BrushFill fill = ResolveBrush(brush);
    if (!target || !rect || !fill.valid) {
        return 0;
    }
    const RECT r = DeviceRect(*target, *rect);
    if (vx::Empty(r)) {
        return 0;
    }
    if (fill.pixel) {
        FrameDevice(*target, r, *fill.pixel);
    }
    return 1;
}

BOOL InvertRect(HDC dc, const RECT* rect)
{
    const auto target = vx::FindDc(dc);
    if (!target || !rect) {
        return FALSE;
    }
    vx::RopDeviceRect(*target, DeviceRect(*target, *rect), kDstInvert, 0);
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect)
{
    const auto target = vx::FindDc(dc);
    if (!target || !rect) {
        return FALSE;
    }
    const RECT r = target->ToDevice(*rect);
    if (vx::Empty(r)) {
        return TRUE;
    }
    // The dots run once round the perimeter as one dotted line, clockwise from the top-right
    // corner: right edge down, bottom leftwards, left edge up, top rightwards, each side ending
    // one pixel short of the next corner, every other pixel inverted starting with the first.
    // Measured on the reference: the top-right pixel is always inverted, and a 1 x 1 rectangle
    // draws nothing.
    const POINT corners[5] = {{r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1},
                              {r.left, r.top}, {r.right - 1, r.top}};
    const DotInverter invert(*target);
    LONG step = 0;
    for (int side = 0; side < 4; ++side) {
        const POINT from = corners[side];
        const POINT to = corners[side + 1];
        const LONG dx = (to.x > from.x) - (to.x < from.x);
        const LONG dy = (to.y > from.y) - (to.y < from.y);
        const LONG length = std::abs(to.x - from.x) + std::abs(to.y - from.y);
        // The line's even steps carry the dots, wherever on a side they fall.
        for (LONG k = step % 2; k < length; k += 2) {
            invert(from.x + k * dx, from.y + k * dy);
        }
        step += length;
    }
    return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color)
{
    const auto target = vx::FindDc(dc);
    vx::Surface* surface = target ? target->Target() : nullptr;
    if (!surface) {
        return CLR_INVALID;
    }
    const POINT p = target->ToDevice(POINT{x, y});
    const RECT clip = target->DeviceClip();
    if (p.x < clip.left || p.y < clip.top || p.x >= clip.right || p.y >= clip.bottom) {
        return CLR_INVALID;
    }
    const std::uint32_t stored = surface->Store(vx::SolidPixel(color));
    surface->Row(p.y)[p.x] = stored;
    return vx::ColorFromPixel(stored);
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    const auto target = vx::FindDc(dc);
    const vx::Surface* surface = target ? target->Target() : nullptr;
    if (!surface) {
        return CLR_INVALID;
    }
    const POINT p = target->ToDevice(POINT{x, y});
    const RECT clip = target->DeviceClip();
    if (p.x < clip.left || p.y < clip.top || p.x >= clip.right || p.y >= clip.bottom) {
        return CLR_INVALID;
    }
    return vx::ColorFromPixel(surface->At(p.x, p.y) & 0x00FFFFFF);
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    const auto target = vx::FindDc(dc);
    if (!target) {
        return FALSE;
    }
    if (target->recorder) {
        target->recorder->AddWords(vx::wmf::META_RECTANGLE, {bottom, right, top, left});
        return TRUE;
    }
    const RECT r = DeviceRect(*target, RECT{left, top, right, bottom});
    std::uint32_t pixel = 0;
    if (vx::BrushPixel(*target, pixel)) {
        Fill(*target, r, pixel);
    }
    if (target->attr.pen && !target->attr.pen->Invisible() && !vx::Empty(r)) {
        FrameDevice(*target, r, vx::SolidPixel(target->attr.pen->logPen.lopnColor));
    }
    return TRUE;
}
