// Realising logical fonts: the raster MS Sans Serif at its own sizes and magnified, the outline
// faces, fontconfig for every face outside the substitutes, synthetic styles and the cache.
#include "gdi/text/font_realizer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Unlike a zeroed charset, which means ANSI_CHARSET, DEFAULT_CHARSET does not tie the request to
// one character set. FF_SWISS asks for a sans family, which matters for the face that does not
// exist.
LOGFONTA Logfont(const char* face, LONG height, LONG weight = FW_NORMAL)
{
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfPitchAndFamily = FF_SWISS;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// Width of one line in pixels. For "Add New" in the 8 point raster face it is the plain sum of the
// advances: 7 + 6 + 6 + 3 + 8 + 6 + 8 = 44.
LONG Extent(const vx::Font& font, const char* text)
{
    return vx::MeasureLine(font, text).cx;
}

TEST(TextFont, MsSansSerifAtEightPointIsTheRasterFaceWithItsClassicMetrics)
{
    const vx::FontRef font = vx::RealizeFont(Logfont("MS Sans Serif", -11));
    const TEXTMETRICA& tm = font->Metrics();
    EXPECT_EQ(font->FaceName(), "MS Sans Serif");
    // The numbers hang together: ascent 11 and descent 2 make the cell height 13, and 13 less the
    // internal leading of 2 is the 11 that lfHeight -11 asked for.
    EXPECT_EQ((std::array{tm.tmHeight, tm.tmAscent, tm.tmDescent, tm.tmInternalLeading, tm.tmExternalLeading,
                          tm.tmAveCharWidth, tm.tmMaxCharWidth, tm.tmWeight, tm.tmOverhang}),
              (std::array<LONG, 9>{13, 11, 2, 2, 0, 5, 11, 400, 0}));
    // The fields are widened to int so that they compare and print as numbers and not as
    // characters. In 0x21 the high part is FF_SWISS and the low bit, TMPF_FIXED_PITCH, means
    // variable pitch despite its name; the vector and TrueType bits must stay clear for a raster
    // face.
    EXPECT_EQ((std::array<int, 7>{tm.tmFirstChar, tm.tmLastChar, tm.tmDefaultChar, tm.tmBreakChar, tm.tmPitchAndFamily,
                                  tm.tmCharSet, tm.tmItalic}),
              (std::array<int, 7>{32, 255, 129, 32, 0x21, 0, 0}));
    // The reference system's advances for 32..126, and 3 for control characters.
    const LONG expected[] = {3, 3, 5, 7, 6, 8, 6, 2, 3, 3, 4, 6, 3, 3, 3, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 3, 3,
                             6, 6, 6, 6, 11, 7, 7, 7, 8, 7, 6, 8, 8, 3, 5, 7, 6, 9, 8, 8, 7, 8, 8, 7, 7, 8, 7, 11,
                             7, 7, 7, 3, 5, 3, 6, 6, 3, 6, 6, 6, 6, 6, 3, 6, 6, 2, 2, 6, 2, 8, 6, 6, 6, 6, 3, 5,
                             3, 6, 6, 8, 5, 5, 5, 4, 2, 4, 7};
    // The table starts at the space, so 'A' (65) is entry 33, which is 7.
    for (int ch = 32; ch <= 126; ++ch) {
        EXPECT_EQ(font->Advance(static_cast<unsigned char>(ch)), expected[ch - 32]) << "char " << ch;
    }
    EXPECT_EQ(font->Advance('\t'), 3);
    EXPECT_EQ(font->Advance(0x80), 6);  // the euro sign, by its Windows-1252 byte
}

// The classic choice among the raster strikes (character heights 11, 13, 16; cells 13, 16, 20):
// the largest not above the request, the smallest below them all, whole multiples magnified.
TEST(TextFont, MsSansSerifTakesTheRasterStrikeTheClassicSystemChooses)
{
    struct Case {
        LONG lfHeight;
        LONG height, ascent, ave;
    };
    // Negative heights are matched against character heights and positive ones against cells. So
    // -12 still takes the 11 strike with its cell of 13, -13 moves on to the 13 strike with its
    // cell of 16, and 16 finds that same strike by its cell. -8 lies below every strike and takes
    // the smallest. -31 is not yet twice 16 and stays at cell 20, while -32 doubles it to 40.
    // Height 0 gives the same face as -11.
    const Case cases[] = {
        {-8, 13, 11, 5},  {-11, 13, 11, 5}, {-12, 13, 11, 5},  {13, 13, 11, 5},  {-13, 16, 13, 7},
        {-15, 16, 13, 7}, {16, 16, 13, 7},  {-16, 20, 16, 8},  {-31, 20, 16, 8}, {-32, 40, 32, 16},
        {0, 13, 11, 5},
    };
    for (const Case& c : cases) {
        const vx::FontRef font = vx::RealizeFont(Logfont("ms sans serif", c.lfHeight));
        const TEXTMETRICA& tm = font->Metrics();
        EXPECT_EQ((std::array{tm.tmHeight, tm.tmAscent, tm.tmAveCharWidth}), (std::array{c.height, c.ascent, c.ave}))
            << "lfHeight " << c.lfHeight;
        // Magnified sizes are included: a doubled strike must still report itself as a raster
        // face.
        EXPECT_EQ(tm.tmPitchAndFamily, 0x21) << "lfHeight " << c.lfHeight;
    }
    const vx::FontRef doubled = vx::RealizeFont(Logfont("MS Sans Serif", -32));
    // Magnifying repeats whole pixels, so an advance doubles exactly, with no rounding.
    EXPECT_EQ(doubled->Advance('A'), 2 * vx::RealizeFont(Logfont("MS Sans Serif", -16))->Advance('A'));
}

TEST(TextFont, BoldRasterFaceIsOverstruckOnePixelWider)
{
    const vx::FontRef bold = vx::RealizeFont(Logfont("MS Sans Serif", -11, FW_BOLD));
    const TEXTMETRICA& tm = bold->Metrics();
    // Overstriking adds one pixel to each character: the average grows from 5 to 6 and the maximum
    // from 11 to 12, the overhang reports that pixel, and the height stays 13.
    EXPECT_EQ((std::array{tm.tmHeight, tm.tmAveCharWidth, tm.tmMaxCharWidth, tm.tmWeight, tm.tmOverhang}),
              (std::array<LONG, 5>{13, 6, 12, 700, 1}));
    // The regular width of 44 plus one pixel for each of the seven characters, the space included.
    EXPECT_EQ(Extent(*bold, "Add New"), 51);
}

TEST(TextFont, StylesAreReportedAndKeptApartInTheCache)
{
    LOGFONTA plain = Logfont("MS Sans Serif", -11);
    LOGFONTA underlined = plain;
    underlined.lfUnderline = 1;
    LOGFONTA struck = plain;
    struck.lfStrikeOut = 1;
    const vx::FontRef a = vx::RealizeFont(plain);
    // Compares the references themselves, so an equal request must return the very same font from
    // the cache. The styled requests differ from it in one flag each; a cache key without those
    // flags would hand back the plain font for them.
    EXPECT_EQ(a, vx::RealizeFont(plain));
    const vx::FontRef u = vx::RealizeFont(underlined);
    const vx::FontRef s = vx::RealizeFont(struck);
    EXPECT_NE(a, u);
    EXPECT_NE(u, s);
    // A style that is set is reported as 255, not as the 1 given in the request.
    EXPECT_EQ((std::array<int, 3>{a->Metrics().tmUnderlined, u->Metrics().tmUnderlined, s->Metrics().tmStruckOut}),
              (std::array<int, 3>{0, 255, 255}));
}

TEST(TextFont, ItalicRasterFaceKeepsItsMetricsAndSlantsItsGlyphs)
{
    LOGFONTA lf = Logfont("MS Sans Serif", -11);
    const vx::FontRef upright = vx::RealizeFont(lf);
    // Both fonts come from the same request except for this flag, so the differences below are due
    // to the slant alone.
    lf.lfItalic = 1;
    const vx::FontRef italic = vx::RealizeFont(lf);
    EXPECT_EQ(italic->Metrics().tmItalic, 255);
    EXPECT_EQ(italic->Metrics().tmHeight, 13);
    // The same 44 as upright: the slant changes the glyph bitmaps but not the advances, so text
    // keeps its layout when it turns italic.
    EXPECT_EQ(Extent(*italic, "Add New"), 44);
    // 'l' is a one-pixel stem: slanted, its top row stands right of its baseline row.
    const vx::Glyph* stem = italic->GlyphFor('l');
    const vx::Glyph* straight = upright->GlyphFor('l');
    // Fatal, because both glyphs are dereferenced next.
    ASSERT_TRUE(stem && straight);
    EXPECT_GT(stem->width, straight->width);
}

TEST(TextFont, UnknownFaceFallsBackToAnInstalledSansFace)
{
    const vx::FontRef font = vx::RealizeFont(Logfont("No Such Face Anywhere", -12));
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->FaceName().empty());
    // The face that answers depends on the machine, so only what the request fixes is checked: a
    // negative height sets the cell less the internal leading.
    EXPECT_EQ(font->Metrics().tmHeight - font->Metrics().tmInternalLeading, 12);
    EXPECT_GT(Extent(*font, "Add New"), 0);
}

