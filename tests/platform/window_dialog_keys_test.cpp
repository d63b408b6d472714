// The keys a dialog takes before its focus window (Tab through every tab stop, a child
// dialog's included; Enter; Escape; the mnemonics of labels and buttons, a child dialog's
// included), the focus a modal run gives and gives back, and clicks on statics.
#include <gtest/gtest.h>

#include <functional>

#include "window_dialog_input_fixture.h"

namespace vx::test {
namespace {

// Ids 10 to 16 name items of the dialog itself and are looked up with Item; 30 and 31 name
// controls of the child page and are looked up with PageItem, because they are children of page_
// and not of dialog_.
constexpr WORD kFirstEdit = 10;
constexpr WORD kLabel = 11;
constexpr WORD kCheck = 12;
constexpr WORD kDisabled = 13;
constexpr WORD kHidden = 14;
constexpr WORD kApply = 15;
constexpr WORD kTitle = 16;
constexpr WORD kPageEdit = 30;
constexpr WORD kPageCheck = 31;

// The extra argument replaces the default styles as a whole. Passing WS_TABSTOP alone, as kHidden
// does, therefore drops WS_VISIBLE and gives a tab stop that is not shown.
DialogItemTemplate Edit(WORD id, SHORT y, DWORD extra = WS_VISIBLE | WS_TABSTOP) {
    return {ES_AUTOHSCROLL | extra, 0, 4, y, 60, 12, id, kEditAtom, {"text", std::nullopt}};
}
// Every button sits at y 100, below the page, which spans 56 to 96, so the two do not overlap. The
// style argument decides whether Enter can fall back on it: BS_DEFPUSHBUTTON for OK, BS_PUSHBUTTON
// for Apply.
DialogItemTemplate PushButton(WORD id, SHORT x, DWORD style, const char* text) {
    return {style | WS_VISIBLE | WS_TABSTOP, 0, x, 100, 40, 14, id, kButtonAtom, {text, std::nullopt}};
}

class DialogKeysTest : public DialogInputTest {
protected:
    // The base SetUp has to come first: it clears the windows of an earlier test and sets the
    // pointer through which Proc records notifications.
    void SetUp() override {
        DialogInputTest::SetUp();
        // The order of this list is the creation order, and so the tab order. Windows that Tab
        // must pass over stand between the stops: a label and a title without WS_TABSTOP, a
        // disabled button and a hidden edit.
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
        // WS_CHILD puts the page inside dialog_, and DS_CONTROL marks it as a dialog that serves
        // as a control of another, so its items join the outer dialog's keyboard handling.
        page.style = WS_CHILD | WS_VISIBLE | DS_CONTROL;
        page.x = 4;
        page.y = 56;
        page.cx = 150;
        page.cy = 40;
        page.items = {Edit(kPageEdit, 2),
                      {BS_AUTOCHECKBOX | WS_VISIBLE | WS_TABSTOP, 0, 70, 2, 60, 10, kPageCheck, kButtonAtom, {"Page", std::nullopt}}};
        const std::vector<BYTE> bytes = BuildDialogTemplate(page);
        // The page shares Proc with the outer dialog, so notifications from either one land in the
        // same list.
        page_ = CreateDialogIndirectParamA(nullptr, bytes.data(), bytes.size(), dialog_, Proc, 0);
        // Show cleared the list before the page existed. It is cleared again so that each test
        // starts without anything the page's creation reported.
        notifications.clear();
    }
    HWND PageItem(int id) const { return GetDlgItem(page_, id); }

    HWND page_ = nullptr;
};

TEST_F(DialogKeysTest, TabVisitsEveryShownEnabledTabStopOfTheDialogAndItsPagesInCreationOrder) {
    // The list starts after kFirstEdit and ends with it, so one pass makes a full round. The
    // page's controls follow Apply although they lie higher on the screen: creation order counts,
    // not position.
    const std::vector<HWND> forward = {Item(kCheck), Item(IDOK), Item(kApply), PageItem(kPageEdit),
                                       PageItem(kPageCheck), Item(kFirstEdit)};
    SetFocus(Item(kFirstEdit));
    for (HWND expected : forward) {
        Key(VK_TAB);
        EXPECT_EQ(GetFocus(), expected);
    }
    // The focus is on the last entry here, so the walk back starts one before it: kPageCheck,
    // kPageEdit, Apply, OK, kCheck.
    for (auto it = forward.rbegin() + 1; it != forward.rend(); ++it) {
        Key(VK_TAB, kShiftKey);
        EXPECT_EQ(GetFocus(), *it);
    }
    Key(VK_TAB, kShiftKey);
    EXPECT_EQ(GetFocus(), forward.back()) << "round to the last";
    // A null start asks for the first tab stop of the dialog.
    EXPECT_EQ(GetNextDlgTabItem(dialog_, nullptr, FALSE), Item(kFirstEdit));
    EXPECT_EQ(GetNextDlgTabItem(dialog_, Item(kLabel), FALSE), Item(kCheck)) << "from a window that is no stop";
    // Moving the focus by Tab must not send the dialog any WM_COMMAND, from the edits included.
    EXPECT_TRUE(Take().empty());
}

// Only a focused push button takes Enter for itself. A check box is a button too, yet Enter there
// goes to OK, and from the page's edit it reaches the outer dialog's default button.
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
        // Key sends the character and the key release after the key press, to whatever window has
        // the focus by then. The exact one-entry list shows that these add no second click.
        Key(test.key);
        EXPECT_EQ(Take(), test.expected) << test.where;
        ShowWindow(dialog_, SW_SHOW);  // EndDialog hides a modeless dialog
    }
}

