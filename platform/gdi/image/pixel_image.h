// A decoded picture: 32-bit pixels in memory order B, G, R, X (X = 0), rows top-down, no padding.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

#include "base/types.h"

namespace vx {

struct PixelImage {
    LONG width = 0;
    LONG height = 0;
    std::vector<BYTE> pixels;
    // One byte a pixel (255 opaque), or empty when the source had no transparency.
    std::vector<BYTE> alpha;

    PixelImage() = default;
    PixelImage(LONG w, LONG h)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {}

    [[nodiscard]] std::size_t stride() const { return static_cast<std::size_t>(width) * 4; }
    [[nodiscard]] std::span<BYTE> Row(LONG y) { return std::span(pixels).subspan(y * stride(), stride()); }
    [[nodiscard]] std::span<const BYTE> Row(LONG y) const {
        return std::span(pixels).subspan(y * stride(), stride());
    }
    // The pixel as a COLORREF (0x00BBGGRR).
    [[nodiscard]] COLORREF At(LONG x, LONG y) const {
        const BYTE* p = &pixels[y * stride() + static_cast<std::size_t>(x) * 4];
        return RGB(p[2], p[1], p[0]);
    }
    void Set(LONG x, LONG y, BYTE r, BYTE g, BYTE b) {
        BYTE* p = &pixels[y * stride() + static_cast<std::size_t>(x) * 4];
        p[0] = b;
        p[1] = g;
        p[2] = r;
        p[3] = 0;
    }
    // Every pixel one colour, by copies that double: a handful of calls whatever the size.
    void Fill(BYTE r, BYTE g, BYTE b) {
        if (pixels.empty()) return;
        Set(0, 0, r, g, b);
        for (std::size_t done = 4; done < pixels.size(); done *= 2) {
            std::memcpy(&pixels[done], pixels.data(), std::min(done, pixels.size() - done));
        }
    }
};

} // namespace vx
