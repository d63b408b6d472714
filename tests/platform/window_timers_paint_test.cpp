// Timers on the driven clock, and invalidation and painting of window surfaces.
#include <vector>

#include "gdi/brush.h"
#include "gdi/draw.h"
#include "gdi/objects.h"
#include "gdi/rect.h"
#include "gdi/surface.h"
#include "gdi/syscolors.h"
#include "window/paint.h"
#include "window/timer.h"
#include "window_test_support.h"

namespace {

using vx::test::Received;

// Exercises timers and painting without waiting for a real screen or, except in one test, for real
// time. The timer tests move the driven clock with AdvanceClock and look at which WM_TIMER
// messages ran and when. The paint tests invalidate areas, let UpdateWindow or the pump deliver
// WM_PAINT, and then check the message order or the pixels of the composed window.
class WindowTimers : public vx::test::RecordingWindows {
protected:
    // Pairs of clock time in milliseconds and timer id, in the order of firing.
    std::vector<std::pair<std::uint64_t, WPARAM>> fired;
    void RecordTimers(HWND window) {
        React(window, WM_TIMER, [this](HWND, WPARAM id, LPARAM) {
            fired.emplace_back(vx::Clock::Milliseconds(), id);
            return 0;
        });
    }
};

TEST_F(WindowTimers, TimersFireAtTheirDeadlinesWhileTheClockAdvances) {
    HWND a = Top(0, 0, 10, 10);
    HWND b = Top(0, 0, 10, 10);
    RecordTimers(a);
    RecordTimers(b);
    SetTimer(a, 1, 250, nullptr);
    SetTimer(b, 7, 100, nullptr);
    vx::AdvanceClock(99);
    EXPECT_TRUE(fired.empty());
    // One long step must still stop at each deadline: handlers read their own due time from the
    // clock, not the final 600. At 500 both timers are due, and the one of window a comes first.
    vx::AdvanceClock(501);  // to 600
    EXPECT_EQ(fired, (std::vector<std::pair<std::uint64_t, WPARAM>>{
                         {100, 7}, {200, 7}, {250, 1}, {300, 7}, {400, 7}, {500, 1}, {500, 7}, {600, 7}}));
}

TEST_F(WindowTimers, AHandlerKillingItsTimerMakesItOneShot) {
    HWND window = Top(0, 0, 10, 10);
    int count = 0;
    React(window, WM_TIMER, [&](HWND self, WPARAM id, LPARAM) {
        ++count;
        // Killing the timer from within its own message must hold at once. Otherwise the 5000 ms
        // step would fire it five times instead of once.
        KillTimer(self, id);
        return 0;
    });
    SetTimer(window, 1, 1000, nullptr);
    vx::AdvanceClock(5000);
    EXPECT_EQ(count, 1);
    // The handler already removed the timer, so there is nothing left to kill.
    EXPECT_FALSE(KillTimer(window, 1));
}

TEST_F(WindowTimers, SettingAnExistingTimerRestartsItAndDestroyingTheWindowStopsIt) {
    HWND window = Top(0, 0, 10, 10);
    RecordTimers(window);
    SetTimer(window, 1, 250, nullptr);
    vx::AdvanceClock(200);
    // Setting the same id again at 200 moves the deadline from 250 to 450. Nothing fires up to
    // 400, and the last 50 ms bring the single message.
    SetTimer(window, 1, 250, nullptr);
    vx::AdvanceClock(200);
    EXPECT_TRUE(fired.empty());
    vx::AdvanceClock(50);
    EXPECT_EQ(fired.size(), 1u);
    DestroyWindow(window);
    // Destroying the window takes its timer along, leaving no deadline, and a timer for the dead
    // window is refused with 0.
    EXPECT_EQ(vx::NextTimerDeadline(), std::nullopt);
    EXPECT_EQ(SetTimer(window, 1, 10, nullptr), 0u);
}

TEST_F(WindowTimers, DueTimersComeFromTheQueueInRealTime) {
    vx::SetClockReal();
    HWND window = Top(0, 0, 10, 10);
    SetTimer(window, 3, 10, nullptr);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, window, WM_TIMER, WM_TIMER, PM_REMOVE));
    auto deadline = vx::NextTimerDeadline();
    ASSERT_TRUE(deadline);
    // AdvanceClock plays no part here, so the test spins until the real clock reaches the
    // deadline; the timer message is then found by peeking.
    while (vx::Clock::Milliseconds() < *deadline) {}
    ASSERT_TRUE(PeekMessageA(&msg, window, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    vx::SetClockDriven(1000000000);
}

class WindowPaint : public vx::test::RecordingWindows {
protected:
    std::vector<UINT> Messages() {
        std::vector<UINT> out;
        for (const Received& r : Take()) out.push_back(r.message);
        return out;
    }
};

TEST_F(WindowPaint, InvalidationWithEraseSendsEraseBeforePaintingAndKeepsTheUnion) {
    HWND window = Top(0, 0, 40, 30);
    UpdateWindow(window);  // a new window is wholly invalid: its first paint
    // WM_PAINT is logged first because the erase is sent from within its handling, by BeginPaint.
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
    const RECT a{1, 2, 5, 6};
    const RECT b{10, 0, 12, 3};
    InvalidateRect(window, &a, FALSE);
    InvalidateRect(window, &b, TRUE);
    RECT update;
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    // The smallest rectangle around both: left min(1, 10) = 1, top min(2, 0) = 0, right 12, bottom
    // 6. The erase request of the second call covers the whole union.
    const RECT expected{1, 0, 12, 6};
    EXPECT_TRUE(EqualRect(&update, &expected));
    RECT painted{};
    React(window, WM_PAINT, [&](HWND self, WPARAM, LPARAM) {
        PAINTSTRUCT paint;
        // BeginPaint hands over the update area and marks it valid. A handler without it would
        // leave the window invalid.
        BeginPaint(self, &paint);
        painted = paint.rcPaint;
        EndPaint(self, &paint);
        return 0;
    });
    UpdateWindow(window);
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
    EXPECT_TRUE(EqualRect(&painted, &expected));
    EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
    // Without the erase flag no WM_ERASEBKGND; nothing invalid, no WM_PAINT.
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    // The second call finds nothing invalid and sends nothing, so only one WM_PAINT is logged.
    UpdateWindow(window);
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_PAINT}));
    EXPECT_FALSE(vx::AnyWindowInvalid());
}

