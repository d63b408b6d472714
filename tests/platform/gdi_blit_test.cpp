#include "gdi_canvas.h"

#include "gdi/blit.h"
#include "gdi/dc.h"
#include "gdi/dib.h"
#include "gdi/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using vx::test::Brush;
using vx::test::Canvas;

// Which source pixels make each destination pixel: source pixel i carries bit i (its
// complement for the AND mode), so the destination's bits name its sources.
std::string Groups(bool vertical, int mode, int from, int to)
{
    Canvas source(vertical ? 1 : from, vertical ? from : 1);
    Canvas dest(vertical ? 1 : to, vertical ? to : 1, mode == BLACKONWHITE ? 0xFFFFFF : 0);
    for (int i = 0; i < from; ++i) {
        source.Pixels()[i] = mode == BLACKONWHITE ? (~(1u << i)) & 0xFFFFFF : 1u << i;
    }
    SetStretchBltMode(dest.Dc(), mode);
    StretchBlt(dest.Dc(), 0, 0, vertical ? 1 : to, vertical ? to : 1, source.Dc(), 0, 0, vertical ? 1 : from,
               vertical ? from : 1, SRCCOPY);
    std::string out;
    for (int j = 0; j < to; ++j) {
        std::uint32_t bits = dest.Pixels()[j] & 0xFFFFFF;
        if (mode == BLACKONWHITE) {
            bits = ~bits & 0xFFFFFF;
        }
        out += '[';
        for (int i = 0; i < from; ++i) {
            if (bits >> i & 1) {
                out += static_cast<char>('0' + i);
            }
        }
        out += ']';
    }
    return out;
}

TEST(GdiStretchBlt, SourcePixelsPerDestinationPixelAsMeasuredOnTheReference)
{
    struct Case {
        int from, to;
        const char* merged;       // BLACKONWHITE and WHITEONBLACK, both axes
        const char* keptAcross;   // COLORONCOLOR along x
        const char* keptDown;     // COLORONCOLOR along y
    };
    for (const Case c : {Case{3, 2, "[01][2]", "[1][2]", "[0][2]"}, Case{2, 1, "[0]", "[0]", "[0]"},
                         Case{4, 1, "[012]", "[2]", "[0]"}, Case{4, 3, "[0][12][3]", "[0][2][3]", "[0][1][3]"},
                         Case{7, 3, "[01][234][56]", "[1][4][6]", "[0][2][5]"},
                         Case{9, 4, "[01][234][56][78]", "[1][4][6][8]", "[0][2][5][7]"},
                         Case{3, 7, "[0][0][1][1][1][2][2]", "[0][0][1][1][1][2][2]", "[0][0][1][1][1][2][2]"},
                         Case{2, 5, "[0][0][0][1][1]", "[0][0][0][1][1]", "[0][0][0][1][1]"}}) {
        const std::string what = std::to_string(c.from) + " -> " + std::to_string(c.to);
        for (const bool vertical : {false, true}) {
            EXPECT_EQ(Groups(vertical, BLACKONWHITE, c.from, c.to), c.merged) << what;
            EXPECT_EQ(Groups(vertical, WHITEONBLACK, c.from, c.to), c.merged) << what;
        }
        EXPECT_EQ(Groups(false, COLORONCOLOR, c.from, c.to), c.keptAcross) << what;
        EXPECT_EQ(Groups(true, COLORONCOLOR, c.from, c.to), c.keptDown) << what;
    }
}

TEST(GdiStretchBlt, NegativeExtentsMirror)
{
    Canvas source(3, 1);
    for (int i = 0; i < 3; ++i) {
        source.Pixels()[i] = 1u << i;
    }
    Canvas mirroredDest(3, 1), mirroredSource(3, 1);
    StretchBlt(mirroredDest.Dc(), 2, 0, -3, 1, source.Dc(), 0, 0, 3, 1, SRCCOPY);
    StretchBlt(mirroredSource.Dc(), 0, 0, 3, 1, source.Dc(), 2, 0, -3, 1, SRCCOPY);
    EXPECT_EQ(mirroredDest.Dump(0, 0, 3, 1), "000004 000002 000001");
    EXPECT_EQ(mirroredSource.Dump(0, 0, 3, 1), "000004 000002 000001");
}

