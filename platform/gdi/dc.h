// Device contexts over 32-bit surfaces: memory DCs, the display, and window surfaces; their
// attributes, saved states and coordinate mapping.
#pragma once

#include "gdi/gdi_types.h"

#include <memory>

// A memory DC with a 1 x 1 monochrome bitmap selected, compatible with the display.
HDC CreateCompatibleDC(HDC dc);
// Only "DISPLAY" is a device here.
HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR output, const void* initData);
BOOL DeleteDC(HDC dc);

// Returns the new depth of the state stack, 0 on failure.
int SaveDC(HDC dc);
// A positive level restores that state; a negative one counts back from the latest.
BOOL RestoreDC(HDC dc, int savedDc);

COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);

// MM_TEXT, or MM_ANISOTROPIC/MM_ISOTROPIC with window and viewport extents (both taken as
// anisotropic: the extents are used as given).
int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* previous);
BOOL GetViewportOrgEx(HDC dc, POINT* origin);
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL GetWindowOrgEx(HDC dc, POINT* origin);
BOOL SetWindowExtEx(HDC dc, int cx, int cy, SIZE* previous);
BOOL GetWindowExtEx(HDC dc, SIZE* extent);
BOOL SetViewportExtEx(HDC dc, int cx, int cy, SIZE* previous);
BOOL GetViewportExtEx(HDC dc, SIZE* extent);
BOOL LPtoDP(HDC dc, POINT* points, int count);
BOOL DPtoLP(HDC dc, POINT* points, int count);

int GetDeviceCaps(HDC dc, int index);

namespace vx {

class Surface;

// The virtual screen: 96 dpi, 32 bits per pixel, one plane; the host chooses its size. False,
// and the screen as it was, for a size no surface can have.
bool SetScreenSize(int width, int height);
[[nodiscard]] SIZE GetScreenSize();
[[nodiscard]] std::shared_ptr<Surface> ScreenSurface();

// A DC over part of a surface, for the window layer: logical (0, 0) is `origin` on the
// surface, and nothing outside `clip` (surface pixels) is drawn.
HDC CreateSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, RECT clip);

} // namespace vx
