// Pixel work shared by the drawing routines (platform-internal): raster operations, clipping
// and fills in device coordinates.
#pragma once

#include "gdi/device_context.h"

#include <cstdint>

namespace vx {

// A rectangle given by two corners in either order, as the classic routines normalise one: an
// inverted axis still leaves out its "right" (or "bottom") value and takes in the other, so
// (8, 11, 6, 9) covers x 7..8 and y 10..11.
[[nodiscard]] RECT NormalisedCorners(const RECT& r);
// The part of a device rectangle that the DC may draw; empty when nothing.
[[nodiscard]] RECT ClipToDevice(const DcObject& dc, const RECT& device);
[[nodiscard]] inline bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Ternary raster operation: bit (P * 4 + S * 2 + D) of `rop3` is the result for those inputs.
[[nodiscard]] std::uint32_t ApplyRop3(BYTE rop3, std::uint32_t pattern, std::uint32_t source, std::uint32_t dest);
[[nodiscard]] constexpr BYTE Rop3Index(DWORD rop) { return static_cast<BYTE>((rop >> 16) & 0xFF); }
[[nodiscard]] constexpr bool UsesSource(BYTE rop3) { return ((rop3 >> 2) & 0x33) != (rop3 & 0x33); }
[[nodiscard]] constexpr bool UsesPattern(BYTE rop3) { return (rop3 >> 4) != (rop3 & 0x0F); }

// Applies a raster operation without source over a clipped device rectangle.
void RopDeviceRect(DcObject& dc, const RECT& device, BYTE rop3, std::uint32_t pattern);
// The selected brush's pixel, or nothing for a hollow brush.
[[nodiscard]] bool BrushPixel(const DcObject& dc, std::uint32_t& pixel);
[[nodiscard]] std::uint32_t SolidPixel(COLORREF color);

} // namespace vx