TEST_F(DialogKeysTest, OtherKeysAndAllCharactersAreLeftToTheFocusWindow) {
    SetFocus(Item(kFirstEdit));
    // The messages go straight to IsDialogMessageA, since Key would hide its answer. Tab counts
    // only as a key press: its character and its release must both be refused, or one stroke could
    // move the focus more than once.
    for (const MSG msg : {MSG{Item(kFirstEdit), WM_KEYDOWN, static_cast<WPARAM>(VK_LEFT), 1, 0, {}},
                          MSG{Item(kFirstEdit), WM_CHAR, 'a', 1, 0, {}},
                          MSG{Item(kFirstEdit), WM_CHAR, '\t', 1, 0, {}},
                          MSG{Item(kFirstEdit), WM_KEYUP, static_cast<WPARAM>(VK_TAB), 1, 0, {}}}) {
        EXPECT_FALSE(IsDialogMessageA(dialog_, &msg)) << msg.message << " " << msg.wParam;
    }
    // A message for no window is not the dialog's, even when it carries a key the dialog would
    // take.
    const MSG elsewhere{nullptr, WM_KEYDOWN, static_cast<WPARAM>(VK_TAB), 1, 0, {}};
    EXPECT_FALSE(IsDialogMessageA(dialog_, &elsewhere));
    EXPECT_EQ(GetFocus(), Item(kFirstEdit));
}

TEST_F(DialogKeysTest, AClickOnANotifyingStaticTellsTheParentAndTakesNoFocus) {
    // The focus starts on a control that is not clicked, so a static that took it would show up in
    // the last check.
    SetFocus(Item(kCheck));
    Click(Centre(Item(kTitle)));
    Click(Centre(Item(kLabel)));
    // Both statics are clicked, but only kTitle has SS_NOTIFY; kLabel must send nothing.
    EXPECT_EQ(Take(), (std::vector<Notification>{{kTitle, STN_CLICKED}}));
    EXPECT_EQ(GetFocus(), Item(kCheck));
}

