// The reference scene: the same drawing calls as the platform oracle's GDI program, compared pixel
// by pixel with the image it measured (tests/data/gdi/reference_scene.hex). Only the glyph of
// the last step depends on fonts; its rectangle is left out.
#include "gdi_canvas.h"

#include "gdi/blit.h"
#include "gdi/text_out.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using vx::test::Brush;
using vx::test::Canvas;

constexpr int kW = 64;
constexpr int kH = 48;

// The file holds the width and height in decimal, then one hexadecimal colour per pixel, row by
// row. A file that cannot be opened leaves both sizes at 0 and the vector empty; the checks here
// do not stop the test, so the caller asserts the size before it indexes.
std::vector<std::uint32_t> ReadReference()
{
    std::ifstream in(std::string(VX_TEST_DATA) + "/gdi/reference_scene.hex");
    int w = 0, h = 0;
    in >> w >> h;
    std::vector<std::uint32_t> pixels;
    std::string token;
    while (in >> token) {
        pixels.push_back(static_cast<std::uint32_t>(std::stoul(token, nullptr, 16)));
    }
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kH);
    return pixels;
}

// The order of the steps matters: some draw over earlier ones, and the stretch mode and background
// colour stay set in the DC.
void DrawScene(HDC dc)
{
    const auto fill = [dc](RECT r, COLORREF c) {
        Brush b(c);
        FillRect(dc, &r, b);
    };
    const auto frame = [dc](RECT r, COLORREF c) {
        Brush b(c);
        FrameRect(dc, &r, b);
    };
    const auto focus = [dc](RECT r) { DrawFocusRect(dc, &r); };

    fill({0, 0, kW, kH}, RGB(255, 255, 255));
    fill({2, 2, 12, 8}, RGB(255, 0, 0));
    // This rectangle has no width, and the next has its right and bottom before its left and top.
    // The reference decides what each of them leaves.
    fill({5, 9, 5, 11}, RGB(0, 0, 0));
    fill({8, 11, 6, 9}, RGB(0, 0, 0));
    frame({14, 2, 24, 8}, RGB(0, 0, 255));
    frame({26, 2, 27, 8}, RGB(0, 0, 255));
    frame({28, 2, 29, 3}, RGB(0, 0, 255));
    frame({30, 2, 30, 8}, RGB(0, 0, 255));
    SetPixel(dc, 33, 2, RGB(1, 2, 3));
    SetPixel(dc, 34, 2, RGB(0, 255, 0));
    // The last pixel of the scene, followed by two points just outside it. Without clipping, x 64
    // on row 0 would land on (0, 1) in row-by-row storage.
    SetPixel(dc, 63, 47, RGB(128, 64, 32));
    SetPixel(dc, 64, 0, RGB(9, 9, 9));
    SetPixel(dc, -1, 0, RGB(9, 9, 9));
    {
        Brush green(RGB(0, 128, 0));
        HGDIOBJ old = SelectObject(dc, green);
        PatBlt(dc, 37, 2, 8, 6, PATCOPY);
        // Negative extents, measured from (52, 8).
        PatBlt(dc, 52, 8, -6, -4, PATCOPY);
        // DSTINVERT ignores the selected brush and turns the white background black.
        PatBlt(dc, 56, 2, 4, 3, DSTINVERT);
        SelectObject(dc, old);
    }
    // Sizes from 1 x 1 upwards, one of no height, and the last rectangle twice: a focus rectangle
    // is drawn by XOR, so the second pass erases the first.
    for (const RECT& r : {RECT{2, 12, 12, 18}, RECT{14, 12, 15, 13}, RECT{17, 12, 19, 14}, RECT{21, 12, 24, 15},
                          RECT{26, 12, 31, 16}, RECT{33, 12, 44, 20}, RECT{46, 12, 52, 12}, RECT{54, 12, 62, 20},
                          RECT{54, 12, 62, 20}}) {
        focus(r);
    }
    fill({2, 20, 14, 28}, RGB(255, 0, 0));
    focus({2, 20, 14, 28});
    {
        Canvas source(3, 2);
        const std::uint32_t colours[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0x808080};
        std::copy(std::begin(colours), std::end(colours), source.Pixels());
        // The 3 x 2 source is doubled exactly, then stretched unevenly to 7 x 5, then shrunk to 2
        // x 1. Only shrinking depends on the stretch mode, so that one is repeated under
        // COLORONCOLOR.
        StretchBlt(dc, 16, 21, 6, 4, source.Dc(), 0, 0, 3, 2, SRCCOPY);
        StretchBlt(dc, 24, 21, 7, 5, source.Dc(), 0, 0, 3, 2, SRCCOPY);
        StretchBlt(dc, 33, 22, 2, 1, source.Dc(), 0, 0, 3, 2, SRCCOPY);
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, 36, 22, 2, 1, source.Dc(), 0, 0, 3, 2, SRCCOPY);
        SetStretchBltMode(dc, BLACKONWHITE);
        BitBlt(dc, 39, 21, 3, 2, source.Dc(), 0, 0, SRCCOPY);
    }
    RECT opaque{2, 30, 12, 38};
    SetBkColor(dc, RGB(255, 255, 0));
    // With no string, ETO_OPAQUE only fills the rectangle with the background colour.
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &opaque, nullptr, 0, nullptr);
}

TEST(GdiReferenceScene, EveryPixelOutsideTheGlyphMatchesTheReference)
{
    const auto reference = ReadReference();
    ASSERT_EQ(reference.size(), static_cast<std::size_t>(kW * kH));
    Canvas canvas(kW, kH);
    DrawScene(canvas.Dc());
    // The glyph with its opaque character cell (8 x 16 from (16, 31)) reaches one row below the rectangle.
    const RECT glyph{14, 30, 30, 47};
    int mismatches = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            if (x >= glyph.left && x < glyph.right && y >= glyph.top && y < glyph.bottom) {
                continue;
            }
            const std::uint32_t want = reference[static_cast<std::size_t>(y * kW + x)];
            // Each mismatch is counted, but only the first ten are printed.
            if (canvas.Px(x, y) != want && ++mismatches <= 10) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): got " << std::hex << canvas.Px(x, y)
                              << ", reference " << want;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
