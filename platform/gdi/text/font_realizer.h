// Realising a logical font: face name to font file (the platform's substitutes, else fontconfig),
// size and style to a FreeType face, shared through a process-wide cache keyed by (file, pixel
// size, style).
#pragma once

#include "gdi/logfont.h"
#include "gdi/text/font.h"

#include <cstddef>

namespace vx {

// Never null, whatever the size: an unknown face falls back to a sans face; "MS Sans Serif" is
// Wine's raster sserife.fon, its strikes magnified for larger sizes.
[[nodiscard]] FontRef RealizeFont(const LOGFONTA& logfont);

// Number of distinct fonts realised so far and held by the cache.
[[nodiscard]] std::size_t RealizedFontCount();

}  // namespace vx
