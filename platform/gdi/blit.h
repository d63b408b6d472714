// Block transfers with raster operations. Negative extents mirror (and are normalised as the
// classic routines do: PatBlt(52, 8, -6, -4) covers x 47..52, y 5..8). Copying from a
// monochrome bitmap to colour maps black to the text colour and white to the background
// colour; copying colour to monochrome turns the source's background colour white.
#pragma once

#include "gdi/gdi_types.h"

// Raster operations without a source: PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS ...
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop);
// Scales in the destination's stretch mode: enlarging repeats pixels; shrinking merges them
// with AND (BLACKONWHITE) or OR (WHITEONBLACK), or drops them (COLORONCOLOR, and HALFTONE,
// which is not smoothed here).
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int sourceWidth,
                int sourceHeight, DWORD rop);
