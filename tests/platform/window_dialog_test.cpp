// The dialog manager: templates, layout in dialog units of the dialog's font, the predefined
// controls' notifications and painting, modal runs and the keys a modal dialog answers.
#include <gtest/gtest.h>

#include <vector>

#include "gdi/dc.h"
#include "gdi/fonts.h"
#include "gdi/muldiv.h"
#include "gdi/surface.h"
#include "gdi/syscolors.h"
#include "window/dialog.h"
#include "window/dialog_controls.h"
#include "window/message.h"
#include "window/message_box.h"
#include "window/paint.h"
#include "window/window.h"

namespace {

using vx::DialogItemTemplate;

// One WM_COMMAND, split into the control's id (low word of wParam) and the notification code (high
// word). Equality lets a test compare whole lists, which also catches extra or reordered entries.
struct Notification {
    WORD id;
    WORD code;
    friend bool operator==(const Notification&, const Notification&) = default;
};

// Links the dialog procedure, a plain function, to the running fixture's list. It is null outside
// a DialogTest, so it must be checked before use.
std::vector<Notification>* g_notifications = nullptr;

// The command is recorded before the dialog is ended. The id of OK or Cancel is passed to
// EndDialog and so becomes the result of a modal run.
INT_PTR CALLBACK RecordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && g_notifications) g_notifications->push_back({LOWORD(wParam), HIWORD(wParam)});
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) EndDialog(dialog, LOWORD(wParam));
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

// The dialog has no WS_VISIBLE, so it is created hidden and a test must show it before acting as a
// user. Item 13 is both hidden and disabled, and the label uses the id 0xFFFF because no test
// looks it up.
vx::DialogTemplate SampleDialog() {
    vx::DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION;
    dialog.cx = 160;
    dialog.cy = 80;
    dialog.title = "Sample";
    dialog.items = {
        {SS_RIGHT | WS_VISIBLE, 0, 4, 4, 40, 8, 0xFFFF, kStaticAtom, {"&Name:", std::nullopt}},
        {ES_AUTOHSCROLL | WS_BORDER | WS_VISIBLE, 0, 48, 2, 80, 12, 10, kEditAtom, {"start", std::nullopt}},
        {BS_AUTOCHECKBOX | WS_VISIBLE, 0, 48, 18, 60, 10, 11, kButtonAtom, {"Check", std::nullopt}},
        {CBS_DROPDOWNLIST | WS_VSCROLL | WS_VISIBLE, 0, 48, 32, 60, 40, 12, kComboBoxAtom, {}},
        {BS_DEFPUSHBUTTON | WS_VISIBLE, 0, 110, 60, 40, 14, IDOK, kButtonAtom, {"OK", std::nullopt}},
        {ES_AUTOHSCROLL | WS_DISABLED, 0, 0, 0, 10, 10, 13, kEditAtom, {}},
    };
    return dialog;
}

class DialogTest : public ::testing::Test {
protected:
    DialogTest() { g_notifications = &notifications; }
    // The list is unhooked before the windows are reset, so messages sent while they go away are
    // not recorded. Clearing the observer also drops the references to locals that a modal test's
    // observer holds.
    ~DialogTest() override {
        g_notifications = nullptr;
        vx::SetModalDialogObserver({});
        vx::ResetWindows();
    }

    HWND CreateSample() {
        bytes = vx::BuildDialogTemplate(SampleDialog());
        HWND dialog = CreateDialogIndirectParamA(nullptr, bytes.data(), bytes.size(), nullptr, RecordingProc, 0);
        // Creating the controls may notify the dialog; only what happens after creation should
        // count.
        notifications.clear();
        return dialog;
    }

    std::vector<BYTE> bytes;
    std::vector<Notification> notifications;
};