TEST_F(WindowPaint, PaintDrawsOnlyInsideTheInvalidArea) {
    HWND window = Top(0, 0, 8, 4);
    // Uses up the first, full paint, so that only the part invalidated next is pending.
    vx::PumpMessages();
    const RECT part{2, 1, 4, 3};
    InvalidateRect(window, &part, FALSE);
    React(window, WM_PAINT, [](HWND self, WPARAM, LPARAM) {
        PAINTSTRUCT paint;
        BeginPaint(self, &paint);
        const RECT all{0, 0, 8, 4};
        // Asks for the whole window on purpose; the paint DC must clip the fill to the invalid
        // part.
        FillRect(paint.hdc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EndPaint(self, &paint);
        return 0;
    });
    HDC dc = GetDC(window);
    const RECT all{0, 0, 8, 4};
    // Drawing through GetDC is not limited to the invalid area and does not validate it. The white
    // must be down before the pump paints the black part over it.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(window, dc);
    vx::PumpMessages();
    auto image = vx::ComposeWindow(window);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            POINT p{x, y};
            // Right and bottom edges are exclusive, so black is expected only for x 2 to 3 and y 1
            // to 2.
            EXPECT_EQ(image->At(x, y), PtInRect(&part, p) ? 0x000000u : 0xFFFFFFu) << x << "," << y;
        }
}

TEST_F(WindowPaint, ComposedWindowShowsBorderClassBrushAndVisibleChildren) {
    // A class brush may be given as a system colour index plus one, which keeps index 0 distinct
    // from no brush.
    WNDCLASSA filled{0, DefWindowProcA, 0, 0, nullptr, nullptr, nullptr,
                     reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1)), nullptr, "Filled"};
    ASSERT_TRUE(RegisterClassA(&filled));
    HWND form = CreateWindowExA(0, "Filled", "", WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 0, 12, 10, nullptr, nullptr,
                                nullptr, nullptr);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HWND child = Child(form, 2, 3, 4, 2);
    React(child, WM_ERASEBKGND, [red](HWND self, WPARAM dc, LPARAM) {
        RECT client;
        GetClientRect(self, &client);
        FillRect(reinterpret_cast<HDC>(dc), &client, red);
        // A nonzero answer says the background has been erased.
        return 1;
    });
    HWND hidden = Child(form, 0, 0, 2, 2, 0);
    (void)hidden;
    vx::PumpMessages();
    // The erase reaction uses the brush, so it may be deleted only after the pump has painted the
    // child.
    DeleteObject(red);
    auto image = vx::ComposeWindow(form);
    const std::uint32_t frame = vx::PixelFromColor(GetSysColor(COLOR_WINDOWFRAME));
    const std::uint32_t face = vx::PixelFromColor(GetSysColor(COLOR_BTNFACE));
    struct Case {
        int x, y;
        std::uint32_t pixel;
    };
    // The border shifts the client origin to (1, 1), so the child at (2, 3) covers x 3 to 6 and y
    // 4 to 5 of the image. (6, 5) is its last pixel; (7, 5) and (3, 6) lie just outside. The
    // hidden child would cover (1, 1).
    const Case cases[] = {
        {0, 0, frame}, {11, 9, frame}, {1, 1, face},       {2, 3, face},  // the hidden child is not drawn
        {3, 4, 0xFF0000}, {6, 5, 0xFF0000}, {7, 5, face}, {3, 5, 0xFF0000}, {3, 6, face},
    };
    for (const Case& c : cases) EXPECT_EQ(image->At(c.x, c.y), c.pixel) << c.x << "," << c.y;
}

}  // namespace