// A property frame's shape: the frame's own buttons, and a page (a child dialog) of labelled
// fields and check boxes made after them.
class DialogMnemonicsTest : public DialogInputTest {
protected:
    // The values only have to be distinct; mnemonics follow creation order, not ids. kOff
    // continues the count of the frame's buttons as 52 but is created on the page.
    enum : WORD {
        kCancel = IDCANCEL, kApplyButton = 50, kHelp, kOff, kCaptionLabel = 60, kCaption, kBevelLabel, kBevel,
        kToggle, kHiddenLabel, kHiddenEdit, kPlain, kLiteral, kFirstX, kFirstXEdit, kSecondX, kSecondXEdit
    };
    // This hides the base class's Button, which sends mouse messages. Press and Release are
    // members of the base and still call that one.
    static DialogItemTemplate Button(WORD id, SHORT x, DWORD style, const char* text) {
        return {style | WS_VISIBLE | WS_TABSTOP, 0, x, 100, 40, 14, id, kButtonAtom, {text, std::nullopt}};
    }
    // Passing 0 as extra makes a hidden label, and SS_NOPREFIX must be joined with WS_VISIBLE to
    // keep the label shown.
    static DialogItemTemplate Label(WORD id, SHORT y, const char* text, DWORD extra = WS_VISIBLE) {
        return {SS_RIGHT | extra, 0, 0, y, 40, 8, id, kStaticAtom, {text, std::nullopt}};
    }
    // A field is found through the label created just before it, so each Field must directly
    // follow its Label in the item list.
    static DialogItemTemplate Field(WORD id, SHORT y, DWORD extra = WS_VISIBLE) {
        return {ES_AUTOHSCROLL | WS_TABSTOP | extra, 0, 44, y, 40, 12, id, kEditAtom, {"text", std::nullopt}};
    }
    void SetUp() override {
        DialogInputTest::SetUp();
        // OK and Cancel carry no mnemonic; only Apply and Help do. That lets OK hold the starting
        // focus without answering to a letter.
        Show({Button(IDOK, 4, BS_DEFPUSHBUTTON, "OK"), Button(kCancel, 48, BS_PUSHBUTTON, "Cancel"),
              Button(kApplyButton, 92, BS_PUSHBUTTON, "&Apply"), Button(kHelp, 136, BS_PUSHBUTTON, "&Help")});
        DialogTemplate page;
        page.style = WS_CHILD | WS_VISIBLE | DS_CONTROL;
        page.cx = 190;
        page.cy = 95;
        // Besides the plain pairs, the page holds the awkward cases: a disabled button, a hidden
        // label whose letter Help shares, a label with SS_NOPREFIX, a doubled ampersand that
        // stands for a literal one, and two labels with the same letter in different case.
        page.items = {Label(kCaptionLabel, 2, "&Caption:"), Field(kCaption, 0),
                      Label(kBevelLabel, 16, "Bevel&Width:"), Field(kBevel, 14),
                      {BS_AUTOCHECKBOX | WS_VISIBLE | WS_TABSTOP, 0, 100, 0, 60, 10, kToggle, kButtonAtom, {"&Toggle", std::nullopt}},
                      {BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP | WS_DISABLED, 0, 100, 14, 40, 14, kOff, kButtonAtom, {"&Disabled", std::nullopt}},
                      Label(kHiddenLabel, 30, "&Hidden:", 0), Field(kHiddenEdit, 28, 0),
                      Label(kPlain, 44, "&Zed", WS_VISIBLE | SS_NOPREFIX), Label(kLiteral, 44, "&&Quote"),
                      Label(kFirstX, 58, "&X one:"), Field(kFirstXEdit, 56),
                      Label(kSecondX, 72, "&x two:"), Field(kSecondXEdit, 70)};
        const std::vector<BYTE> bytes = BuildDialogTemplate(page);
        page_ = CreateDialogIndirectParamA(nullptr, bytes.data(), bytes.size(), dialog_, Proc, 0);
        notifications.clear();
    }
    HWND PageItem(int id) const { return GetDlgItem(page_, id); }
    // A character as the host delivers it: to the dialog first, else to the focus window.
    bool Character(UINT message, char character) {
        // With no focus the message is addressed to the dialog itself. The cast to BYTE keeps a
        // character above 127 from turning into a negative value. A refused character is only
        // reported, not sent on.
        const MSG msg{GetFocus() ? GetFocus() : dialog_, message, static_cast<BYTE>(character), 1, 0, {}};
        return IsDialogMessageA(dialog_, &msg) != FALSE;
    }

    HWND page_ = nullptr;
};

