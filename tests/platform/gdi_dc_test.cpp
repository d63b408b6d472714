/*
 * Checks device contexts and the drawing done through them: origins, saved state, clipping, device
 * capabilities, filled, inverted and focus rectangles, and the RECT arithmetic. The drawing tests
 * paint through a DC and mostly read the result from the canvas or surface behind it, so the two
 * sides differ by the DC's origin. Their colours differ too: RGB() puts red in the low byte, while
 * stored pixels read as 0xRRGGBB. The screen size outlives a single test, so the test that changes
 * it sets it again at its end.
 */
#include "gdi_canvas.h"

#include "gdi/geometry.h"
#include "gdi/rect.h"
#include "gdi/metafile.h"
#include "gdi/surface.h"

#include <gtest/gtest.h>

namespace {

using vx::test::Brush;
using vx::test::Canvas;

TEST(GdiDc, ViewportOriginTranslatesEveryDrawingCall)
{
    Canvas canvas(6, 6);
    // Starts from values that cannot be the answer, so a 0 proves the call wrote the old origin.
    POINT previous{9, 9};
    ASSERT_TRUE(SetViewportOrgEx(canvas.Dc(), 2, 1, &previous));
    EXPECT_EQ(previous.x, 0);
    // The offset adds to the current origin: (2, 1) + (1, 1) = (3, 2).
    ASSERT_TRUE(OffsetViewportOrgEx(canvas.Dc(), 1, 1, nullptr));
    POINT now{};
    GetViewportOrgEx(canvas.Dc(), &now);
    EXPECT_EQ(now.x, 3);
    EXPECT_EQ(now.y, 2);
    Brush red(RGB(255, 0, 0));
    const RECT r{0, 0, 1, 1};
    FillRect(canvas.Dc(), &r, red);
    // Logical (1, 0) plus the origin (3, 2) lands on canvas pixel (4, 2).
    SetPixel(canvas.Dc(), 1, 0, RGB(0, 0, 255));
    EXPECT_EQ(canvas.Px(3, 2), 0xFF0000u);
    EXPECT_EQ(canvas.Px(4, 2), 0x0000FFu);
    EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), RGB(255, 0, 0));
    // Logical (-3, -2) is canvas (0, 0), still the white background. One step further left is
    // canvas x -1, which has no pixel to read.
    EXPECT_EQ(GetPixel(canvas.Dc(), -3, -2), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(canvas.Dc(), -4, 0), CLR_INVALID);
}

TEST(GdiDc, SaveAndRestoreBringBackColoursModesAndOrigin)
{
    Canvas canvas(2, 2);
    HDC dc = canvas.Dc();
    EXPECT_EQ(GetBkColor(dc), 0xFFFFFFu);
    EXPECT_EQ(GetTextColor(dc), 0u);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
    // The level is kept because the restore below names it, rather than counting back from the
    // newest save.
    const int level = SaveDC(dc);
    EXPECT_EQ(SetBkColor(dc, RGB(1, 2, 3)), 0xFFFFFFu);
    SetTextColor(dc, RGB(4, 5, 6));
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(dc, 7), 0);  // not a mode
    SetStretchBltMode(dc, COLORONCOLOR);
    SetViewportOrgEx(dc, 5, 5, nullptr);
    // A second save on top, so restoring the first level has to discard this one as well.
    SaveDC(dc);
    SetBkColor(dc, RGB(7, 7, 7));
    ASSERT_TRUE(RestoreDC(dc, level));  // both levels go
    EXPECT_EQ(GetBkColor(dc), 0xFFFFFFu);
    EXPECT_EQ(GetTextColor(dc), 0u);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
    POINT origin{};
    GetViewportOrgEx(dc, &origin);
    EXPECT_EQ(origin.x, 0);
    // Restoring a level also removes it, so no saved state is left for 1 to name.
    EXPECT_FALSE(RestoreDC(dc, 1));
}

