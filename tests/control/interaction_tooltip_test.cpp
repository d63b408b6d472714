// Hovering: the capture and the delay, the tooltip window's place, size and pixels, and every
// way the tip goes away.
#include <algorithm>
#include <set>

#include "gdi/dc.h"
#include "gdi/fonts.h"
#include "gdi/objects.h"
#include "gdi/selection_guard.h"
#include "gdi/surface.h"
#include "gdi/syscolors.h"
#include "gdi/text_out.h"
#include "interaction/shared_state.h"
#include "interaction/tip_placement.h"
#include "interaction_fixture.h"
#include "system/version.h"
#include "window/capture_focus.h"
#include "window/cursor.h"
#include "window/message.h"
#include "window/metrics.h"
#include "window/paint.h"

namespace vxtest {
namespace {

// The classic metrics: 1-pixel borders, a 19-pixel menu bar, a 1024 x 768 screen.
constexpr interaction::TipMetrics kMetrics{1, 1, 19, 1024, 768};

TEST(TipWindowRect, IsCentredUnderThePointerAndKeptOnTheScreen) {
    // Text 50 x 13 with a 3-pixel space: the window is 50 + 2 * (2 + 3) = 60 wide and
    // 13 + 2 * 3 = 19 high, 19 * 5 / 4 = 23 pixels below the pointer.
    struct Case {
        const char* where;
        POINT pointer;
        RECT expected;
    };
    // In the first case left is 500 - 60 / 2 = 470 and top is 300 + 23 = 323. At x 1010 the window
    // would end at 1040, so it moves left to 1024 - 60 = 964, while x 994 ends at exactly 1024 and
    // needs no move. At y 740 the bottom would be 782, so top becomes 768 - 19 = 749. A negative
    // top is kept as it is.
    const Case cases[] = {
        {"middle", {500, 300}, {470, 323, 530, 342}},
        {"right edge", {1010, 300}, {964, 323, 1024, 342}},
        {"exactly at the right edge", {994, 300}, {964, 323, 1024, 342}},
        {"left edge", {10, 300}, {0, 323, 60, 342}},
        {"bottom edge: moved up over the pointer", {500, 740}, {470, 749, 530, 768}},
        {"no clamp at the top", {500, -40}, {470, -17, 530, 2}},
        {"bottom right corner", {1023, 767}, {964, 749, 1024, 768}},
    };
    for (const Case& c : cases) {
        const RECT got = interaction::TipWindowRect(SIZE{50, 13}, 3, c.pointer, kMetrics);
        EXPECT_EQ(got.left, c.expected.left) << c.where;
        EXPECT_EQ(got.top, c.expected.top) << c.where;
        EXPECT_EQ(got.right, c.expected.right) << c.where;
        EXPECT_EQ(got.bottom, c.expected.bottom) << c.where;
    }
}

// What the status font measures, as the tip sees it.
struct Measured {
    SIZE text;
    // Width of one space in the same font; the tip uses it as the margin on each side of the text.
    int space;
};
// Measures with a font built from the system's current status font settings, so the expected sizes
// follow the machine's settings and not fixed numbers.
Measured MeasureInStatusFont(const std::string& text) {
    NONCLIENTMETRICSA metrics{};
    // SystemParametersInfo checks this size and fails if it is not set beforehand.
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectA(&metrics.lfStatusFont);
    HDC screen = GetDC(nullptr);
    Measured measured{};
    {
        // The inner block ends the guard's selection before the DC is released and the font
        // deleted; a font must not be deleted while it is still selected into a DC.
        vx::SelectionGuard selection(screen, font);
        GetTextExtentPointA(screen, text.data(), static_cast<int>(text.size()), &measured.text);
        SIZE space{};
        GetTextExtentPointA(screen, " ", 1, &space);
        measured.space = space.cx;
    }
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return measured;
}

// Surface pixels hold red in bits 16 to 23 and blue in the low byte, while a COLORREF has them the
// other way round. The pixel 0x00FFFF80 becomes 0x0080FFFF; green stays in place and the top byte
// is dropped.
COLORREF ColorAt(const vx::Surface& surface, int x, int y) {
    const std::uint32_t pixel = surface.At(x, y);
    return ((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16);
}

class TooltipTest : public InputTest {
protected:
    // Set anew for each test, since a fixture is built per test, so the version 3 chosen by the
    // old look test does not carry over.
    TooltipTest() { vx::SetSystemMajorVersion(4); }

    // The pointer over the button until its tip shows.
    void HoverUntilShown(const char* text = "Next record") {
        Put("ToolTip", vx::Variant(text));
        Pointer(10, 10);
        Wait(1000);
        // A failed ASSERT returns only from this helper. The calling test goes on, with
        // TipWindow() null.
        ASSERT_TRUE(TipWindow()) << "the tip shows after the delay";
    }
    // Null when there is no button or no tip, so tests may call it after either is gone.
    [[nodiscard]] HWND TipWindow() const {
        return button && button->pToolTipWnd ? button->pToolTipWnd->GetSafeHwnd() : nullptr;
    }
    [[nodiscard]] RECT TipRect() const {
        RECT rect{};
        GetWindowRect(TipWindow(), &rect);
        return rect;
    }
    // The tip painted as it looks on the screen.
    [[nodiscard]] std::unique_ptr<vx::Surface> TipPixels() const {
        // Handles a pending WM_PAINT now, so that the pixels are there before the window is read.
        UpdateWindow(TipWindow());
        return vx::ComposeWindow(TipWindow());
    }
};

// Without a text there is nothing to wait for, so the pointer neither takes the capture nor starts
// a delay, and the hover state stays 0.
TEST_F(TooltipTest, EmptyToolTipTakesNoCaptureAndShowsNothing) {
    Place();
    Pointer(10, 10);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(button->nHoverState, 0);
    Wait(5000);
    EXPECT_EQ(TipWindow(), nullptr);
}

TEST_F(TooltipTest, TipShowsAfterASecondCentredBelowThePointer) {
    Place();
    Put("ToolTip", vx::Variant("Next record"));
    // The pointer is well to the right so that the centred tip does not meet the screen's left
    // edge, where clamping would spoil the check of its place.
    Pointer(90, 10);
    EXPECT_EQ(GetCapture(), Window()) << "hovering captures the mouse to see it leave";
    // The hover state is 0 without a hover, 1 while the delay runs and 2 when the tip is shown.
    EXPECT_EQ(button->nHoverState, 1);
    // Waiting 999 ms and then 1 ms more pins the delay to exactly 1000 ms.
    Wait(999);
    EXPECT_EQ(TipWindow(), nullptr);
    Wait(1);
    ASSERT_NE(TipWindow(), nullptr);
    EXPECT_EQ(button->nHoverState, 2);
    EXPECT_TRUE(IsWindowVisible(TipWindow()));
    EXPECT_NE(GetFocus(), TipWindow()) << "the tip takes no activation";

    // The button sits at (10, 20) on a form at the screen's origin: the pointer is at (100, 30).
    const Measured m = MeasureInStatusFont("Next record");
    // The text plus, on each side, 2 pixels and the width of a space, as in the fixed example for
    // TipWindowRect.
    const int width = m.text.cx + 2 * (2 + m.space);
    const RECT place = TipRect();
    EXPECT_EQ(place.right - place.left, width);
    EXPECT_EQ(place.bottom - place.top, m.text.cy + 6);
    EXPECT_EQ(place.left, 100 - width / 2);
    EXPECT_EQ(place.top, 30 + 23);
}

// The delay is 250 ms when the hover starts in the same clock second as the last leave, and 1000
// ms otherwise.
TEST_F(TooltipTest, LeavingAndComingBackInTheSameSecondShortensTheDelay) {
    Place();
    Put("ToolTip", vx::Variant("Tip"));
    Pointer(10, 10);
    Pointer(-3, 10);  // out: the tip's delay stops and the leave time is noted
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(interaction::LastLeaveTime, 1000000000);

    Pointer(10, 10);
    Wait(249);
    EXPECT_EQ(TipWindow(), nullptr);
    Wait(1);
    EXPECT_NE(TipWindow(), nullptr) << "250 ms within the same second";

    Pointer(200, 10);  // out at 0.25 s
    // From 0.25 s this leads to 1.05 s. Less than a second has passed, but the whole second has
    // changed, and that is what brings back the full delay.
    Wait(800);         // into the next second
    Pointer(10, 10);
    Wait(999);
    EXPECT_EQ(TipWindow(), nullptr) << "a new second: the full delay";
    Wait(1);
    EXPECT_NE(TipWindow(), nullptr);
}

TEST_F(TooltipTest, PointerGoneWhenTheDelayEndsKeepsTheHoverAndItsCapture) {
    Place();
    Put("ToolTip", vx::Variant("Tip"));
    Pointer(10, 10);
    SetCursorPos(600, 600);  // moved without a message reaching the button yet
    // The delay ends with the cursor off the button, so no tip is made. The hover stays in state 1
    // until a move message from outside arrives and ends it.
    Wait(1000);
    EXPECT_EQ(TipWindow(), nullptr);
    EXPECT_EQ(button->nHoverState, 1);
    EXPECT_EQ(GetCapture(), Window());
    Pointer(-50, -50);
    EXPECT_EQ(button->nHoverState, 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

// Hovering needs the capture for itself, so it cannot begin while a press holds it. The release
// frees it, and the next move then starts a hover.
TEST_F(TooltipTest, CaptureHeldByAPressSuppressesHovering) {
    Place();
    Put("ToolTip", vx::Variant("Tip"));
    Mouse(WM_LBUTTONDOWN, 10, 10, vx::kLeftButton);
    Mouse(WM_MOUSEMOVE, 11, 10, vx::kLeftButton);
    EXPECT_EQ(button->nHoverState, 0);
    Mouse(WM_LBUTTONUP, 11, 10);
    Mouse(WM_MOUSEMOVE, 12, 10);
    EXPECT_EQ(button->nHoverState, 1) << "after the click the next move hovers again";
}

// Each trigger must close the tip, reset the hover and leave no timer behind. Assigning a new,
// nonempty ToolTip does the same and does not bring the tip back while the pointer rests.
TEST_F(TooltipTest, EveryHidingTriggerClosesTheTipAndGivesUpTheCapture) {
    struct Case {
        const char* trigger;
        std::function<void()> send;
        bool pressCaptures;  // a button press takes the capture again for itself
    };
    const Case cases[] = {
        {"move outside", [this] { Pointer(-1, 5); }, false},
        {"left down", [this] { Mouse(WM_LBUTTONDOWN, 5, 5, vx::kLeftButton); }, true},
        {"right down", [this] { Mouse(WM_RBUTTONDOWN, 5, 5, vx::kRightButton); }, true},
        {"middle down", [this] { Mouse(WM_MBUTTONDOWN, 5, 5, vx::kMiddleButton); }, true},
        {"key down", [this] { Key(WM_KEYDOWN, 'A'); }, false},
        {"system key down", [this] { Key(WM_SYSKEYDOWN, 'A'); }, false},
        {"cancel mode", [this] { SendMessageA(Window(), WM_CANCELMODE, 0, 0); }, false},
        {"deactivated", [this] { SendMessageA(Window(), WM_ACTIVATE, WA_INACTIVE, 0); }, false},
        {"ToolTip assigned", [this] { Put("ToolTip", vx::Variant("Other")); }, false},
    };
    for (const Case& c : cases) {
        Place();
        HoverUntilShown();
        // Taken before the trigger, because TipWindow() is null once the tip is closed and could
        // not show that the window itself was destroyed.
        const HWND tip = TipWindow();
        c.send();
        EXPECT_FALSE(IsWindow(tip)) << c.trigger;
        EXPECT_EQ(button->nHoverState, 0) << c.trigger;
        EXPECT_EQ(GetCapture(), c.pressCaptures ? Window() : nullptr) << c.trigger;
        // Twice the full delay, so a timer left running would have shown a tip by now.
        Wait(2000);
        EXPECT_EQ(TipWindow(), nullptr) << c.trigger << ": no delay left running";
    }
}

// A double-click message differs from the plain button-downs here: it does not close the tip. The
// same handle afterwards shows that the window was kept.
TEST_F(TooltipTest, MovesInsideAndTheDoubleClickMessageKeepTheTip) {
    Place();
    HoverUntilShown();
    const HWND tip = TipWindow();
    Pointer(30, 12);
    Mouse(WM_LBUTTONDBLCLK, 30, 12, vx::kLeftButton);
    EXPECT_EQ(TipWindow(), tip);
    EXPECT_TRUE(IsWindow(tip));
}

TEST_F(TooltipTest, NewLookPaintsInTheSystemsTooltipColours) {
    Place();
    HoverUntilShown("Tip");
    const auto pixels = TipPixels();
    const COLORREF background = GetSysColor(COLOR_INFOBK);
    const COLORREF text = GetSysColor(COLOR_INFOTEXT);
    EXPECT_EQ(ColorAt(*pixels, 1, 1), background) << "inside the 1-pixel border";
    // Where the letters fall depends on the font, so the colours inside the border are collected
    // and the text colour only has to be among them.
    std::set<COLORREF> inside;
    for (int y = 1; y < pixels->Height() - 1; ++y)
        for (int x = 1; x < pixels->Width() - 1; ++x) inside.insert(ColorAt(*pixels, x, y));
    EXPECT_TRUE(inside.contains(text));
}

TEST_F(TooltipTest, OldLookPaintsPaleYellowAndBlackInMsSansSerif) {
    // The version has to be set before the tip is created and painted. It replaces the 4 set by
    // the fixture.
    vx::SetSystemMajorVersion(3);
    Place();
    HoverUntilShown("Tip");
    const auto pixels = TipPixels();
    EXPECT_EQ(ColorAt(*pixels, 1, 1), COLORREF{0x0080FFFF});
    bool black = false;
    for (int y = 1; y < pixels->Height() - 1; ++y)
        for (int x = 1; x < pixels->Width() - 1; ++x) black = black || ColorAt(*pixels, x, y) == 0;
    EXPECT_TRUE(black);
}

// The window's width comes from all 300 characters, but only the first 254 are drawn, which leaves
// an empty stretch on the right.
TEST_F(TooltipTest, LongTextIsSizedWhollyButDrawnOnlyTo254Characters) {
    Place();
    const std::string text(300, 'W');
    HoverUntilShown(text.c_str());
    const auto pixels = TipPixels();
    const Measured drawn = MeasureInStatusFont(text.substr(0, 254));
    const Measured whole = MeasureInStatusFont(text);
    EXPECT_EQ(pixels->Width(), whole.text.cx + 2 * (2 + whole.space));
    // Right of the 254th character (drawn from the space width, inside the border) all is
    // background.
    const int end = 1 + drawn.space + drawn.text.cx;
    const COLORREF background = GetSysColor(COLOR_INFOBK);
    for (int y = 1; y < pixels->Height() - 1; ++y)
        for (int x = end + 1; x < pixels->Width() - 1; ++x)
            ASSERT_EQ(ColorAt(*pixels, x, y), background) << x << "," << y;
    // A point within the last drawn W. It proves that the text does reach this far, since the loop
    // above would also pass on a tip without text.
    EXPECT_NE(ColorAt(*pixels, end - 3, pixels->Height() / 2), background);
}

// The button is destroyed while its tip is open, so it must take down the tip window and give up
// the hover's capture itself.
TEST_F(TooltipTest, DestroyingTheButtonFreesItsTip) {
    Place();
    HoverUntilShown();
    const HWND tip = TipWindow();
    DestroyButton();
    EXPECT_FALSE(IsWindow(tip));
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace vxtest
