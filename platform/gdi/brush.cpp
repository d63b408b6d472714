/*
 * Creates brushes and pens and registers them for handles. CreateSolidBrush and CreatePen pack
 * their arguments into a LOGBRUSH or LOGPEN and pass it to the indirect versions, which do the
 * style checks.
 */
#include "gdi/brush.h"

#include "gdi/gdi_objects.h"

HBRUSH CreateSolidBrush(COLORREF color)
{
    // The mask clears the top byte: 0x01FF8000 is stored as 0x00FF8000.
    const LOGBRUSH logBrush{BS_SOLID, color & 0x00FFFFFF, 0};
    return CreateBrushIndirect(&logBrush);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* logBrush)
{
    if (!logBrush || (logBrush->lbStyle != BS_SOLID && logBrush->lbStyle != BS_NULL)) {
        return nullptr;
    }
    return vx::AddGdi<HBRUSH>(std::make_shared<vx::BrushObject>(*logBrush));
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    const LOGPEN logPen{static_cast<UINT>(style), {width, 0}, color & 0x00FFFFFF};
    return CreatePenIndirect(&logPen);
}

HPEN CreatePenIndirect(const LOGPEN* logPen)
{
    if (!logPen || (logPen->lopnStyle != PS_SOLID && logPen->lopnStyle != PS_NULL)) {
        return nullptr;
    }
    return vx::AddGdi<HPEN>(std::make_shared<vx::PenObject>(*logPen));
}
