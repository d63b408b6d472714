// An image the container painted: 32-bit pixels, B, G, R, X in memory, top row first.
#pragma once

#include <filesystem>
#include <vector>

#include "base/types.h"

namespace vxhost {

class Image {
public:
    // Filled with `colour` (0x00BBGGRR).
    Image(LONG width, LONG height, COLORREF colour);

    LONG width() const { return width_; }
    LONG height() const { return height_; }
    bool Contains(LONG x, LONG y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The pixel as 0xRRGGBB; the point must lie inside.
    DWORD Rgb(LONG x, LONG y) const;
    BYTE* Row(LONG y) { return pixels_.data() + static_cast<std::size_t>(y) * Stride(); }
    const BYTE* Row(LONG y) const { return pixels_.data() + static_cast<std::size_t>(y) * Stride(); }
    std::size_t Stride() const { return static_cast<std::size_t>(width_) * 4; }
    // Copies `image` with its top-left corner at `at`; what falls outside is cut off.
    void Place(const Image& image, POINT at);
    bool WritePng(const std::filesystem::path& path) const;

private:
    LONG width_;
    LONG height_;
    std::vector<BYTE> pixels_;
};

}  // namespace vxhost