TEST_F(DialogMnemonicsTest, AltAndALetterFocusTheFieldALabelNamesOrClickTheButtonThatCarriesIt) {
    const struct {
        const char* what;
        char letter;
        std::function<HWND()> focus;  // where the focus is after it; the start is OK
        std::vector<Notification> expected;
    } kCases[] = {
        {"a page's label", 'c', [this] { return PageItem(kCaption); }, {}},
        {"upper case alike", 'C', [this] { return PageItem(kCaption); }, {}},
        {"a letter inside the label", 'w', [this] { return PageItem(kBevel); }, {}},
        {"the frame's button", 'a', [this] { return Item(IDOK); }, {{kApplyButton, BN_CLICKED}}},
        {"a check box: focused and clicked", 't', [this] { return PageItem(kToggle); }, {{kToggle, BN_CLICKED}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // The focus goes back to OK before each letter, so a case cannot pass on the focus left by
        // the one before.
        SetFocus(Item(IDOK));
        EXPECT_TRUE(Character(WM_SYSCHAR, c.letter));
        EXPECT_EQ(GetFocus(), c.focus());
        EXPECT_EQ(Take(), c.expected);
    }
    // Only one case sends 't', so the automatic check box has been toggled exactly once.
    EXPECT_EQ(SendMessageA(PageItem(kToggle), BM_GETCHECK, 0, 0), BST_CHECKED);
    // The page's hidden label comes first after its first field, and is passed over.
    SetFocus(PageItem(kCaption));
    EXPECT_TRUE(Character(WM_SYSCHAR, 'h'));
    EXPECT_EQ(GetFocus(), PageItem(kCaption));
    // The search goes on past the hidden label and round to the frame's Help button, which is
    // clicked while the focus stays in the field.
    EXPECT_EQ(Take(), (std::vector<Notification>{{kHelp, BN_CLICKED}}));
    // A field reached by its label has its text selected, as Tab leaves it.
    SetFocus(Item(IDOK));
    Character(WM_SYSCHAR, 'w');
    // The starting value 9 lies beyond the four characters of "text", so an EM_GETSEL that wrote
    // nothing would fail the checks.
    DWORD start = 9, end = 9;
    SendMessageA(PageItem(kBevel), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u);
}

TEST_F(DialogMnemonicsTest, LettersThatNameNothingShownAndEnabledAreLeftToTheFocusWindow) {
    // 'd' belongs to a disabled button, 'z' to a label with SS_NOPREFIX, 'q' follows a doubled
    // ampersand, and 'k' occurs in OK without an ampersand. The last three must not match a
    // label's text or its literal ampersand.
    for (char letter : {'d', 'z', 'q', 'k', '&', ' ', '\t'}) {
        SCOPED_TRACE(letter);
        SetFocus(Item(IDOK));
        EXPECT_FALSE(Character(WM_SYSCHAR, letter));
        EXPECT_EQ(GetFocus(), Item(IDOK));
        EXPECT_TRUE(Take().empty());
    }
}

// Each search starts after the focused window, so from the first field the second label is the
// next match, and from the second field the search wraps round. A search that always began at the
// top would stay on the first.
TEST_F(DialogMnemonicsTest, AMnemonicSharedByTwoLabelsGoesToEachInTurn) {
    SetFocus(Item(IDOK));
    Character(WM_SYSCHAR, 'x');
    EXPECT_EQ(GetFocus(), PageItem(kFirstXEdit));
    Character(WM_SYSCHAR, 'x');
    EXPECT_EQ(GetFocus(), PageItem(kSecondXEdit));
    Character(WM_SYSCHAR, 'x');
    EXPECT_EQ(GetFocus(), PageItem(kFirstXEdit)) << "round again";
}

TEST_F(DialogMnemonicsTest, PlainLettersAreMnemonicsWhereTheFocusWindowTypesNothing) {
    // A check box does not take typed characters, so a plain letter is free to act as a mnemonic
    // there.
    SetFocus(PageItem(kToggle));
    EXPECT_TRUE(Character(WM_CHAR, 'w'));
    EXPECT_EQ(GetFocus(), PageItem(kBevel));
    EXPECT_FALSE(Character(WM_CHAR, 'c')) << "an edit types its letters";
    EXPECT_EQ(GetFocus(), PageItem(kBevel));
    EXPECT_TRUE(Character(WM_SYSCHAR, 'c')) << "with Alt it is a mnemonic all the same";
    EXPECT_EQ(GetFocus(), PageItem(kCaption));
    SetFocus(nullptr);
    EXPECT_TRUE(Character(WM_CHAR, 'a')) << "nothing focused";
    // The letters sent before this only moved the focus between fields, so the click on Apply is
    // the sole entry.
    EXPECT_EQ(Take(), (std::vector<Notification>{{kApplyButton, BN_CLICKED}}));
}

// The focus a modal run gives: its first tab stop when WM_INITDIALOG answers TRUE and the
// procedure did not place it; back to where it was once the run ends.
int g_focusedId = 0;

TEST_F(DialogKeysTest, AModalRunFocusesItsFirstTabStopAndGivesTheFocusBackAfterwards) {
    DialogTemplate modal;
    modal.style = WS_POPUP;
    modal.cx = 100;
    modal.cy = 60;
    // The static comes first but is no tab stop, so the expected first focus is 41, the second
    // item.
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
             // The procedure places the focus and still answers TRUE, which shows that TRUE does
             // not override a focus already placed.
             if (m == WM_INITDIALOG) SetFocus(GetDlgItem(d, 42));
             return m == WM_INITDIALOG;
         },
         42},
    };
    // The observer is called while the modal dialog is open, the only time its focus can be read.
    // It closes nothing; a run left open is cancelled, so the call below still returns.
    SetModalDialogObserver([](HWND d, const std::string&) {
        HWND focus = GetFocus();
        // A focus outside the dialog, such as one still on the owner's check box, is recorded as
        // 0.
        g_focusedId = IsChild(d, focus) ? GetDlgCtrlID(focus) : 0;
    });
    for (const auto& run : kRuns) {
        // The owner's check box is focused before each run, so the last check can tell whether the
        // focus came back.
        SetFocus(Item(kCheck));
        DialogBoxIndirectParamA(nullptr, bytes.data(), bytes.size(), dialog_, run.proc, 0);
        EXPECT_EQ(g_focusedId, run.focused) << run.how;
        EXPECT_EQ(GetFocus(), Item(kCheck)) << run.how;
    }
    // The observer stays set after the runs, so it is removed here before other tests open modal
    // dialogs.
    SetModalDialogObserver({});
}

}  // namespace
}  // namespace vx::test
