// A small 32-bit B, G, R, X buffer for text tests, with ink queries.
#pragma once

#include "gdi/text/render.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vx::test {

class TextCanvas {
public:
    TextCanvas(LONG width, LONG height, std::uint32_t fill = 0x00FFFFFF)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill)
    {
    }

    // The target points into this canvas's pixels, so it must not outlive the canvas. The clip is
    // the whole buffer.
    [[nodiscard]] PixelTarget Target() { return {pixels_.data(), width_, height_, width_, {0, 0, width_, height_}}; }
    // The given clip replaces the full one without being cut to the buffer, so the caller keeps it
    // inside.
    [[nodiscard]] PixelTarget Target(const RECT& clip) { PixelTarget t = Target(); t.clip = clip; return t; }
    // Rows follow each other without gaps: at width 100, (5, 2) is element 205. Coordinates are
    // not checked.
    [[nodiscard]] std::uint32_t At(LONG x, LONG y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    [[nodiscard]] LONG Width() const { return width_; }
    [[nodiscard]] LONG Height() const { return height_; }

    // Pixels whose colour (RGB only) is `ink`, and their inclusive bounding box.
    struct Ink {
        std::array<LONG, 4> box{-1, -1, -1, -1};
        int count = 0;
    };
    [[nodiscard]] Ink InkOf(std::uint32_t ink) const
    {
        Ink found;
        for (LONG y = 0; y < height_; ++y) {
            for (LONG x = 0; x < width_; ++x) {
                // The unused top byte is masked off the pixel but not off `ink`, which must
                // therefore have it zero to match.
                if ((At(x, y) & 0xFFFFFF) != ink) continue;
                auto& b = found.box;
                // The first match replaces the -1 box and later ones widen it: ink at (3, 1) and
                // (1, 4) gives {1, 1, 3, 4}.
                if (found.count++ == 0) {
                    b = {x, y, x, y};
                } else {
                    b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
                }
            }
        }
        return found;
    }

private:
    LONG width_;
    LONG height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace vx::test
