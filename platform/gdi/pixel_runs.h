// Filling and copying runs of 32-bit pixels (platform-internal). Written as fixed blocks of
// eight so that the compiler turns each block into vector stores at the project's -O2, where a
// loop of unknown length stays one pixel at a time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vx {

inline constexpr std::ptrdiff_t kPixelBlock = 8;

inline void FillPixels(std::uint32_t* first, std::uint32_t* last, std::uint32_t pixel)
{
    for (; last - first >= kPixelBlock; first += kPixelBlock) {
        for (std::ptrdiff_t i = 0; i < kPixelBlock; ++i) {
            first[i] = pixel;
        }
    }
    for (; first != last; ++first) {
        *first = pixel;
    }
}

// Copies `count` pixels without their X byte; the runs must not overlap.
inline void CopyColorPixels(std::uint32_t* __restrict out, const std::uint32_t* __restrict in, std::ptrdiff_t count)
{
    constexpr std::uint32_t kColor = 0x00FFFFFF;
    for (; count >= kPixelBlock; count -= kPixelBlock, in += kPixelBlock, out += kPixelBlock) {
        for (std::ptrdiff_t i = 0; i < kPixelBlock; ++i) {
            out[i] = in[i] & kColor;
        }
    }
    for (; count > 0; --count, ++in, ++out) {
        *out = *in & kColor;
    }
}

} // namespace vx
