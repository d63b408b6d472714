// The HDC-level text calls over the text engine, checked against the reference's measurements
// of "MS Sans Serif" 8 point (the raster face the engine uses for it).
#include "gdi_canvas.h"

#include "gdi/fonts.h"
#include "gdi/text_out.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using vx::test::Canvas;

// Selects "MS Sans Serif" 8 point (at 96 dpi) for the canvas's lifetime.
class SansSerifCanvas : public Canvas {
public:
    // At 96 dpi, 8 points are 8 * 96 / 72 = 10.67 pixels, rounded to 11. The minus sign asks for
    // character height instead of cell height. The base is built first, so Dc() is ready in the
    // body.
    SansSerifCanvas(int w, int h) : Canvas(w, h), font_(CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET,
                                                                    0, 0, 0, 0, "MS Sans Serif"))
    {
        previous_ = SelectObject(Dc(), font_);
    }
    // Runs before the base destructor, while the DC still exists. The font has to be selected out
    // first, or DeleteObject would refuse it.
    ~SansSerifCanvas()
    {
        SelectObject(Dc(), previous_);
        DeleteObject(font_);
    }

private:
    HFONT font_;
    HGDIOBJ previous_;
};

TEST(GdiText, MeasuresAsTheReferenceDoes)
{
    SansSerifCanvas canvas(8, 8);
    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(canvas.Dc(), &tm));
    // The cell height is the ascent plus the descent, which leaves 2 rows below the baseline.
    EXPECT_EQ(tm.tmHeight, 13);
    EXPECT_EQ(tm.tmAscent, 11);

    struct Case {
        const char* text;
        UINT flags;
        LONG width;
        LONG height;
    };
    // A single ampersand marks the mnemonic and takes no width: 44 without it, 50 when DT_NOPREFIX
    // draws it, so it is 6 wide. A doubled one draws one ampersand. The lone carriage return
    // starts a second line, hence 26 = 2 * 13.
    for (const Case c : {Case{"&Add New", DT_SINGLELINE, 44, 13}, Case{"&Add New", DT_SINGLELINE | DT_NOPREFIX, 50, 13},
                         Case{"a&&b", DT_SINGLELINE, 18, 13}, Case{"One\rTwo", 0x250, 21, 26}}) {
        // DT_CALCRECT draws nothing and writes the measured size into the rectangle, so a bottom
        // of 0 going in is enough.
        RECT r{0, 0, 200, 0};
        DrawTextA(canvas.Dc(), c.text, -1, &r, c.flags | DT_CALCRECT);
        EXPECT_EQ(r.right, c.width) << c.text;
        EXPECT_EQ(r.bottom, c.height) << c.text;
    }
    SIZE extent{};
    ASSERT_TRUE(GetTextExtentPointA(canvas.Dc(), "&Add New", 8, &extent));
    EXPECT_EQ(extent.cx, 50);  // the ampersand counted as written
    EXPECT_EQ(extent.cy, 13);
    SIZE extent32{};
    ASSERT_TRUE(GetTextExtentPoint32A(canvas.Dc(), "&Add New", 8, &extent32));
    EXPECT_EQ(extent32.cx, extent.cx);
}

TEST(GdiText, DrawTextCentresASingleLineAndUnderlinesTheMnemonic)
{
    // Reference: "&Add New" with 0x25 in (0, 0, 80, 30): height 13, text top 9, left 18, the
    // mnemonic underline on row 21 from x 18 to 23.
    SansSerifCanvas canvas(80, 30);
    // Leaves the text's own pixels as the only ones drawn.
    SetBkMode(canvas.Dc(), TRANSPARENT);
    RECT r{0, 0, 80, 30};
    // The result is the distance from the rectangle's top to the bottom of the text: (30 - 13) / 2
    // rounds to 9, and 9 + 13 = 22. Across, (80 - 44) / 2 gives the left edge of 18.
    EXPECT_EQ(DrawTextA(canvas.Dc(), "&Add New", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE), 22);
    const auto ink = canvas.PointsOf(0x000000, {0, 0, 80, 30});
    ASSERT_FALSE(ink.empty());
    // Both start at the far edges of the canvas, so the first point found replaces them.
    LONG top = 30, left = 80;
    for (const auto& [x, y] : ink) {
        top = std::min<LONG>(top, y);
        left = std::min<LONG>(left, x);
    }
    EXPECT_EQ(left, 18);
    // The text's top 9 plus the ascent 11 puts the baseline at 20, with the underline one row
    // below.
    for (int x = 18; x <= 23; ++x) {
        EXPECT_EQ(canvas.Px(x, 21), 0u) << x;
    }
    // Not an exact match, since the letters need not reach the top row of their cell.
    EXPECT_GE(top, 9);
}

