// Outline faces: the classic system's sizing rules over the face's OS/2 and hhea tables, hinted
// monochrome glyphs, and synthetic bold and slant where the face lacks them.
#include "gdi/text/cp1252.h"
#include "gdi/text/freetype_font.h"
#include "gdi/text/ft_bitmap.h"
#include "gdi/text/text_limits.h"
#include "gdi/logfont.h"
#include "gdi/textmetric.h"

#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <utility>

namespace vx {

namespace {

// The vertical design metrics the sizing rules use, in font units.
struct DesignMetrics {
    double unitsPerEm;
    double winAscent;
    double winDescent;
    double lineGap;         // external leading before scaling
    double avgCharWidth;
    double maxWidth;        // of the face's bounding box
    double strikeoutPos;
    double strikeoutSize;
    BYTE family;
};

DesignMetrics ReadDesignMetrics(FT_Face face)
{
    DesignMetrics m{};
    m.unitsPerEm = face->units_per_EM ? face->units_per_EM : 2048;
    m.winAscent = face->ascender;
    m.winDescent = -face->descender;
    m.maxWidth = static_cast<double>(face->bbox.xMax - face->bbox.xMin);
    m.avgCharWidth = m.unitsPerEm / 2;
    m.strikeoutPos = face->ascender / 3.0;
    m.strikeoutSize = face->underline_thickness;
    m.family = FT_IS_FIXED_WIDTH(face) ? FF_MODERN : FF_SWISS;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        m.winAscent = os2->usWinAscent;
        m.winDescent = os2->usWinDescent;
        m.avgCharWidth = os2->xAvgCharWidth;
        m.strikeoutPos = os2->yStrikeoutPosition;
        m.strikeoutSize = os2->yStrikeoutSize;
        if (!FT_IS_FIXED_WIDTH(face) && os2->panose[0] == 2) {
            // Panose serif styles 11 to 13 are the sans-serif ones.
            m.family = (os2->panose[1] >= 11 && os2->panose[1] <= 13) ? FF_SWISS : FF_ROMAN;
        }
    }
    if (hhea) {
        // The classic external leading: the line gap less what the win metrics already add.
        const double hheaHeight = hhea->Ascender - hhea->Descender;
        m.lineGap = std::max(0.0, hhea->Line_Gap - ((m.winAscent + m.winDescent) - hheaHeight));
    }
    return m;
}

LONG Round(double v)
{
    return static_cast<LONG>(std::lround(v));
}

class OutlineRasteriser final : public GlyphRasteriser {
public:
    OutlineRasteriser(std::unique_ptr<FreeTypeFace> face, LONG ascent, const FontStyle& style)
        : face_(std::move(face)), ascent_(ascent), style_(style)
    {
    }

    Glyph Rasterise(unsigned char ch) override
    {
        FT_Face face = face_->get();
        if (!Load(face, ch, style_)) {
            return {};
        }
        if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE && !OutlineFitsMask(face->glyph->outline)) {
            return {};
        }
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) {
            return {};
        }
        const FT_GlyphSlot slot = face->glyph;
        return GlyphFromBitmap(slot->bitmap, slot->bitmap_left, ascent_ - slot->bitmap_top);
    }

private:
    // Loads the outline of `ch`, hinted for monochrome, with the synthetic styles applied.
    static bool Load(FT_Face face, unsigned char ch, const FontStyle& style)
    {
        const FT_UInt index = FT_Get_Char_Index(face, Cp1252ToUnicode(ch));
        if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) != 0) {
            return false;
        }
        if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
            return true;
        }
        if (style.italic) {
            FT_GlyphSlot_Oblique(face->glyph);
        }
        if (style.bold) {
            FT_GlyphSlot_Embolden(face->glyph);
        }
        return true;
    }

    std::unique_ptr<FreeTypeFace> face_;
    LONG ascent_;
    FontStyle style_;
};

}  // namespace

FontRef MakeOutlineFont(std::unique_ptr<FreeTypeFace> face, LONG lfHeight, const FontStyle& style,
                        std::string faceName)
{
    FT_Face ft = face->get();
    const DesignMetrics dm = ReadDesignMetrics(ft);
    const double cellUnits = dm.winAscent + dm.winDescent;
    // Height 0 asks for the face's default size: 8 points at 96 dpi.
    const double charHeight = lfHeight == 0 ? 11.0 : lfHeight;
    const double asked = charHeight < 0 ? -charHeight : std::round(charHeight * dm.unitsPerEm / cellUnits);
    const double ppem = std::min<double>(asked, kMaxFontPixels);
    const double scale = ppem / dm.unitsPerEm;
    FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(std::max(1.0, ppem)));

    // Advances are the rounded design widths, whatever the hinting for the monochrome masks does
    // to them, as the classic system lays text out; a synthetic bold adds a pixel.
    FontDescription desc;
    for (int ch = 0; ch < 256; ++ch) {
        const FT_UInt index = FT_Get_Char_Index(ft, Cp1252ToUnicode(static_cast<unsigned char>(ch)));
        desc.advances[ch] = FT_Load_Glyph(ft, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0
                                ? Round(ft->glyph->linearHoriAdvance / 65536.0) + (style.bold ? 1 : 0)
                                : 0;
    }

    TEXTMETRICA& tm = desc.metrics;
    tm.tmAscent = Round(dm.winAscent * scale);
    tm.tmDescent = Round(dm.winDescent * scale);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = Round((cellUnits - dm.unitsPerEm) * scale);
    tm.tmExternalLeading = Round(dm.lineGap * scale);
    tm.tmAveCharWidth = Round(dm.avgCharWidth * scale);
    tm.tmMaxCharWidth = Round(dm.maxWidth * scale);
    tm.tmWeight = style.weight;
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    // The range an ANSI TrueType face reports.
    tm.tmFirstChar = 0x1E;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmItalic = (style.italic || (ft->style_flags & FT_STYLE_FLAG_ITALIC)) ? 255 : 0;
    tm.tmUnderlined = style.underline ? 255 : 0;
    tm.tmStruckOut = style.strikeout ? 255 : 0;
    tm.tmPitchAndFamily = static_cast<BYTE>(dm.family | TMPF_TRUETYPE | TMPF_VECTOR |
                                            (FT_IS_FIXED_WIDTH(ft) ? 0 : TMPF_FIXED_PITCH));
    tm.tmCharSet = ANSI_CHARSET;

    FontDecorations& deco = desc.decorations;
    deco.underlineThickness = std::max<LONG>(1, Round(ft->underline_thickness * scale));
    deco.underlineTop = tm.tmAscent + std::clamp<LONG>(Round(-ft->underline_position * scale) - 1, 0,
                                                       std::max<LONG>(0, tm.tmDescent - deco.underlineThickness));
    deco.strikeoutThickness = std::max<LONG>(1, Round(dm.strikeoutSize * scale));
    deco.strikeoutTop = tm.tmAscent - Round(dm.strikeoutPos * scale);

    desc.faceName = std::move(faceName);
    return std::make_shared<const Font>(std::move(desc),
                                        std::make_unique<OutlineRasteriser>(std::move(face), tm.tmAscent, style));
}

}  // namespace vx