TEST(GdiDc, ASurfaceDcDrawsAtItsOriginAndOnlyInsideItsClip)
{
    auto surface = std::make_shared<vx::Surface>(8, 8);
    // The origin and the clip are both in surface coordinates. Logical (0, 0) is surface (2, 3),
    // and the clip's right and bottom edges are excluded, leaving x 2 to 4 and y 3 to 5: 9 pixels.
    HDC dc = vx::CreateSurfaceDC(surface, {2, 3}, {2, 3, 5, 6});
    ASSERT_NE(dc, nullptr);
    Brush blue(RGB(0, 0, 255));
    // With the origin added this spans x -8 to 22 and y -7 to 23, past every side of the surface,
    // so only the clip can limit the fill.
    const RECT all{-10, -10, 20, 20};
    FillRect(dc, &all, blue);
    int inside = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool blueHere = surface->At(x, y) == 0x0000FF;
            EXPECT_EQ(blueHere, x >= 2 && x < 5 && y >= 3 && y < 6) << x << ", " << y;
            inside += blueHere;
        }
    }
    EXPECT_EQ(inside, 9);
    EXPECT_EQ(SetPixel(dc, 3, 0, 0), CLR_INVALID);  // surface (5, 3): outside the clip
    EXPECT_EQ(SetPixel(dc, 0, 0, RGB(0, 255, 0)), RGB(0, 255, 0));
    EXPECT_EQ(surface->At(2, 3), 0x00FF00u);
    POINT p{1, 1};
    LPtoDP(dc, &p, 1);
    EXPECT_EQ(p.x, 1);  // the DC's own coordinates do not include the window's place
    DeleteDC(dc);
}

TEST(GdiDc, TheDisplayAnswersAsANinetySixDpiTrueColourScreen)
{
    // Differs from the size set at the end, so HORZRES and VERTRES must follow the setting.
    vx::SetScreenSize(800, 600);
    HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC memory = CreateCompatibleDC(display);
    HDC metafile = CreateMetaFileA(nullptr);
    for (HDC dc : {display, memory}) {
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
        EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);  // a memory DC answers for the display
        EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
        EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 800);
        EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 600);
        EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), 212);  // 800 px at 96 dpi = 211.7 mm
        EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASDISPLAY);
        EXPECT_EQ(GetDeviceCaps(dc, SIZEPALETTE), 0);
        // GDI answers -1 for the colour count when a device has more than 8 bits per pixel.
        EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), -1);
        EXPECT_TRUE(GetDeviceCaps(dc, RASTERCAPS) & RC_STRETCHDIB);
    }
    EXPECT_EQ(GetDeviceCaps(metafile, TECHNOLOGY), DT_METAFILE);
    EXPECT_EQ(GetObjectType(memory), OBJ_MEMDC);
    EXPECT_EQ(GetObjectType(metafile), OBJ_METADC);
    EXPECT_EQ(CreateDCA("PRINTER", nullptr, nullptr, nullptr), nullptr);
    // CloseMetaFile ends the recording DC and returns the metafile, so this DC gets no DeleteDC.
    DeleteMetaFile(CloseMetaFile(metafile));
    DeleteDC(memory);
    DeleteDC(display);
    // The checks above are all EXPECT, which does not leave the test, so this line is reached even
    // when one fails.
    vx::SetScreenSize(1024, 768);
}

TEST(GdiDrawing, RectanglesAtTheEdgesAreClippedAndEmptyOnesDrawNothing)
{
    struct Case {
        RECT rect;
        int filled;  // pixels of a 4 x 4 canvas
    };
    // The last case has its edges swapped and still fills: x from 0 to 1 and y from 1 to 3 make 1
    // x 2 = 2 pixels. The second reaches the canvas only at (0, 0), and the zero-width one and the
    // one starting at x 4 touch nothing.
    for (const Case c : {Case{{0, 0, 4, 4}, 16}, Case{{-2, -2, 1, 1}, 1}, Case{{3, 3, 9, 9}, 1}, Case{{3, 0, 4, 4}, 4},
                         Case{{2, 2, 2, 4}, 0}, Case{{4, 0, 6, 4}, 0}, Case{{1, 3, 0, 1}, 2}}) {
        Canvas canvas(4, 4);
        Brush black(0);
        // Success does not mean pixels changed: the result is 1 for empty and fully clipped
        // rectangles too.
        EXPECT_EQ(FillRect(canvas.Dc(), &c.rect, black), 1);
        EXPECT_EQ(canvas.PointsOf(0, {0, 0, 4, 4}).size(), static_cast<std::size_t>(c.filled))
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
        // Inverting a white canvas gives black, so the same count of black pixels applies.
        Canvas inverted(4, 4);
        EXPECT_TRUE(InvertRect(inverted.Dc(), &c.rect));
        EXPECT_EQ(inverted.PointsOf(0, {0, 0, 4, 4}).size(), static_cast<std::size_t>(c.filled));
    }
    Canvas canvas(4, 4);
    const RECT r{0, 0, 4, 4};
    // A null brush paints nothing yet succeeds, whereas the unknown handle below makes the call
    // fail with 0.
    EXPECT_EQ(FillRect(canvas.Dc(), &r, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))), 1);
    EXPECT_EQ(canvas.Px(0, 0), 0xFFFFFFu);
    EXPECT_EQ(FillRect(canvas.Dc(), &r, reinterpret_cast<HBRUSH>(std::uintptr_t{0x999999})), 0);
}

