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
#include "session.h"
#include "window/paint.h"
#include "world/clean_world.h"

namespace vxhost {
namespace {

constexpr const char* kRow = "Width = 200\nHeight = 40\n"
                             "[A]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = 0\nTop = 0\nWidth = 60\nHeight = 30\nCaption = \"A\"\n"
                             "[B]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = 70\nTop = 0\nWidth = 60\nHeight = 30\nCaption = \"B\"\n"
                             "[C]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = 140\nTop = 0\nWidth = 60\nHeight = 30\nCaption = \"C\"\n";

class CompositorTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(DefaultModulePath())) GTEST_SKIP() << "VXCmd32.OCX is not built in this tree";
        world_ = std::make_unique<CleanWorld>();
        std::string problem;
        ASSERT_EQ(RegisterModuleFile(DefaultModulePath(), false, problem), S_OK) << problem;
        form_ = std::make_unique<RunningForm>(ParseFormFile(kRow, "row.vxf"), out_, out_);
        compositor_ = std::make_unique<Compositor>(200, 40);
        PaintFrame(*compositor_, nullptr);
    }

    // The composed picture equals what the window system composes from scratch.
    void ExpectSameAsFullComposition() {
        const auto full = vx::ComposeWindow(form_->window());
        ASSERT_TRUE(full);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x) ASSERT_EQ(compositor_->image().At(x, y), full->At(x, y)) << x << ',' << y;
    }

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
    form_->Place(form_->items()[0], {0, 5, 60, 35});
    const auto areas = PaintFrame(*compositor_, nullptr);
    // The old and the new place overlap, so they are one area.
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].top, 0);
    EXPECT_EQ(areas[0].bottom, 35);
    EXPECT_EQ(areas[0].right, 60);
    ExpectSameAsFullComposition();
}

}  // namespace
}  // namespace vxhost
