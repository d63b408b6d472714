// Mouse presses and releases through the button's window: what is fired, in which order, and
// what the face shows.
#include "interaction_fixture.h"
#include "window/capture_focus.h"

namespace vxtest {
namespace {

using PressTest = InputTest;

TEST_F(PressTest, LeftClickInsideFiresMouseDownClickMouseUp) {
    Place();
    LeftClick(10, 12);
    EXPECT_EQ(events, (Log{"MouseDown(1,0,10,12)", "Click", "MouseUp(1,0,10,12)"}));
    EXPECT_EQ(Face(), "1");
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetFocus(), Window());
}

}  // namespace
}  // namespace vxtest
