// Realising a logical font: face name to font file (fontconfig), size and style to a FreeType
// face, shared through a process-wide cache keyed by (file, pixel size, style).
#pragma once

#include "gdi/logfont.h"
#include "gdi/text/font.h"

#include <cstddef>

namespace vx {

// Never null: an unknown face falls back to a sans face. "MS Sans Serif" resolves to Wine's
// raster sserife.fon at its native sizes and to ms_sans_serif.ttf at every other size.
[[nodiscard]] FontRef RealizeFont(const LOGFONTA& logfont);

// Number of distinct fonts realised so far and held by the cache.
[[nodiscard]] std::size_t RealizedFontCount();

}  // namespace vx
