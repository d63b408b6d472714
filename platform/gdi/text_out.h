// Text output and measurement with the DC's font, text colour and background mode. On a
// metafile DC text records nothing.
#pragma once

#include "gdi/gdi_types.h"
#include "gdi/text/drawtext_flags.h"

// ETO_OPAQUE fills the rectangle with the background colour (with or without text); ETO_CLIPPED
// keeps the text inside it. The character cell's top-left corner is at (x, y); per-character
// advances (dx) are not supported and ignored.
BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const INT* dx);
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count);
// count -1: up to the terminating zero. Returns the text height; DT_CALCRECT measures into rect
// without drawing.
int DrawTextA(HDC dc, LPCSTR text, int count, RECT* rect, UINT format);
// Every character counted as written: cx the sum of advances, cy the font's height.
BOOL GetTextExtentPointA(HDC dc, LPCSTR text, int count, SIZE* size);
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size);
