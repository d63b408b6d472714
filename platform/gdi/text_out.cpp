#include "gdi/text_out.h"

#include "gdi/raster.h"

BOOL ExtTextOutA(HDC dc, int /*x*/, int /*y*/, UINT options, const RECT* rect, LPCSTR /*text*/, UINT /*count*/,
                 const INT* /*dx*/)
{
    const auto target = vx::FindDc(dc);
    if (!target) {
        return FALSE;
    }
    if ((options & ETO_OPAQUE) && rect) {
        const RECT device = vx::NormalisedCorners(target->ToDevice(*rect));
        vx::RopDeviceRect(*target, device, 0xF0, vx::SolidPixel(target->attr.bkColor));
    }
    return TRUE;
}
