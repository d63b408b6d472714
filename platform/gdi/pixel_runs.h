// Filling and copying runs of 32-bit pixels (platform-internal). Written as fixed blocks of
// eight so that the compiler turns each block into vector stores at the project's -O2, where a
// loop of unknown length stays one pixel at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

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

// Copies `count` pixels without their X byte, eight at a time; either side may be a DIB's bytes
// at any alignment.
inline void CopyColorPixels(void* out, const void* in, std::ptrdiff_t count)
{
    constexpr std::uint32_t kColor = 0x00FFFFFF;
    auto* to = static_cast<unsigned char*>(out);
    const auto* from = static_cast<const unsigned char*>(in);
    for (; count >= kPixelBlock; count -= kPixelBlock, from += sizeof(std::uint32_t[kPixelBlock]),
                                 to += sizeof(std::uint32_t[kPixelBlock])) {
        std::uint32_t block[kPixelBlock];
        std::memcpy(block, from, sizeof block);
        for (std::uint32_t& pixel : block) {
            pixel &= kColor;
        }
        std::memcpy(to, block, sizeof block);
    }
    for (; count > 0; --count, from += sizeof(std::uint32_t), to += sizeof(std::uint32_t)) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, from, sizeof pixel);
        pixel &= kColor;
        std::memcpy(to, &pixel, sizeof pixel);
    }
}

} // namespace vx