// Merging reads only the source pixels that exist: a source rectangle reaching past the bitmap
// (here 12 pixels from x -2 over a 4-pixel row) leaves the destination pixels whose group lies
// outside it untouched, mirrored or not.
TEST(GdiStretchBlt, MergingReadsOnlyTheSourcePixelsInsideTheBitmap)
{
    Canvas source(4, 1);
    for (int i = 0; i < 4; ++i) {
        source.Pixels()[i] = 1u << i;
    }
    struct Case {
        int sx, sw;
        const char* merged;
    };
    for (const Case c : {Case{-2, 12, "[01][23][]"}, Case{9, -12, "[][23][01]"}}) {
        Canvas dest(3, 1, 0);
        SetStretchBltMode(dest.Dc(), WHITEONBLACK);
        StretchBlt(dest.Dc(), 0, 0, 3, 1, source.Dc(), c.sx, 0, c.sw, 1, SRCCOPY);
        std::string out;
        for (int j = 0; j < 3; ++j) {
            out += '[';
            for (int i = 0; i < 4; ++i) {
                out += (dest.Px(j, 0) >> i & 1) ? std::string(1, static_cast<char>('0' + i)) : "";
            }
            out += ']';
        }
        EXPECT_EQ(out, c.merged) << c.sx << ", " << c.sw;
    }
}

// A source whose pixels all differ, so that a destination pixel shows which ones made it.
void FillDistinct(Canvas& source, std::uint32_t pixels)
{
    for (std::uint32_t i = 0; i < pixels; ++i) {
        source.Pixels()[i] = (i * 0x9E3779B1u) >> 8;
    }
}

// Drawing a stretch where only part of it can land (the rest is off the destination, or outside
// the DC's clip) picks, for that part, exactly the source pixels the whole stretch picks there.
TEST(GdiStretchBlt, AClippedStretchDrawsExactlyTheVisibleWindowOfTheWholeOne)
{
    Canvas source(7, 5);
    FillDistinct(source, 7 * 5);
    struct Case {
        int sw, sh, dw, dh;  // negative extents mirror
    };
    constexpr std::uint32_t kUntouched = 0x5A5A5A;
    for (const Case c : {Case{7, 5, 3, 2}, Case{7, 5, 20, 13}, Case{7, 5, -3, 2}, Case{-7, 5, 20, -13},
                         Case{7, -5, -20, 13}, Case{-7, -5, 4, 11}, Case{7, 5, 6, 4}}) {
        const int w = std::abs(c.dw), h = std::abs(c.dh);
        // A negative extent counts back from its origin: these origins put the whole at (0, 0).
        const int x0 = c.dw < 0 ? w - 1 : 0, y0 = c.dh < 0 ? h - 1 : 0;
        const int sx = c.sw < 0 ? 6 : 0, sy = c.sh < 0 ? 4 : 0;
        for (const int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR}) {
            const std::string what = std::to_string(c.sw) + "x" + std::to_string(c.sh) + " -> " +
                                     std::to_string(c.dw) + "x" + std::to_string(c.dh) + " mode " +
                                     std::to_string(mode);
            Canvas whole(w, h, kUntouched);
            SetStretchBltMode(whole.Dc(), mode);
            StretchBlt(whole.Dc(), x0, y0, c.dw, c.dh, source.Dc(), sx, sy, c.sw, c.sh, SRCCOPY);
            const int ww = std::min(3, w), wh = std::min(2, h);
            for (const POINT at : {POINT{0, 0}, POINT{(w - ww) / 2, (h - wh) / 2}, POINT{w - ww, h - wh}}) {
                // Off the destination: the window is the whole destination, the stretch moved.
                Canvas window(ww, wh, kUntouched);
                SetStretchBltMode(window.Dc(), mode);
                StretchBlt(window.Dc(), x0 - at.x, y0 - at.y, c.dw, c.dh, source.Dc(), sx, sy, c.sw, c.sh, SRCCOPY);
                EXPECT_EQ(window.Dump(0, 0, ww, wh), whole.Dump(at.x, at.y, ww, wh)) << what << " at " << at.x;

                // Outside the clip: the stretch in place, the DC cut to the window.
                auto surface = std::make_shared<vx::Surface>(w, h);
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        surface->Put(x, y, kUntouched);
                    }
                }
                HDC clipped = vx::CreateSurfaceDC(surface, {0, 0}, {at.x, at.y, at.x + ww, at.y + wh});
                SetStretchBltMode(clipped, mode);
                StretchBlt(clipped, x0, y0, c.dw, c.dh, source.Dc(), sx, sy, c.sw, c.sh, SRCCOPY);
                DeleteDC(clipped);
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        const bool inside = x >= at.x && x < at.x + ww && y >= at.y && y < at.y + wh;
                        EXPECT_EQ(surface->At(x, y), inside ? whole.Px(x, y) : kUntouched)
                            << what << " clip at " << at.x << ", " << at.y << " pixel " << x << ", " << y;
                    }
                }
            }
        }
    }
}

