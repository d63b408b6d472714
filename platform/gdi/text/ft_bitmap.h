// Copying a rendered FreeType bitmap into a glyph mask, and the masks' synthetic styles. A mask
// that would pass the glyph limit (text_limits.h) is not made: the glyph comes back without ink.
#pragma once

#include "gdi/text/glyph.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace vx {

// `top` is the mask's offset from the cell top (ascent minus the bitmap's rise above the
// baseline).
[[nodiscard]] Glyph GlyphFromBitmap(const FT_Bitmap& bitmap, LONG left, LONG top);

// Whether the outline, rendered, stays within the glyph limit: checked before FreeType renders,
// as its own bitmap grows with the glyph too.
[[nodiscard]] bool OutlineFitsMask(const FT_Outline& outline);

// The mask ORed with itself one pixel to the right: the synthetic bold of raster faces.
[[nodiscard]] Glyph OverstruckGlyph(const Glyph& glyph);

// The mask with every pixel made a `factor` x `factor` block (raster faces above their strike).
[[nodiscard]] Glyph ScaledGlyph(const Glyph& glyph, LONG factor);

// The mask slanted for a synthetic italic: rows above the baseline move right by a third of
// their height above it.
[[nodiscard]] Glyph ShearedGlyph(const Glyph& glyph, LONG ascent);

}  // namespace vx
