// Mouse and key input through the button's window: what is fired, in which order, and what
// the face shows, for the cases the press state machine alone does not show.
#include "interaction_fixture.h"
#include "window/capture_focus.h"
#include "window/message.h"

namespace vxtest {
namespace {

using PressTest = InputTest;

// A click is sent as a left press and release at the same point. Click must come before MouseUp,
// and a face of "1" afterwards is the up state. The capture taken for the press is given back at
// the release, while the focus stays on the button.
TEST_F(PressTest, LeftClickInsideFiresMouseDownClickMouseUp) {
    Place();
    LeftClick(10, 12);
    EXPECT_EQ(events, (Log{"MouseDown(1,0,10,12)", "Click", "MouseUp(1,0,10,12)"}));
    EXPECT_EQ(Face(), "1");
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetFocus(), Window());
}

// The press ends at x 150, outside the button, so the release is reported as MouseUp but is not a
// click.
TEST_F(PressTest, ReleaseOutsideAfterDraggingOutFiresMouseUpButNoClick) {
    Place();
    // With a record action set, a click would also fire QueryMethod. Its absence from the log
    // shows that the question belongs to the click and is not asked when the release falls
    // outside.
    Put("DataMethod", vx::Variant(SHORT{7}));
    Mouse(WM_LBUTTONDOWN, 10, 10, vx::kLeftButton);
    Mouse(WM_MOUSEMOVE, 150, 10, vx::kLeftButton);
    Mouse(WM_LBUTTONUP, 150, 10);
    EXPECT_EQ(events, (Log{"MouseDown(1,0,10,10)", "MouseUp(1,0,150,10)"}));
    EXPECT_EQ(Face(), "1");
}

// Leaving the button does not end the press. The face goes up at (10,40), below the lower edge,
// and down again once the pointer is back, so only the place of the release decides about the
// click.
TEST_F(PressTest, DragOutAndBackInThenReleaseClicks) {
    Place();
    Mouse(WM_LBUTTONDOWN, 10, 10, vx::kLeftButton);
    Mouse(WM_MOUSEMOVE, 10, 40, vx::kLeftButton);
    EXPECT_EQ(Face(), "1");
    Mouse(WM_MOUSEMOVE, 12, 10, vx::kLeftButton);
    EXPECT_EQ(Face(), "0 tracking");
    Mouse(WM_LBUTTONUP, 12, 10);
    EXPECT_EQ(events, (Log{"MouseDown(1,0,10,10)", "Click", "MouseUp(1,0,12,10)"}));
}

// The right and middle buttons report as 2 and 4 in the first event argument. They take the
// capture while held, so a release elsewhere would still reach the button, but they never change
// the face and fire no Click.
TEST_F(PressTest, RightAndMiddleClicksFireMouseEventsOnly) {
    struct Case {
        UINT down, up;
        vx::InputKeys held;
        const char* downEvent;
        const char* upEvent;
    };
    for (const Case& c : {Case{WM_RBUTTONDOWN, WM_RBUTTONUP, vx::kRightButton, "MouseDown(2,0,5,6)", "MouseUp(2,0,5,6)"},
                          Case{WM_MBUTTONDOWN, WM_MBUTTONUP, vx::kMiddleButton, "MouseDown(4,0,5,6)", "MouseUp(4,0,5,6)"}}) {
        Place();
        Mouse(c.down, 5, 6, c.held);
        EXPECT_EQ(Face(), "1") << "no press look";
        EXPECT_EQ(GetCapture(), Window());
        Mouse(c.up, 5, 6);
        EXPECT_EQ(events, (Log{c.downEvent, c.upEvent}));
        EXPECT_EQ(GetCapture(), nullptr);
        // The log would otherwise carry the right button's events into the comparison for the
        // middle one.
        events.clear();
    }
}

// The second event argument adds 1 for Shift, 2 for Control and 4 for Alt. The press carries Shift
// and Alt, 1 + 4 = 5, and the release carries Control alone, 2, so each event must use its own
// message's keys and not those remembered from the press.
TEST_F(PressTest, ShiftStateComesFromTheKeysHeldWithTheMessage) {
    Place();
    Mouse(WM_LBUTTONDOWN, 1, 2, vx::kLeftButton | vx::kShiftKey | vx::kAltKey);
    Mouse(WM_LBUTTONUP, 1, 2, vx::kControlKey);
    EXPECT_EQ(events, (Log{"MouseDown(1,5,1,2)", "Click", "MouseUp(1,2,1,2)"}));
}

// QueryMethod is fired only when DataMethod is not 0, and it comes before Click. Any nonzero
// Cancel, -1 as well as 1, suppresses the Click, but MouseUp follows in each case.
TEST_F(PressTest, QueryMethodCancelStopsTheClickOfADataButton) {
    struct Case {
        SHORT method;
        SHORT cancel;
        Log expected;
    };
    const Case cases[] = {
        {0, 1, {"MouseDown(1,0,3,3)", "Click", "MouseUp(1,0,3,3)"}},  // no record action: no question
        {7, 0, {"MouseDown(1,0,3,3)", "QueryMethod(0)", "Click", "MouseUp(1,0,3,3)"}},
        {7, 1, {"MouseDown(1,0,3,3)", "QueryMethod(0)", "MouseUp(1,0,3,3)"}},
        {7, -1, {"MouseDown(1,0,3,3)", "QueryMethod(0)", "MouseUp(1,0,3,3)"}},
    };
    for (const Case& c : cases) {
        Place();
        Put("DataMethod", vx::Variant(c.method));
        // This is the answer the sink gives when QueryMethod is fired. In the first case it is 1
        // and has no effect, because the question is never asked.
        sink->cancel = c.cancel;
        events.clear();
        LeftClick(3, 3);
        EXPECT_EQ(events, c.expected) << "DataMethod " << c.method << ", Cancel " << c.cancel;
    }
}

// During a press a toggle shows the new state inside and the old one outside. Starting up, that is
// 0 inside and 1 outside; starting down, it is 1 inside and 0 outside. The release inside settles
// the new state.
TEST_F(PressTest, ToggleShowsItsOldStateOutsideAndTheNewStateInside) {
    Place();
    Put("Toggle", vx::Variant(true));
    Mouse(WM_LBUTTONDOWN, 10, 10, vx::kLeftButton);
    EXPECT_EQ(Face(), "0 tracking");
    // The capture lets the button see moves beyond its edges, so coordinates can be negative and
    // must be handled as signed values.
    Mouse(WM_MOUSEMOVE, -1, 10, vx::kLeftButton);
    EXPECT_EQ(Face(), "1");
    Mouse(WM_MOUSEMOVE, 10, 10, vx::kLeftButton);
    EXPECT_EQ(Face(), "0 tracking");
    Mouse(WM_LBUTTONUP, 10, 10);
    EXPECT_EQ(Face(), "0") << "an up toggle stays down after a click";

    // And back up: the down face stays through the press, the release draws it up.
    Mouse(WM_LBUTTONDOWN, 10, 10, vx::kLeftButton);
    EXPECT_EQ(Face(), "1 tracking");
    Mouse(WM_MOUSEMOVE, 200, 10, vx::kLeftButton);
    EXPECT_EQ(Face(), "0");
    Mouse(WM_MOUSEMOVE, 10, 10, vx::kLeftButton);
    Mouse(WM_LBUTTONUP, 10, 10);
    EXPECT_EQ(Face(), "1");
    // One click for each of the two presses: dragging out and back in neither loses a click nor
    // adds one.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Click"), 2);
}

// WM_CANCELMODE ends the press and frees the capture, yet the toggle keeps the new state 0 that
// the press gave it. The later button-up finds no press, so neither Click nor MouseUp is fired.
TEST_F(PressTest, CancelModeLeavesAToggleAsThePressSetItWithoutAClick) {
    Place();
    Put("Toggle", vx::Variant(true));
    Mouse(WM_LBUTTONDOWN, 10, 10, vx::kLeftButton);
    SendMessageA(Window(), WM_CANCELMODE, 0, 0);
    EXPECT_EQ(Face(), "0");
    EXPECT_EQ(GetCapture(), nullptr);
    Mouse(WM_LBUTTONUP, 10, 10);
    EXPECT_EQ(events, (Log{"MouseDown(1,0,10,10)"})) << "the stock press was abandoned too";
}

// Each key-down flips the state at once, so three of them give 0, 1, 0. The key-up only ends the
// tracking and fires the single Click, placed before KeyUp.
TEST_F(PressTest, HeldSpaceOnAToggleAlternatesWithEachRepeatAndClicksOnce) {
    Place();
    Put("Toggle", vx::Variant(true));
    Key(WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(Face(), "0 tracking");
    Key(WM_KEYDOWN, VK_SPACE, true);
    EXPECT_EQ(Face(), "1 tracking");
    Key(WM_KEYDOWN, VK_SPACE, true);
    EXPECT_EQ(Face(), "0 tracking");
    Key(WM_KEYUP, VK_SPACE);
    EXPECT_EQ(Face(), "0");
    EXPECT_EQ(events, (Log{"KeyDown(32,0)", "KeyDown(32,0)", "KeyDown(32,0)", "Click", "KeyUp(32,0)"}));
}

// The key events are fired for any key, here 65 for 'A', but the face must stay up because this
// key starts no press.
TEST_F(PressTest, OtherKeysNeitherPressNorClick) {
    Place();
    Key(WM_KEYDOWN, 'A');
    EXPECT_EQ(Face(), "1");
    Key(WM_KEYUP, 'A');
    EXPECT_EQ(events, (Log{"KeyDown(65,0)", "KeyUp(65,0)"}));
}

// A state of 0 is the down state, which remains because the disabled button does not handle the
// release: neither Click nor MouseUp follows the MouseDown.
TEST_F(PressTest, DisabledDuringAPressStaysDownAndDoesNotClick) {
    Place();
    Mouse(WM_LBUTTONDOWN, 10, 10, vx::kLeftButton);
    Put("Enabled", vx::Variant(false));
    Mouse(WM_LBUTTONUP, 10, 10);
    EXPECT_EQ(button->nButtonState, 0);
    EXPECT_EQ(events, (Log{"MouseDown(1,0,10,10)"}));
    EXPECT_EQ(GetCapture(), nullptr) << "the stock release still gives up the capture";
}

TEST_F(PressTest, DoubleClickIsTwoCompleteClicks) {
    Place();
    Mouse(WM_LBUTTONDOWN, 4, 5, vx::kLeftButton);
    Mouse(WM_LBUTTONUP, 4, 5);
    // Windows sends this message in place of the second WM_LBUTTONDOWN, so it has to start a press
    // like any other or the second click would be lost.
    Mouse(WM_LBUTTONDBLCLK, 4, 5, vx::kLeftButton);
    Mouse(WM_LBUTTONUP, 4, 5);
    EXPECT_EQ(events, (Log{"MouseDown(1,0,4,5)", "Click", "MouseUp(1,0,4,5)", "MouseDown(1,0,4,5)", "Click",
                           "MouseUp(1,0,4,5)"}));
    EXPECT_EQ(Face(), "1");
}

// Moves fire MouseMove before and after the press, but not during it, whether inside at x 9 or
// outside at x 300.
TEST_F(PressTest, NoMouseMoveWhileTheLeftButtonIsHeldWithCapture) {
    Place();
    Mouse(WM_MOUSEMOVE, 7, 8);
    Mouse(WM_LBUTTONDOWN, 7, 8, vx::kLeftButton);
    Mouse(WM_MOUSEMOVE, 9, 8, vx::kLeftButton);
    Mouse(WM_MOUSEMOVE, 300, 8, vx::kLeftButton);
    Mouse(WM_LBUTTONUP, 300, 8);
    Mouse(WM_MOUSEMOVE, 7, 9);
    EXPECT_EQ(events, (Log{"MouseMove(0,0,7,8)", "MouseDown(1,0,7,8)", "MouseUp(1,0,300,8)", "MouseMove(0,0,7,9)"}));
}

// A release can arrive alone when the press went to another window, so MouseUp depends on a press
// the button has seen.
TEST_F(PressTest, ReleaseWithoutASeenPressFiresNothing) {
    Place();
    Mouse(WM_LBUTTONUP, 4, 4);
    Mouse(WM_RBUTTONUP, 4, 4);
    EXPECT_TRUE(events.empty());
}

TEST_F(PressTest, DesignModePressesWithoutTakingTheFocusFirst) {
    Place();
    SetUserMode(false);
    Put("MouseFocus", vx::Variant(true));
    Mouse(WM_LBUTTONDOWN, 4, 4, vx::kLeftButton);
    EXPECT_EQ(Face(), "0 tracking");
    // The stock press still captures and focuses in both modes.
    EXPECT_EQ(GetCapture(), Window());
    Mouse(WM_LBUTTONUP, 4, 4);
    EXPECT_EQ(Face(), "1");
}

// An event handler that destroys the control: a click already begun goes on to its end (Click
// and the record action), then the mouse handlers stop and fire nothing more.
TEST_F(PressTest, DestroyedFromAnEventHandlerTheButtonEndsTheClickAndFiresNothingAfterIt) {
    struct Case {
        const char* destroyingEvent;
        Log expected;
    };
    const Case cases[] = {
        {"MouseDown", {"MouseDown(1,0,3,3)"}},
        {"QueryMethod", {"MouseDown(1,0,3,3)", "QueryMethod(0)", "Click"}},
        {"Click", {"MouseDown(1,0,3,3)", "QueryMethod(0)", "Click"}},
        {"MouseUp", {"MouseDown(1,0,3,3)", "QueryMethod(0)", "Click", "MouseUp(1,0,3,3)"}},
    };
    for (const Case& c : cases) {
        Place();
        Put("DataMethod", vx::Variant(SHORT{7}));
        events.clear();
        // The handle is kept because the button may be gone when the checks below need it.
        const HWND window = Window();
        sink->actions[c.destroyingEvent] = [this] { DestroyButton(); };
        Mouse(WM_LBUTTONDOWN, 3, 3, vx::kLeftButton);
        // When MouseDown destroys the button, there is no window left to send the release to. In
        // the other cases the press leaves it alive, and the destruction happens within this
        // message.
        if (IsWindow(window)) Mouse(WM_LBUTTONUP, 3, 3);
        EXPECT_EQ(events, c.expected) << c.destroyingEvent;
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(GetCapture(), nullptr);
        // A leftover action would also run in the following cases. The one for MouseDown, for
        // example, would destroy every later button at its press.
        sink->actions.clear();
    }
}

}  // namespace
}  // namespace vxtest
