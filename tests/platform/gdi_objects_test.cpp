/*
 * Exercises the Win32 object calls themselves: handle lifetime, bitmap formats, palettes and
 * system colours. The rule the tests lean on is that an object selected into a DC, or held by a
 * saved DC state, refuses deletion, so they keep what SelectObject returned and select it back
 * first. Colours appear in two layouts: a COLORREF has red in its low byte, while Canvas::Px gives
 * red in the high one. System colours are shared by the whole process, so the test that changes
 * them resets them before and after.
 */
#include "gdi_canvas.h"

#include "gdi/palette.h"
#include "gdi/syscolors.h"
#include "window/metrics.h"

#include <gtest/gtest.h>

namespace {

using vx::test::Canvas;

TEST(GdiObjects, SelectObjectReturnsThePreviousObjectOfTheSameKind)
{
    Canvas canvas(4, 4);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    // A new DC starts with the stock white brush. Keeping it is what lets both brushes be selected
    // out, and so deleted, at the end.
    const HGDIOBJ initial = SelectObject(canvas.Dc(), red);
    EXPECT_EQ(initial, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(canvas.Dc(), blue), red);
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_BRUSH), blue);
    EXPECT_EQ(SelectObject(canvas.Dc(), initial), blue);
    EXPECT_TRUE(DeleteObject(red));
    EXPECT_TRUE(DeleteObject(blue));
}

TEST(GdiObjects, ASelectedObjectIsNotDeletedUntilSelectedOut)
{
    Canvas canvas(4, 4);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    const HGDIOBJ previous = SelectObject(canvas.Dc(), brush);
    // The refused deletion must leave the handle fully usable, hence the type check after it. Once
    // the brush is selected out, the deletion succeeds and the same handle value is dead: its type
    // is 0 and a second deletion fails.
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(GetObjectType(brush), OBJ_BRUSH);
    SelectObject(canvas.Dc(), previous);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(GetObjectType(brush), 0u);
    EXPECT_FALSE(DeleteObject(brush));
}

TEST(GdiObjects, SaveDCKeepsItsSelectionsAliveAndRestoreDCPutsThemBack)
{
    Canvas canvas(4, 4);
    HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    const HGDIOBJ previous = SelectObject(canvas.Dc(), brush);
    // SaveDC returns the depth of the stack of saved states, so the first save gives 1.
    ASSERT_EQ(SaveDC(canvas.Dc()), 1);
    SelectObject(canvas.Dc(), previous);
    EXPECT_FALSE(DeleteObject(brush));  // still held by the saved state
    // -1 means the most recently saved state. Restoring pops it, which is why the same call fails
    // at the end of the test.
    ASSERT_TRUE(RestoreDC(canvas.Dc(), -1));
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_BRUSH), brush);
    SelectObject(canvas.Dc(), previous);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(RestoreDC(canvas.Dc(), -1));
}

TEST(GdiObjects, StockObjectsSurviveDeletion)
{
    for (const int index : {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, BLACK_PEN, DEFAULT_PALETTE}) {
        const HGDIOBJ stock = GetStockObject(index);
        ASSERT_NE(stock, nullptr) << index;
        // Deleting a stock object reports success and does nothing: the index still yields the
        // same live handle.
        EXPECT_TRUE(DeleteObject(stock));
        EXPECT_EQ(GetStockObject(index), stock);
        EXPECT_NE(GetObjectType(stock), 0u);
    }
    LOGBRUSH black{};
    // GetObjectA returns the number of bytes written, so a full LOGBRUSH gives its own size.
    ASSERT_EQ(GetObjectA(GetStockObject(BLACK_BRUSH), sizeof black, &black), static_cast<int>(sizeof black));
    EXPECT_EQ(black.lbStyle, BS_SOLID);
    EXPECT_EQ(black.lbColor, 0u);
    EXPECT_EQ(GetObjectType(GetStockObject(NULL_BRUSH)), OBJ_BRUSH);
}

TEST(GdiObjects, ForgedAndStaleHandlesAreRejected)
{
    // A value that no creation call returned. Each call must report its own kind of failure for it
    // (0, FALSE or null) without following it as a pointer.
    const auto forged = reinterpret_cast<HGDIOBJ>(std::uintptr_t{0x12345});
    EXPECT_EQ(GetObjectType(forged), 0u);
    EXPECT_FALSE(DeleteObject(forged));
    EXPECT_EQ(GetObjectA(forged, 0, nullptr), 0);
    EXPECT_EQ(SelectObject(reinterpret_cast<HDC>(forged), GetStockObject(WHITE_BRUSH)), nullptr);
    // The stale case: a handle that was real until DeleteDC, after which SetBkColor answers
    // CLR_INVALID.
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_EQ(SetBkColor(dc, 0), CLR_INVALID);
}

