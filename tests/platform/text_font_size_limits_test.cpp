// Fonts asked for at any size: the classic platform gives a font for every height, so the one
// realised past what can be rasterised measures with defined values and draws what fits (glyph
// masks are bounded, whatever the size a property or a file asks for).
#include "gdi/text/font_realizer.h"
#include "gdi/text/ft_bitmap.h"
#include "gdi/text/render.h"
#include "gdi/text/text_limits.h"
#include "text_canvas.h"

#include <gtest/gtest.h>

#include <limits>
#include <cmath>
#include <cstring>
#include <string>

namespace {

using vx::test::TextCanvas;

constexpr std::uint32_t kBlack = 0x000000;

vx::FontRef Realize(const char* face, LONG height, LONG weight = FW_NORMAL, bool italic = false)
{
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic ? 1 : 0;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return vx::RealizeFont(lf);
}

std::array<LONG, 4> Heights(const vx::Font& font)
{
    const TEXTMETRICA& tm = font.Metrics();
    return {tm.tmHeight, tm.tmAscent, tm.tmAveCharWidth, tm.tmMaxCharWidth};
}

// 10,000,000 points at 96 dpi, as a FontSize property asks for it, and the extremes of a LONG.
constexpr LONG kHugeHeights[] = {-13333333, 13333333, std::numeric_limits<LONG>::min(),
                                  std::numeric_limits<LONG>::max()};

TEST(TextFontSizeLimits, RasterStrikeIsMagnifiedNoFurtherThanTheLargestCell)
{
    // The 16-pixel strike (cell 20) magnified 3276 times: the largest whole multiple within 65535.
    const vx::FontRef largest = Realize("MS Sans Serif", -16 * 3276);
    EXPECT_EQ(Heights(*largest), (std::array<LONG, 4>{65520, 52416, 8 * 3276, 16 * 3276}));
    for (const LONG height : kHugeHeights) {
        EXPECT_EQ(Heights(*Realize("MS Sans Serif", height)), Heights(*largest)) << "lfHeight " << height;
    }
}

TEST(TextFontSizeLimits, OutlineFaceIsRealisedNoLargerThanTheLargestEm)
{
    const vx::FontRef largest = Realize("Arial", -vx::kMaxFontPixels);
    EXPECT_EQ(largest->Metrics().tmHeight - largest->Metrics().tmInternalLeading, vx::kMaxFontPixels);
    for (const LONG height : kHugeHeights) {
        EXPECT_EQ(Heights(*Realize("Arial", height)), Heights(*largest)) << "lfHeight " << height;
    }
}

TEST(TextFontSizeLimits, GlyphsPastTheMaskLimitDrawNothingWhileTheFontMeasures)
{
    for (const char* face : {"MS Sans Serif", "Arial"}) {
        for (const bool italic : {false, true}) {
            const vx::FontRef font = Realize(face, -13333333, FW_BOLD, italic);
            SCOPED_TRACE(::testing::Message() << face << (italic ? " italic" : ""));
            EXPECT_TRUE(font->InkRunsFor('A').empty());
            EXPECT_EQ(vx::MeasureLine(*font, "Ab").cx, font->Advance('A') + font->Advance('b'));
            EXPECT_GT(font->Advance('A'), 0);
            TextCanvas canvas(100, 30);
            RECT rect{0, 0, 100, 30};
            const LONG height = vx::DrawTextInto(canvas.Target(), *font, "Ab", rect, DT_SINGLELINE, {kBlack, {}});
            EXPECT_EQ(height, font->Metrics().tmHeight);
            EXPECT_EQ(canvas.InkOf(kBlack).count, 0);
        }
    }
}

// The limit falls between two magnifications of a raster glyph: the larger of the two that fits
// draws in full, the next one not at all.
TEST(TextFontSizeLimits, TheLargestMagnifiedGlyphWithinTheLimitStillDraws)
{
    const vx::Glyph* strike = Realize("MS Sans Serif", -16)->GlyphFor('W');
    ASSERT_TRUE(strike && strike->width > 0);
    const auto fits = static_cast<LONG>(
        std::sqrt(static_cast<double>(vx::kMaxGlyphPixels) / (static_cast<double>(strike->width) * strike->height)));
    const vx::FontRef drawn = Realize("MS Sans Serif", -16 * fits);
    const vx::Glyph* glyph = drawn->GlyphFor('W');
    ASSERT_TRUE(glyph);
    EXPECT_EQ((std::array{glyph->width, glyph->height}), (std::array{strike->width * fits, strike->height * fits}));
    EXPECT_FALSE(drawn->InkRunsFor('W').empty());
    EXPECT_TRUE(Realize("MS Sans Serif", -16 * (fits + 1))->InkRunsFor('W').empty());
}

// 60,000 characters of the largest MS Sans Serif pass the LONG range: the measures stay at its
// end, and drawing fills the cells that reach the buffer.
TEST(TextFontSizeLimits, ALineLongerThanTheLongRangeMeasuresToItsEnd)
{
    constexpr LONG kLongMax = std::numeric_limits<LONG>::max();
    constexpr std::uint32_t kRed = 0xFF0000;
    const vx::FontRef font = Realize("MS Sans Serif", -13333333);
    const std::string text(60000, 'W');
    ASSERT_GT(std::int64_t{font->Advance('W')} * 60000, std::int64_t{kLongMax});
    EXPECT_EQ(vx::MeasureLine(*font, text).cx, kLongMax);
    const struct {
        UINT flags;
        LONG bottom;  // of the DT_CALCRECT box: the cell, moved up half its height when centred
    } cases[] = {
        {DT_SINGLELINE, 65520},
        {DT_SINGLELINE | DT_CENTER | DT_VCENTER, 15 + 65520 / 2},
        {DT_WORDBREAK | DT_RIGHT, 65520},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flags 0x" << std::hex << c.flags);
        RECT box{0, 0, 100, 30};
        TextCanvas canvas(100, 30);
        vx::DrawTextInto(canvas.Target(), *font, text, box, c.flags | DT_CALCRECT, {kBlack, {}});
        EXPECT_EQ((std::array{box.right, box.bottom}), (std::array{kLongMax, c.bottom}));
        RECT rect{0, 0, 100, 30};
        vx::DrawTextInto(canvas.Target(), *font, text, rect, c.flags, {kBlack, RGB(0xFF, 0, 0)});
        EXPECT_EQ(canvas.InkOf(kRed).count, 100 * 30);
    }
}

TEST(TextFontSizeLimits, SyntheticStylesMakeNoMaskPastTheLimit)
{
    vx::Glyph dot;
    dot.width = 1;
    dot.height = 1;
    dot.coverage = {255};
    const LONG side = 2048;  // side * side is the limit itself
    ASSERT_EQ(std::int64_t{side} * side, vx::kMaxGlyphPixels);
    const vx::Glyph square = vx::ScaledGlyph(dot, side);
    EXPECT_EQ((std::array{square.width, square.height}), (std::array{side, side}));
    EXPECT_EQ(vx::ScaledGlyph(dot, side + 1).coverage.size(), 0U);
    // One column more for the overstrike, the slant's columns for the italic: past the limit.
    EXPECT_EQ(vx::OverstruckGlyph(square).coverage.size(), 0U);
    EXPECT_EQ(vx::ShearedGlyph(square, side).coverage.size(), 0U);
    const vx::Glyph narrower = vx::ScaledGlyph(dot, side - 1);
    EXPECT_EQ(vx::OverstruckGlyph(narrower).width, side);
}

}  // namespace
