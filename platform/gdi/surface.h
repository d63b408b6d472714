// A 32-bit pixel buffer that device contexts draw into: B, G, R, X in memory (0x00RRGGBB as a
// 32-bit word). Rows are top-down by default; a bottom-up surface keeps its rows in the order of a
// bottom-up DIB so that a DIB section's bits can be the surface's own memory.
#pragma once

#include "base/types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vx {

// The most pixels one surface holds: 2^26 (64 Mi pixels, 256 MiB of 32-bit words; 8192 x 8192).
// Every bitmap, DIB section, window backing store and the screen is a surface, so this one bound
// holds for all of them, whatever size a caller passes on from outside. The classic system gives
// up on a 32-bit bitmap whose bytes overflow a signed 32-bit size (2^29 pixels); we stop at an
// eighth of that, so that the few surfaces a call makes at once fit an ordinary machine's memory.
inline constexpr std::int64_t kMaxSurfacePixels = std::int64_t{1} << 26;

// Whether a surface of that size may be made (negative sides count as 0, as surfaces take them).
[[nodiscard]] constexpr bool SurfaceFits(std::int64_t width, std::int64_t height)
{
    return std::max<std::int64_t>(width, 0) * std::max<std::int64_t>(height, 0) <= kMaxSurfacePixels;
}

// 0x00BBGGRR (COLORREF) <-> 0x00RRGGBB (pixel word).
[[nodiscard]] constexpr std::uint32_t PixelFromColor(COLORREF c)
{
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
[[nodiscard]] constexpr COLORREF ColorFromPixel(std::uint32_t p)
{
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

class Surface {
public:
    enum class RowOrder { TopDown, BottomUp };

    // For sizes known to fit (SurfaceFits); a size that comes from outside goes through Make.
    Surface(int width, int height, RowOrder order = RowOrder::TopDown);
    // Null when the size does not fit or the memory cannot be had: the call that wanted the
    // surface fails, as the classic one does when the system cannot make its bitmap.
    [[nodiscard]] static std::shared_ptr<Surface> Make(int width, int height, RowOrder order = RowOrder::TopDown);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] bool Contains(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }

    // A monochrome surface holds only black and white: every write picks the nearer of the two,
    // as drawing into a 1-bpp bitmap does.
    void SetMonochrome(bool mono) { monochrome_ = mono; }
    [[nodiscard]] bool Monochrome() const { return monochrome_; }

    // Inline: the drawing routines ask for a row per scan line.
    [[nodiscard]] std::uint32_t* Row(int y)
    {
        const int stored = order_ == RowOrder::TopDown ? y : height_ - 1 - y;
        return pixels_.data() + static_cast<std::size_t>(stored) * static_cast<std::size_t>(width_);
    }
    [[nodiscard]] const std::uint32_t* Row(int y) const { return const_cast<Surface*>(this)->Row(y); }
    // Pixels from one row to the next below it: negative for a bottom-up surface.
    [[nodiscard]] std::ptrdiff_t RowStep() const { return order_ == RowOrder::TopDown ? width_ : -width_; }
    [[nodiscard]] std::uint32_t At(int x, int y) const { return Row(y)[x]; }
    void Put(int x, int y, std::uint32_t pixel) { Row(y)[x] = Store(pixel); }
    [[nodiscard]] std::uint32_t Store(std::uint32_t pixel) const;

    // The memory in storage order (first stored row first), as a DIB section exposes it.
    [[nodiscard]] std::span<std::uint32_t> Memory() { return pixels_; }
    // New pixels, all 0; false, and the surface as it was, on the grounds on which Make fails.
    [[nodiscard]] bool Resize(int width, int height);

private:
    int width_;
    int height_;
    RowOrder order_;
    bool monochrome_ = false;
    std::vector<std::uint32_t> pixels_;
};

// The nearer of black and white, as a colour drawn into a monochrome bitmap lands.
[[nodiscard]] std::uint32_t NearestMono(std::uint32_t pixel);

// Inline: every drawing routine stores through it, pixel by pixel.
inline std::uint32_t Surface::Store(std::uint32_t pixel) const
{
    pixel &= 0x00FFFFFF;
    return monochrome_ ? NearestMono(pixel) : pixel;
}

} // namespace vx
