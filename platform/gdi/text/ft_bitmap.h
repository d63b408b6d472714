// Copying a rendered FreeType bitmap into a glyph mask.
#pragma once

#include "gdi/text/glyph.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace vx {

// `top` is the mask's offset from the cell top (ascent minus the bitmap's rise above the
// baseline). With `overstrike` the mask is ORed with itself one pixel to the right (synthetic
// bold of raster faces).
[[nodiscard]] Glyph GlyphFromBitmap(const FT_Bitmap& bitmap, LONG left, LONG top, bool overstrike);

}  // namespace vx
