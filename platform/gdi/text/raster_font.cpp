// Raster faces: metrics straight from the FNT header, glyphs from the face's single strike,
// indexed by the Windows-1252 byte itself.
#include "gdi/text/freetype_font.h"
#include "gdi/text/ft_bitmap.h"
#include "gdi/textmetric.h"

#include FT_WINFONTS_H

#include <utility>

namespace vx {

namespace {

// Builds each mask in a fixed order: strike bitmap, scaling, bold, slant. It relies on the size
// and charmap that MakeRasterFont selected on the same face.
class RasterRasteriser final : public GlyphRasteriser {
public:
    RasterRasteriser(std::unique_ptr<FreeTypeFace> face, LONG ascent, LONG scale, const FontStyle& style)
        : face_(std::move(face)), ascent_(ascent), scale_(scale), style_(style)
    {
    }

    Glyph Rasterise(unsigned char ch) override
    {
        FT_Face face = face_->get();
        const FT_UInt index = FT_Get_Char_Index(face, ch);
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
            return {};
        }
        const FT_GlyphSlot slot = face->glyph;
        // The strike's own ascent places the mask, as bitmap_top is in unscaled pixels: ascent 12
        // and bitmap_top 9 give row 3.
        Glyph glyph = ScaledGlyph(GlyphFromBitmap(slot->bitmap, slot->bitmap_left, ascent_ - slot->bitmap_top), scale_);
        // Overstriking after scaling widens the ink by one final pixel, matching the single pixel
        // MakeRasterFont adds to the advance.
        if (style_.bold) {
            glyph = OverstruckGlyph(glyph);
        }
        if (style_.italic) {
            glyph = ShearedGlyph(glyph, ascent_ * scale_);
        }
        return glyph;
    }

private:
    std::unique_ptr<FreeTypeFace> face_;
    LONG ascent_;  // of the strike, before scaling
    LONG scale_;
    FontStyle style_;
};

// Whole-pixel advance in the unscaled strike, or 0 if the glyph does not load. FreeType gives 1/64
// pixels, and adding 32 rounds to nearest: 480 (7.5 pixels) becomes 8.
LONG AdvanceOf(FT_Face face, unsigned char ch)
{
    const FT_UInt index = FT_Get_Char_Index(face, ch);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) {
        return 0;
    }
    return static_cast<LONG>((face->glyph->advance.x + 32) >> 6);
}

}  // namespace

bool IsRasterFace(const FreeTypeFace& face)
{
    return !FT_IS_SCALABLE(face.get()) && face->num_fixed_sizes > 0;
}

FontRef MakeRasterFont(std::unique_ptr<FreeTypeFace> face, LONG scale, const FontStyle& style, std::string faceName)
{
    FT_Face ft = face->get();
    FT_Select_Size(ft, 0);
    // Must precede the glyph lookups below and those the rasteriser makes later, which use the
    // face's selected charmap.
    if (ft->num_charmaps > 0) {
        FT_Set_Charmap(ft, ft->charmaps[0]);
    }
    FT_WinFNT_HeaderRec header{};
    FT_Get_WinFNT_Header(ft, &header);
    const LONG bolder = style.bold ? 1 : 0;

    FontDescription desc;
    for (int ch = 0; ch < 256; ++ch) {
        // The bold pixel is added after scaling: width 7 at scale 2 gives 15, not 16.
        desc.advances[ch] = AdvanceOf(ft, static_cast<unsigned char>(ch)) * scale + bolder;
    }
    TEXTMETRICA& tm = desc.metrics;
    tm.tmHeight = header.pixel_height * scale;
    tm.tmAscent = header.ascent * scale;
    tm.tmDescent = (header.pixel_height - header.ascent) * scale;
    tm.tmInternalLeading = header.internal_leading * scale;
    tm.tmExternalLeading = header.external_leading * scale;
    tm.tmAveCharWidth = header.avg_width * scale + bolder;
    tm.tmMaxCharWidth = header.max_width * scale + bolder;
    tm.tmWeight = style.weight;
    tm.tmOverhang = bolder;
    tm.tmDigitizedAspectX = header.horizontal_resolution;
    tm.tmDigitizedAspectY = header.vertical_resolution;
    tm.tmFirstChar = header.first_char;
    tm.tmLastChar = header.last_char;
    // The header counts the default and break characters from first_char: a first_char of 32 and a
    // break_char of 0 give 32.
    tm.tmDefaultChar = static_cast<BYTE>(header.first_char + header.default_char);
    tm.tmBreakChar = static_cast<BYTE>(header.first_char + header.break_char);
    tm.tmItalic = style.italic ? 255 : 0;
    tm.tmUnderlined = style.underline ? 255 : 0;
    tm.tmStruckOut = style.strikeout ? 255 : 0;
    tm.tmPitchAndFamily = header.pitch_and_family;
    tm.tmCharSet = header.charset;

    desc.faceName = std::move(faceName);
    desc.decorations.underlineTop = tm.tmAscent;
    desc.decorations.underlineThickness = scale;
    // Midway between the internal leading and the baseline, both scaled already: ascent 26 and
    // leading 6 give row 16.
    desc.decorations.strikeoutTop = (tm.tmAscent + tm.tmInternalLeading) / 2;
    desc.decorations.strikeoutThickness = scale;
    // The rasteriser takes the unscaled ascent because it applies the scale itself. It also takes
    // over the face, so everything read through `ft` has to come before this.
    return std::make_shared<const Font>(std::move(desc), std::make_unique<RasterRasteriser>(std::move(face), header.ascent, scale, style));
}

}  // namespace vx
