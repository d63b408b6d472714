// Realising one FreeType face as a Font: raster (Windows FNT) faces at their own strike, outline
// faces at a pixel size. Glyphs are rendered monochrome, as the classic system draws screen text
// without smoothing; a bitmap face is monochrome anyway, and one-bit masks keep chiseled captions
// (two passes one pixel apart) free of blended fringes.
#pragma once

#include "gdi/text/font.h"
#include "gdi/text/freetype_face.h"

#include <memory>
#include <string>

namespace vx {

struct FontStyle {
    LONG weight = 400;       // reported as tmWeight
    bool bold = false;       // draw heavier than the face when the face itself is not bold
    bool italic = false;     // slant when the face itself is upright
    bool underline = false;
    bool strikeout = false;
};

// A raster face (FNT) at its only strike, every pixel made `scale` x `scale` for sizes of a
// multiple of the strike. Bold is the classic overstrike (one more pixel per character,
// tmOverhang 1), italic a slant of the rows above the baseline.
[[nodiscard]] FontRef MakeRasterFont(std::unique_ptr<FreeTypeFace> face, LONG scale, const FontStyle& style,
                                     std::string faceName);

// An outline face; lfHeight as in LOGFONTA (negative: character height, positive: cell height).
[[nodiscard]] FontRef MakeOutlineFont(std::unique_ptr<FreeTypeFace> face, LONG lfHeight, const FontStyle& style,
                                      std::string faceName);

// Whether the face is a bitmap-only (raster) face.
[[nodiscard]] bool IsRasterFace(const FreeTypeFace& face);

}  // namespace vx
