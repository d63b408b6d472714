// Buttons as their user meets them: pressed by the mouse with the capture held, the pressed
// look following the pointer, clicking only when released over the button, Space, the focus
// frame.
#include <gtest/gtest.h>

#include "window_dialog_input_fixture.h"

namespace vx::test {
namespace {

// These ids find a window through Item and also name the sender in the notifications Take returns,
// so the two must stay distinct.
constexpr WORD kPush = 20;
constexpr WORD kCheck = 11;

// A test works on the dialog that SetUp shows: it sends mouse or key input to one button, reads
// the effect from the button's picture, and takes the notifications the dialog got. Take also
// empties the record, so a later Take covers just what happened since.
class ButtonTest : public DialogInputTest {
protected:
    void SetUp() override {
        DialogInputTest::SetUp();
        Show({{BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, 10, 10, 50, 14, kPush, kButtonAtom, {"Push", std::nullopt}},
              {BS_AUTOCHECKBOX | WS_VISIBLE | WS_TABSTOP, 0, 10, 40, 60, 10, kCheck, kButtonAtom, {"Check", std::nullopt}},
              {BS_DEFPUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, 140, 90, 50, 14, IDOK, kButtonAtom, {"OK", std::nullopt}}});
    }
    // The inner ring of the edge at the top-left: white raised, black (dark shadow) sunken.
    bool LooksPushed(HWND button) { return Look(button)->At(1, 1) == SysPixel(COLOR_3DDKSHADOW); }
    // GetWindowRect answers in screen coordinates, so the result can go straight to Move and
    // Release. The right and bottom of a RECT already lie outside the window; the 30 pixels put
    // the point well clear of the edge.
    static POINT Outside(HWND button) {
        RECT rect;
        GetWindowRect(button, &rect);
        return {rect.right + 30, rect.bottom + 30};
    }
};

// The bounding box of the label's ink inside the face.
RECT InkBounds(const Surface& look) {
    // The box starts inside out, so the first ink pixel sets all four sides: ink at (30, 8) alone
    // gives {30, 8, 31, 9}. A face without ink returns this inverted box.
    RECT ink{look.Width(), look.Height(), 0, 0};
    // Three pixels are skipped on each side because the button's dark edge could pass for the text
    // colour and would stretch the box to the whole face.
    for (int y = 3; y < look.Height() - 3; ++y) {
        for (int x = 3; x < look.Width() - 3; ++x) {
            if (look.At(x, y) != SysPixel(COLOR_BTNTEXT)) continue;
            // The +1 makes right and bottom exclusive, as in other RECTs. The explicit LONG is
            // needed because the loop counters are int and std::min will not deduce one type from
            // two.
            ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
                   std::max<LONG>(ink.bottom, y + 1)};
        }
    }
    return ink;
}

TEST_F(ButtonTest, APressSinksTheButtonWhileThePointerIsOverItAndClicksOnlyOnReleaseOverIt) {
    HWND push = Item(kPush);
    // The focus starts on the check box so that finding it on the push button afterwards proves
    // the press moved it.
    SetFocus(Item(kCheck));
    const RECT raisedInk = InkBounds(*Look(push));
    Press(Centre(push));
    EXPECT_EQ(GetCapture(), push);
    EXPECT_EQ(GetFocus(), push);
    EXPECT_TRUE(LooksPushed(push));
    // Comparing the label before and during the press shows that the whole face shifts by a pixel
    // right and down, not just the edge changing colour.
    const RECT pushedInk = InkBounds(*Look(push));
    EXPECT_EQ(pushedInk.left, raisedInk.left + 1);
    EXPECT_EQ(pushedInk.top, raisedInk.top + 1);
    EXPECT_TRUE(Take().empty());

    // The pointer has left the button, yet the move still reaches it through the capture. The held
    // left button tells it that the press goes on.
    Move(Outside(push), kLeftButton);
    EXPECT_FALSE(LooksPushed(push));
    Move(Centre(push), kLeftButton);
    EXPECT_TRUE(LooksPushed(push));
    Move(Outside(push), kLeftButton);
    // Letting go outside gives up the capture without a click, and the full click further down
    // shows that the abandoned press left nothing behind.
    Release(Outside(push));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(LooksPushed(push));
    EXPECT_TRUE(Take().empty());

    Click(Centre(push));
    EXPECT_EQ(Take(), (std::vector<Notification>{{kPush, BN_CLICKED}}));
    // A release that no press on the button began is nothing to it.
    Release(Centre(push));
    EXPECT_TRUE(Take().empty());
}

TEST_F(ButtonTest, APressEndsWithoutAClickWhenTheModeIsCancelledOrTheCaptureTaken) {
    HWND push = Item(kPush);
    const struct {
        const char* how;
        // Lambdas without captures convert to this plain function pointer, so both windows are
        // passed in as arguments.
        void (*end)(HWND push, HWND other);
    } kEndings[] = {
        {"WM_CANCELMODE", [](HWND p, HWND) { SendMessageA(p, WM_CANCELMODE, 0, 0); }},
        {"capture taken", [](HWND, HWND other) { SetCapture(other); }},
    };
    for (const auto& ending : kEndings) {
        Press(Centre(push));
        ending.end(push, Item(kCheck));
        EXPECT_FALSE(LooksPushed(push)) << ending.how;
        // The second ending leaves the capture with the check box. Without giving it up here, the
        // release would go there and say nothing about the push button.
        ReleaseCapture();
        Release(Centre(push));
        EXPECT_TRUE(Take().empty()) << ending.how;
    }
}

TEST_F(ButtonTest, SpaceClicksTheFocusedButtonOnReleaseUnlessTheFocusLeftMeanwhile) {
    HWND push = Item(kPush);
    SetFocus(push);
    // The key state is set apart from the message, and down and up are sent separately, because
    // Key does both at once and would leave no moment to see the button held.
    SetKeyDown(VK_SPACE, true);
    SendKeyMessage(push, WM_KEYDOWN, VK_SPACE, false, kNoKeys);
    EXPECT_TRUE(LooksPushed(push));
    EXPECT_TRUE(Take().empty());
    SendKeyMessage(push, WM_KEYUP, VK_SPACE, false, kNoKeys);
    EXPECT_FALSE(LooksPushed(push));
    EXPECT_EQ(Take(), (std::vector<Notification>{{kPush, BN_CLICKED}}));

    SendKeyMessage(push, WM_KEYDOWN, VK_SPACE, false, kNoKeys);
    // Tab moves the focus on while Space is still down. The key-up is then sent to the push button
    // on purpose, to show that losing the focus already ended its press.
    Key(VK_TAB);
    SendKeyMessage(push, WM_KEYUP, VK_SPACE, false, kNoKeys);
    EXPECT_FALSE(LooksPushed(push));
    EXPECT_TRUE(Take().empty());

    // The check box toggles by Space as by a click.
    SetFocus(Item(kCheck));
    Key(VK_SPACE);
    EXPECT_EQ(IsDlgButtonChecked(dialog_, kCheck), BST_CHECKED);
    EXPECT_EQ(Take(), (std::vector<Notification>{{kCheck, BN_CLICKED}}));
}

TEST_F(ButtonTest, ACheckBoxHeldDownShowsTheFaceInItsBoxAndTogglesOnRelease) {
    HWND check = Item(kCheck);
    RECT client;
    GetClientRect(check, &client);
    // Column 6 is the middle of a 13-pixel box that starts at column 0. With a client height of 16
    // the box covers rows 1 to 13, and row 8 falls inside it.
    const POINT boxCentre = ScreenPoint(check, {6, client.bottom / 2});
    // A corner inside the 13-pixel box, clear of the check mark.
    const POINT inBox{10, (client.bottom - 13) / 2 + 2};
    Press(boxCentre);
    EXPECT_EQ(Look(check)->At(inBox.x, inBox.y), SysPixel(COLOR_BTNFACE));
    EXPECT_EQ(IsDlgButtonChecked(dialog_, kCheck), BST_UNCHECKED);
    Release(boxCentre);
    // The box is checked by now, but the sampled pixel lies beside the mark and so shows the plain
    // background again.
    EXPECT_EQ(Look(check)->At(inBox.x, inBox.y), SysPixel(COLOR_WINDOW));
    EXPECT_EQ(IsDlgButtonChecked(dialog_, kCheck), BST_CHECKED);
    EXPECT_EQ(Take(), (std::vector<Notification>{{kCheck, BN_CLICKED}}));
}

TEST_F(ButtonTest, TheFocusedButtonShowsADottedFrameInsideItsFaceOrAroundItsLabel) {
    for (WORD id : {kPush, kCheck}) {
        HWND button = Item(id);
        // Both pictures are of the same button in the same state except for the focus, so a pixel
        // that differs belongs to the focus frame.
        SetFocus(nullptr);
        const auto plain = Look(button);
        SetFocus(button);
        const auto focused = Look(button);
        EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_FOCUS, BST_FOCUS);
        RECT changed{focused->Width(), focused->Height(), 0, 0};
        int count = 0;
        for (int y = 0; y < focused->Height(); ++y) {
            for (int x = 0; x < focused->Width(); ++x) {
                if (focused->At(x, y) == plain->At(x, y)) continue;
                ++count;
                changed = {std::min<LONG>(changed.left, x), std::min<LONG>(changed.top, y),
                           std::max<LONG>(changed.right, x + 1), std::max<LONG>(changed.bottom, y + 1)};
            }
        }
        // For a frame of 69 by 17 pixels this gives 172, so the count must lie between 57 and 114.
        // A dotted ring has about 84 pixels; a solid one has 168 and fails.
        const int perimeter = 2 * (changed.right - changed.left + changed.bottom - changed.top);
        // Dotted: about every other pixel of the frame's ring.
        EXPECT_GT(count, perimeter / 3) << id;
        EXPECT_LT(count, perimeter * 2 / 3) << id;
        if (id == kPush) {
            EXPECT_EQ(changed.left, 3) << "inside the raised edge";
            EXPECT_EQ(changed.right, focused->Width() - 3);
        } else {
            // The box takes columns 0 to 12, so a frame starting beyond column 13 leaves a gap
            // beside it.
            EXPECT_GT(changed.left, 13) << "around the label, right of the box";
        }
    }
}

}  // namespace
}  // namespace vx::test
