/*
 * Checks scaled integer division, the CDC conversions between HIMETRIC and pixels or logical
 * units, the ownership of wrapped handles, and the guard that undoes a selection. No objects are
 * shared between the tests. Where a brush is selected, the order is to select it, use it, put the
 * previous object back and only then delete it.
 */
#include "gdi_canvas.h"

#include "framework/cdc.h"
#include "gdi/muldiv.h"
#include "gdi/selection_guard.h"

#include <gtest/gtest.h>

namespace {

using vx::test::Canvas;

TEST(GdiMulDiv, RoundsHalfAwayFromZeroAndFailsOnZeroDivisor)
{
    // The rounding works on the magnitude: 5 / 3 = 1.67 gives 2 and -5 / 3 gives -2, whichever
    // operand carries the minus. Failure is also -1, for a zero divisor or a quotient too large
    // for an int, so a caller cannot tell it from the true -1 of {-1, 1, 2}. 0x7FFFFFFF * 2 / 2
    // needs an intermediate product wider than 32 bits.
    struct Case {
        int a, b, c, result;
    };
    for (const Case k : {Case{1, 1, 2, 1}, Case{-1, 1, 2, -1}, Case{3, 1, 2, 2}, Case{5, 1, 3, 2}, Case{4, 1, 3, 1},
                         Case{-5, 1, 3, -2}, Case{5, -1, 3, -2}, Case{-5, -1, -3, -2}, Case{7, 1, 0, -1},
                         Case{0x7FFFFFFF, 2, 2, 0x7FFFFFFF}, Case{0x7FFFFFFF, 4, 1, -1}, Case{2540, 96, 2540, 96}}) {
        EXPECT_EQ(MulDiv(k.a, k.b, k.c), k.result) << k.a << " * " << k.b << " / " << k.c;
    }
}

TEST(GdiCDC, HimetricConvertsAtNinetySixDotsPerInchRoundedToNearest)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    struct Case {
        SIZE himetric;
        SIZE pixels;
    };
    // 2540 HIMETRIC is one inch, 96 pixels; 847 * 96 / 2540 = 32.01 -> 32; 13 -> 0.49 -> 0; 14 -> 0.53 -> 1.
    for (const Case c : {Case{{2540, 5080}, {96, 192}}, Case{{847, 847}, {32, 32}}, Case{{13, 14}, {0, 1}},
                         Case{{-847, 0}, {-32, 0}}}) {
        SIZE s = c.himetric;
        dc.HIMETRICtoDP(&s);
        EXPECT_EQ(s.cx, c.pixels.cx);
        EXPECT_EQ(s.cy, c.pixels.cy);
        // The conversions write over their argument, so the input is loaded again. The new DC
        // still maps one logical unit to one pixel, hence the same expected width.
        s = c.himetric;
        dc.HIMETRICtoLP(&s);
        EXPECT_EQ(s.cx, c.pixels.cx);
    }
    SIZE back{32, 20};
    dc.DPtoHIMETRIC(&back);
    EXPECT_EQ(back.cx, 847);  // 32 * 2540 / 96 = 846.67
    EXPECT_EQ(back.cy, 529);  // 20 * 2540 / 96 = 529.17
    SIZE lp{32, 20};
    dc.LPtoHIMETRIC(&lp);
    EXPECT_EQ(lp.cx, 847);
    // Through a 2:1 mapping, a logical size is twice as many pixels.
    SetMapMode(dc, MM_ANISOTROPIC);
    // The extents count only because the mapping mode was set first; MM_TEXT would ignore them.
    SetWindowExtEx(dc, 1, 1, nullptr);
    SetViewportExtEx(dc, 2, 2, nullptr);
    SIZE scaled{16, 10};
    dc.LPtoHIMETRIC(&scaled);
    // 16 logical units are 32 pixels, and 32 * 2540 / 96 = 846.67.
    EXPECT_EQ(scaled.cx, 847);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
}

TEST(GdiCDC, WrappersOwnTheirHandlesAndSelectionReturnsThePrevious)
{
    // Holds the bare handle value past the wrapper's lifetime, to ask afterwards whether the
    // object still exists.
    HBRUSH leaked = nullptr;
    {
        Canvas canvas(4, 4);
        CDC* dc = CDC::FromHandle(canvas.Dc());
        ASSERT_EQ(CDC::FromHandle(canvas.Dc()), dc);
        CBrush red(RGB(255, 0, 0));
        leaked = red;
        CBrush* previous = dc->SelectObject(&red);
        ASSERT_NE(previous, nullptr);
        EXPECT_EQ(previous->m_hObject, GetStockObject(WHITE_BRUSH));
        dc->PatBlt(0, 0, 2, 2, PATCOPY);
        EXPECT_EQ(canvas.Px(1, 1), 0xFF0000u);
        EXPECT_FALSE(red.DeleteObject());  // still selected
        // Deselecting the brush lets its destructor delete it at the end of the block.
        dc->SelectObject(previous);
        const RECT r{2, 2, 4, 4};
        dc->FillRect(&r, &red);
        EXPECT_EQ(dc->GetPixel(3, 3), RGB(255, 0, 0));
        // Wrappers made by FromHandle and SelectObject are temporary, so dc and previous must not
        // be used after these two calls.
        CDC::DeleteTempMap();
        CGdiObject::DeleteTempMap();
    }
    EXPECT_EQ(GetObjectType(leaked), 0u);  // the CBrush deleted it

    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(3, 2, 1, 32, nullptr));
    BITMAP b{};
    ASSERT_EQ(bitmap.GetBitmap(&b), static_cast<int>(sizeof b));
    EXPECT_EQ(b.bmWidth, 3);
    // Detach hands ownership to the caller, who must now delete the bitmap.
    HGDIOBJ detached = bitmap.Detach();
    EXPECT_EQ(GetObjectType(detached), OBJ_BITMAP);
    DeleteObject(detached);
}

TEST(GdiCDC, SelectionGuardPutsThePreviousObjectBack)
{
    Canvas canvas(2, 2);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    struct {
        // LOGPALETTE has room for one entry, which is all this palette needs.
        LOGPALETTE header;
    } lp{{0x300, 1, {{1, 2, 3, 0}}}};
    HPALETTE palette = CreatePalette(&lp.header);
    {
        // The guards' destructors deselect at the closing brace, before the brush and palette are
        // deleted below.
        vx::SelectionGuard selectBrush(canvas.Dc(), brush);
        vx::SelectionGuard selectPalette(canvas.Dc(), palette);
        EXPECT_EQ(selectBrush.Previous(), GetStockObject(WHITE_BRUSH));
        EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_BRUSH), brush);
        EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PAL), palette);
    }
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PAL), GetStockObject(DEFAULT_PALETTE));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(palette));
}

} // namespace
