// The parsed header of a DIB: what the pixel decoders need, whichever header version it came in.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "base/types.h"
#include "gdi/image/image_error.h"

namespace vx {

struct DibColor {
    BYTE blue, green, red;
};

// The colour an index draws: its table entry, or black beyond the table.
inline DibColor TableColor(std::span<const DibColor> colors, std::size_t index) {
    return index < colors.size() ? colors[index] : DibColor{0, 0, 0};
}

struct DibHeader {
    LONG width = 0;
    LONG height = 0; // rows of the image, positive
    bool topDown = false;
    WORD bitCount = 0;
    DWORD compression = 0;
    DWORD sizeImage = 0;
    std::array<DWORD, 3> masks{}; // red, green, blue, for 16 and 32 bits
    std::vector<DibColor> colors; // at most 2^bitCount entries, for up to 8 bits
    std::size_t tableEnd = 0;     // offset just past the masks and the colour table
};

// Reads and checks the header, masks and colour table at the start of `dib`. `halveHeight`
// for icons, whose header height covers the colour image and the mask.
DecodeResult<DibHeader> ParseDibHeader(std::span<const BYTE> dib, bool halveHeight);

} // namespace vx