TEST(GdiBitmaps, GetObjectReportsTheDeclaredFormat)
{
    struct Case {
        int width, height;
        UINT bitsPixel;
        // Rows are rounded up to a multiple of 2 bytes, not the 4 of a DIB: 17 pixels of 1 bit
        // need 3 bytes and take 4, 3 pixels of 24 bits need 9 and take 10.
        LONG widthBytes;
    };
    for (const Case c : {Case{1, 1, 1, 2}, Case{17, 3, 1, 4}, Case{5, 2, 32, 20}, Case{3, 3, 24, 10}, Case{3, 1, 8, 4}}) {
        HBITMAP bitmap = CreateBitmap(c.width, c.height, 1, c.bitsPixel, nullptr);
        ASSERT_NE(bitmap, nullptr);
        BITMAP b{};
        ASSERT_EQ(GetObjectA(bitmap, sizeof b, &b), static_cast<int>(sizeof b));
        EXPECT_EQ(b.bmType, 0);
        EXPECT_EQ(b.bmWidth, c.width);
        EXPECT_EQ(b.bmHeight, c.height);
        EXPECT_EQ(b.bmPlanes, 1);
        EXPECT_EQ(b.bmBitsPixel, c.bitsPixel);
        EXPECT_EQ(b.bmWidthBytes, c.widthBytes) << c.width << "x" << c.bitsPixel;
        // Only a DIB section exposes its memory here; a bitmap from CreateBitmap gives null.
        EXPECT_EQ(b.bmBits, nullptr);
        DeleteObject(bitmap);
    }
    // Zero width, two planes and a depth of 7 are refused outright, not rounded to a nearby
    // format.
    EXPECT_EQ(CreateBitmap(0, 4, 1, 32, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(4, 4, 2, 32, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(4, 4, 1, 7, nullptr), nullptr);
}

TEST(GdiBitmaps, CreateBitmapReadsMonochromeRowsPaddedToTwoBytes)
{
    // 10 x 2, one bit per pixel, rows of 2 bytes: 1 is white.
    const BYTE bits[] = {0xA0, 0x40, 0x00, 0xC0};
    // The high bit is the leftmost pixel. 0xA0 is 1010 0000, which lights pixels 0 and 2, and the
    // 0x40 after it lights pixel 9; the low six bits of each second byte are padding.
    HBITMAP bitmap = CreateBitmap(10, 2, 1, 1, bits);
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    std::string row0, row1;
    for (int x = 0; x < 10; ++x) {
        row0 += GetPixel(dc, x, 0) == 0xFFFFFF ? '#' : '.';
        row1 += GetPixel(dc, x, 1) == 0xFFFFFF ? '#' : '.';
    }
    EXPECT_EQ(row0, "#.#......#");
    EXPECT_EQ(row1, "........##");
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST(GdiBitmaps, ACompatibleBitmapTakesTheFormatOfTheBitmapSelectedInTheDC)
{
    HDC fresh = CreateCompatibleDC(nullptr);
    HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    Canvas colour(2, 2);
    // Takes ownership: the bitmap is deleted once its depth has been read, so the calls below can
    // pass a new one straight in.
    const auto bits = [](HBITMAP b) {
        BITMAP info{};
        GetObjectA(b, sizeof info, &info);
        DeleteObject(b);
        return info.bmBitsPixel;
    };
    EXPECT_EQ(bits(CreateCompatibleBitmap(fresh, 4, 4)), 1);  // the classic trap: still the 1 x 1 mono bitmap
    EXPECT_EQ(bits(CreateCompatibleBitmap(display, 4, 4)), 32);
    EXPECT_EQ(bits(CreateCompatibleBitmap(colour.Dc(), 4, 4)), 32);
    DeleteDC(fresh);
    DeleteDC(display);
}

TEST(GdiBitmaps, DrawingIntoAMonochromeBitmapKeepsOnlyBlackAndWhite)
{
    HBITMAP mono = CreateBitmap(4, 1, 1, 1, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, mono);
    // SetPixel returns the colour actually stored, not the one asked for: grey 200 becomes white
    // and grey 40 black.
    EXPECT_EQ(SetPixel(dc, 0, 0, RGB(200, 200, 200)), 0xFFFFFFu);
    EXPECT_EQ(SetPixel(dc, 1, 0, RGB(40, 40, 40)), 0u);
    EXPECT_EQ(GetPixel(dc, 0, 0), 0xFFFFFFu);
    SelectObject(dc, old);
    DeleteObject(mono);
    DeleteDC(dc);
}

TEST(GdiPalettes, RealizingOnTheTrueColourDisplayChangesNoEntry)
{
    // LOGPALETTE is declared with room for one entry; the array right behind it holds the second,
    // so that CreatePalette finds two in a row.
    struct {
        LOGPALETTE header;
        PALETTEENTRY more[1];
    } lp{{0x300, 2, {{255, 0, 0, 0}}}, {{0, 0, 255, 0}}};
    HPALETTE palette = CreatePalette(&lp.header);
    ASSERT_NE(palette, nullptr);
    Canvas canvas(1, 1);
    const HPALETTE previous = SelectPalette(canvas.Dc(), palette, TRUE);
    EXPECT_EQ(previous, GetStockObject(DEFAULT_PALETTE));
    // The result counts remapped entries, and a true-colour display remaps none.
    EXPECT_EQ(RealizePalette(canvas.Dc()), 0u);
    PALETTEENTRY entries[2]{};
    EXPECT_EQ(GetPaletteEntries(palette, 0, 2, entries), 2u);
    EXPECT_EQ(entries[1].peBlue, 255);
    EXPECT_FALSE(DeleteObject(palette));  // selected
    SelectPalette(canvas.Dc(), previous, TRUE);
    EXPECT_TRUE(DeleteObject(palette));
}

TEST(GdiPalettes, TheSystemPaletteHasTheStaticColoursAtBothEnds)
{
    HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    PALETTEENTRY e[256]{};
    ASSERT_EQ(GetSystemPaletteEntries(display, 0, 256, e), 256u);
    // Leaves out peFlags, so that only the colours are compared.
    const auto rgb = [](const PALETTEENTRY& p) { return RGB(p.peRed, p.peGreen, p.peBlue); };
    EXPECT_EQ(rgb(e[0]), RGB(0, 0, 0));
    EXPECT_EQ(rgb(e[7]), RGB(192, 192, 192));
    EXPECT_EQ(rgb(e[248]), RGB(128, 128, 128));
    EXPECT_EQ(rgb(e[249]), RGB(255, 0, 0));
    EXPECT_EQ(rgb(e[255]), RGB(255, 255, 255));
    DeleteDC(display);
}

TEST(GdiSysColors, TheClassicSchemeAndItsChanges)
{
    vx::ResetSysColors();
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), 0xC0C0C0u);
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), 0x808080u);
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), 0xFFFFFFu);
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), 0xC0C0C0u);
    // As a COLORREF this is red 0xFF, green 0xFF, blue 0xE1: a pale yellow.
    EXPECT_EQ(GetSysColor(COLOR_INFOBK), 0xE1FFFFu);
    EXPECT_EQ(GetSysColor(COLOR_INFOTEXT), 0u);
    // An index out of range gives 0, which cannot be told from black.
    EXPECT_EQ(GetSysColor(99), 0u);

    // Fetched before the colour changes, so the fill below shows that the brush looks its colour
    // up when used.
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    const int index = COLOR_BTNFACE;
    const COLORREF teal = RGB(0, 128, 128);
    ASSERT_TRUE(SetSysColors(1, &index, &teal));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), teal);
    Canvas canvas(2, 2);
    const RECT all{0, 0, 2, 2};
    FillRect(canvas.Dc(), &all, face);  // the system brush follows the change
    EXPECT_EQ(canvas.Px(0, 0), 0x008080u);
    // A colour index plus one may stand in for a brush handle; the added one keeps index 0 apart
    // from a null handle.
    FillRect(canvas.Dc(), &all, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNSHADOW + 1)));
    EXPECT_EQ(canvas.Px(1, 1), 0x808080u);
    EXPECT_FALSE(DeleteObject(face) == FALSE);  // a stock object: succeeds, stays
    vx::ResetSysColors();
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), 0xC0C0C0u);
}

} // namespace
