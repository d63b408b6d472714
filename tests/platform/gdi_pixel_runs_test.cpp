// Fills and unscaled copies of every width around the block size of the pixel routines, at
// offsets and clipped: each pixel of the run is written, none beside it, and a DIB's fourth byte
// never reaches a bitmap or a reader of its bits.
#include "gdi_canvas.h"

#include "gdi/blit.h"
#include "gdi/dib.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using vx::test::Canvas;

constexpr std::uint32_t kBack = 0x302010;  // RGB(0x30, 0x20, 0x10) as a pixel
constexpr COLORREF kInk = RGB(0xAA, 0xBB, 0xCC);  // 0xAABBCC as a pixel

TEST(GdiPixelRuns, FillsCoverExactlyTheirRectangleForEveryWidth)
{
    for (int width = 0; width <= 19; ++width) {
        SCOPED_TRACE(width);
        Canvas canvas(24, 3, RGB(0x30, 0x20, 0x10));
        const RECT r{3, 1, 3 + width, 2};
        HBRUSH brush = CreateSolidBrush(kInk);
        FillRect(canvas.Dc(), &r, brush);
        DeleteObject(brush);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 24; ++x) {
                const bool inside = y == 1 && x >= 3 && x < 3 + width;
                ASSERT_EQ(canvas.Px(x, y), inside ? 0xAABBCCu : kBack) << x << "," << y;
            }
        }
    }
}

// A source whose memory has its fourth byte set in every pixel.
void FillWithHighBytes(Canvas& source, int width, int height)
{
    for (int i = 0; i < width * height; ++i) {
        source.Pixels()[i] = 0xFF000000u | static_cast<std::uint32_t>(0x010101 * (i + 1));
    }
}

TEST(GdiPixelRuns, UnscaledCopiesTakeEachSourcePixelWithoutItsFourthByte)
{
    struct Case {
        int width;
        int destX;  // negative: the copy is clipped on the left
        int sourceX;
    };
    for (const Case c : {Case{1, 0, 0}, Case{7, 2, 0}, Case{8, 1, 3}, Case{9, 0, 1}, Case{17, 3, 2},
                         Case{12, -5, 0}, Case{16, 14, 0}}) {
        SCOPED_TRACE(testing::Message() << c.width << " at " << c.destX << " from " << c.sourceX);
        Canvas source(24, 2);
        FillWithHighBytes(source, 24, 2);
        Canvas dest(24, 2, RGB(0x30, 0x20, 0x10));
        ASSERT_TRUE(BitBlt(dest.Dc(), c.destX, 0, c.width, 2, source.Dc(), c.sourceX, 0, SRCCOPY));
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 24; ++x) {
                const bool copied = x >= c.destX && x < c.destX + c.width;
                const std::uint32_t expected =
                    copied ? static_cast<std::uint32_t>(0x010101 * (y * 24 + x - c.destX + c.sourceX + 1)) : kBack;
                ASSERT_EQ(dest.Pixels()[y * 24 + x], expected) << x << "," << y;
            }
        }
    }
}

TEST(GdiPixelRuns, DibRowsOfWordsLoseTheirFourthByteBothWays)
{
    for (int width : {1, 7, 8, 9, 20}) {
        SCOPED_TRACE(width);
        Canvas canvas(width, 2);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        std::vector<std::uint32_t> in(static_cast<std::size_t>(width) * 2);
        for (std::size_t i = 0; i < in.size(); ++i) in[i] = 0xFF000000u | static_cast<std::uint32_t>(0x030201 * (i + 1));
        ASSERT_EQ(SetDIBits(canvas.Dc(), canvas.Bitmap(), 0, 2, in.data(), &info, DIB_RGB_COLORS), 2);
        // The bitmap's own memory (a DIB section) and a read of its bits both hold the colour alone.
        std::vector<std::uint32_t> out(in.size(), 0xEEEEEEEEu);
        ASSERT_EQ(GetDIBits(canvas.Dc(), canvas.Bitmap(), 0, 2, out.data(), &info, DIB_RGB_COLORS), 2);
        for (std::size_t i = 0; i < in.size(); ++i) {
            EXPECT_EQ(canvas.Pixels()[i], in[i] & 0xFFFFFF) << i;
            EXPECT_EQ(out[i], in[i] & 0xFFFFFF) << i;
        }
    }
}

TEST(GdiPixelRuns, RowsBeyondTheBitmapReadAsZeroWhereASurfaceIsNarrower)
{
    // A 3-pixel bitmap read as a 10-pixel DIB: the seven pixels past its edge come back zero.
    Canvas canvas(3, 1, RGB(1, 2, 3));
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 10, -1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<std::uint32_t> out(10, 0xEEEEEEEEu);
    ASSERT_EQ(GetDIBits(canvas.Dc(), canvas.Bitmap(), 0, 1, out.data(), &info, DIB_RGB_COLORS), 1);
    EXPECT_EQ(out, (std::vector<std::uint32_t>{0x010203, 0x010203, 0x010203, 0, 0, 0, 0, 0, 0, 0}));
}

} // namespace