TEST(DialogTemplateTest, BuiltTemplatesReadBackAndMalformedOnesAreRefused) {
    const vx::DialogTemplate sample = SampleDialog();
    const std::vector<BYTE> bytes = vx::BuildDialogTemplate(sample);
    auto parsed = vx::ParseDialogTemplate(bytes);
    ASSERT_TRUE(parsed);
    vx::DialogTemplate expected = sample;
    // Building adds DS_SETFONT, which the sample's own style lacks, so the parsed style differs
    // from the input by that flag.
    expected.style |= DS_SETFONT;
    EXPECT_EQ(*parsed, expected);
    // The style is the first field, stored low byte first, and DS_SETFONT (0x40) fits in that
    // byte.
    EXPECT_EQ(bytes[0] & DS_SETFONT, DS_SETFONT);

    // The cuts are an empty template, one byte short of the 18-byte header, the middle, and a
    // single missing byte at the end.
    for (std::size_t cut : {std::size_t{0}, std::size_t{17}, bytes.size() / 2, bytes.size() - 1})
        EXPECT_FALSE(vx::ParseDialogTemplate(std::span(bytes).first(cut))) << cut;
    std::vector<BYTE> namedClass = vx::BuildDialogTemplate(vx::DialogTemplate{});
    // The header takes bytes 0 to 17 and the empty menu word 18 and 19, so the class starts at 20.
    namedClass[20] = 'X';  // the dialog class: a name this manager does not serve
    EXPECT_FALSE(vx::ParseDialogTemplate(namedClass));
}

TEST_F(DialogTest, ItemsArePlacedInDialogUnitsOfTheDialogsFont) {
    HWND dialog = CreateSample();
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    // Four horizontal units make one base width and eight vertical units one base height. With a
    // base of 6 by 13, the client area would be 160 * 6 / 4 = 240 by 80 * 13 / 8 = 130 pixels.
    const SIZE base = vx::FontBaseUnits(font);
    EXPECT_GT(base.cx, 0);
    EXPECT_GT(base.cy, 0);
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, MulDiv(160, base.cx, 4));
    EXPECT_EQ(client.bottom, MulDiv(80, base.cy, 8));
    RECT edit;
    GetWindowRect(GetDlgItem(dialog, 10), &edit);
    // GetWindowRect answers in screen coordinates, so the client origin is subtracted before
    // comparing with the template's x.
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    EXPECT_EQ(edit.left - origin.x, MulDiv(48, base.cx, 4));
    EXPECT_EQ(edit.bottom - edit.top, MulDiv(12, base.cy, 8));
    // The edit's own rectangle in dialog units: 48 + 80 = 128 and 2 + 12 = 14.
    RECT units{48, 2, 128, 14};
    ASSERT_TRUE(MapDialogRect(dialog, &units));
    EXPECT_EQ(units.right - units.left, edit.right - edit.left);
    EXPECT_EQ(GetDlgCtrlID(GetDlgItem(dialog, 12)), 12);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, 13)));
}

