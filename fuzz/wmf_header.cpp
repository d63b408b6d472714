// libFuzzer target: ParsePlaceableMetafile on arbitrary bytes must return a value or an error, never misbehave.
#include <cstddef>
#include <cstdint>
#include <span>

#include "gdi/image/wmf_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto result = vx::ParsePlaceableMetafile(std::span(data, size));
    if (result) (void)result->HimetricSize();
    return 0;
}
