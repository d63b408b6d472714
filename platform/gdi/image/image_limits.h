// Bounds on what a decoder allocates for outside data: no dimension beyond 16384 pixels and
// no image beyond 64 Mi pixels (256 MiB of 32-bit pixels), whatever a header claims.
#pragma once

#include <cstdint>

namespace vx {

inline constexpr std::int64_t kMaxImageDimension = 16384;
inline constexpr std::int64_t kMaxImagePixels = std::int64_t{1} << 26;

constexpr bool WithinImageLimits(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxImageDimension && height <= kMaxImageDimension &&
           width * height <= kMaxImagePixels;
}

} // namespace vx
