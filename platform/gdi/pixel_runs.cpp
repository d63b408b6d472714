/*
 * Fills and copies runs of 32-bit pixels. Both functions work through whole blocks of kBlock
 * pixels first and then finish what is left one pixel at a time, so 19 pixels become two blocks
 * and three singles.
 */
#include "gdi/pixel_runs.h"

#include <cstring>

namespace vx {

namespace {
constexpr std::ptrdiff_t kBlock = 8;
constexpr std::size_t kBlockBytes = sizeof(std::uint32_t[kBlock]);
} // namespace

void FillPixels(std::uint32_t* first, std::uint32_t* last, std::uint32_t pixel)
{
    for (; last - first >= kBlock; first += kBlock) {
        for (std::ptrdiff_t i = 0; i < kBlock; ++i) {
            first[i] = pixel;
        }
    }
    // Ends on equality, so first must not lie past last; an empty run writes nothing.
    for (; first != last; ++first) {
        *first = pixel;
    }
}

void CopyColorPixels(void* out, const void* in, std::ptrdiff_t count)
{
    constexpr std::uint32_t kColor = 0x00FFFFFF;
    auto* to = static_cast<unsigned char*>(out);
    const auto* from = static_cast<const unsigned char*>(in);
    for (; count >= kBlock; count -= kBlock, from += kBlockBytes, to += kBlockBytes) {
        std::uint32_t block[kBlock];
        // Going through a local block with memcpy keeps byte buffers of any alignment legal to
        // read.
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
