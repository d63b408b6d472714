// Bitmaps. Pixels are kept as 32-bit words whatever the declared format; GetObjectA reports
// the declared size, planes and bits per pixel.
#pragma once

#include "gdi/gdi_types.h"

#include <memory>

// bits: rows top-down, each padded to 2 bytes, in the declared format (1, 4, 8, 16, 24 or 32
// bits per pixel); null leaves the content undefined (here: black).
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPixel, const void* bits);
HBITMAP CreateBitmapIndirect(const BITMAP* bitmap);
// A bitmap of the DC's format: the selected bitmap's for a memory DC (monochrome while the
// DC still holds its initial bitmap, as the classic platform does), else the display's.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// A 32-bpp DIB section whose pixels are the returned memory (other depths are not offered).
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset);

namespace vx {

class Surface;
// The pixels of a bitmap, for the platform's own readers and writers; null for a bad handle.
[[nodiscard]] std::shared_ptr<Surface> BitmapSurface(HBITMAP bitmap);

} // namespace vx
