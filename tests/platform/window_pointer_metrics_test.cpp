// Standard cursors, system metrics and parameters, system-colour notices and accelerators.
#include <cstring>
#include <set>
#include <string>

#include "window/accelerator.h"
#include "window/input.h"
#include "window/metrics.h"
#include "gdi/dc.h"
#include "gdi/icon.h"
#include "gdi/syscolors.h"
#include "window/paint.h"
#include "window_test_support.h"

namespace {

// Checks the lookup side of the window system: cursors and metrics are asked for by identifier and
// compared with fixed expected values, and unknown identifiers must give null, zero or failure.
// The colour test also follows a change from SetSysColors through the notices to the update areas.
// The accelerator tests set the held keys first and then match a hand-built message against a
// table, because the modifiers are not part of that message.
class WindowPointer : public vx::test::RecordingWindows {};

TEST_F(WindowPointer, StandardCursorsAreDistinctNamedAndStable) {
    const std::pair<LPCSTR, const char*> cursors[] = {
        {IDC_ARROW, "IDC_ARROW"},       {IDC_IBEAM, "IDC_IBEAM"},     {IDC_WAIT, "IDC_WAIT"},
        {IDC_CROSS, "IDC_CROSS"},       {IDC_UPARROW, "IDC_UPARROW"}, {IDC_SIZE, "IDC_SIZE"},
        {IDC_ICON, "IDC_ICON"},         {IDC_SIZENWSE, "IDC_SIZENWSE"}, {IDC_SIZENESW, "IDC_SIZENESW"},
        {IDC_SIZEWE, "IDC_SIZEWE"},     {IDC_SIZENS, "IDC_SIZENS"},   {IDC_SIZEALL, "IDC_SIZEALL"},
        {IDC_NO, "IDC_NO"},             {IDC_APPSTARTING, "IDC_APPSTARTING"}, {IDC_HELP, "IDC_HELP"},
    };
    // Handles are gathered in a set, so two names sharing one cursor would leave it smaller than
    // the table.
    std::set<HCURSOR> seen;
    for (const auto& [id, name] : cursors) {
        HCURSOR cursor = LoadCursorA(nullptr, id);
        ASSERT_NE(cursor, nullptr) << name;
        // Loading again must return the same handle, which lets callers compare cursors by handle.
        EXPECT_EQ(LoadCursorA(nullptr, id), cursor);
        EXPECT_EQ(vx::StandardCursorName(cursor), name);
        EXPECT_EQ(vx::GetIconSize(cursor).cx, 32);
        seen.insert(cursor);
    }
    EXPECT_EQ(seen.size(), std::size(cursors));
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(32517)), nullptr);
    EXPECT_EQ(vx::StandardCursorName(nullptr), "");
}

TEST_F(WindowPointer, SetCursorReturnsThePreviousShape) {
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    // Null is returned first because no cursor has been set since the fixture reset the pointer.
    EXPECT_EQ(SetCursor(arrow), nullptr);
    EXPECT_EQ(SetCursor(wait), arrow);
    EXPECT_EQ(GetCursor(), wait);
}

TEST_F(WindowPointer, DefaultCursorHandlingDependsOnTheHitTest) {
    HWND window = Top(0, 0, 20, 20, WS_VISIBLE | WS_BORDER);
    struct Case {
        LRESULT hit;
        const char* shown;
    };
    const Case cases[] = {{HTCLIENT, "IDC_IBEAM"}, {HTBORDER, "IDC_ARROW"}, {HTNOWHERE, "IDC_ARROW"}};
    for (const Case& c : cases) {
        // Cleared for every case, so that a shape left by the previous one cannot pass for the
        // result of this one.
        SetCursor(nullptr);
        // The low word of lParam is the hit-test code and the high word the mouse message behind
        // it. Only HTCLIENT gives the class cursor, which the fixture registers as the I-beam; the
        // border and HTNOWHERE give the arrow.
        SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                     MAKELONG(static_cast<WORD>(c.hit), static_cast<WORD>(WM_MOUSEMOVE)));
        EXPECT_EQ(vx::StandardCursorName(GetCursor()), c.shown) << c.hit;
    }
}

TEST_F(WindowPointer, SystemMetricsOfTheStandardScheme) {
    vx::SetScreenSize(1024, 768);
    // The first two values follow from the SetScreenSize call. The last entry is an unknown index,
    // which yields 0.
    const std::pair<int, int> metrics[] = {
        {SM_CXSCREEN, 1024}, {SM_CYSCREEN, 768}, {SM_CXBORDER, 1}, {SM_CYBORDER, 1},
        {SM_CYMENU, 19},     {SM_DBCSENABLED, 0}, {SM_CXDOUBLECLK, 4}, {SM_CXICON, 32}, {999, 0},
    };
    for (const auto& [index, value] : metrics) EXPECT_EQ(GetSystemMetrics(index), value) << index;
}

TEST_F(WindowPointer, NonClientMetricsNeedTheirSizeAndGiveTheStatusFont) {
    NONCLIENTMETRICSA metrics{};
    // The structure's own size field must be filled in before the call. The same query with 300 is
    // refused below.
    metrics.cbSize = 340;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 340, &metrics, 0));
    EXPECT_EQ(metrics.cbSize, 340u);
    EXPECT_STREQ(metrics.lfStatusFont.lfFaceName, "MS Sans Serif");
    // A negative height asks for the character height rather than the cell height.
    EXPECT_EQ(metrics.lfStatusFont.lfHeight, -11);
    EXPECT_EQ(metrics.lfStatusFont.lfWeight, 400);
    EXPECT_EQ(metrics.lfCaptionFont.lfWeight, 700);
    NONCLIENTMETRICSA wrong{};
    wrong.cbSize = 300;
    EXPECT_FALSE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 300, &wrong, 0));
    EXPECT_FALSE(SystemParametersInfoA(0x30, 0, &metrics, 0));
}

