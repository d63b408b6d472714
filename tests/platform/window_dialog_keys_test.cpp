// The keys a dialog takes before its focus window (Tab through every tab stop, a child
// dialog's included; Enter; Escape), the focus a modal run gives and gives back, and clicks on
// statics.
#include <gtest/gtest.h>

#include <functional>

#include "window_dialog_input_fixture.h"

namespace vx::test {
namespace {

constexpr WORD kFirstEdit = 10;
constexpr WORD kLabel = 11;
constexpr WORD kCheck = 12;
constexpr WORD kDisabled = 13;
constexpr WORD kHidden = 14;
constexpr WORD kApply = 15;
constexpr WORD kTitle = 16;
constexpr WORD kPageEdit = 30;
constexpr WORD kPageCheck = 31;

DialogItemTemplate Edit(WORD id, SHORT y, DWORD extra = WS_VISIBLE | WS_TABSTOP) {
    return {ES_AUTOHSCROLL | extra, 0, 4, y, 60, 12, id, kEditAtom, {"text", std::nullopt}};
}
DialogItemTemplate PushButton(WORD id, SHORT x, DWORD style, const char* text) {
    return {style | WS_VISIBLE | WS_TABSTOP, 0, x, 100, 40, 14, id, kButtonAtom, {text, std::nullopt}};
}

class DialogKeysTest : public DialogInputTest {
protected:
    void SetUp() override {
        DialogInputTest::SetUp();
        Show({Edit(kFirstEdit, 4),
              {SS_LEFT | WS_VISIBLE, 0, 70, 4, 40, 8, kLabel, kStaticAtom, {"Label", std::nullopt}},
              {BS_AUTOCHECKBOX | WS_VISIBLE | WS_TABSTOP, 0, 4, 20, 60, 10, kCheck, kButtonAtom, {"Check", std::nullopt}},
              {BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP | WS_DISABLED, 0, 70, 20, 40, 14, kDisabled, kButtonAtom, {"Off", std::nullopt}},
              Edit(kHidden, 40, WS_TABSTOP),
              {SS_CENTER | SS_NOTIFY | WS_VISIBLE, 0, 120, 4, 40, 8, kTitle, kStaticAtom, {"Title", std::nullopt}},
              PushButton(IDOK, 60, BS_DEFPUSHBUTTON, "OK"),
              PushButton(kApply, 110, BS_PUSHBUTTON, "Apply")});
        // A child page made after the dialog's own items, as a property frame makes its pages.
        DialogTemplate page;
        page.style = WS_CHILD | WS_VISIBLE | DS_CONTROL;
        page.x = 4;
        page.y = 56;
        page.cx = 150;
        page.cy = 40;
        page.items = {Edit(kPageEdit, 2),
                      {BS_AUTOCHECKBOX | WS_VISIBLE | WS_TABSTOP, 0, 70, 2, 60, 10, kPageCheck, kButtonAtom, {"Page", std::nullopt}}};
        const std::vector<BYTE> bytes = BuildDialogTemplate(page);
        page_ = CreateDialogIndirectParamA(nullptr, bytes.data(), bytes.size(), dialog_, Proc, 0);
        notifications.clear();
    }
    HWND PageItem(int id) const { return GetDlgItem(page_, id); }

