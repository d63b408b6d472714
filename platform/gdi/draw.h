// Rectangles and pixels. Rectangles exclude their right and bottom edges; an inverted
// rectangle is normalised as the classic routines do (see NormalisedCorners). On a metafile DC
// these draw and record nothing.
#pragma once

#include "gdi/gdi_types.h"

// brush: a brush handle, or a system colour index + 1 (as (HBRUSH)(COLOR_BTNFACE + 1)).
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// A 1-pixel frame just inside the rectangle; 0 for an empty rectangle.
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const RECT* rect);
// The dotted focus frame, drawn by inverting RGB, so drawing it twice erases it.
BOOL DrawFocusRect(HDC dc, const RECT* rect);
// Returns the colour actually set, or -1 (as COLORREF) outside the drawable area.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);
// Filled with the selected brush, outlined 1 pixel wide with the selected pen.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