// The system tells the top-level windows, hidden ones too, with the new colour already in
// force, and repaints every visible window; children hear of it only from their top window.
TEST_F(WindowPointer, SetSysColorsTellsTheTopLevelWindowsAndRepaintsTheVisibleOnes) {
    // The colours are global and the fixture does not reset them. A destructor restores them even
    // when a failed ASSERT leaves the test early.
    struct ClassicColours {
        ~ClassicColours() { vx::ResetSysColors(); }
    } restore;
    HWND form = Top(0, 0, 50, 50);
    HWND child = Child(form, 0, 0, 5, 5);
    HWND hidden = Top(0, 0, 5, 5, 0);
    // New windows start wholly invalid, so without this the update areas checked below would prove
    // nothing about the colour change.
    for (HWND window : {form, child, hidden}) ValidateRect(window, nullptr);
    COLORREF seen = 0;
    React(form, WM_SYSCOLORCHANGE, [&seen](HWND, WPARAM, LPARAM) {
        // Read inside the handler, to show that the new colour is in force before the notice goes
        // out.
        seen = GetSysColor(COLOR_BTNFACE);
        return LRESULT{0};
    });
    Take();
    const int indexes[] = {COLOR_BTNFACE, 99};  // an index outside the table is passed over
    const COLORREF colours[] = {RGB(0, 128, 128), RGB(1, 2, 3)};
    ASSERT_TRUE(SetSysColors(2, indexes, colours));
    EXPECT_EQ(Take(), (std::vector<vx::test::Received>{{form, WM_SYSCOLORCHANGE, 0}, {hidden, WM_SYSCOLORCHANGE, 0}}));
    EXPECT_EQ(seen, RGB(0, 128, 128));
    // Each visible window is invalid over its full client area, the child included although it
    // received no notice. The hidden form was notified but has nothing to repaint.
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(form, &update, FALSE));
    EXPECT_EQ(update.right, 50);
    EXPECT_TRUE(GetUpdateRect(child, &update, FALSE));
    EXPECT_EQ(update.right, 5);
    EXPECT_FALSE(GetUpdateRect(hidden, &update, FALSE));

    // A negative count or a missing array fails before anything happens: no notices are sent and
    // the colour set earlier stays.
    EXPECT_FALSE(SetSysColors(-1, indexes, colours));
    EXPECT_FALSE(SetSysColors(1, nullptr, colours));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(0, 128, 128));
}

class Accelerators : public vx::test::RecordingWindows {
protected:
    // The window and lParam stay empty, as the cases differ only in message, key and held
    // modifiers.
    static MSG Key(UINT message, WPARAM key) { return MSG{nullptr, message, key, 0, 0, POINT{}}; }
};

TEST_F(Accelerators, AVirtualKeyEntryMatchesExactlyItsModifiers) {
    // The third entry lacks FVIRTKEY, so it is a character: it is matched by WM_SYSCHAR and is
    // case-sensitive, which is why 'X' finds nothing below.
    ACCEL entries[] = {{FVIRTKEY | FALT, 'A', 1}, {FVIRTKEY | FCONTROL | FSHIFT, VK_F1, 2}, {FALT, 'x', 3}};
    HACCEL table = CreateAcceleratorTableA(entries, 3);
    ASSERT_NE(table, nullptr);
    struct Case {
        vx::InputKeys held;
        MSG msg;
        std::optional<WORD> command;
    };
    // Alt+A matches entry 1, but an additional Shift, a missing Alt or a key release does not. The
    // Control+Shift entry needs both modifiers.
    const Case cases[] = {
        {vx::kAltKey, Key(WM_SYSKEYDOWN, 'A'), 1},
        {vx::kAltKey | vx::kShiftKey, Key(WM_SYSKEYDOWN, 'A'), std::nullopt},
        {vx::kNoKeys, Key(WM_KEYDOWN, 'A'), std::nullopt},
        {vx::kAltKey, Key(WM_SYSKEYUP, 'A'), std::nullopt},
        {vx::kControlKey | vx::kShiftKey, Key(WM_KEYDOWN, VK_F1), 2},
        {vx::kAltKey, Key(WM_SYSCHAR, 'x'), 3},
        {vx::kAltKey, Key(WM_SYSCHAR, 'X'), std::nullopt},
    };
    for (const Case& c : cases) {
        vx::SetHeldKeys(c.held);
        EXPECT_EQ(vx::MatchAccelerator(table, c.msg), c.command) << c.msg.message << " " << c.msg.wParam;
    }
    ACCEL copy[3];
    // With a null buffer the call returns the number of entries; with a buffer it copies at most
    // the given count, here 2 of 3.
    EXPECT_EQ(CopyAcceleratorTableA(table, nullptr, 0), 3);
    EXPECT_EQ(CopyAcceleratorTableA(table, copy, 2), 2);
    EXPECT_EQ(copy[1].key, VK_F1);
    EXPECT_TRUE(DestroyAcceleratorTable(table));
    // A destroyed table matches nothing, even for a key it used to hold.
    EXPECT_EQ(vx::MatchAccelerator(table, Key(WM_SYSKEYDOWN, 'A')), std::nullopt);
    EXPECT_EQ(CreateAcceleratorTableA(entries, 0), nullptr);
}

}  // namespace