// Extents of nearly 2^31 pixels: only the few the destination shows are worked out. The middle
// of a 3 x 3 source enlarged that far covers the 4 x 4 canvas placed at the stretch's middle.
TEST(GdiStretchBlt, AStretchOfHugeExtentsDrawsTheSourcePixelsOfItsVisiblePart)
{
    Canvas source(3, 3);
    FillDistinct(source, 3 * 3);
    constexpr int kHuge = 0x7FFFFFFF;
    Canvas grown(4, 4);
    StretchBlt(grown.Dc(), -(1 << 30), -(1 << 30), kHuge, kHuge, source.Dc(), 0, 0, 3, 3, SRCCOPY);
    EXPECT_EQ(grown.PointsOf(source.Px(1, 1), {0, 0, 4, 4}).size(), 16u);

    // A source rectangle of 2^31 - 1 pixels, nearly all past a 3-pixel-wide bitmap: destination
    // pixel 0 merges the whole bitmap's first row (then nothing else exists to merge).
    Canvas shrunk(4, 1, 0);
    SetStretchBltMode(shrunk.Dc(), WHITEONBLACK);
    StretchBlt(shrunk.Dc(), 0, 0, 4, 1, source.Dc(), 0, 0, kHuge, 1, SRCCOPY);
    EXPECT_EQ(shrunk.Px(0, 0), source.Px(0, 0) | source.Px(1, 0) | source.Px(2, 0));
    EXPECT_EQ(shrunk.Dump(1, 0, 3, 1), "000000 000000 000000");

    // A pattern blit over the same extents fills just the canvas.
    Canvas filled(4, 4);
    PatBlt(filled.Dc(), -(1 << 30), -(1 << 30), kHuge, kHuge, BLACKNESS);
    EXPECT_EQ(filled.PointsOf(0, {0, 0, 4, 4}).size(), 16u);
}

TEST(GdiBitBlt, RasterOperationsCombineSourceAndDestination)
{
    struct Case {
        DWORD rop;
        std::uint32_t result;  // source 0x00FF0F over destination 0x0F0FF0
    };
    for (const Case c : {Case{SRCCOPY, 0x00FF0F}, Case{SRCAND, 0x000F00}, Case{SRCPAINT, 0x0FFFFF},
                         Case{SRCINVERT, 0x0FF0FF}, Case{NOTSRCCOPY, 0xFF00F0}, Case{SRCERASE, 0x00F00F},
                         Case{NOTSRCERASE, 0xF00000}, Case{MERGEPAINT, 0xFF0FF0}, Case{DSTINVERT, 0xF0F00F},
                         Case{BLACKNESS, 0}, Case{WHITENESS, 0xFFFFFF}}) {
        Canvas source(1, 1), dest(1, 1);
        source.Pixels()[0] = 0x00FF0F;
        dest.Pixels()[0] = 0x0F0FF0;
        ASSERT_TRUE(BitBlt(dest.Dc(), 0, 0, 1, 1, source.Dc(), 0, 0, c.rop)) << std::hex << c.rop;
        EXPECT_EQ(dest.Px(0, 0), c.result) << std::hex << c.rop;
    }
    Canvas dest(1, 1);
    Brush blue(RGB(0, 0, 255));
    SelectObject(dest.Dc(), blue);
    dest.Pixels()[0] = 0x00FF00;
    PatBlt(dest.Dc(), 0, 0, 1, 1, PATINVERT);
    EXPECT_EQ(dest.Px(0, 0), 0x00FFFFu);
    SelectObject(dest.Dc(), GetStockObject(WHITE_BRUSH));
    EXPECT_FALSE(PatBlt(dest.Dc(), 0, 0, 1, 1, SRCCOPY));  // needs a source
}

