// Walks the press state machine written at the top of interaction/press.cpp, row by row:
// each case reaches the row's starting state, sends the trigger, and checks ButtonState,
// tracking, the redraw, the click and the capture.
#include <algorithm>

#include "interaction_fixture.h"
#include "window/capture_focus.h"
#include "window/message.h"

namespace vxtest {
namespace {

enum class From { idle, mouseInside, mouseOutside, keyInside };
enum class Trigger { leftDown, doubleClick, spaceDown, enterDown, moveOut, moveIn, leftUp, spaceUp, enterUp, cancelMode };
// The two refusals differ. A UI-dead button turns away a left press but still goes down on Space,
// and the key's release then redraws without a click; see the rows marked UI dead.
enum class Condition { enabled, disabled, uiDead };

// One transition of the machine. The fields after stateBefore describe the button right after the
// trigger, not at the end of a whole click. In ButtonState 1 is up and 0 is down. Tracking is true
// only while pressed inside, so idle and pressed outside both show false, and for the mouse it is
// the capture that tells them apart.
struct Row {
    const char* name;
    From from;
    Trigger trigger;
    Condition condition;
    bool toggle;
    // Not the state the trigger meets, as Reach may press first. For "inside, left up, toggle up"
    // the button is set to 1, the press makes it 0 and the release keeps 0; without Toggle the
    // release returns it to 1.
    SHORT stateBefore;  // ButtonState before the press
    SHORT stateAfter;
    bool tracking;
    bool redraw;
    bool click;
    // Also true for a left press that a disabled or UI-dead button refuses, while key presses take
    // no capture.
    bool capture;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Row's namespace;
// without it a failure would print the row as raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

constexpr POINT kInside{10, 10};
// Five pixels left of the client area; y stays in range, so x alone decides.
constexpr POINT kOutside{-5, 10};

// clang-format off
const Row kRows[] = {
    // idle --press--> pressed inside
    {"idle, left down",                   From::idle, Trigger::leftDown,    Condition::enabled,  false, 1, 0, true,  true,  false, true},
    {"idle, left down, toggle up",        From::idle, Trigger::leftDown,    Condition::enabled,  true,  1, 0, true,  true,  false, true},
    {"idle, left down, toggle down",      From::idle, Trigger::leftDown,    Condition::enabled,  true,  0, 1, true,  false, false, true},
    {"idle, double click",                From::idle, Trigger::doubleClick, Condition::enabled,  false, 1, 0, true,  true,  false, true},
    {"idle, Space down",                  From::idle, Trigger::spaceDown,   Condition::enabled,  false, 1, 0, true,  true,  false, false},
    {"idle, Enter down, toggle down",     From::idle, Trigger::enterDown,   Condition::enabled,  true,  0, 1, true,  false, false, false},
    {"idle, left down, disabled",         From::idle, Trigger::leftDown,    Condition::disabled, false, 1, 1, false, false, false, true},
    {"idle, left down, UI dead",          From::idle, Trigger::leftDown,    Condition::uiDead,   false, 1, 1, false, false, false, true},
    {"idle, Space down, UI dead",         From::idle, Trigger::spaceDown,   Condition::uiDead,   false, 1, 0, true,  true,  false, false},
    // pressed inside --move outside--> pressed outside
    {"inside, move out",                  From::mouseInside, Trigger::moveOut, Condition::enabled, false, 1, 1, false, true, false, true},
    {"inside, move out, toggle up",       From::mouseInside, Trigger::moveOut, Condition::enabled, true,  1, 1, false, true, false, true},
    {"inside, move out, toggle down",     From::mouseInside, Trigger::moveOut, Condition::enabled, true,  0, 0, false, true, false, true},
    // pressed outside --move inside--> pressed inside
    {"outside, move in",                  From::mouseOutside, Trigger::moveIn, Condition::enabled, false, 1, 0, true, true, false, true},
    {"outside, move in, toggle up",       From::mouseOutside, Trigger::moveIn, Condition::enabled, true,  1, 0, true, true, false, true},
    {"outside, move in, toggle down",     From::mouseOutside, Trigger::moveIn, Condition::enabled, true,  0, 1, true, true, false, true},
    // pressed inside --left up--> idle, clicked
    {"inside, left up",                   From::mouseInside, Trigger::leftUp, Condition::enabled, false, 1, 1, false, true, true, false},
    {"inside, left up, toggle up",        From::mouseInside, Trigger::leftUp, Condition::enabled, true,  1, 0, false, true, true, false},
    {"inside, left up, toggle down",      From::mouseInside, Trigger::leftUp, Condition::enabled, true,  0, 1, false, true, true, false},
    // pressed outside --left up--> idle, nothing changes
    {"outside, left up",                  From::mouseOutside, Trigger::leftUp, Condition::enabled, false, 1, 1, false, false, false, false},
    {"outside, left up, toggle up",       From::mouseOutside, Trigger::leftUp, Condition::enabled, true,  1, 1, false, false, false, false},
    // pressed inside --Space/Enter up--> idle, clicked
    {"key inside, Space up",              From::keyInside, Trigger::spaceUp, Condition::enabled, false, 1, 1, false, true, true,  false},
    {"key inside, Enter up, toggle up",   From::keyInside, Trigger::enterUp, Condition::enabled, true,  1, 0, false, true, true,  false},
    {"key inside, Space up, UI dead",     From::keyInside, Trigger::spaceUp, Condition::uiDead,  false, 1, 1, false, true, false, false},
    // pressed inside or outside --cancel mode--> idle, no click
    {"inside, cancel mode",               From::mouseInside,  Trigger::cancelMode, Condition::enabled, false, 1, 1, false, true,  false, false},
    {"inside, cancel mode, toggle up",    From::mouseInside,  Trigger::cancelMode, Condition::enabled, true,  1, 0, false, true,  false, false},
    {"outside, cancel mode",              From::mouseOutside, Trigger::cancelMode, Condition::enabled, false, 1, 1, false, false, false, false},
    {"outside, cancel mode, toggle up",   From::mouseOutside, Trigger::cancelMode, Condition::enabled, true,  1, 1, false, false, false, false},
};
// clang-format on

class PressMachineTest : public InputTest, public ::testing::WithParamInterface<Row> {
protected:
    // The key pressed in Reach must be the one the trigger releases: Enter for enterUp, Space for
    // the rest.
    int KeyOf(Trigger trigger) { return trigger == Trigger::enterUp ? VK_RETURN : VK_SPACE; }

