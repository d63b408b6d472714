// A 32-bit pixel buffer that device contexts draw into: B, G, R, X in memory (0x00RRGGBB as a
// 32-bit word). Rows are top-down by default; a bottom-up surface keeps its rows in the order of a
// bottom-up DIB so that a DIB section's bits can be the surface's own memory.
#pragma once

#include "base/types.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vx {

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

    Surface(int width, int height, RowOrder order = RowOrder::TopDown);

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
    void Resize(int width, int height);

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