    HWND page_ = nullptr;
};

TEST_F(DialogKeysTest, TabVisitsEveryShownEnabledTabStopOfTheDialogAndItsPagesInCreationOrder) {
    const std::vector<HWND> forward = {Item(kCheck), Item(IDOK), Item(kApply), PageItem(kPageEdit),
                                       PageItem(kPageCheck), Item(kFirstEdit)};
    SetFocus(Item(kFirstEdit));
    for (HWND expected : forward) {
        Key(VK_TAB);
        EXPECT_EQ(GetFocus(), expected);
    }
    for (auto it = forward.rbegin() + 1; it != forward.rend(); ++it) {
        Key(VK_TAB, kShiftKey);
        EXPECT_EQ(GetFocus(), *it);
    }
    Key(VK_TAB, kShiftKey);
    EXPECT_EQ(GetFocus(), forward.back()) << "round to the last";
    EXPECT_EQ(GetNextDlgTabItem(dialog_, nullptr, FALSE), Item(kFirstEdit));
    EXPECT_EQ(GetNextDlgTabItem(dialog_, Item(kLabel), FALSE), Item(kCheck)) << "from a window that is no stop";
    EXPECT_TRUE(Take().empty());
}

TEST_F(DialogKeysTest, EnterClicksTheFocusedPushButtonElseTheDefaultOneAndEscapeCancels) {
    const struct {
        const char* where;
        std::function<HWND()> focus;
        int key;
        std::vector<Notification> expected;
    } kCases[] = {
        {"on an edit", [this] { return Item(kFirstEdit); }, VK_RETURN, {{IDOK, BN_CLICKED}}},
        {"on a page's edit", [this] { return PageItem(kPageEdit); }, VK_RETURN, {{IDOK, BN_CLICKED}}},
        {"on a push button", [this] { return Item(kApply); }, VK_RETURN, {{kApply, BN_CLICKED}}},
        {"on a check box", [this] { return Item(kCheck); }, VK_RETURN, {{IDOK, BN_CLICKED}}},
        {"Escape", [this] { return Item(kFirstEdit); }, VK_ESCAPE, {{IDCANCEL, BN_CLICKED}}},
    };
    for (const auto& test : kCases) {
        SetFocus(test.focus());
        Key(test.key);
        EXPECT_EQ(Take(), test.expected) << test.where;
        ShowWindow(dialog_, SW_SHOW);  // EndDialog hides a modeless dialog
    }
}

TEST_F(DialogKeysTest, OtherKeysAndAllCharactersAreLeftToTheFocusWindow) {
    SetFocus(Item(kFirstEdit));
    for (const MSG msg : {MSG{Item(kFirstEdit), WM_KEYDOWN, static_cast<WPARAM>(VK_LEFT), 1, 0, {}},
                          MSG{Item(kFirstEdit), WM_CHAR, 'a', 1, 0, {}},
                          MSG{Item(kFirstEdit), WM_CHAR, '\t', 1, 0, {}},
                          MSG{Item(kFirstEdit), WM_KEYUP, static_cast<WPARAM>(VK_TAB), 1, 0, {}}}) {
        EXPECT_FALSE(IsDialogMessageA(dialog_, &msg)) << msg.message << " " << msg.wParam;
    }
    const MSG elsewhere{nullptr, WM_KEYDOWN, static_cast<WPARAM>(VK_TAB), 1, 0, {}};
    EXPECT_FALSE(IsDialogMessageA(dialog_, &elsewhere));
    EXPECT_EQ(GetFocus(), Item(kFirstEdit));
}

TEST_F(DialogKeysTest, AClickOnANotifyingStaticTellsTheParentAndTakesNoFocus) {
    SetFocus(Item(kCheck));
    Click(Centre(Item(kTitle)));
    Click(Centre(Item(kLabel)));
    EXPECT_EQ(Take(), (std::vector<Notification>{{kTitle, STN_CLICKED}}));
    EXPECT_EQ(GetFocus(), Item(kCheck));
}

// The focus a modal run gives: its first tab stop when WM_INITDIALOG answers TRUE and the
// procedure did not place it; back to where it was once the run ends.
int g_focusedId = 0;

TEST_F(DialogKeysTest, AModalRunFocusesItsFirstTabStopAndGivesTheFocusBackAfterwards) {
    DialogTemplate modal;
    modal.style = WS_POPUP;
    modal.cx = 100;
    modal.cy = 60;
    modal.items = {{SS_LEFT | WS_VISIBLE, 0, 4, 4, 40, 8, 40, kStaticAtom, {"Label", std::nullopt}},
                   Edit(41, 16), Edit(42, 32)};
    const std::vector<BYTE> bytes = BuildDialogTemplate(modal);
    const struct {
        const char* how;
        DLGPROC proc;
        int focused;  // the item with the focus while the dialog runs; 0: none of them
    } kRuns[] = {
        {"TRUE", [](HWND, UINT m, WPARAM, LPARAM) -> INT_PTR { return m == WM_INITDIALOG; }, 41},
        {"FALSE", [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0},
        {"placed by the procedure",
         [](HWND d, UINT m, WPARAM, LPARAM) -> INT_PTR {
             if (m == WM_INITDIALOG) SetFocus(GetDlgItem(d, 42));
             return m == WM_INITDIALOG;
         },
         42},
    };
    SetModalDialogObserver([](HWND d, const std::string&) {
        HWND focus = GetFocus();
        g_focusedId = IsChild(d, focus) ? GetDlgCtrlID(focus) : 0;
    });
    for (const auto& run : kRuns) {
        SetFocus(Item(kCheck));
        DialogBoxIndirectParamA(nullptr, bytes.data(), bytes.size(), dialog_, run.proc, 0);
        EXPECT_EQ(g_focusedId, run.focused) << run.how;
        EXPECT_EQ(GetFocus(), Item(kCheck)) << run.how;
    }
    SetModalDialogObserver({});
}

}  // namespace
}  // namespace vx::test