TEST_F(DialogTest, ProgramChangesNotifyOnlyWhereTheClassicControlsDo) {
    HWND dialog = CreateSample();
    SetDlgItemTextA(dialog, 10, "typed by the program");
    CheckDlgButton(dialog, 11, BST_CHECKED);
    SendDlgItemMessageA(dialog, 12, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
    SendDlgItemMessageA(dialog, 12, CB_SETCURSEL, 0, 0);
    // Only the edit's text change notifies. The check box did change, as the next line shows, so
    // its silence is not for want of an effect.
    EXPECT_EQ(notifications, (std::vector<Notification>{{10, EN_CHANGE}}));
    EXPECT_EQ(IsDlgButtonChecked(dialog, 11), BST_CHECKED);
}

TEST_F(DialogTest, UserActionsNotifyAndHiddenOrOutOfRangeOnesAreRefused) {
    HWND dialog = CreateSample();
    // The edit has WS_VISIBLE itself, but its dialog is not shown yet, so typing is refused.
    EXPECT_FALSE(vx::UserTypes(GetDlgItem(dialog, 10), "while hidden"));
    ShowWindow(dialog, SW_SHOW);
    for (const char* entry : {"zero", "one", "two"})
        SendDlgItemMessageA(dialog, 12, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    EXPECT_TRUE(vx::UserTypes(GetDlgItem(dialog, 10), "x"));
    EXPECT_TRUE(vx::UserClicks(GetDlgItem(dialog, 11)));
    EXPECT_TRUE(vx::UserPicks(GetDlgItem(dialog, 12), 2));
    // Three entries were added, so 2 is the last valid index and 3 is refused.
    EXPECT_FALSE(vx::UserPicks(GetDlgItem(dialog, 12), 3));
    EXPECT_FALSE(vx::UserTypes(GetDlgItem(dialog, 13), "hidden"));
    EXPECT_FALSE(vx::UserClicks(GetDlgItem(dialog, 10)));
    // One entry for each accepted action, in order; the refused ones and the added strings leave
    // no trace.
    EXPECT_EQ(notifications, (std::vector<Notification>{{10, EN_CHANGE}, {11, BN_CLICKED}, {12, CBN_SELCHANGE}}));
    EXPECT_EQ(IsDlgButtonChecked(dialog, 11), BST_CHECKED);  // an auto check box toggles itself
    EXPECT_EQ(SendDlgItemMessageA(dialog, 12, CB_GETCURSEL, 0, 0), 2);
    char entry[16] = {};
    SendDlgItemMessageA(dialog, 12, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(entry));
    EXPECT_STREQ(entry, "one");  // unsorted: the order of adding
}

TEST_F(DialogTest, ControlsPaintTheirStateThroughTheWindowsSurfaces) {
    HWND dialog = CreateSample();
    ShowWindow(dialog, SW_SHOW);
    HWND check = GetDlgItem(dialog, 11);
    // A changed state reaches the surface only through a paint, so the check box is invalidated
    // and painted before its image is taken. Each call returns an image of its own, so the clear
    // one can still be compared after the second paint.
    const auto paintedCheck = [&] {
        InvalidateRect(check, nullptr, TRUE);
        vx::PaintInvalidWindows();
        return vx::ComposeWindow(check);
    };
    // The box's centre is the window colour while clear and holds the mark's ink once checked.
    RECT client;
    GetClientRect(check, &client);
    const int centreY = client.bottom / 2;
    const auto clear = paintedCheck();
    CheckDlgButton(dialog, 11, BST_CHECKED);
    const auto checked = paintedCheck();
    int inkClear = 0, inkChecked = 0;
    // Samples a square of 9 by 9 pixels, x 2 to 10 and four rows either side of the middle. The
    // mask drops the top byte, so 0 means black, and each comparison adds 0 or 1 to its count.
    for (int x = 2; x < 11; ++x) {
        for (int y = centreY - 4; y <= centreY + 4; ++y) {
            inkClear += (clear->At(x, y) & 0xFFFFFF) == 0;
            inkChecked += (checked->At(x, y) & 0xFFFFFF) == 0;
        }
    }
    EXPECT_EQ(inkClear, 0);
    EXPECT_GT(inkChecked, 8);
    // The default button is framed in the window-frame colour.
    const auto ok = vx::ComposeWindow(GetDlgItem(dialog, IDOK));
    EXPECT_EQ(ok->At(0, 0) & 0xFFFFFF, 0u);
}

TEST_F(DialogTest, AModalRunEndsByTheObserversActionOrIsCancelledWhenLeftOpen) {
    const std::vector<BYTE> sample = vx::BuildDialogTemplate(SampleDialog());
    const struct {
        const char* how;
        vx::ModalDialogObserver observer;
        INT_PTR result;
    } kRuns[] = {
        {"no observer: the default button", nullptr, IDOK},
        {"Enter", [](HWND d, const std::string&) { const MSG m{d, WM_KEYDOWN, VK_RETURN, 0, 0, {}}; IsDialogMessageA(d, &m); }, IDOK},
        {"Escape", [](HWND d, const std::string&) { const MSG m{d, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}}; IsDialogMessageA(d, &m); }, IDCANCEL},
        {"close box", [](HWND d, const std::string&) { SendMessageA(d, WM_CLOSE, 0, 0); }, IDCANCEL},
        {"left open", [](HWND, const std::string&) {}, IDCANCEL},
    };
    for (const auto& run : kRuns) {
        std::string title;
        // An empty observer is passed on as empty: wrapping it would set an observer after all,
        // and calling the empty function inside would throw. The wrapper refers to this round's
        // locals, which works because the modal run ends within the round.
        vx::SetModalDialogObserver(run.observer ? vx::ModalDialogObserver([&](HWND d, const std::string& t) {
            title = t;
            run.observer(d, t);
        })
                                                : vx::ModalDialogObserver());
        // RecordingProc does not handle WM_CLOSE, so for the close box the dialog manager itself
        // has to supply the cancel.
        EXPECT_EQ(DialogBoxIndirectParamA(nullptr, sample.data(), sample.size(), nullptr, RecordingProc, 0), run.result)
            << run.how;
        if (run.observer) {
            EXPECT_EQ(title, "Sample") << run.how;
        }
        // Even a run whose observer did nothing must leave no dialog on the list of open ones.
        EXPECT_TRUE(vx::OpenModalDialogs().empty());
    }
}

}  // namespace
