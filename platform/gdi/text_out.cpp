/*
 * Draws and measures text on a DC by turning it into the pixel-level types of the text renderer.
 * Each entry point finds the DC, wraps the caller's characters in a string view and maps logical
 * coordinates to device ones. Drawing then goes through a target and a paint built afresh from the
 * DC's surface, clip and attributes. A target with null pixels stands for a DC that has nothing to
 * draw on.
 */
#include "gdi/text_out.h"

#include "gdi/font_object.h"
#include "gdi/raster.h"
#include "gdi/text/render.h"

#include <cstring>
#include <string_view>

namespace {

std::string_view Text(LPCSTR text, int count)
{
    // A null text becomes an empty view whatever the count says.
    if (!text) {
        return {};
    }
    return count < 0 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(count));
}

vx::PixelTarget TargetOf(const vx::DcObject& dc)
{
    vx::Surface* surface = dc.Target();
    // Row 0 is requested only once the surface is known to have pixels.
    if (!surface || surface->Width() == 0 || surface->Height() == 0) {
        return {};
    }
    return {surface->Row(0), surface->Width(), surface->Height(), static_cast<LONG>(surface->RowStep()),
            dc.DeviceClip()};
}

vx::TextPaint PaintOf(const vx::DcObject& dc)
{
    vx::TextPaint paint;
    paint.color = dc.attr.textColor & 0x00FFFFFF;
    if (dc.attr.bkMode == OPAQUE) {
        // Left unset in other background modes, so the renderer fills nothing behind the text.
        paint.background = dc.attr.bkColor & 0x00FFFFFF;
    }
    return paint;
}

RECT Intersect(const RECT& a, const RECT& b)
{
    // Rectangles that don't meet give crossed edges: spans 0..10 and 20..30 yield left 20, right
    // 10.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

} // namespace

BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const INT* /*dx*/)
{
    const auto target = vx::FindDc(dc);
    if (!target) {
        return FALSE;
    }
    if (target->recorder) {
        return TRUE;
    }
    const RECT device = rect ? vx::NormalisedCorners(target->ToDevice(*rect)) : RECT{};
    // Filled before the text so the glyphs land on top, and before the empty-text test so a call
    // without text still paints the rectangle.
    if ((options & ETO_OPAQUE) && rect) {
        vx::RopDeviceRect(*target, device, 0xF0, vx::SolidPixel(target->attr.bkColor));
    }
    const std::string_view line = Text(text, static_cast<int>(count));
    vx::PixelTarget pixels = TargetOf(*target);
    if (line.empty() || !pixels.pixels) {
        return TRUE;
    }
    if ((options & ETO_CLIPPED) && rect) {
        pixels.clip = Intersect(pixels.clip, device);
    }
    vx::DrawTextLine(pixels, *vx::SelectedFont(*target), target->ToDeviceX(x), target->ToDeviceY(y), line,
                     PaintOf(*target));
    return TRUE;
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count)
{
    // A negative count draws nothing here, whereas DrawTextA reads up to the terminator.
    return ExtTextOutA(dc, x, y, 0, nullptr, text, count < 0 ? 0u : static_cast<UINT>(count), nullptr);
}

int DrawTextA(HDC dc, LPCSTR text, int count, RECT* rect, UINT format)
{
    const auto target = vx::FindDc(dc);
    if (!target || !rect) {
        return 0;
    }
    const std::string_view content = Text(text, count);
    const auto font = vx::SelectedFont(*target);
    RECT device = target->ToDevice(*rect);
    // Measuring and metafile DCs need only the layout, so neither looks at the surface.
    if ((format & DT_CALCRECT) || target->recorder) {
        const vx::TextLayout& layout = font->Layout(content, device, format, vx::kDefaultTabChars);
        if (format & DT_CALCRECT) {
            // Back to logical units: the box keeps its corner and takes the measured size.
            rect->right = rect->left + (layout.bounds.right - device.left);
            rect->bottom = rect->top + (layout.bounds.bottom - device.top);
        }
        return layout.height;
    }
    const vx::PixelTarget pixels = TargetOf(*target);
    // Without pixels the caller still gets the height the text would take.
    if (!pixels.pixels) {
        return font->Layout(content, device, format, vx::kDefaultTabChars).height;
    }
    return vx::DrawTextInto(pixels, *font, content, device, format, PaintOf(*target));
}

BOOL GetTextExtentPointA(HDC dc, LPCSTR text, int count, SIZE* size)
{
    const auto target = vx::FindDc(dc);
    // Negative counts stop here, so Text never searches for a terminator; a null text is accepted
    // only with count 0.
    if (!target || !size || count < 0 || (count > 0 && !text)) {
        return FALSE;
    }
    *size = vx::MeasureLine(*vx::SelectedFont(*target), Text(text, count));
    return TRUE;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size)
{
    return GetTextExtentPointA(dc, text, count, size);
}