TEST(GdiText, ExtTextOutFillsTheOpaqueRectangleAndDrawsTheTextInTheTextColour)
{
    SansSerifCanvas canvas(40, 20);
    SetBkColor(canvas.Dc(), RGB(255, 255, 0));
    SetTextColor(canvas.Dc(), RGB(0, 0, 255));
    const RECT r{1, 1, 39, 19};
    // Right and bottom are exclusive: (38, 18) is the last pixel filled, and (0, 0) keeps the
    // canvas's white.
    ASSERT_TRUE(ExtTextOutA(canvas.Dc(), 4, 3, ETO_OPAQUE | ETO_CLIPPED, &r, "Hi", 2, nullptr));
    EXPECT_EQ(canvas.Px(0, 0), 0xFFFFFFu);
    EXPECT_EQ(canvas.Px(1, 1), 0xFFFF00u);
    EXPECT_EQ(canvas.Px(38, 18), 0xFFFF00u);
    EXPECT_FALSE(canvas.PointsOf(0x0000FF, {4, 3, 20, 16}).empty());
    // The text starts at x 4, so no blue may appear to the left of it.
    EXPECT_TRUE(canvas.PointsOf(0x0000FF, {0, 0, 4, 20}).empty());
}

TEST(GdiText, TransparentModeLeavesTheBackgroundAlone)
{
    SansSerifCanvas canvas(30, 16);
    SetBkColor(canvas.Dc(), RGB(255, 0, 0));
    // SetBkMode returns the former mode, which shows that a new DC starts out OPAQUE.
    ASSERT_EQ(SetBkMode(canvas.Dc(), TRANSPARENT), OPAQUE);
    TextOutA(canvas.Dc(), 0, 0, "W", 1);
    EXPECT_TRUE(canvas.PointsOf(0xFF0000, {0, 0, 30, 16}).empty());
    // The counterpart: the same letter in opaque mode does bring the red out, so its absence above
    // is due to the mode.
    SetBkMode(canvas.Dc(), OPAQUE);
    TextOutA(canvas.Dc(), 0, 0, "W", 1);
    EXPECT_FALSE(canvas.PointsOf(0xFF0000, {0, 0, 30, 16}).empty());
}

TEST(GdiText, FontObjectsDescribeThemselves)
{
    LOGFONTA lf{};
    lf.lfHeight = -16;
    lf.lfWeight = FW_BOLD;
    std::strcpy(lf.lfFaceName, "Arial");
    HFONT font = CreateFontIndirectA(&lf);
    LOGFONTA back{};
    ASSERT_EQ(GetObjectA(font, sizeof back, &back), static_cast<int>(sizeof back));
    EXPECT_EQ(back.lfHeight, -16);
    EXPECT_STREQ(back.lfFaceName, "Arial");
    EXPECT_EQ(GetObjectType(font), OBJ_FONT);
    EXPECT_TRUE(DeleteObject(font));

    for (const int index : {DEFAULT_GUI_FONT, ANSI_VAR_FONT, SYSTEM_FONT}) {
        EXPECT_EQ(GetObjectType(GetStockObject(index)), OBJ_FONT) << index;
    }
    SansSerifCanvas canvas(4, 4);
    char face[LF_FACESIZE] = "";
    // The count includes the terminating zero, so anything above 1 means a name was copied.
    EXPECT_GT(GetTextFaceA(canvas.Dc(), sizeof face, face), 1);
    EXPECT_STREQ(face, "MS Sans Serif");
    char shortFace[3] = "";
    // A buffer of 3 takes two letters and the zero: the name is cut, still terminated, and the
    // count is what was written.
    EXPECT_EQ(GetTextFaceA(canvas.Dc(), sizeof shortFace, shortFace), 3);
    EXPECT_STREQ(shortFace, "MS");
}

TEST(GdiText, ANewDCStartsWithTheSystemFont)
{
    Canvas canvas(4, 4);
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), GetStockObject(SYSTEM_FONT));
}

} // namespace
