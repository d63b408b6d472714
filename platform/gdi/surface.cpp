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

std::uint32_t* Surface::Row(int y)
{
    const int stored = order_ == RowOrder::TopDown ? y : height_ - 1 - y;
    return pixels_.data() + static_cast<std::size_t>(stored) * static_cast<std::size_t>(width_);
}

const std::uint32_t* Surface::Row(int y) const
{
    return const_cast<Surface*>(this)->Row(y);
}

std::uint32_t Surface::Store(std::uint32_t pixel) const
{
    pixel &= 0x00FFFFFF;
    return monochrome_ ? NearestMono(pixel) : pixel;
}

void Surface::Resize(int width, int height)
{
    width_ = Clamped(width);
    height_ = Clamped(height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

std::uint32_t NearestMono(std::uint32_t pixel)
{
    const unsigned r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    // Rec. 601 weights, scaled by 1000; the midpoint of the range goes to white.
    return (r * 299 + g * 587 + b * 114) >= 128 * 1000 ? 0x00FFFFFF : 0;
}

} // namespace vx
