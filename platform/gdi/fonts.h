// Font objects and the questions asked of the font selected into a DC.
#pragma once

#include "gdi/gdi_types.h"
#include "gdi/logfont.h"
#include "gdi/textmetric.h"

HFONT CreateFontIndirectA(const LOGFONTA* logFont);
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR faceName);
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);
// Copies the face name of the font the DC's font was realised as (at most count - 1 characters
// and a terminating zero) and returns the characters copied with the zero; with a null buffer,
// the length the name needs.
int GetTextFaceA(HDC dc, int count, LPSTR faceName);
