// ExtTextOutA: the opaque rectangle fill (the background colour, also with no text) and the text.
#pragma once

#include "gdi/gdi_types.h"

BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const INT* dx);
