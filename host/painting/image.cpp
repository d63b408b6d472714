/*
 * Holds a top-down pixel buffer that starts as one solid colour and can be read by pixel, overlaid
 * with another image or written as PNG. Negative sizes become zero, which gives an empty buffer.
 */
#include "painting/image.h"

#include <algorithm>
#include <cstring>

#include "gdi/image/png_codec.h"

namespace vxhost {

Image::Image(LONG width, LONG height, COLORREF colour)
    : width_(std::max<LONG>(width, 0)), height_(std::max<LONG>(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
    // A COLORREF has red in its low byte, so the bytes are stored from the high end: 0x00112233
    // becomes 11 22 33 00.
    const BYTE pixel[4] = {static_cast<BYTE>(colour >> 16), static_cast<BYTE>(colour >> 8), static_cast<BYTE>(colour), 0};
    for (std::size_t at = 0; at < pixels_.size(); at += 4) std::memcpy(&pixels_[at], pixel, 4);
}

DWORD Image::Rgb(LONG x, LONG y) const {
    const BYTE* pixel = Row(y) + static_cast<std::size_t>(x) * 4;
    return static_cast<DWORD>(pixel[2]) << 16 | static_cast<DWORD>(pixel[1]) << 8 | pixel[0];
}

void Image::Place(const Image& image, POINT at) {
    // Clips the columns to this image. A source 5 wide placed at x = -2 gives left 0 and right 3,
    // copied from source column 2.
    const LONG left = std::max<LONG>(at.x, 0);
    const LONG right = std::min<LONG>(at.x + image.width(), width_);
    if (left >= right) return;
    for (LONG y = std::max<LONG>(at.y, 0); y < std::min<LONG>(at.y + image.height(), height_); ++y) {
        std::memcpy(Row(y) + static_cast<std::size_t>(left) * 4,
                    image.Row(y - at.y) + static_cast<std::size_t>(left - at.x) * 4,
                    static_cast<std::size_t>(right - left) * 4);
    }
}

bool Image::WritePng(const std::filesystem::path& path) const {
    return vx::WritePng(path, width_, height_, Stride(), pixels_);
}

}  // namespace vxhost
