// Every surface the platform makes (a bitmap, a DIB section, a window's pixels, the screen) holds
// at most kMaxSurfacePixels: a call that would need a larger one fails as the classic call does
// when the system cannot make its bitmap, and what existed stays as it was.
#include "gdi_canvas.h"
#include "window_test_support.h"

#include "gdi/dib.h"
#include "gdi/surface.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using vx::kMaxSurfacePixels;

TEST(SurfaceLimits, TheLimitCountsPixelsWhateverTheShape)
{
    EXPECT_TRUE(vx::SurfaceFits(8192, 8192));
    EXPECT_FALSE(vx::SurfaceFits(8192, 8193));
    EXPECT_TRUE(vx::SurfaceFits(kMaxSurfacePixels, 1));
    EXPECT_FALSE(vx::SurfaceFits(kMaxSurfacePixels + 1, 1));
    EXPECT_FALSE(vx::SurfaceFits(100000, 100000));
    EXPECT_TRUE(vx::SurfaceFits(-100000, 100000));  // a negative side makes an empty surface
    EXPECT_EQ(vx::Surface::Make(100000, 100000), nullptr);
}

BITMAPINFO DibHeader(LONG width, LONG height, WORD bits)
{
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, bits, BI_RGB, 0, 0, 0, 0, 0};
    return info;
}

TEST(SurfaceLimits, BitmapsBeyondTheLimitAreNotMade)
{
    const HDC memory = CreateCompatibleDC(nullptr);
    const HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    const BITMAPINFO tall = DibHeader(100000, -100000, 32);
    const BITMAPINFO lowest = DibHeader(1, INT_MIN, 32);
    void* bits = &bits;
    EXPECT_EQ(CreateBitmap(100000, 100000, 1, 32, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(8192, 8193, 1, 1, nullptr), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(screen, 100000, 100000), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(memory, 100000, 100000), nullptr);
    EXPECT_EQ(CreateDIBSection(memory, &tall, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    EXPECT_EQ(CreateDIBSection(memory, &lowest, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);

    // A long strip is within the limit, whatever its width.
    const HBITMAP strip = CreateBitmap(65536, 1, 1, 32, nullptr);
    BITMAP described{};
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(GetObjectA(strip, sizeof described, &described));
    EXPECT_EQ(described.bmWidth, 65536);
    DeleteObject(strip);
    DeleteDC(screen);
    DeleteDC(memory);
}

TEST(SurfaceLimits, ADibTooLargeToDecodeIsNotDrawn)
{
    vx::test::Canvas canvas(4, 4, RGB(1, 2, 3));
    // The header claims 32768 x 32768 pixels; nothing is read of the bits it points at.
    const BITMAPINFO huge = DibHeader(32768, 32768, 32);
    const BYTE bits[4] = {};
    EXPECT_EQ(StretchDIBits(canvas.Dc(), 0, 0, 4, 4, 0, 0, 32768, 32768, bits, &huge, DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(SetDIBitsToDevice(canvas.Dc(), 0, 0, 4, 4, 0, 0, 0, 32768, bits, &huge, DIB_RGB_COLORS), 0);
    EXPECT_EQ(canvas.Px(0, 0), 0x010203u);
}

TEST(SurfaceLimits, AScreenBeyondTheLimitKeepsItsSize)
{
    ASSERT_TRUE(vx::SetScreenSize(800, 600));
    EXPECT_FALSE(vx::SetScreenSize(100000, 100000));
    EXPECT_EQ(vx::GetScreenSize().cx, 800);
    EXPECT_EQ(vx::GetScreenSize().cy, 600);
    EXPECT_TRUE(vx::SetScreenSize(1024, 768));
}

class SurfaceLimitWindows : public vx::test::RecordingWindows {};

TEST_F(SurfaceLimitWindows, AWindowBeyondTheLimitIsNotMadeAndGetsNoMessage)
{
    const HWND form = Top(0, 0, 100, 50);
    Take();
    EXPECT_EQ(Child(form, 0, 0, 100000, 100000), nullptr);
    EXPECT_EQ(Top(0, 0, 100000, 100000), nullptr);
    EXPECT_TRUE(Take().empty());
}

TEST_F(SurfaceLimitWindows, ASizeBeyondTheLimitFailsAndTheWindowStaysAsItWas)
{
    const HWND form = Top(0, 0, 100, 50);
    const HWND child = Child(form, 5, 6, 40, 20);
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(MoveWindow(child, 1, 2, 100000, 100000, TRUE));
    EXPECT_FALSE(SetWindowPos(child, nullptr, 0, 0, 100000, 100000, SWP_NOMOVE | SWP_NOZORDER));
    RECT rect{};
    GetWindowRect(child, &rect);
    EXPECT_EQ(rect.left, 5);
    EXPECT_EQ(rect.top, 6);
    EXPECT_EQ(rect.right - rect.left, 40);
    EXPECT_EQ(rect.bottom - rect.top, 20);
    // A size within the limit is taken as before.
    EXPECT_TRUE(MoveWindow(child, 5, 6, 60, 30, TRUE));
    GetClientRect(child, &rect);
    EXPECT_EQ(rect.right, 60);
}

} // namespace