// Arial is the metric-compatible Liberation Sans, as the reference system had it: the sizing rules
// must give the reference's metrics and advances.
TEST(TextFont, OutlineSizingMatchesTheReferenceForLiberationSans)
{
    struct Case {
        LONG lfHeight;
        std::array<LONG, 7> metrics;  // height, ascent, descent, internal, external, ave, max
        std::array<LONG, 95> advances;  // 32..126
    };
    // At -11 the cell of 12 less the internal leading of 1 gives the requested 11, but at -16 it
    // is 17 less 2, which is 15. The metrics therefore cannot be derived from one another by that
    // sum; ascent plus descent does match the height in both rows, 10 + 2 and 14 + 3.
    const Case cases[] = {
        {-11, {12, 10, 2, 1, 0, 6, 14},
         {3, 3, 4, 6, 6, 10, 7, 2, 4, 4, 4, 6, 3, 4, 3, 3, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 3, 3, 6, 6, 6, 6,
          11, 7, 7, 8, 8, 7, 7, 9, 8, 3, 6, 7, 6, 9, 8, 9, 7, 9, 8, 7, 7, 8, 7, 10, 7, 7, 7, 3, 3, 3, 5,
          6, 4, 6, 6, 6, 6, 6, 3, 6, 6, 2, 2, 6, 2, 9, 6, 6, 6, 6, 4, 6, 3, 6, 6, 8, 6, 6, 6, 4, 3, 4, 6}},
        {-16, {17, 14, 3, 2, 1, 9, 20},
         {4, 4, 6, 9, 9, 14, 11, 3, 5, 5, 6, 9, 4, 5, 4, 4, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 4, 4, 9, 9, 9, 9,
          16, 11, 11, 12, 12, 11, 10, 12, 12, 4, 8, 11, 9, 13, 12, 12, 11, 12, 12, 11, 10, 12, 11, 15, 11, 11,
          10, 4, 4, 4, 8, 9, 5, 9, 9, 8, 9, 9, 4, 9, 9, 4, 4, 8, 4, 13, 9, 9, 9, 9, 5, 8, 4, 9, 8, 12, 8, 8,
          8, 5, 4, 5, 9}},
    };
    for (const Case& c : cases) {
        const vx::FontRef font = vx::RealizeFont(Logfont("Arial", c.lfHeight));
        // Fatal, since the numbers belong to this face alone and would say nothing about another
        // one.
        ASSERT_EQ(font->FaceName(), "Liberation Sans");
        const TEXTMETRICA& tm = font->Metrics();
        EXPECT_EQ((std::array{tm.tmHeight, tm.tmAscent, tm.tmDescent, tm.tmInternalLeading, tm.tmExternalLeading,
                              tm.tmAveCharWidth, tm.tmMaxCharWidth}),
                  c.metrics)
            << "lfHeight " << c.lfHeight;
        // Gathered first and compared as a whole, so a wrong size gives one failure with both
        // lists instead of up to 95 separate ones.
        std::array<LONG, 95> advances{};
        for (int ch = 32; ch <= 126; ++ch) {
            advances[ch - 32] = font->Advance(static_cast<unsigned char>(ch));
        }
        EXPECT_EQ(advances, c.advances) << "lfHeight " << c.lfHeight;
    }
}

}  // namespace