TEST(GdiBitBlt, MonochromeAndColourConvertThroughTheDcColours)
{
    // Mono to colour: black takes the destination's text colour, white its background colour.
    const BYTE bits[] = {0x40, 0};  // x 0 black, x 1 white
    HBITMAP mono = CreateBitmap(2, 1, 1, 1, bits);
    HDC monoDc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(monoDc, mono);
    Canvas colour(2, 1);
    SetTextColor(colour.Dc(), RGB(255, 0, 0));
    SetBkColor(colour.Dc(), RGB(0, 0, 255));
    BitBlt(colour.Dc(), 0, 0, 2, 1, monoDc, 0, 0, SRCCOPY);
    EXPECT_EQ(colour.Dump(0, 0, 2, 1), "FF0000 0000FF");

    // Colour to mono: the source's background colour becomes white, everything else black.
    colour.Pixels()[0] = 0x123456;
    colour.Pixels()[1] = 0xFFFFFF;
    SetBkColor(colour.Dc(), RGB(0x12, 0x34, 0x56));
    BitBlt(monoDc, 0, 0, 2, 1, colour.Dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(monoDc, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(GetPixel(monoDc, 1, 0), 0u);
    SelectObject(monoDc, old);
    DeleteObject(mono);
    DeleteDC(monoDc);
}

// A 3 x 2 bitmap with known colours, read back as DIBs of every depth.
class DibFixture : public ::testing::Test {
protected:
    DibFixture() : canvas_(3, 2)
    {
        const std::uint32_t colours[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080};
        std::copy(std::begin(colours), std::end(colours), canvas_.Pixels());
    }
    struct Info {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    };
    static Info Header(int bitsPixel, LONG height)
    {
        Info info{};
        info.header = {40, 3, height, 1, static_cast<WORD>(bitsPixel), BI_RGB, 0, 0, 0, 0, 0};
        return info;
    }
    Canvas canvas_;
};

TEST_F(DibFixture, GetDIBitsWritesBottomUpRowsPaddedToFourBytes)
{
    Info info = Header(24, 2);
    std::vector<BYTE> bits(2 * 12, 0xEE);
    ASSERT_EQ(GetDIBits(canvas_.Dc(), canvas_.Bitmap(), 0, 2, bits.data(), reinterpret_cast<BITMAPINFO*>(&info),
                        DIB_RGB_COLORS),
              2);
    // First stored row is the bottom one: white, black, grey; then red, green, blue. B, G, R.
    const std::vector<BYTE> want = {0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80, 0x80, 0x80, 0, 0, 0,
                                    0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0};
    EXPECT_EQ(bits, want);

    Info topDown = Header(32, -2);
    std::vector<std::uint32_t> words(6);
    ASSERT_EQ(GetDIBits(canvas_.Dc(), canvas_.Bitmap(), 0, 2, words.data(),
                        reinterpret_cast<BITMAPINFO*>(&topDown), DIB_RGB_COLORS),
              2);
    EXPECT_EQ(words[0], 0xFF0000u);
    EXPECT_EQ(words[5], 0x808080u);
}

TEST_F(DibFixture, IndexedDepthsFillTheirColourTable)
{
    Info mono = Header(1, 2);
    std::vector<BYTE> monoBits(8);
    ASSERT_EQ(GetDIBits(canvas_.Dc(), canvas_.Bitmap(), 0, 2, monoBits.data(), reinterpret_cast<BITMAPINFO*>(&mono),
                        DIB_RGB_COLORS),
              2);
    EXPECT_EQ(mono.colors[1].rgbRed, 0xFF);
    // The nearest table colour by distance: grey 0x80 is nearer white, pure green nearer black.
    EXPECT_EQ(monoBits[0], 0x80 | 0x20);  // bottom row: white, black, grey
    EXPECT_EQ(monoBits[4], 0x00);         // top row: red, green, blue

    Info eight = Header(8, 2);
    std::vector<BYTE> indexes(8);
    ASSERT_EQ(GetDIBits(canvas_.Dc(), canvas_.Bitmap(), 1, 1, indexes.data(), reinterpret_cast<BITMAPINFO*>(&eight),
                        DIB_RGB_COLORS),
              1);  // one line, scan line 1: the top row
    const auto rgb = [&](int i) {
        const RGBQUAD& q = eight.colors[indexes[static_cast<std::size_t>(i)]];
        return static_cast<std::uint32_t>(q.rgbRed << 16 | q.rgbGreen << 8 | q.rgbBlue);
    };
    EXPECT_EQ(rgb(0), 0xFF0000u);
    EXPECT_EQ(rgb(1), 0x00FF00u);
    EXPECT_EQ(rgb(2), 0x0000FFu);
}

TEST_F(DibFixture, HeaderQueryAndSetDIBitsRoundTrip)
{
    Info query{};
    query.header.biSize = 40;
    ASSERT_TRUE(GetDIBits(canvas_.Dc(), canvas_.Bitmap(), 0, 2, nullptr, reinterpret_cast<BITMAPINFO*>(&query),
                          DIB_RGB_COLORS));
    EXPECT_EQ(query.header.biWidth, 3);
    EXPECT_EQ(query.header.biHeight, 2);
    EXPECT_EQ(query.header.biBitCount, 32);
    EXPECT_EQ(query.header.biSizeImage, 24u);

    Info info = Header(24, 2);
    std::vector<BYTE> bits(24);
    GetDIBits(canvas_.Dc(), canvas_.Bitmap(), 0, 2, bits.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    HBITMAP copy = CreateBitmap(3, 2, 1, 32, nullptr);
    ASSERT_EQ(SetDIBits(nullptr, copy, 0, 2, bits.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS), 2);
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, copy);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 2, 1), RGB(128, 128, 128));
    SelectObject(dc, old);
    DeleteObject(copy);
    DeleteDC(dc);
}

