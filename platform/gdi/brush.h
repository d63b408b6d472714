// Solid brushes and pens.
#pragma once

#include "gdi/gdi_types.h"

HBRUSH CreateSolidBrush(COLORREF color);
// Solid and hollow brushes only.
HBRUSH CreateBrushIndirect(const LOGBRUSH* logBrush);
// Solid and null pens; every visible pen draws 1 pixel wide.
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* logPen);
