// What the button's window is told besides input: focus, system colours, UI activation.
#include "interaction_fixture.h"
#include "window/capture_focus.h"
#include "window/message.h"
#include "window/paint.h"
#include "gdi/surface.h"

namespace vxtest {
namespace {

using WindowNoticeTest = InputTest;

TEST_F(WindowNoticeTest, FocusAndSystemColourChangesRepaintWithoutLayout) {
    Place();
    struct Case {
        const char* what;
        std::function<void()> send;
    };
    // The order matters: the focus can only be lost in the second case because the first one gave
    // it to the button.
    const Case cases[] = {
        {"focus gained", [this] { SetFocus(Window()); }},
        {"focus lost", [this] { SetFocus(form); }},
        {"system colours", [this] { SendMessageA(Window(), WM_SYSCOLORCHANGE, 0, 0); }},
    };
    for (const Case& c : cases) {
        log.clear();
        c.send();
        // The whole log is compared, so an added layout pass or a second repaint fails as well.
        EXPECT_EQ(log, (Log{"invalidate"})) << c.what;
    }
}

// The press gives the button the focus, but UI activation waits until the mouse button is
// released.
TEST_F(WindowNoticeTest, FocusGivenDuringAPressUIActivatesAtTheRelease) {
    Place();
    ASSERT_FALSE(button->IsUIActive());
    Mouse(WM_LBUTTONDOWN, 5, 5, vx::kLeftButton);
    EXPECT_FALSE(button->IsUIActive()) << "pending while the button is held";
    Mouse(WM_LBUTTONUP, 5, 5);
    EXPECT_TRUE(button->IsUIActive());
}

TEST_F(WindowNoticeTest, DisablingLeavesTheUIActiveState) {
    Place();
    // The click makes the button UI active, so that disabling it has a state to end.
    LeftClick(5, 5);
    ASSERT_TRUE(button->IsUIActive());
    Put("Enabled", vx::Variant(false));
    EXPECT_FALSE(button->IsUIActive());
}

TEST_F(WindowNoticeTest, FocusCueFollowsTheFocus) {
    Place();
    // The cue is a dotted frame inside the face; compare the face with and without the focus.
    SetFocus(form);
    // Carries out the pending repaint before the pixels are read; otherwise both pictures could
    // show the same old face.
    vx::PaintInvalidWindows();
    const auto unfocused = vx::ComposeWindow(Window());
    SetFocus(Window());
    vx::PaintInvalidWindows();
    const auto focused = vx::ComposeWindow(Window());
    // One differing pixel is enough, and both loops stop at the first.
    bool differs = false;
    for (int y = 0; y < focused->Height() && !differs; ++y)
        for (int x = 0; x < focused->Width() && !differs; ++x) differs = focused->At(x, y) != unfocused->At(x, y);
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace vxtest
