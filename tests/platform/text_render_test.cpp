// Drawing text into pixel buffers with the real raster MS Sans Serif: ink positions checked
// against what the classic routine drew, and the rendering rules (clip, background, decorations,
// colour, glyph cache) on small buffers.
#include "gdi/text/font_realizer.h"
#include "gdi/text/render.h"
#include "text_canvas.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using vx::test::TextCanvas;

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

vx::FontRef SansSerif8(bool underline = false, bool strikeout = false, LONG weight = FW_NORMAL)
{
    LOGFONTA lf{};
    lf.lfHeight = -11;
    lf.lfWeight = weight;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeout;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    return vx::RealizeFont(lf);
}

struct DrawCase {
    const char* text;
    UINT flags;
    RECT rect;
    LONG ret;
    std::array<LONG, 4> ink;  // inclusive bounding box of the black pixels
    int count;
};

// The reference's caption drawings (black on white, transparent background) for 8-point MS Sans
// Serif, its raster face being the very file we load.
const DrawCase kDrawCases[] = {
    {"&Add New", 0x25, {0, 0, 80, 30}, 22, {18, 11, 61, 21}, 121},
    {"&Add New", 0x25, {0, 0, 80, 29}, 21, {18, 10, 61, 20}, 121},
    {"a&&b", 0x25, {0, 0, 80, 30}, 22, {32, 11, 48, 19}, 51},
    {"&Add New", 0x825, {0, 0, 80, 30}, 22, {16, 11, 64, 19}, 131},
    {"&Add New", 0x25, {10, 7, 90, 37}, 22, {28, 18, 71, 28}, 121},
    {"The quick brown fox", 0x25, {0, 0, 40, 20}, 17, {1, 6, 39, 14}, 93},
    {"One\rTwo", 0x251, {0, 0, 80, 40}, 26, {30, 2, 49, 23}, 98},
    {"One\rTwo", 0x250, {0, 0, 80, 40}, 26, {1, 2, 20, 23}, 98},
    {"One\rTwo", 0x252, {0, 0, 80, 40}, 26, {60, 2, 79, 23}, 98},
    {"The quick brown fox jumps over the lazy dog", 0x251, {0, 0, 60, 70}, 52, {2, 2, 57, 51}, 488},
    {"The quick brown fox jumps over the lazy dog", 0x252, {0, 0, 60, 70}, 52, {4, 2, 59, 51}, 488},
    {"A\tB\tC", 0x250, {0, 0, 120, 20}, 13, {0, 2, 86, 10}, 63},
    {"&Add New Record Now", 0x251, {0, 0, 40, 50}, 52, {3, 2, 36, 49}, 269},
    {"One\rTwo", 0x5, {0, 0, 80, 40}, 26, {30, 2, 49, 23}, 98},
};

TEST(TextRender, CaptionInkMatchesTheClassicRoutine)
{
    const vx::FontRef font = SansSerif8();
    for (const DrawCase& c : kDrawCases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" flags=0x" << std::hex << c.flags);
        TextCanvas canvas(c.rect.right + 16, c.rect.bottom + 16);
        RECT rect = c.rect;
        const LONG ret = vx::DrawTextInto(canvas.Target(), *font, c.text, rect, c.flags, {0x000000, {}});
        EXPECT_EQ(ret, c.ret);
        const auto ink = canvas.InkOf(kBlack);
        EXPECT_EQ(ink.box, c.ink);
        EXPECT_EQ(ink.count, c.count);
        EXPECT_EQ((std::array{rect.left, rect.top, rect.right, rect.bottom}),
                  (std::array{c.rect.left, c.rect.top, c.rect.right, c.rect.bottom}));
    }
}

TEST(TextRender, MnemonicUnderlineIsOnePixelShortOfTheAdvanceTwoRowsBelowTheBaseline)
{
    const vx::FontRef font = SansSerif8();
    TextCanvas canvas(80, 30);
    RECT rect{0, 0, 80, 30};
    vx::DrawTextInto(canvas.Target(), *font, "&Add New", rect, 0x25, {0x000000, {}});
    // Text top is row 9, ascent 11: the underline is row 21, under 'A' (x 18, advance 7).
    for (LONG x = 16; x < 27; ++x) {
        EXPECT_EQ(canvas.At(x, 21) & 0xFFFFFF, (x >= 18 && x <= 23) ? kBlack : kWhite) << "x " << x;
    }
}

