// What one font may cost, whatever size it is asked for: sizes come from outside (a property, a
// form or settings file), and the classic platform gives a font for every one of them.
#pragma once

#include "base/types.h"

#include <cstdint>

namespace vx {

// The largest em of an outline face (FreeType sizes no larger) and the largest cell a raster
// strike is magnified to; a larger request gets the font at this size.
inline constexpr LONG kMaxFontPixels = 0xFFFF;

// The largest glyph mask rasterised, in pixels; a larger glyph is measured as any other and draws
// no ink.
inline constexpr std::int64_t kMaxGlyphPixels = std::int64_t{1} << 22;

}  // namespace vx
