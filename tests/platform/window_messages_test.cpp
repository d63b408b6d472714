// Windows and messages as a container's input reaches them: creation and destruction order,
// focus and capture, the system's order for a pointer move, the key state during a handler.
#include <vector>

#include "window/capture_focus.h"
#include "window/input.h"
#include "window_test_support.h"

namespace {

using vx::test::Received;

// Checks the message order and return values of the window system by making Win32 calls and
// injecting input through the vx functions, then comparing a log of received messages. Windows
// come from Top and Child of the fixture, whose class procedure logs a message before a reaction
// or the default procedure handles it. A test calls Take() both to read the log and to drop what
// its setup produced, so a missing Take() would leave earlier messages in the comparison. React()
// replaces the default handling of one message for one window.
class WindowMessages : public vx::test::RecordingWindows {};

// Messages carry the other window as a WPARAM, so expected entries need the handle in that form.
WPARAM W(HWND window) { return reinterpret_cast<WPARAM>(window); }

TEST_F(WindowMessages, FocusChangeKillsTheOldWindowsFocusBeforeSettingTheNewOnes) {
    HWND a = Top(0, 0, 10, 10);
    HWND b = Top(20, 0, 10, 10);
    EXPECT_EQ(SetFocus(a), nullptr);
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(SetFocus(b), b);  // no change, no messages
    EXPECT_EQ(SetFocus(nullptr), b);
    // Gaining focus from nobody sends one message with 0 for the other window. The change from a
    // to b sends two, each naming the opposite window, and dropping the focus sends only the kill.
    EXPECT_EQ(Take(), (std::vector<Received>{{a, WM_SETFOCUS, 0},
                                             {a, WM_KILLFOCUS, W(b)},
                                             {b, WM_SETFOCUS, W(a)},
                                             {b, WM_KILLFOCUS, 0}}));
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(WindowMessages, KillFocusHandlerThatMovesTheFocusWins) {
    HWND a = Top(0, 0, 10, 10);
    HWND b = Top(20, 0, 10, 10);
    HWND c = Top(40, 0, 10, 10);
    SetFocus(a);
    // This runs inside the outer SetFocus(b). Once the handler has given the focus to c, the outer
    // call must not carry on and send b a WM_SETFOCUS. The nested change still names a as the
    // loser.
    React(a, WM_KILLFOCUS, [c](HWND, WPARAM, LPARAM) { SetFocus(c); return 0; });
    Take();
    SetFocus(b);
    EXPECT_EQ(GetFocus(), c);
    EXPECT_EQ(Take(), (std::vector<Received>{{a, WM_KILLFOCUS, W(b)}, {c, WM_SETFOCUS, W(a)}}));
}

TEST_F(WindowMessages, PointerMoveSendsHitTestAndCursorBeforeTheMoveUnlessCaptured) {
    HWND form = Top(100, 100, 200, 100);
    HWND button = Child(form, 10, 10, 50, 20);
    // The button's client origin is 100 + 10 = 110 on both axes, so the pointer lands at (5, 5)
    // inside it.
    vx::MovePointer(POINT{115, 115}, vx::kNoKeys);
    EXPECT_EQ(Take(), (std::vector<Received>{{button, WM_NCHITTEST, 0},
                                             {button, WM_SETCURSOR, W(button)},
                                             {form, WM_SETCURSOR, W(button)},  // the parent is asked first
                                             {button, WM_MOUSEMOVE, 0}}));
    // The class cursor shows over the client area.
    EXPECT_EQ(vx::StandardCursorName(GetCursor()), "IDC_IBEAM");

    // With the capture held the captor gets only the move, in its own client coordinates.
    SetCapture(button);
    Take();
    POINT seen{};
    React(button, WM_MOUSEMOVE, [&](HWND, WPARAM, LPARAM lParam) {
        // The coordinates are signed 16-bit halves. Without the cast to SHORT, a position left of
        // the captor such as -5 would read as 65531.
        seen = POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
        return 0;
    });
    // The point lies outside the button but stays relative to its origin: 105 - 110 = -5 and 190 -
    // 110 = 80. No hit test or cursor message precedes the move.
    vx::MovePointer(POINT{105, 190}, vx::kLeftButton);
    EXPECT_EQ(Take(), (std::vector<Received>{{button, WM_MOUSEMOVE, MK_LBUTTON}}));
    EXPECT_EQ(seen.x, -5);
    EXPECT_EQ(seen.y, 80);
}

TEST_F(WindowMessages, PointerOffEveryWindowReachesNobody) {
    Top(0, 0, 10, 10);
    // With no window under the pointer there is no target to return, yet the position is still
    // stored for GetCursorPos.
    EXPECT_EQ(vx::MovePointer(POINT{50, 50}, vx::kNoKeys), nullptr);
    EXPECT_TRUE(Take().empty());
    POINT position{};
    GetCursorPos(&position);
    EXPECT_EQ(position.x, 50);
}

TEST_F(WindowMessages, HitTestOfABorderedWindowByDefault) {
    HWND tip = Top(10, 10, 20, 10, WS_VISIBLE | WS_BORDER);
    struct Case {
        POINT screen;
        LRESULT hit;
    };
    // The window covers x 10 to 29 and y 10 to 19 with a border one pixel wide. So (28, 18) is the
    // last client pixel, (29, 19) is the border corner, and x = 30 is already outside because
    // right edges are exclusive.
    const Case cases[] = {
        {{10, 10}, HTBORDER}, {{11, 11}, HTCLIENT}, {{28, 18}, HTCLIENT}, {{29, 19}, HTBORDER},
        {{30, 19}, HTNOWHERE}, {{9, 15}, HTNOWHERE},
    };
    for (const Case& c : cases) {
        LPARAM at = MAKELONG(static_cast<WORD>(c.screen.x), static_cast<WORD>(c.screen.y));
        EXPECT_EQ(SendMessageA(tip, WM_NCHITTEST, 0, at), c.hit) << c.screen.x << "," << c.screen.y;
    }
    // The client area loses one pixel on each side: 20 - 2 = 18 wide and 10 - 2 = 8 high.
    RECT client;
    GetClientRect(tip, &client);
    EXPECT_EQ(client.right, 18);
    EXPECT_EQ(client.bottom, 8);
}

TEST_F(WindowMessages, CaptureChangesTellTheLoserButSendNoCancelMode) {
    HWND a = Top(0, 0, 10, 10);
    HWND b = Top(20, 0, 10, 10);
    EXPECT_EQ(SetCapture(a), nullptr);
    EXPECT_EQ(SetCapture(b), a);
    EXPECT_EQ(GetCapture(), b);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    // The first SetCapture has no previous captor and so tells nobody. Window a hears when b takes
    // over, and b when the capture is released.
    EXPECT_EQ(Take(), (std::vector<Received>{{a, WM_CAPTURECHANGED, 0}, {b, WM_CAPTURECHANGED, 0}}));
}

TEST_F(WindowMessages, KeyStateDuringAHandlerIsTheOneSentWithTheMessage) {
    HWND window = Top(0, 0, 50, 50);
    std::vector<SHORT> states;
    auto record = [&](HWND, WPARAM, LPARAM) {
        // A negative GetKeyState means the key is down, so each handler call appends five values
        // of 1 or 0 in this key order.
        for (int key : {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LBUTTON, VK_SPACE}) states.push_back(GetKeyState(key) < 0);
        return 0;
    };
    React(window, WM_LBUTTONDOWN, record);
    React(window, WM_KEYDOWN, record);
    React(window, WM_KEYUP, record);
    vx::SendMouseMessage(window, WM_LBUTTONDOWN, POINT{5, 5}, vx::kLeftButton | vx::kShiftKey | vx::kAltKey);
    // Only Control is passed as held, but the key being pressed must itself read as down while its
    // message is handled.
    vx::SendKeyMessage(window, WM_KEYDOWN, VK_SPACE, false, vx::kControlKey);
    vx::SendKeyMessage(window, WM_KEYUP, VK_SPACE, false, vx::kNoKeys);
    // One row per message, with columns Shift, Control, Alt, left button and Space. The last row
    // is all zero because a key already reads as up during its own WM_KEYUP.
    EXPECT_EQ(states, (std::vector<SHORT>{1, 0, 1, 1, 0,  //
                                          0, 1, 0, 0, 1,  //
                                          0, 0, 0, 0, 0}));
}

TEST_F(WindowMessages, KeyMessagesCarryTheRepeatAndReleaseBits) {
    HWND window = Top(0, 0, 50, 50);
    std::vector<DWORD> bits;
    auto record = [&](HWND, WPARAM, LPARAM lParam) { bits.push_back(static_cast<DWORD>(lParam)); return 0; };
    React(window, WM_KEYDOWN, record);
    React(window, WM_KEYUP, record);
    React(window, WM_SYSKEYDOWN, record);
    vx::SendKeyMessage(window, WM_KEYDOWN, 'A', false, vx::kNoKeys);
    vx::SendKeyMessage(window, WM_KEYDOWN, 'A', true, vx::kNoKeys);
    vx::SendKeyMessage(window, WM_KEYUP, 'A', false, vx::kNoKeys);
    vx::SendKeyMessage(window, WM_SYSKEYDOWN, 'A', false, vx::kAltKey);
    // The low word is a repeat count of 1. Bit 30 says the key was down before, bit 31 marks a
    // release and bit 29 marks Alt held, so a release sets both upper bits: 0xC0000001.
    EXPECT_EQ(bits, (std::vector<DWORD>{0x00000001, 0x40000001, 0xC0000001, 0x20000001}));
}

TEST_F(WindowMessages, FailedCreateDestroysTheWindowAgain) {
    HWND parent = Top(0, 0, 50, 50);
    // The window does not exist before its WM_CREATE, so the failure comes from a class of its own.
    WNDCLASSA refusing{0, [](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
                           // WM_NCCREATE has to be accepted, or creation would end there and the
                           // refusal by WM_CREATE would go untested.
                           if (message == WM_NCCREATE) return TRUE;
                           return message == WM_CREATE ? -1 : 0;
                       },
                       0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "Refusing"};
    ASSERT_TRUE(RegisterClassA(&refusing));
    // The count is taken before the attempt so that a half-created window left in the list would
    // show up.
    auto before = vx::AllWindows().size();
    EXPECT_EQ(CreateWindowExA(0, "Refusing", "", WS_CHILD, 0, 0, 5, 5, parent, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(vx::AllWindows().size(), before);
    // Two failures that need no window procedure: a class that was not registered, and a child
    // window without a parent.
    EXPECT_EQ(CreateWindowExA(0, "Missing", "", WS_CHILD, 0, 0, 5, 5, parent, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateWindowExA(0, "Recording", "", WS_CHILD, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(WindowMessages, DestroyTellsParentsFirstAndRemovesChildrenFirst) {
    HWND form = Top(0, 0, 100, 100);
    HWND button = Child(form, 0, 0, 10, 10);
    // For a WS_POPUP window the parent argument names its owner. GetParent reports that owner,
    // although IsChild does not count the popup as a child.
    HWND tip = CreateWindowExA(0, "Recording", "", WS_POPUP, 0, 0, 5, 5, button, nullptr, nullptr, nullptr);
    ASSERT_EQ(GetParent(tip), button);
    EXPECT_TRUE(IsChild(form, button));
    EXPECT_FALSE(IsChild(button, tip));  // owned, not a child
    SetFocus(button);
    SetCapture(button);
    Take();
    EXPECT_TRUE(DestroyWindow(form));
    // WM_DESTROY travels from the form down and WM_NCDESTROY comes back from the innermost window
    // up, with the owned popup included. The button held focus and capture, yet neither
    // WM_KILLFOCUS nor WM_CAPTURECHANGED appears; both states are simply cleared.
    EXPECT_EQ(Take(), (std::vector<Received>{{form, WM_DESTROY, 0},
                                             {button, WM_DESTROY, 0},
                                             {tip, WM_DESTROY, 0},
                                             {tip, WM_NCDESTROY, 0},
                                             {button, WM_NCDESTROY, 0},
                                             {form, WM_NCDESTROY, 0}}));
    for (HWND gone : {form, button, tip}) EXPECT_FALSE(IsWindow(gone));
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(DestroyWindow(form));
}

TEST_F(WindowMessages, AWindowDestroyedByItsOwnHandlerIsGoneAfterwards) {
    HWND form = Top(0, 0, 100, 100);
    HWND button = Child(form, 0, 0, 10, 10);
    React(button, WM_LBUTTONDOWN, [](HWND self, WPARAM, LPARAM) {
        DestroyWindow(self);
        // The procedure still runs after its window went away.
        EXPECT_EQ(DefWindowProcA(self, WM_NCHITTEST, 0, 0), HTNOWHERE);
        return 0;
    });
    vx::SendMouseMessage(button, WM_LBUTTONDOWN, POINT{1, 1}, vx::kLeftButton);
    EXPECT_FALSE(IsWindow(button));
    // A message to a handle that no longer exists is answered with 0 and does not reach the
    // reaction table.
    EXPECT_EQ(SendMessageA(button, WM_LBUTTONUP, 0, 0), 0);
    HWND newer = Child(form, 0, 0, 10, 10);
    EXPECT_NE(newer, button);  // handles are never given out twice
}

TEST_F(WindowMessages, EnumChildWindowsVisitsEveryDescendantParentsFirstUntilTold) {
    HWND form = Top(0, 0, 100, 100);
    HWND first = Child(form, 0, 0, 10, 10);
    HWND inner = Child(first, 0, 0, 5, 5);
    HWND second = Child(form, 20, 0, 10, 10, 0);  // hidden windows count too
    HWND popup = CreateWindowExA(0, "Recording", "", WS_POPUP, 0, 0, 5, 5, form, nullptr, nullptr, nullptr);
    struct Visit {
        std::vector<HWND> seen;
        // The callback returns FALSE once this many windows were seen. With 2, first gives 1 < 2
        // and goes on, inner gives 2 < 2 and stops, so second is not visited.
        std::size_t stopAfter = 100;
    };
    auto enumerate = [](HWND parent, Visit& visit) {
        return EnumChildWindows(
            parent,
            [](HWND window, LPARAM context) {
                // The callback must convert to a plain function pointer and cannot capture, so the
                // Visit travels through the LPARAM.
                auto& v = *reinterpret_cast<Visit*>(context);
                v.seen.push_back(window);
                return static_cast<BOOL>(v.seen.size() < v.stopAfter);
            },
            reinterpret_cast<LPARAM>(&visit));
    };
    Visit all;
    EXPECT_TRUE(enumerate(form, all));
    EXPECT_EQ(all.seen, (std::vector<HWND>{first, inner, second}));  // an owned popup is no child
    Visit two{{}, 2};
    enumerate(form, two);
    EXPECT_EQ(two.seen, (std::vector<HWND>{first, inner}));
    Visit top;
    enumerate(nullptr, top);  // no parent: the top-level windows
    EXPECT_EQ(top.seen, (std::vector<HWND>{form, popup}));
    Visit none;
    DestroyWindow(inner);
    // A destroyed parent must fail rather than be taken for a null one, which would list the
    // top-level windows.
    EXPECT_FALSE(enumerate(inner, none));
    EXPECT_TRUE(none.seen.empty());
}

TEST_F(WindowMessages, PostedMessagesWaitForThePump) {
    HWND window = Top(0, 0, 10, 10);
    vx::PumpMessages();  // the first paint
    Take();
    PostMessageA(window, WM_USER, 1, 0);
    PostMessageA(window, WM_USER, 2, 0);
    // Posting only queues: the window procedure is not called until the pump runs, and then in
    // posting order.
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(vx::PumpMessages());
    EXPECT_EQ(Take(), (std::vector<Received>{{window, WM_USER, 1}, {window, WM_USER, 2}}));
    PostQuitMessage(0);
    // The pump reports false once it meets the quit message.
    EXPECT_FALSE(vx::PumpMessages());
}

TEST_F(WindowMessages, PlacementAndCoordinatesFollowTheTree) {
    HWND form = Top(100, 50, 300, 200);
    HWND button = Child(form, 10, 20, 80, 30);
    POINT p{5, 6};
    // The button's client origin on the screen is (110, 70), so (5, 6) becomes (115, 76). Relative
    // to the form at (100, 50) the same point is (15, 26).
    ClientToScreen(button, &p);
    EXPECT_EQ(p.x, 115);
    EXPECT_EQ(p.y, 76);
    ScreenToClient(form, &p);
    EXPECT_EQ(p.x, 15);
    EXPECT_EQ(p.y, 26);
    EXPECT_EQ(WindowFromPoint(POINT{115, 76}), button);
    // The button spans x 110 to 189, so 195 falls through to the form. Hiding the button has the
    // same effect at a point inside it.
    EXPECT_EQ(WindowFromPoint(POINT{195, 76}), form);
    ShowWindow(button, SW_HIDE);
    EXPECT_EQ(WindowFromPoint(POINT{115, 76}), form);
    ShowWindow(button, SW_SHOW);

    std::vector<LPARAM> sizes;
    // WM_SIZE is left out of the log, but reactions run for unlogged messages too, so the sizes
    // are gathered here.
    React(button, WM_SIZE, [&](HWND, WPARAM, LPARAM lParam) { sizes.push_back(lParam); return 0; });
    EXPECT_TRUE(MoveWindow(button, 0, 0, 40, 10, TRUE));
    RECT r;
    GetWindowRect(button, &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.right, 140);
    EXPECT_EQ(sizes, (std::vector<LPARAM>{MAKELONG(40, 10)}));
    SetWindowTextA(button, "Caption");
    // Room for three characters and the terminator. The text is cut to fit and the returned length
    // leaves the terminator out.
    char text[4];
    EXPECT_EQ(GetWindowTextA(button, text, sizeof text), 3);
    EXPECT_STREQ(text, "Cap");
}

}  // namespace