TEST(TextRender, OnlyTheLastPrefixOfALineIsUnderlinedAndATrailingAmpersandIsDrawn)
{
    const vx::FontRef font = SansSerif8();
    TextCanvas canvas(60, 16);
    RECT rect{0, 0, 60, 16};
    vx::DrawTextInto(canvas.Target(), *font, "&a&b&&c&", rect, DT_LEFT, {0x000000, {}});
    // "ab&c&": a 0..5, b 6..11 (underlined 6..10 on row 12), & 12..17, c 18..23, & 24..29.
    EXPECT_EQ(canvas.InkOf(kBlack).box[2], 29);
    for (LONG x = 0; x < 14; ++x) {
        EXPECT_EQ(canvas.At(x, 12) & 0xFFFFFF, (x >= 6 && x <= 10) ? kBlack : kWhite) << "x " << x;
    }
}

TEST(TextRender, DrawingStaysInsideTheRectangleUnlessNoClip)
{
    const vx::FontRef font = SansSerif8();
    const RECT box{40, 0, 60, 20};
    auto draw = [&](UINT extra) {
        TextCanvas canvas(120, 20);
        RECT rect = box;
        vx::DrawTextInto(canvas.Target(), *font, "The quick brown", rect, DT_CENTER | DT_SINGLELINE | extra,
                         {0x000000, {}});
        return canvas;
    };
    const TextCanvas clipped = draw(0);
    const TextCanvas unclipped = draw(DT_NOCLIP);
    const auto wide = unclipped.InkOf(kBlack);
    EXPECT_LT(wide.box[0], box.left);
    EXPECT_GE(wide.box[2], box.right);
    for (LONG y = 0; y < 20; ++y) {
        for (LONG x = 0; x < 120; ++x) {
            const bool inside = x >= box.left && x < box.right;
            EXPECT_EQ(clipped.At(x, y), inside ? unclipped.At(x, y) : 0x00FFFFFFu) << x << "," << y;
        }
    }
}

TEST(TextRender, TargetClipAndBufferEdgesBoundEveryPixel)
{
    const vx::FontRef font = SansSerif8(true, true);
    struct Case {
        RECT clip;
        LONG x, y;
    };
    const Case cases[] = {
        {{5, 3, 20, 9}, 0, 0},       // clip cuts glyphs, underline and strikeout
        {{0, 0, 30, 14}, -4, -6},    // text hanging off the top-left corner
        {{0, 0, 30, 14}, 22, 8},     // and off the bottom-right one
        {{10, 10, 10, 14}, 0, 0},    // empty clip
        {{-50, -50, 500, 500}, 0, 0},  // clip larger than the buffer
    };
    for (const Case& c : cases) {
        TextCanvas canvas(30, 14, 0x00FFFFFF);
        vx::DrawTextLine(canvas.Target(c.clip), *font, c.x, c.y, "Add New", {0x000000, {}});
        for (LONG y = 0; y < canvas.Height(); ++y) {
            for (LONG x = 0; x < canvas.Width(); ++x) {
                const bool inside = x >= c.clip.left && x < c.clip.right && y >= c.clip.top && y < c.clip.bottom;
                if (!inside) {
                    ASSERT_EQ(canvas.At(x, y), 0x00FFFFFFu) << x << "," << y;
                }
            }
        }
    }
}