TEST_F(DibFixture, StretchDIBitsTakesTheSourceRectangleFromTheBottomOfABottomUpDib)
{
    Info info = Header(32, 2);
    std::vector<std::uint32_t> words(6);
    GetDIBits(canvas_.Dc(), canvas_.Bitmap(), 0, 2, words.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    Canvas target(4, 2);
    // Source (1, 0) 2 x 1 of a bottom-up DIB is the bottom row's black and grey.
    ASSERT_EQ(StretchDIBits(target.Dc(), 0, 0, 4, 2, 1, 0, 2, 1, words.data(), reinterpret_cast<BITMAPINFO*>(&info),
                            DIB_RGB_COLORS, SRCCOPY),
              2);
    EXPECT_EQ(target.Dump(0, 0, 4, 2), "000000 000000 808080 808080 | 000000 000000 808080 808080");
    // The same rectangle of a top-down DIB is its top row's green and blue.
    Info topDown = Header(32, -2);
    const std::uint32_t topFirst[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080};
    StretchDIBits(target.Dc(), 0, 0, 2, 1, 1, 0, 2, 1, topFirst, reinterpret_cast<BITMAPINFO*>(&topDown),
                  DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(target.Dump(0, 0, 2, 1), "00FF00 0000FF");
    Info bad = Header(7, 2);
    EXPECT_EQ(StretchDIBits(target.Dc(), 0, 0, 2, 1, 0, 0, 2, 1, topFirst, reinterpret_cast<BITMAPINFO*>(&bad),
                            DIB_RGB_COLORS, SRCCOPY),
              0);
}

TEST_F(DibFixture, SetDIBitsToDeviceDrawsOnlyTheRowsItsBandHolds)
{
    Info info = Header(32, 2);
    std::vector<std::uint32_t> words(6);
    GetDIBits(canvas_.Dc(), canvas_.Bitmap(), 0, 2, words.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    Canvas target(3, 2, RGB(0x11, 0x22, 0x33));
    // The band is scan line 1 only, the top row of a bottom-up DIB: red, green, blue.
    ASSERT_EQ(SetDIBitsToDevice(target.Dc(), 0, 0, 3, 2, 0, 0, 1, 1, words.data() + 3,
                                reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS),
              1);
    EXPECT_EQ(target.Dump(0, 0, 3, 2), "FF0000 00FF00 0000FF | 112233 112233 112233");
}

} // namespace
