// libFuzzer target: DecodePng on arbitrary bytes must return a value or an error, never misbehave.
#include <cstddef>
#include <cstdint>
#include <span>

#include "gdi/image/png_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto result = vx::DecodePng(std::span(data, size));
    if (!result) return 0;
    // A decoded image holds exactly its pixels.
    const vx::PixelImage& image = *result;
    const std::size_t pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (image.pixels.size() != pixels * 4) __builtin_trap();
    return 0;
}
