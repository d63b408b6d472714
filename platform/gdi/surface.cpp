#include "gdi/surface.h"

#include <algorithm>

namespace vx {

namespace {
int Clamped(int v) { return std::max(v, 0); }
} // namespace

Surface::Surface(int width, int height, RowOrder order)
    : width_(Clamped(width)), height_(Clamped(height)), order_(order),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
{
}

void Surface::Resize(int width, int height)
{
    width_ = Clamped(width);
    height_ = Clamped(height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

std::uint32_t NearestMono(std::uint32_t pixel)
{
    // The nearer by distance, the rule every colour-table lookup uses: 0x808080 is white,
    // 0x7F7F7F and pure green are black.
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    const int toBlack = r * r + g * g + b * b;
    const int toWhite = (255 - r) * (255 - r) + (255 - g) * (255 - g) + (255 - b) * (255 - b);
    return toWhite < toBlack ? 0x00FFFFFF : 0;
}

} // namespace vx