TEST(TextRender, OpaqueBackgroundFillsCharacterCellsButNotTabGaps)
{
    const vx::FontRef font = SansSerif8();
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr std::uint32_t kRedPixel = 0xFF0000;
    TextCanvas canvas(80, 20);
    RECT rect{2, 3, 80, 20};
    vx::DrawTextInto(canvas.Target(), *font, "A\tb", rect, DT_EXPANDTABS | DT_NOCLIP, {0x000000, kRed});
    // 'A' cell 2..8 and 'b' cell 42..47 (tab stop at 40 from the left edge), rows 3..15.
    auto painted = [&](LONG x, LONG y) { return (canvas.At(x, y) & 0xFFFFFF) != kWhite; };
    EXPECT_EQ(canvas.At(2, 3) & 0xFFFFFF, kRedPixel);
    EXPECT_TRUE(painted(8, 15));
    EXPECT_FALSE(painted(9, 3));
    EXPECT_FALSE(painted(41, 3));
    EXPECT_TRUE(painted(42, 3));
    EXPECT_TRUE(painted(47, 15));
    EXPECT_FALSE(painted(48, 3));
    EXPECT_FALSE(painted(2, 16));
    EXPECT_FALSE(painted(2, 2));
}

TEST(TextRender, FontUnderlineAndStrikeoutSpanTheWholeLine)
{
    // TextOut of "Add H" (30 wide) at (1, 1): underline on the row below the baseline
    // (y + ascent), strikeout at y + 6, as the reference drew them.
    struct Case {
        bool underline, strikeout;
        LONG row;
    };
    for (const Case& c : {Case{true, false, 12}, Case{false, true, 7}}) {
        TextCanvas canvas(40, 16);
        vx::DrawTextLine(canvas.Target(), *SansSerif8(c.underline, c.strikeout), 1, 1, "Add H", {0x000000, {}});
        for (LONG x = 0; x < 40; ++x) {
            EXPECT_EQ(canvas.At(x, c.row) & 0xFFFFFF, (x >= 1 && x <= 30) ? kBlack : kWhite) << "row " << c.row << " x " << x;
        }
    }
}

TEST(TextRender, TextColourIsWrittenInBufferOrder)
{
    TextCanvas canvas(20, 16, 0xAA000000);  // the unused top byte is left as found
    vx::DrawTextLine(canvas.Target(), *SansSerif8(), 0, 0, "l", {RGB(0x11, 0x22, 0x33), {}});
    bool found = false;
    for (LONG y = 0; y < 16; ++y) {
        for (LONG x = 0; x < 20; ++x) {
            if (canvas.At(x, y) != 0xAA000000) {
                EXPECT_EQ(canvas.At(x, y), 0xAA112233u);
                found = true;
            }
        }
    }
    EXPECT_TRUE(found);
}

TEST(TextRender, BoldRasterTextIsOverstruck)
{
    TextCanvas plain(40, 16);
    TextCanvas bold(40, 16);
    vx::DrawTextLine(plain.Target(), *SansSerif8(), 1, 1, "l", {0x000000, {}});
    vx::DrawTextLine(bold.Target(), *SansSerif8(false, false, FW_BOLD), 1, 1, "l", {0x000000, {}});
    const auto thin = plain.InkOf(kBlack);
    const auto thick = bold.InkOf(kBlack);
    EXPECT_EQ(thick.count, 2 * thin.count);  // a one-pixel stem becomes two pixels wide
    EXPECT_EQ(thick.box[2], thin.box[2] + 1);
}

TEST(TextRender, RepaintingReusesCachedGlyphs)
{
    LOGFONTA lf{};
    lf.lfHeight = -13;
    lf.lfUnderline = 1;  // a font of its own, so no other test has filled its cache
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    const vx::FontRef font = vx::RealizeFont(lf);
    TextCanvas canvas(120, 20);
    RECT rect{0, 0, 120, 20};
    const std::size_t before = font->RasterisationCount();
    vx::DrawTextInto(canvas.Target(), *font, "&Add New", rect, 0x25, {0x000000, {}});
    const std::size_t once = font->RasterisationCount();
    EXPECT_EQ(once - before, 6u);  // A d space N e w
    vx::DrawTextInto(canvas.Target(), *font, "&Add New", rect, 0x25, {0x000000, {}});
    vx::DrawTextInto(canvas.Target(), *font, "New Add", rect, 0x25, {0x000000, {}});
    EXPECT_EQ(font->RasterisationCount(), once);
}

}  // namespace
