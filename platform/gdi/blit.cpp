/*
 * Funnels the three blits into StretchDevice: BitBlt is a StretchBlt with equal sizes, and
 * StretchBlt passes raster operations that need no source to PatBlt. Spans are converted from
 * logical to device units first, each side by its own DC.
 */
#include "gdi/blit.h"

#include "gdi/metafile_recorder.h"
#include "gdi/stretch.h"

namespace {

vx::Span DeviceSpanX(const vx::DcObject& dc, int x, int width)
{
    const LONG from = dc.ToDeviceX(x);
    // Converting both edges, not the width, lets neighbouring spans meet exactly. At two device
    // units per logical unit, x 10 and width 5 give {20, 10}.
    return {from, dc.ToDeviceX(x + width) - from};
}

vx::Span DeviceSpanY(const vx::DcObject& dc, int y, int height)
{
    const LONG from = dc.ToDeviceY(y);
    return {from, dc.ToDeviceY(y + height) - from};
}

} // namespace

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop)
{
    const auto target = vx::FindDc(dc);
    const BYTE rop3 = vx::Rop3Index(rop);
    if (!target || vx::UsesSource(rop3)) {
        return FALSE;
    }
    if (target->recorder) {
        vx::wmf::Writer w;
        w.U32(rop);
        // After the operation, the record takes the values in reverse order of the parameters and
        // in logical units, so no device conversion happens here.
        for (const int v : {height, width, y, x}) {
            w.S16(v);
        }
        target->recorder->Add(vx::wmf::META_PATBLT, w.Out());
        return TRUE;
    }
    vx::StretchDevice(*target, DeviceSpanX(*target, x, width), DeviceSpanY(*target, y, height), nullptr, {0, 0},
                      {0, 0}, rop3);
    return TRUE;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int sourceWidth,
                int sourceHeight, DWORD rop)
{
    const auto target = vx::FindDc(dest);
    const BYTE rop3 = vx::Rop3Index(rop);
    if (!target) {
        return FALSE;
    }
    // Tested before the source DC is looked up, so a null source is fine for such operations.
    if (!vx::UsesSource(rop3)) {
        return PatBlt(dest, x, y, width, height, rop);
    }
    const auto from = vx::FindDc(source);
    if (!from || !from->Target()) {
        return FALSE;
    }
    const vx::Surface* surface = from->Target();
    const vx::BlitSource blitSource{surface, surface->Monochrome(), from->attr.bkColor};
    vx::StretchDevice(*target, DeviceSpanX(*target, x, width), DeviceSpanY(*target, y, height), &blitSource,
                      DeviceSpanX(*from, sx, sourceWidth), DeviceSpanY(*from, sy, sourceHeight), rop3);
    return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop)
{
    return StretchBlt(dest, x, y, width, height, source, sx, sy, width, height, rop);
}