    void Reach(const Row& row) {
        switch (row.from) {
        case From::idle: break;
        case From::mouseInside: Mouse(WM_LBUTTONDOWN, kInside.x, kInside.y, vx::kLeftButton); break;
        // Pressed outside can only be entered by pressing inside and then moving out with the
        // button held.
        case From::mouseOutside:
            Mouse(WM_LBUTTONDOWN, kInside.x, kInside.y, vx::kLeftButton);
            Mouse(WM_MOUSEMOVE, kOutside.x, kOutside.y, vx::kLeftButton);
            break;
        case From::keyInside: Key(WM_KEYDOWN, KeyOf(row.trigger)); break;
        }
    }

    void Fire(Trigger trigger) {
        switch (trigger) {
        case Trigger::leftDown: Mouse(WM_LBUTTONDOWN, kInside.x, kInside.y, vx::kLeftButton); break;
        case Trigger::doubleClick: Mouse(WM_LBUTTONDBLCLK, kInside.x, kInside.y, vx::kLeftButton); break;
        case Trigger::spaceDown: Key(WM_KEYDOWN, VK_SPACE); break;
        case Trigger::enterDown: Key(WM_KEYDOWN, VK_RETURN); break;
        case Trigger::moveOut: Mouse(WM_MOUSEMOVE, kOutside.x, kOutside.y, vx::kLeftButton); break;
        case Trigger::moveIn: Mouse(WM_MOUSEMOVE, kInside.x, kInside.y, vx::kLeftButton); break;
        // Releases where the reached state has the pointer: tracking means inside, at x = 10, and
        // otherwise x = -5. This reads the live button, so Reach must have run before.
        case Trigger::leftUp: Mouse(WM_LBUTTONUP, button->bTracking ? kInside.x : kOutside.x, kInside.y); break;
        case Trigger::spaceUp: Key(WM_KEYUP, VK_SPACE); break;
        case Trigger::enterUp: Key(WM_KEYUP, VK_RETURN); break;
        // Cancelling inside keeps a toggle's new state (1 becomes 0 and stays 0) although no click
        // follows, whereas cancelling outside leaves the old state that moving out had already
        // restored.
        case Trigger::cancelMode: SendMessageA(Window(), WM_CANCELMODE, 0, 0); break;
        }
    }
};

TEST_P(PressMachineTest, RowHoldsAsWritten) {
    const Row& row = GetParam();
    Place();
    Put("Toggle", vx::Variant(row.toggle));
    Put("ButtonState", vx::Variant(static_cast<SHORT>(row.stateBefore)));
    Reach(row);
    // Applied after Reach, because the starting press must succeed on an enabled button; "key
    // inside, Space up, UI dead" depends on this order.
    if (row.condition == Condition::disabled) Put("Enabled", vx::Variant(false));
    if (row.condition == Condition::uiDead) SetUIDead(true);
    // The property changes and the starting press log entries too, and these must not count as the
    // trigger's redraw or click.
    log.clear();
    events.clear();

    Fire(row.trigger);

    EXPECT_EQ(button->nButtonState, row.stateAfter);
    EXPECT_EQ(button->bTracking != FALSE, row.tracking);
    // A redraw is recognised by its layout step; an invalidate alone would not count.
    const bool redrawn = std::find(log.begin(), log.end(), "layout") != log.end();
    EXPECT_EQ(redrawn, row.redraw);
    // Counted rather than searched for, so a click fired twice fails the row. Other events, such
    // as MouseDown, are ignored.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Click"), row.click ? 1 : 0);
    EXPECT_EQ(GetCapture() == Window(), row.capture);
}

INSTANTIATE_TEST_SUITE_P(Rows, PressMachineTest, ::testing::ValuesIn(kRows), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest allows only letters, digits and underscores in these names and needs them unique:
    // "idle, left down" becomes "idle__left_down". Row names must therefore differ in more than
    // punctuation. The cast is needed because isalnum is undefined for negative values.
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

}  // namespace
}  // namespace vxtest
