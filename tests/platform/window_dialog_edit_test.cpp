// An edit as its user meets it: typing and the editing keys, the caret placed by a click,
// selecting by drag and by Shift, the caret and selection drawn, long text scrolled.
#include <gtest/gtest.h>

#include <string>

#include "gdi/dc.h"
#include "gdi/fonts.h"
#include "gdi/objects.h"
#include "gdi/text_out.h"
#include "window_dialog_input_fixture.h"

namespace vx::test {
namespace {

constexpr WORD kEdit = 10;
constexpr WORD kCheck = 11;
// Tests add measured text widths to this to get the client x of a character boundary while the
// text is not scrolled.
constexpr int kTextLeft = 3;  // the sunken edge and the text margin

// The width is in dialog units, not pixels. The extra style is added to the common ones, as
// ES_READONLY is for the read-only edit.
DialogItemTemplate EditItem(const char* text, SHORT cx = 100, DWORD extraStyle = 0) {
    return {ES_AUTOHSCROLL | WS_VISIBLE | WS_TABSTOP | extraStyle, 0, 4, 4, cx, 12, kEdit, kEditAtom, {text, std::nullopt}};
}

// Each test shows its own edit, as the text, width and style differ, and then drives it by clicks
// and keys. Results are read in two ways: text and selection by messages, and what is drawn by
// comparing pictures with and without the focus.
class EditTest : public DialogInputTest {
protected:
    HWND ShowEdit(const char* text, SHORT cx = 100, DWORD extraStyle = 0) {
        // The edit comes before the check box in tab order, so Shift+Tab from the check box leads
        // back to it.
        Show({EditItem(text, cx, extraStyle),
              {BS_AUTOCHECKBOX | WS_VISIBLE | WS_TABSTOP, 0, 4, 30, 60, 10, kCheck, kButtonAtom, {"Check", std::nullopt}}});
        return Item(kEdit);
    }
    std::string Text() const {
        // The buffer holds 127 characters and the terminating null; longer text would be cut off
        // without notice.
        char text[128] = {};
        GetWindowTextA(Item(kEdit), text, sizeof text);
        return text;
    }
    std::pair<DWORD, DWORD> Selection() const {
        DWORD start = 0, end = 0;
        // The positions come back through the pointers at full width, not packed into the 16-bit
        // halves of the result. Equal values mean a caret with nothing selected.
        SendMessageA(Item(kEdit), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    // Where a client x of the edit is on the screen, at its middle height.
    POINT At(int x) const {
        RECT client;
        GetClientRect(Item(kEdit), &client);
        return ScreenPoint(Item(kEdit), {x, client.bottom / 2});
    }
    int Width(const std::string& text) const {
        HDC dc = GetDC(nullptr);
        // The text is measured in the edit's own font, since widths in the screen's default font
        // would not match what the edit draws. The previous font goes back in before the DC is
        // released.
        HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(Item(kEdit), WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
        SelectObject(dc, previous);
        ReleaseDC(nullptr, dc);
        return size.cx;
    }
    // The columns where the focused edit looks different from itself unfocused: its caret and
    // its selection.
    std::vector<int> FocusColumns() {
        HWND edit = Item(kEdit);
        // The edit must have the focus when this is called, as the first picture is the focused
        // one. The focus is given back at the end, so a test can go on typing and call this again.
        const auto focused = Look(edit);
        SetFocus(nullptr);
        const auto plain = Look(edit);
        SetFocus(edit);
        std::vector<int> columns;
        for (int x = 0; x < focused->Width(); ++x) {
            for (int y = 0; y < focused->Height(); ++y) {
                if (focused->At(x, y) != plain->At(x, y)) {
                    columns.push_back(x);
                    // One differing pixel is enough, so a column is listed once and the result
                    // runs from left to right.
                    break;
                }
            }
        }
        return columns;
    }
};

// A stroke is either typed text or one key: when typed is set, key and shift are ignored.
struct Stroke {
    int key = 0;
    bool shift = false;
    const char* typed = nullptr;
};
Stroke K(int key) { return {key, false, nullptr}; }
Stroke S(int key) { return {key, true, nullptr}; }
Stroke T(const char* text) { return {0, false, text}; }

TEST_F(EditTest, TypingAndTheEditingKeysChangeTheTextAtTheCaret) {
    const struct {
        const char* what;
        std::vector<Stroke> strokes;
        std::string text;
        // Counts the EN_CHANGE notifications, one for each change made. Typing "ab" gives 2, and
        // replacing the selected "rt" of "start" by "X" gives 1, not one for the removal and
        // another for the insertion.
        int changes;
    } kCases[] = {
        {"typing inserts at the caret", {T("ab")}, "abstart", 2},
        {"End, then typing appends", {K(VK_END), T("!")}, "start!", 1},
        {"Right moves the caret on", {K(VK_RIGHT), K(VK_RIGHT), T("-")}, "st-art", 1},
        {"Home goes back to the start", {K(VK_END), K(VK_HOME), T("x")}, "xstart", 1},
        {"Left stops at the start", {K(VK_LEFT), T("x")}, "xstart", 1},
        {"Right stops at the end", {K(VK_END), K(VK_RIGHT), T("x")}, "startx", 1},
        {"Backspace removes the character before", {K(VK_END), K(VK_BACK)}, "star", 1},
        {"Backspace at the start changes nothing", {K(VK_BACK)}, "start", 0},
        {"Delete removes the character after", {K(VK_DELETE)}, "tart", 1},
        {"Delete at the end changes nothing", {K(VK_END), K(VK_DELETE)}, "start", 0},
        {"Shift+Left selects and typing replaces", {K(VK_END), S(VK_LEFT), S(VK_LEFT), T("X")}, "staX", 1},
        {"Shift+End selects all and Backspace clears", {S(VK_END), K(VK_BACK)}, "", 1},
        {"Shift+Home from the end and Delete clear", {K(VK_END), S(VK_HOME), K(VK_DELETE)}, "", 1},
        {"control characters type nothing", {T("\t\r\x1b\x01\x7f")}, "start", 0},
        {"Windows-1252 letters are typed", {K(VK_END), T("\xe9\xfc")}, "start\xe9\xfc", 2},
    };
    for (const auto& test : kCases) {
        // Each case gets a new edit, so the expected texts all start from "start". A click sets
        // the caret because entering by Tab would select the whole text, and the first letter
        // typed would replace it.
        ShowEdit("start");
        Click(At(kTextLeft));  // the caret before the first character
        ASSERT_EQ(GetFocus(), Item(kEdit)) << test.what;
        for (const Stroke& stroke : test.strokes) {
            if (stroke.typed) Type(stroke.typed);
            else Key(stroke.key, stroke.shift ? kShiftKey : kNoKeys);
        }
        EXPECT_EQ(Text(), test.text) << test.what;
        // This builds a vector of that many equal notifications; with 0 it is empty, so the
        // unchanged cases also prove that nothing was sent.
        EXPECT_EQ(Take(), std::vector<Notification>(static_cast<std::size_t>(test.changes), {kEdit, EN_CHANGE}))
            << test.what;
        ResetWindows();
    }
}

TEST_F(EditTest, AReadOnlyEditMovesItsCaretButTakesNoTypingAndADisabledOneNoFocus) {
    HWND edit = ShowEdit("fixed", 100, ES_READONLY);
    Click(At(kTextLeft));
    EXPECT_EQ(GetFocus(), edit);
    Type("x");
    Key(VK_DELETE);
    Key(VK_BACK);
    Key(VK_END);
    EXPECT_EQ(Text(), "fixed");
    // End moved the caret behind the fifth character although the typing and deleting before it
    // had no effect.
    EXPECT_EQ(Selection(), std::make_pair(DWORD{5}, DWORD{5}));
    EXPECT_TRUE(Take().empty());

    // The focus is taken away first, so that finding none after the click shows that the disabled
    // edit refused it.
    SetFocus(nullptr);
    EnableWindow(edit, FALSE);
    Click(At(kTextLeft));
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(EditTest, AClickPlacesTheCaretAtTheNearestBoundaryAndADragSelects) {
    ShowEdit("MMMM");
    // Four equal letters put the boundaries at whole multiples of one width from the text's left.
    const int m = Width("M");
    // With a width of 9 the first two boundaries are at 3 and 12. A click at 6 is nearer to the
    // first and gives 0, one at 8 is nearer to the second and gives 1. Clicks left of the text or
    // past its end go to the first or last position.
    const struct {
        int x;
        DWORD caret;
    } kClicks[] = {
        {kTextLeft - 2, 0}, {kTextLeft + m / 2 - 1, 0}, {kTextLeft + m / 2 + 1, 1}, {kTextLeft + 2 * m + 1, 2},
        {kTextLeft + 3 * m - 1, 3}, {kTextLeft + 4 * m + 20, 4},
    };
    for (const auto& click : kClicks) {
        Click(At(click.x));
        EXPECT_EQ(Selection(), std::make_pair(click.caret, click.caret)) << click.x;
    }
    Press(At(kTextLeft + m));
    EXPECT_EQ(GetCapture(), Item(kEdit));
    Move(At(kTextLeft + 3 * m), kLeftButton);
    Release(At(kTextLeft + 3 * m));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Selection(), std::make_pair(DWORD{1}, DWORD{3}));
    // The drag selected the two middle letters, and the typed one replaces both.
    Type("x");
    EXPECT_EQ(Text(), "MxM");
}

TEST_F(EditTest, TheFocusedEditShowsACaretBarAndItsSelectionHighlighted) {
    ShowEdit("a ");
    Click(At(kTextLeft + 100));  // after the space: the caret has the column to itself
    const int caretX = kTextLeft + Width("a ");
    // A single differing column means that the caret is one pixel wide and that nothing is
    // selected.
    EXPECT_EQ(FocusColumns(), std::vector<int>{caretX});
    const auto look = Look(Item(kEdit));
    int bar = 0;
    // Each comparison adds 1 or 0, so the sum is the height of the caret in pixels.
    for (int y = 2; y < look->Height() - 2; ++y) bar += look->At(caretX, y) == SysPixel(COLOR_WINDOWTEXT);  // inside the edge
    EXPECT_EQ(bar, LineHeight(Item(kEdit)));

    // Selected, the space after the "a" shows the highlight; unfocused, nothing differs.
    Key(VK_LEFT, kShiftKey);
    const auto selected = Look(Item(kEdit));
    RECT client;
    GetClientRect(Item(kEdit), &client);
    // The caret now stands at the left end of the selected space, so the pixel one column further
    // right is read, where the selection itself shows.
    EXPECT_EQ(selected->At(kTextLeft + Width("a") + 1, client.bottom / 2), SysPixel(COLOR_HIGHLIGHT));
    // The highlight must begin at the text and not spill into the margin before it.
    EXPECT_EQ(selected->At(kTextLeft - 1, client.bottom / 2), SysPixel(COLOR_WINDOW));
}

TEST_F(EditTest, TextWiderThanTheFieldScrollsToKeepTheCaretInView) {
    HWND edit = ShowEdit("", 30);
    Click(At(kTextLeft));
    const std::string typed(30, 'x');
    Type(typed.c_str());
    EXPECT_EQ(Text(), typed);
    RECT client;
    GetClientRect(edit, &client);
    const auto atEnd = FocusColumns();
    // One column means the caret alone is seen. It must be in the right half but inside the edge,
    // so the text scrolled just as far as needed.
    ASSERT_EQ(atEnd.size(), 1u);
    EXPECT_GT(atEnd.front(), client.right / 2);
    EXPECT_LT(atEnd.front(), client.right - 2);

    Key(VK_HOME);
    EXPECT_EQ(FocusColumns(), std::vector<int>{kTextLeft});
    Key(VK_END);
    // The way to the start and back must end at the same scroll position, not merely somewhere
    // with the caret in view.
    EXPECT_EQ(FocusColumns(), atEnd);
    // Backspacing the tail away brings the start back into view.
    for (int i = 0; i < 26; ++i) Key(VK_BACK);
    // Of the 30 letters 4 remain, and the caret is found at their unscrolled width, so no text
    // stays hidden on the left.
    EXPECT_EQ(FocusColumns(), std::vector<int>{kTextLeft + Width("xxxx")});
}

TEST_F(EditTest, TabIntoTheEditSelectsItsTextForTypingOver) {
    ShowEdit("old");
    Click(Centre(Item(kCheck)));
    // The click that put the focus on the check box also toggled it and notified the dialog; that
    // is dropped here.
    Take();
    Key(VK_TAB, kShiftKey);
    EXPECT_EQ(GetFocus(), Item(kEdit));
    EXPECT_EQ(Selection(), std::make_pair(DWORD{0}, DWORD{3}));
    // The first letter replaces the selected "old" and the other two are added behind it.
    Type("new");
    EXPECT_EQ(Text(), "new");
}

}  // namespace
}  // namespace vx::test
