/*
 * Allocates and resizes the pixel memory of a surface and reduces colours to black or white. Make
 * and Resize check SurfaceFits first and turn a failed allocation into a null or false result,
 * while the constructor does neither.
 */
#include "gdi/surface.h"

#include <new>

namespace vx {

namespace {
int Clamped(int v) { return std::max(v, 0); }

std::size_t PixelCount(int width, int height)
{
    // Both sides are widened before multiplying, since the product of two ints could overflow.
    return static_cast<std::size_t>(Clamped(width)) * static_cast<std::size_t>(Clamped(height));
}
} // namespace

Surface::Surface(int width, int height, RowOrder order)
    : width_(Clamped(width)), height_(Clamped(height)), order_(order), pixels_(PixelCount(width, height))
{
}

std::shared_ptr<Surface> Surface::Make(int width, int height, RowOrder order)
{
    if (!SurfaceFits(width, height)) {
        return nullptr;
    }
    try {
        return std::make_shared<Surface>(width, height, order);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool Surface::Resize(int width, int height)
{
    if (!SurfaceFits(width, height)) {
        return false;
    }
    try {
        // Allocating before touching a member keeps the old surface whole on failure. After the
        // swap, earlier pointers from Row or Memory are stale.
        std::vector<std::uint32_t> pixels(PixelCount(width, height));
        pixels_.swap(pixels);
    } catch (const std::bad_alloc&) {
        return false;
    }
    width_ = Clamped(width);
    height_ = Clamped(height);
    return true;
}

std::uint32_t NearestMono(std::uint32_t pixel)
{
    // The nearer by distance, the rule every colour-table lookup uses: 0x808080 is white,
    // 0x7F7F7F and pure green are black.
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    const int toBlack = r * r + g * g + b * b;
    const int toWhite = (255 - r) * (255 - r) + (255 - g) * (255 - g) + (255 - b) * (255 - b);
    // This works out as white when red + green + blue is at least 383; a tie cannot occur.
    return toWhite < toBlack ? 0x00FFFFFF : 0;
}

} // namespace vx
