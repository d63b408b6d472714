// Device-independent bitmaps: reading and writing a bitmap's pixels in a DIB format, and drawing
// a DIB scaled into a DC. Supported: BI_RGB at 1, 4, 8, 16, 24 and 32 bits, BI_BITFIELDS at 16
// and 32, with DIB_RGB_COLORS; positive heights are bottom-up, negative top-down.
#pragma once

#include "gdi/gdi_types.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>
#include <cstdint>

// Reads `lines` scan lines from `start` (scan line 0 is the bottom row of a bottom-up DIB) into
// `bits` in the format of info's header, and fills its colour table for 8 bits and less; returns
// the lines copied. With null `bits` and biBitCount 0, fills the header from the bitmap instead.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);
int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);
// Draws the source rectangle of the DIB (its y measured from the bottom for a bottom-up DIB) into
// the destination rectangle, scaled in the DC's stretch mode; returns the source's line count.
// A metafile DC records it as META_STRETCHDIB.
int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
// Unscaled; `bits` holds `lines` scan lines from scan line `startScan`, and only those rows are
// drawn.
int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);

namespace vx {

// A packed DIB (header, colour table or masks, pixels) checked against the bytes it came in
// and copied into aligned memory, so that its header can be read as a BITMAPINFO.
class PackedDib {
public:
    [[nodiscard]] static std::optional<PackedDib> Parse(std::span<const BYTE> bytes);
    [[nodiscard]] const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(storage_.data()); }
    [[nodiscard]] const BYTE* Bits() const { return reinterpret_cast<const BYTE*>(storage_.data()) + headerBytes_; }
    [[nodiscard]] std::size_t Size() const { return headerBytes_ + bitsBytes_; }

private:
    std::vector<std::uint32_t> storage_;
    std::size_t headerBytes_ = 0;
    std::size_t bitsBytes_ = 0;
};
// Bytes of the header with its colour table (or masks), and of the pixels; null when the header
// cannot be handled.
[[nodiscard]] std::optional<std::size_t> DibHeaderBytes(const BITMAPINFOHEADER& header);
[[nodiscard]] std::optional<std::size_t> DibBitsBytes(const BITMAPINFOHEADER& header);

} // namespace vx
