#include "gdi_canvas.h"

#include "gdi/icon.h"

#include <gtest/gtest.h>

namespace {

using vx::test::Canvas;

// A 2 x 2 colour icon: the mask's white pixel (0, 0) is transparent; (1, 0) is red, (0, 1) blue,
// (1, 1) a mask-white pixel with a non-black image, which inverts what is behind it.
HICON MakeIcon()
{
    const BYTE maskBits[] = {0x80, 0x00, 0x40, 0x00};  // row 0: x0 white; row 1: x1 white
    HBITMAP mask = CreateBitmap(2, 2, 1, 1, maskBits);
    const DWORD image[] = {0x000000, 0xFF0000, 0x0000FF, 0xFFFFFF};  // B, G, R, X words
    HBITMAP colour = CreateBitmap(2, 2, 1, 32, image);
    const ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);  // the icon keeps copies
    DeleteObject(colour);
    return icon;
}

TEST(GdiIcons, DrawingAppliesTheMaskThenTheImage)
{
    HICON icon = MakeIcon();
    ASSERT_NE(icon, nullptr);
    Canvas canvas(4, 4, RGB(0, 128, 0));
    ASSERT_TRUE(DrawIcon(canvas.Dc(), 1, 1, icon));
    EXPECT_EQ(canvas.Px(1, 1), 0x008000u);  // transparent
    EXPECT_EQ(canvas.Px(2, 1), 0xFF0000u);  // 32-bit rows are words 0x00RRGGBB
    EXPECT_EQ(canvas.Px(1, 2), 0x0000FFu);
    EXPECT_EQ(canvas.Px(2, 2), 0xFF7FFFu);  // white over the background inverts it
    EXPECT_EQ(canvas.Px(0, 0), 0x008000u);

    Canvas scaled(4, 4, RGB(0, 128, 0));
    ASSERT_TRUE(DrawIconEx(scaled.Dc(), 0, 0, icon, 4, 4, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(scaled.Px(1, 1), 0x008000u);
    EXPECT_EQ(scaled.Px(3, 0), 0xFF0000u);
    ASSERT_TRUE(DrawIconEx(scaled.Dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_MASK));
    EXPECT_EQ(scaled.Px(1, 0), 0u);  // the mask alone blacks out the opaque pixels
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
}

TEST(GdiIcons, IconInfoGivesBackNewBitmapsAndCopiesOutliveTheOriginal)
{
    HICON icon = MakeIcon();
    HICON copy = CopyIcon(icon);
    ASSERT_TRUE(DestroyIcon(icon));
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(copy, &info));
    EXPECT_TRUE(info.fIcon);
    BITMAP mask{}, colour{};
    GetObjectA(info.hbmMask, sizeof mask, &mask);
    GetObjectA(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(mask.bmBitsPixel, 1);
    EXPECT_EQ(colour.bmWidth, 2);
    EXPECT_EQ(vx::GetIconSize(copy).cx, 2);
    EXPECT_TRUE(DeleteObject(info.hbmMask));
    EXPECT_TRUE(DeleteObject(info.hbmColor));
    EXPECT_FALSE(DeleteObject(copy));  // icons go through DestroyIcon
    EXPECT_TRUE(DestroyIcon(copy));
}

TEST(GdiIcons, AMonochromeCursorSplitsItsMaskAndKeepsItsHotSpot)
{
    // 1 x 2 icon from a 1 x 4 mask: AND rows {white, black}, XOR rows {white, white}.
    const BYTE bits[] = {0x80, 0, 0x00, 0, 0x80, 0, 0x80, 0};
    HBITMAP mask = CreateBitmap(1, 4, 1, 1, bits);
    const ICONINFO info{FALSE, 0, 1, mask, nullptr};
    HCURSOR cursor = CreateIconIndirect(&info);
    DeleteObject(mask);
    Canvas canvas(1, 2, RGB(0x12, 0x34, 0x56));
    DrawIcon(canvas.Dc(), 0, 0, cursor);
    EXPECT_EQ(canvas.Px(0, 0), 0xEDCBA9u);  // AND white, XOR white: inverted
    EXPECT_EQ(canvas.Px(0, 1), 0xFFFFFFu);  // AND black, XOR white: white
    ICONINFO back{};
    ASSERT_TRUE(GetIconInfo(cursor, &back));
    EXPECT_FALSE(back.fIcon);
    EXPECT_EQ(back.yHotspot, 1u);
    EXPECT_EQ(back.hbmColor, nullptr);
    BITMAP b{};
    GetObjectA(back.hbmMask, sizeof b, &b);
    EXPECT_EQ(b.bmHeight, 4);
    DeleteObject(back.hbmMask);
    EXPECT_TRUE(DestroyCursor(cursor));
}

} // namespace
