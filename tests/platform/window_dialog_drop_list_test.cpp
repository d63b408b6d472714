// A drop-down combo box as its user meets it: the list it opens, hot tracking, picking an entry
// by mouse or keys, the ways the list closes unchanged, and the keys of the closed box.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "window_dialog_input_fixture.h"

namespace vx::test {
namespace {

constexpr WORD kCombo = 12;
constexpr WORD kLongCombo = 13;
constexpr WORD kEdit = 10;
constexpr int kFieldHeight = 21;

class DropListTest : public DialogInputTest {
protected:
    void SetUp() override {
        DialogInputTest::SetUp();
        Show({{CBS_DROPDOWNLIST | WS_VISIBLE | WS_TABSTOP, 0, 10, 10, 80, 60, kCombo, kComboBoxAtom, {}},
              {CBS_DROPDOWNLIST | WS_VISIBLE | WS_TABSTOP, 0, 110, 10, 80, 60, kLongCombo, kComboBoxAtom, {}},
              {ES_AUTOHSCROLL | WS_VISIBLE | WS_TABSTOP, 0, 10, 100, 60, 12, kEdit, kEditAtom, {}},
              {BS_DEFPUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, 140, 100, 50, 14, IDOK, kButtonAtom, {"OK", std::nullopt}}});
        for (const char* entry : {"zero", "one", "two"})
            SendMessageA(Item(kCombo), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
        for (int i = 0; i < 20; ++i) {
            const std::string entry = "entry " + std::to_string(i);
            SendMessageA(Item(kLongCombo), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
        }
        SendMessageA(Item(kCombo), CB_SETCURSEL, 0, 0);
    }
    int RowHeight() const { return LineHeight(Item(kCombo)); }
    // The open list holds the capture.
    static HWND OpenList() { return GetCapture(); }
    bool IsDropped(WORD id) const { return SendMessageA(Item(id), CB_GETDROPPEDSTATE, 0, 0) != FALSE; }
    LRESULT Selection(WORD id) const { return SendMessageA(Item(id), CB_GETCURSEL, 0, 0); }
    POINT Row(HWND list, int row) const { return ScreenPoint(list, {5, row * RowHeight() + RowHeight() / 2}); }
    std::uint32_t RowPixel(HWND list, int row) const {
        return Look(list)->At(5 + 1, row * RowHeight() + 1 + 1);  // the list's border first
    }
    POINT Empty() const { return ScreenPoint(dialog_, {5, 150}); }
};

TEST_F(DropListTest, AClickOpensAListBelowTheFieldAsWideAsItAndAsTallAsItsEntries) {
    HWND combo = Item(kCombo);
    RECT field;
    GetWindowRect(combo, &field);
    EXPECT_EQ(field.bottom - field.top, kFieldHeight) << "the window is the field; the template's height is the list's";

    Click(Centre(combo));
    EXPECT_TRUE(IsDropped(kCombo));
    EXPECT_EQ(GetFocus(), combo);
    HWND list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list, combo);
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(GetParent(list), dialog_) << "owned by the dialog";
    RECT rect;
    GetWindowRect(list, &rect);
    EXPECT_EQ(rect.left, field.left);
    EXPECT_EQ(rect.top, field.bottom);
    EXPECT_EQ(rect.right, field.right);
    EXPECT_EQ(rect.bottom - rect.top, 3 * RowHeight() + 2);
    EXPECT_EQ(Take(), (std::vector<Notification>{{kCombo, CBN_DROPDOWN}}));
    // The selected entry is hot as the list opens.
    EXPECT_EQ(RowPixel(list, 0), SysPixel(COLOR_HIGHLIGHT));
}

TEST_F(DropListTest, TheEntryUnderThePointerIsHotAndReleasingOverItPicksIt) {
    Click(Centre(Item(kCombo)));
    HWND list = OpenList();
    Move(Row(list, 2));
    EXPECT_EQ(RowPixel(list, 2), SysPixel(COLOR_HIGHLIGHT));
    EXPECT_EQ(RowPixel(list, 0), SysPixel(COLOR_WINDOW));
    Move(Row(list, 1), kLeftButton);
    EXPECT_EQ(RowPixel(list, 1), SysPixel(COLOR_HIGHLIGHT));
    EXPECT_EQ(RowPixel(list, 2), SysPixel(COLOR_WINDOW));
    Take();
    Click(Row(list, 1));
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Selection(kCombo), 1);
    EXPECT_EQ(Take(), (std::vector<Notification>{{kCombo, CBN_SELCHANGE}, {kCombo, CBN_CLOSEUP}}));

