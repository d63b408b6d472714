// What the window host composes again after a change: only the areas the windows invalidated,
// and where a window appeared, moved or went away; the picture matches a full composition.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/class_registration.h"
#include "app/compositor.h"
#include "app/frame.h"
#include "app/running_form.h"
#include "gdi/surface.h"
#include "gdi/syscolors.h"
#include "session.h"
#include "window/dialog.h"
#include "window/dialog_controls.h"
#include "window/metrics.h"
#include "window/paint.h"
#include "world/clean_world.h"

namespace vxhost {
namespace {

// Checks that composing only the changed areas gives the same picture as composing the whole form.
// The fixture runs this form of three buttons, 60 pixels wide with gaps of 10 between them, and
// paints one frame. Each test then changes something, calls PaintFrame, looks at the areas it
// composed and compares the picture with a full composition.
constexpr const char* kRow = "Width = 200\nHeight = 40\n"
                             "[A]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = 0\nTop = 0\nWidth = 60\nHeight = 30\nCaption = \"A\"\n"
                             "[B]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = 70\nTop = 0\nWidth = 60\nHeight = 30\nCaption = \"B\"\n"
                             "[C]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = 140\nTop = 0\nWidth = 60\nHeight = 30\nCaption = \"C\"\n";

class CompositorTest : public testing::Test {
protected:
    // Each step needs the one before: the module is registered inside the clean world, the form
    // creates its buttons from the registered class, and the compositor works on the form's
    // window.
    void SetUp() override {
        if (!std::filesystem::exists(DefaultModulePath())) GTEST_SKIP() << "VXCmd32.OCX is not built in this tree";
        world_ = std::make_unique<CleanWorld>();
        std::string problem;
        ASSERT_EQ(RegisterModuleFile(DefaultModulePath(), false, problem), S_OK) << problem;
        form_ = std::make_unique<RunningForm>(ParseFormFile(kRow, "row.vxf"), out_, out_);
        compositor_ = std::make_unique<Compositor>(form_->window());
        // Takes up the form's first full paint, so that the next frame reports only what the test
        // itself changed.
        PaintFrame(*compositor_, nullptr);
    }

    // The composed picture equals what the window system composes from scratch.
    void ExpectSameAsFullComposition() {
        const auto full = vx::ComposeWindow(form_->window());
        ASSERT_TRUE(full);
        // The limits are the Width and Height in kRow and have to follow them.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x) ASSERT_EQ(compositor_->image().At(x, y), full->At(x, y)) << x << ',' << y;
    }

    // Members are destroyed from the last to the first, so the compositor goes before the form it
    // shows, and the form before the world and the stream it writes to.
    std::ostringstream out_;
    std::unique_ptr<CleanWorld> world_;
    std::unique_ptr<RunningForm> form_;
    std::unique_ptr<Compositor> compositor_;
};

TEST_F(CompositorTest, NothingChangedComposesNothing) {
    EXPECT_TRUE(PaintFrame(*compositor_, nullptr).empty());
    ExpectSameAsFullComposition();
}

TEST_F(CompositorTest, AnInvalidButtonIsTheOnlyAreaComposed) {
    // Item 1 is B, at left 70 and 60 wide, hence the right edge of 130 below.
    InvalidateRect(form_->items()[1].window, nullptr, TRUE);
    const auto areas = PaintFrame(*compositor_, nullptr);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].left, 70);
    EXPECT_EQ(areas[0].top, 0);
    EXPECT_EQ(areas[0].right, 130);
    EXPECT_EQ(areas[0].bottom, 30);
    ExpectSameAsFullComposition();
}

TEST_F(CompositorTest, AMovedButtonComposesWhereItWasAndWhereItIs) {
    // The rectangle is left, top, right, bottom: A keeps its 60 x 30 and moves down by 5. Rows 0
    // to 30 and 5 to 35 join into 0 to 35.
    form_->Place(form_->items()[0], {0, 5, 60, 35});
    const auto areas = PaintFrame(*compositor_, nullptr);
    // The old and the new place overlap, so they are one area.
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].top, 0);
    EXPECT_EQ(areas[0].bottom, 35);
    EXPECT_EQ(areas[0].right, 60);
    ExpectSameAsFullComposition();
}

TEST_F(CompositorTest, ANewSystemColourRepaintsTheFormAndEveryButton) {
    // The destructor puts the system colours back even when an ASSERT leaves the test early;
    // otherwise later tests would paint with this one.
    struct ClassicColours {
        ~ClassicColours() { vx::ResetSysColors(); }
    } restore;
    const int index = COLOR_BTNFACE;
    const COLORREF face = RGB(0x33, 0x66, 0x99);
    ASSERT_TRUE(SetSysColors(1, &index, &face));
    const auto areas = PaintFrame(*compositor_, nullptr);
    ASSERT_FALSE(areas.empty());
    // The form's background between the buttons, and a face of each button.
    for (const POINT at : {POINT{65, 15}, POINT{4, 4}, POINT{74, 4}, POINT{144, 4}})
        EXPECT_EQ(compositor_->image().At(at.x, at.y), 0x336699u) << at.x << ',' << at.y;
    ExpectSameAsFullComposition();
}

TEST_F(CompositorTest, AModalDialogIsComposedOnAScreenOfItsOwnAndNotOverTheForm) {
    vx::DialogTemplate box;
    box.style = WS_POPUP | WS_BORDER;
    box.x = 10;
    box.y = 5;
    box.cx = 80;
    box.cy = 40;
    box.items.push_back({BS_PUSHBUTTON | WS_VISIBLE, 0, 10, 10, 50, 14, IDOK, kButtonAtom, {"OK", std::nullopt}});
    const std::vector<BYTE> bytes = vx::BuildDialogTemplate(box);
    bool ran = false;
    // Runs while the dialog is up, inside the DialogBoxIndirectParamA call below, so the locals it
    // captures by reference are still alive.
    const auto previous = vx::SetModalDialogObserver([&](HWND dialog, const std::string&) {
        ran = true;
        Compositor screen(dialog);
        RECT rect;
        GetWindowRect(dialog, &rect);
        EXPECT_EQ(screen.origin().x, rect.left);
        EXPECT_EQ(screen.origin().y, rect.top);
        // Both screens go through one PaintFrame call, and each gets its own list of changed
        // areas.
        FrameScreen screens[] = {{compositor_.get()}, {&screen}};
        PaintFrame(screens);
        // The dialog lies over the form's screen area, yet only its own screen shows it.
        EXPECT_TRUE(screens[0].changed.empty());
        ExpectSameAsFullComposition();
        const auto full = vx::ComposeWindow(dialog);
        ASSERT_TRUE(full);
        ASSERT_EQ(screen.image().Width(), full->Width());
        for (int y = 0; y < full->Height(); ++y)
            for (int x = 0; x < full->Width(); ++x) ASSERT_EQ(screen.image().At(x, y), full->At(x, y)) << x << ',' << y;
        // The dialog procedure below handles nothing, so this call is what closes the dialog, and
        // its IDOK becomes the result of the modal call.
        EndDialog(dialog, IDOK);
    });
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, bytes.data(), bytes.size(), form_->window(),
                                      [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0),
              IDOK);
    vx::SetModalDialogObserver(previous);
    // Without this, an observer that was never called would let the test pass with none of its
    // checks made.
    EXPECT_TRUE(ran);
    // Once it has gone, the form's screen has nothing to compose again.
    EXPECT_TRUE(PaintFrame(*compositor_, nullptr).empty());
}

}  // namespace
}  // namespace vxhost