TEST(GdiDrawing, FocusRectanglesOfOneRowOrColumnAndTheirErasure)
{
    // The dotted line goes down the column and back up it: the pixels met twice cancel.
    Canvas canvas(3, 6);
    const RECT column{1, 0, 2, 5};
    DrawFocusRect(canvas.Dc(), &column);
    EXPECT_EQ(canvas.PointsOf(0, {0, 0, 3, 6}), (std::vector<std::pair<int, int>>{{1, 0}, {1, 4}}));
    // The frame is drawn by inverting, so the same call a second time erases it.
    DrawFocusRect(canvas.Dc(), &column);
    EXPECT_TRUE(canvas.PointsOf(0, {0, 0, 3, 6}).empty());
    // Part of the frame off the canvas: the rest is drawn, in the same phase.
    Canvas edge(4, 4);
    // The left edge is off the canvas but the right one falls on x 3, where the alternating dots
    // can be read downwards.
    const RECT big{-2, 0, 4, 4};
    DrawFocusRect(edge.Dc(), &big);
    EXPECT_EQ(edge.Px(3, 0), 0u);  // the top-right pixel is always inverted
    EXPECT_EQ(edge.Px(3, 1), 0xFFFFFFu);
    EXPECT_EQ(edge.Px(3, 2), 0u);
}

TEST(GdiGeometry, ValueFormsAndClassicRoutinesAgree)
{
    // Right and bottom are exclusive, so the width is 5 - 1 = 4 and the height 7 - 2 = 5.
    const RECT r{1, 2, 5, 7};
    EXPECT_EQ(vx::Inflated(r, 1, 2), (RECT{0, 0, 6, 9}));
    EXPECT_EQ(vx::Shrunk(r, 1), (RECT{2, 3, 4, 6}));
    EXPECT_EQ(vx::Offsetted(r, -1, 1), (RECT{0, 3, 4, 8}));
    EXPECT_EQ(vx::Width(r), 4);
    EXPECT_EQ(vx::Height(r), 5);
    RECT c{};
    // The assignment inside the argument reloads c before its address is passed, a form used
    // throughout this test.
    InflateRect(&(c = r), 1, 2);
    EXPECT_EQ(c, vx::Inflated(r, 1, 2));
    OffsetRect(&c, 3, 3);
    EXPECT_TRUE(PtInRect(&r, {1, 2}));
    EXPECT_FALSE(PtInRect(&r, {5, 2}));  // right edge excluded
    EXPECT_FALSE(PtInRect(&r, {1, 7}));
    // Non-zero at first, to show that a failed intersection clears the output.
    RECT out{9, 9, 9, 9};
    EXPECT_FALSE(IntersectRect(&out, &r, &(c = RECT{5, 2, 8, 8})));  // touching is not overlapping
    EXPECT_EQ(out, (RECT{0, 0, 0, 0}));
    EXPECT_TRUE(IntersectRect(&out, &r, &(c = RECT{4, 6, 8, 8})));
    // The larger left and top with the smaller right and bottom: max(1, 4), max(2, 6), min(5, 8),
    // min(7, 8).
    EXPECT_EQ(out, (RECT{4, 6, 5, 7}));
    // Zero width makes the second rectangle empty, so its bottom of 9 does not stretch the union.
    EXPECT_TRUE(UnionRect(&out, &r, &(c = RECT{3, 3, 3, 9})));  // an empty rectangle adds nothing
    EXPECT_EQ(out, r);
    // With both sources empty the union fails and leaves out all zero, which the EqualRect check
    // below relies on.
    EXPECT_FALSE(UnionRect(&out, &(c = RECT{}), &c));
    // A right edge left of the left edge counts as empty, just as a zero width does.
    EXPECT_TRUE(IsRectEmpty(&(c = RECT{3, 3, 2, 9})));
    EXPECT_TRUE(SetRectEmpty(&c));
    EXPECT_TRUE(EqualRect(&c, &out));  // both {0, 0, 0, 0}
    EXPECT_TRUE(SetRect(&c, 1, 2, 5, 7));
    EXPECT_TRUE(EqualRect(&c, &r));
    EXPECT_TRUE(CopyRect(&out, &c));
    EXPECT_EQ(out, r);
}

} // namespace
