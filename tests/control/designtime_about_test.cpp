// The About box: the stock AboutBox method runs dialog 100 modally, in design and run mode,
// and returns once the user closes it by OK, Enter, Escape or the close box.
#include <functional>

#include "button_fixture.h"
#include "gdi/syscolors.h"
#include "window/dialog.h"
#include "window/dialog_controls.h"
#include "window/message.h"
#include "window/message_box.h"
#include "window/paint.h"
#include "window/window.h"
#include "window/window_object.h"

namespace vxtest {
namespace {

struct Closing {
    const char* how;
    std::function<void(HWND)> close;
};

// Hands the key to IsDialogMessageA as a modal loop would, which turns Enter into the default
// button and Escape into Cancel. A true result means the dialog consumed the key.
void Key(HWND dialog, int key) {
    const MSG msg{dialog, WM_KEYDOWN, static_cast<WPARAM>(key), 0, 0, POINT{}};
    EXPECT_TRUE(IsDialogMessageA(dialog, &msg));
}

// The observer outlives a single test and its lambdas refer to that test's locals, so it is
// removed here before another test can open a dialog.
class AboutBoxTest : public ButtonTest {
protected:
    ~AboutBoxTest() override { vx::SetModalDialogObserver({}); }
};

// The call to AboutBox returns only after the dialog has closed, so the closing must happen inside
// the observer, while that call is still running. One button goes through all four ways in both
// modes, eight runs in total.
TEST_F(AboutBoxTest, AboutBoxRunsModallyUntilTheUserClosesIt) {
    const Closing kWays[] = {
        {"OK", [](HWND dialog) { EXPECT_TRUE(vx::UserClicks(GetDlgItem(dialog, IDOK))); }},
        {"Enter", [](HWND dialog) { Key(dialog, VK_RETURN); }},
        {"Escape", [](HWND dialog) { Key(dialog, VK_ESCAPE); }},
        {"close box", [](HWND dialog) { SendMessageA(dialog, WM_CLOSE, 0, 0); }},
    };
    CreateButton();
    for (bool runMode : {false, true}) {
        SetUserMode(runMode);
        for (const Closing& way : kWays) {
            SCOPED_TRACE(way.how);
            std::string title;
            bool endedByUser = false;
            vx::SetModalDialogObserver([&](HWND dialog, const std::string& shown) {
                title = shown;
                EXPECT_TRUE(IsWindowVisible(dialog));
                EXPECT_FALSE(vx::IsDialogEnded(dialog));
                way.close(dialog);
                // Checked open before the action and ended after it, so the action itself closed
                // the box. The flag also stays false if the observer never runs.
                endedByUser = vx::IsDialogEnded(dialog);
            });
            EXPECT_EQ(Call("AboutBox").hr, S_OK);
            EXPECT_EQ(title, "About VXCmd Custom Control");
            EXPECT_TRUE(endedByUser);
            EXPECT_TRUE(vx::OpenModalDialogs().empty());
        }
    }
}

TEST_F(AboutBoxTest, TheBoxShowsTheControlsFileAndVersionAndItsIcons) {
    CreateButton();
    std::vector<std::string> texts;
    int icons = 0;
    vx::SetModalDialogObserver([&](HWND dialog, const std::string&) {
        for (HWND window : vx::AllWindows()) {
            // AllWindows is not limited to this dialog, so only its direct children are taken.
            if (GetParent(window) != dialog) continue;
            char text[128] = {};
            GetWindowTextA(window, text, sizeof text);
            texts.emplace_back(text);
            // A static control showing an icon answers with its handle; the others give zero and
            // are not counted.
            if (SendMessageA(window, STM_GETICON, 0, 0)) ++icons;
        }
        // Without this the modal call would not return.
        vx::PressDefaultButton(dialog);
    });
    Call("AboutBox");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "VXCmd32.OCX"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "4.1.0.0"), texts.end());
    EXPECT_EQ(icons, 2);
}

TEST_F(AboutBoxTest, NoLineOfTheBoxIsCutOffAtTheBottomOfItsField) {
    CreateButton();
    std::vector<std::string> cut;
    vx::SetModalDialogObserver([&](HWND dialog, const std::string&) {
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        // A COLORREF keeps red in the low byte, while the surface keeps it in the third, so red
        // and blue trade places: 0x00C8D0D4 becomes 0x00D4D0C8.
        const std::uint32_t facePixel = ((face & 0xFF) << 16) | (face & 0xFF00) | ((face >> 16) & 0xFF);
        for (HWND window : vx::AllWindows()) {
            char text[128] = {};
            if (GetParent(window) != dialog || vx::KindOfDialogControl(window) != vx::DialogControlKind::text ||
                GetWindowTextA(window, text, sizeof text) == 0)
                continue;
            // Drawn in a field twice as tall, a line shows what its own field cuts off: ink
            // below the field's height.
            RECT field;
            GetWindowRect(window, &field);
            // GetWindowRect gives screen coordinates, but MoveWindow places a child relative to
            // its parent's client area.
            POINT at = {field.left, field.top};
            ScreenToClient(dialog, &at);
            const int height = field.bottom - field.top;
            MoveWindow(window, at.x, at.y, field.right - field.left, 2 * height, TRUE);
            // Painting is forced now, so that the surface read below already has the doubled
            // height.
            vx::PaintInvalidWindows();
            const auto& picture = *vx::FindWindowObject(window)->surface;
            // Only rows below the original height are scanned: a field 13 high is drawn 26 high
            // and rows 13 to 25 are read. The first pixel that differs from the face colour
            // records the text, which ends the row by the break and the field by the loop
            // condition.
            for (int y = height; y < picture.Height() && (cut.empty() || cut.back() != text); ++y) {
                for (int x = 0; x < picture.Width(); ++x) {
                    if (picture.At(x, y) == facePixel) continue;
                    cut.emplace_back(text);
                    break;
                }
            }
        }
        vx::PressDefaultButton(dialog);
    });
    Call("AboutBox");
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // lines that were cut.
    EXPECT_EQ(cut, std::vector<std::string>{});
}

}  // namespace
}  // namespace vxtest
