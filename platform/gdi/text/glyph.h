// One rasterised glyph: a coverage mask placed relative to the top-left corner of its
// character cell.
#pragma once

#include "base/types.h"

#include <vector>

namespace vx {

struct Glyph {
    LONG left = 0;    // mask origin, from the cell's left edge
    LONG top = 0;     // mask origin, from the cell's top edge
    LONG width = 0;
    LONG height = 0;
    std::vector<BYTE> coverage;  // width * height bytes, row-major, 0 = none, 255 = full ink
};

// Pixels of one mask row with the same coverage, placed relative to the character cell: what
// drawing visits, so the mask's empty pixels cost nothing.
struct InkRun {
    LONG y;
    LONG left;
    LONG right;  // exclusive
    BYTE coverage;
};

// The glyph's ink as runs, row by row, left to right.
[[nodiscard]] std::vector<InkRun> InkRuns(const Glyph& glyph);

// Turns characters of one face at one size into glyph masks; a Font owns one and caches its
// results.
class GlyphRasteriser {
public:
    virtual ~GlyphRasteriser() = default;
    // Mask of the Windows-1252 character `ch`; an empty glyph for a character without ink.
    [[nodiscard]] virtual Glyph Rasterise(unsigned char ch) = 0;
};

}  // namespace vx