    // Press on the field, drag into the list, release on an entry.
    Press(Centre(Item(kCombo)));
    list = OpenList();
    Move(Row(list, 2), kLeftButton);
    Release(Row(list, 2));
    EXPECT_EQ(Selection(kCombo), 2);
    EXPECT_FALSE(IsDropped(kCombo));
}

TEST_F(DropListTest, AClickElsewhereEscapeOrLosingTheFocusClosesTheListUnchanged) {
    const struct {
        const char* how;
        std::function<void()> close;
    } kClosings[] = {
        {"a click outside", [this] { Click(Empty()); }},
        {"a click on the field", [this] { Click(Centre(Item(kCombo))); }},
        {"Escape", [this] { Key(VK_ESCAPE); }},
        {"Tab", [this] { Key(VK_TAB); }},
        {"WM_CANCELMODE", [this] { SendMessageA(Item(kCombo), WM_CANCELMODE, 0, 0); }},
    };
    for (const auto& closing : kClosings) {
        Click(Centre(Item(kCombo)));
        HWND list = OpenList();
        Move(Row(list, 2));
        Take();
        closing.close();
        EXPECT_FALSE(IsDropped(kCombo)) << closing.how;
        EXPECT_FALSE(IsWindow(list)) << closing.how;
        EXPECT_EQ(GetCapture(), nullptr) << closing.how;
        EXPECT_EQ(Selection(kCombo), 0) << closing.how;
        EXPECT_EQ(Take(), (std::vector<Notification>{{kCombo, CBN_CLOSEUP}})) << closing.how << ": the dialog is not cancelled";
        SetFocus(Item(kCombo));
    }
}

TEST_F(DropListTest, TheKeysOfAnOpenListMoveItsHotEntryAndEnterPicksItNotTheDefaultButton) {
    SetFocus(Item(kCombo));
    Key(VK_F4);
    ASSERT_TRUE(IsDropped(kCombo));
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_DOWN);  // stays on the last
    EXPECT_EQ(RowPixel(OpenList(), 2), SysPixel(COLOR_HIGHLIGHT));
    EXPECT_EQ(Selection(kCombo), 0) << "only the hot entry moves";
    Take();
    Key(VK_RETURN);
    EXPECT_FALSE(IsDropped(kCombo));
    EXPECT_EQ(Selection(kCombo), 2);
    EXPECT_EQ(Take(), (std::vector<Notification>{{kCombo, CBN_SELCHANGE}, {kCombo, CBN_CLOSEUP}}));

    Key(VK_DOWN, kAltKey);
    EXPECT_TRUE(IsDropped(kCombo));
    Key(VK_HOME);
    Key(VK_UP, kAltKey);  // closes, picking the hot entry
    EXPECT_FALSE(IsDropped(kCombo));
    EXPECT_EQ(Selection(kCombo), 0);
}

TEST_F(DropListTest, WithTheListClosedArrowsHomeEndAndLettersChangeTheSelection) {
    SetFocus(Item(kCombo));
    SendMessageA(Item(kCombo), CB_SETCURSEL, 1, 0);
    const struct {
        int key;
        char letter;
        LRESULT selection;
        bool notified;
    } kSteps[] = {
        {VK_DOWN, 0, 2, true}, {VK_DOWN, 0, 2, false}, {VK_UP, 0, 1, true}, {VK_HOME, 0, 0, true},
        {VK_UP, 0, 0, false},  {VK_END, 0, 2, true},   {0, 'O', 1, true},   {0, 'z', 0, true},
        {0, 'q', 0, false},
    };
    for (const auto& step : kSteps) {
        if (step.key) Key(step.key);
        else Type(std::string(1, step.letter));
        EXPECT_EQ(Selection(kCombo), step.selection) << step.key << step.letter;
        const std::vector<Notification> expected =
            step.notified ? std::vector<Notification>{{kCombo, CBN_SELCHANGE}} : std::vector<Notification>{};
        EXPECT_EQ(Take(), expected) << step.key << step.letter;
        EXPECT_FALSE(IsDropped(kCombo));
    }
}

TEST_F(DropListTest, ALongListTakesTheTemplatesHeightAndScrollsToTheHotEntry) {
    HWND combo = Item(kLongCombo);
    Click(Centre(combo));
    HWND list = OpenList();
    RECT rect;
    GetWindowRect(list, &rect);
    const int rows = (rect.bottom - rect.top - 2) / RowHeight();
    EXPECT_EQ(rect.bottom - rect.top, rows * RowHeight() + 2);
    RECT units{0, 0, 0, 60};
    MapDialogRect(dialog_, &units);
    EXPECT_LE(rect.bottom - rect.top, units.bottom - kFieldHeight);
    EXPECT_GT(rows, 2);
    EXPECT_LT(rows, 20);

    Key(VK_END);
    EXPECT_EQ(RowPixel(list, rows - 1), SysPixel(COLOR_HIGHLIGHT)) << "the last entry scrolled into the last row";
    Move(Row(list, 0));
    Click(Row(list, 0));
    EXPECT_EQ(Selection(kLongCombo), 20 - rows);
}

TEST_F(DropListTest, AComboBoxDestroyedWithItsListOpenTakesTheListAlongSilently) {
    for (bool wholeDialog : {false, true}) {
        SetUp();
        Click(Centre(Item(kCombo)));
        HWND list = OpenList();
        Take();
        DestroyWindow(wholeDialog ? dialog_ : Item(kCombo));
        EXPECT_FALSE(IsWindow(list)) << wholeDialog;
        EXPECT_EQ(GetCapture(), nullptr) << wholeDialog;
        EXPECT_TRUE(Take().empty()) << wholeDialog;
    }
}

TEST_F(DropListTest, TheFocusedFieldShowsItsEntryHighlighted) {
    HWND combo = Item(kCombo);
    const POINT inField{4, kFieldHeight / 2};
    EXPECT_EQ(Look(combo)->At(inField.x, inField.y), SysPixel(COLOR_WINDOW));
    SetFocus(combo);
    EXPECT_EQ(Look(combo)->At(inField.x, inField.y), SysPixel(COLOR_HIGHLIGHT));
}

}  // namespace
}  // namespace vx::test
