// libFuzzer target: DecodeIco on arbitrary bytes must return a value or an error, never misbehave.
#include <cstddef>
#include <cstdint>
#include <span>

#include "gdi/image/ico_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto result = vx::DecodeIco(std::span(data, size));
    if (!result) return 0;
    // A decoded image holds exactly its pixels, and an icon one mask byte for each.
    const vx::PixelImage& image = result->image;
    const std::size_t pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (image.pixels.size() != pixels * 4) __builtin_trap();
    if (result->mask.size() != pixels) __builtin_trap();
    return 0;
}
