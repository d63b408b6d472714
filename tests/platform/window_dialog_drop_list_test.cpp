// A drop-down combo box as its user meets it: the list it opens, hot tracking, picking an entry
// by mouse or keys, the ways the list closes unchanged, and the keys of the closed box.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "window_dialog_input_fixture.h"

namespace vx::test {
namespace {

// The three combo boxes differ in what their lists need: a few entries that all fit, many entries
// without WS_VSCROLL, and many with it.
constexpr WORD kCombo = 12;
constexpr WORD kLongCombo = 13;
constexpr WORD kBarCombo = 14;
constexpr WORD kEdit = 10;
// This and the bar width are in pixels, while the sizes in the dialog template below are in dialog
// units.
constexpr int kFieldHeight = 21;
constexpr int kBarWidth = 16;
constexpr int kEntries = 20;

// A test opens a combo box by mouse or key, finds the list window through the capture it holds,
// and reads its state from pixels, messages and the notifications taken. Helpers that take a row
// count from the first row shown, not from the first entry, which matters as soon as the list has
// scrolled. Picking an entry destroys the list window, so a handle to it must be fetched again
// after the next opening.
class DropListTest : public DialogInputTest {
protected:
    // Besides the combo boxes the dialog has an edit and a default button, so that a Tab or Enter
    // that slips past an open list would have a visible effect.
    void SetUp() override {
        DialogInputTest::SetUp();
        Show({{CBS_DROPDOWNLIST | WS_VISIBLE | WS_TABSTOP, 0, 10, 10, 80, 60, kCombo, kComboBoxAtom, {}},
              {CBS_DROPDOWNLIST | WS_VISIBLE | WS_TABSTOP, 0, 110, 10, 80, 60, kLongCombo, kComboBoxAtom, {}},
              {CBS_DROPDOWNLIST | WS_VSCROLL | WS_VISIBLE | WS_TABSTOP, 0, 10, 40, 80, 60, kBarCombo, kComboBoxAtom, {}},
              {ES_AUTOHSCROLL | WS_VISIBLE | WS_TABSTOP, 0, 10, 100, 60, 12, kEdit, kEditAtom, {}},
              {BS_DEFPUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, 140, 100, 50, 14, IDOK, kButtonAtom, {"OK", std::nullopt}}});
        // There is no CBS_SORT, so entries keep the order in which they are added and an entry's
        // index is also its place in the list.
        for (const char* entry : {"zero", "one", "two"})
            SendMessageA(Item(kCombo), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
        for (int i = 0; i < kEntries; ++i) {
            const std::string entry = "entry " + std::to_string(i);
            SendMessageA(Item(kLongCombo), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
            SendMessageA(Item(kBarCombo), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
        }
        // CB_SETCURSEL sends no CBN_SELCHANGE, so this leaves no notification behind. kLongCombo
        // is not set and starts with no selection.
        SendMessageA(Item(kCombo), CB_SETCURSEL, 0, 0);
        SendMessageA(Item(kBarCombo), CB_SETCURSEL, 0, 0);
    }
    int RowHeight() const { return LineHeight(Item(kCombo)); }
    // The open list holds the capture.
    static HWND OpenList() { return GetCapture(); }
    bool IsDropped(WORD id) const { return SendMessageA(Item(id), CB_GETDROPPEDSTATE, 0, 0) != FALSE; }
    LRESULT Selection(WORD id) const { return SendMessageA(Item(id), CB_GETCURSEL, 0, 0); }
    // This is the middle of the row: with rows of 13 pixels, row 2 gives y = 2 * 13 + 6 = 32.
    POINT Row(HWND list, int row) const { return ScreenPoint(list, {5, row * RowHeight() + RowHeight() / 2}); }
    std::uint32_t RowPixel(HWND list, int row) const {
        // One +1 steps over the border, the other goes a pixel below the row's top. With rows of
        // 13 pixels, row 2 is read at y = 28 of the picture.
        return Look(list)->At(5 + 1, row * RowHeight() + 1 + 1);  // the list's border first
    }
    // Five pixels from the dialog's left edge is left of all its controls, which begin ten dialog
    // units in, and so left of the open list too.
    POINT Empty() const { return ScreenPoint(dialog_, {5, 150}); }

    // The open list of kBarCombo, and its scroll bar in the list's client coordinates.
    HWND OpenBarList() {
        Click(Centre(Item(kBarCombo)));
        // The CBN_DROPDOWN of the opening is thrown away here, so that a later Take shows just
        // what the test itself caused.
        Take();
        return OpenList();
    }
    static RECT Client(HWND list) {
        RECT client;
        GetClientRect(list, &client);
        return client;
    }
    // The client area leaves out the border, so dividing by the line height gives the number of
    // rows shown.
    static int Rows(HWND list) { return Client(list).bottom / LineHeight(list); }
    // The bar takes the last 16 columns of the client area; this aims at the middle of them. The y
    // may lie outside the list, which the dragging test makes use of.
    static POINT OnBar(HWND list, int y) { return ScreenPoint(list, {Client(list).right - kBarWidth / 2, y}); }
    // Each arrow is a square as high as the bar is wide, so its middle is 8 pixels from the list's
    // top or bottom.
    static POINT UpArrow(HWND list) { return OnBar(list, kBarWidth / 2); }
    static POINT DownArrow(HWND list) { return OnBar(list, Client(list).bottom - kBarWidth / 2); }
    // The pixel at a client point of the list (its border comes first in the picture).
    static std::uint32_t ListPixel(HWND list, int x, int y) { return Look(list)->At(x + 1, y + 1); }
    // The thumb's top: its inner highlight edge is a line one row below, where the track's
    // checks alternate.
    static int ThumbTop(HWND list) {
        const auto look = Look(list);
        // This is the bar's third column, past the thumb's left edge lines, so the two pixels
        // compared lie on its inner top edge.
        const int x = Client(list).right - kBarWidth + 2;
        for (int y = kBarWidth; y < Client(list).bottom - kBarWidth; ++y) {
            // The track alternates from pixel to pixel, so two highlight pixels side by side
            // cannot be track. A match at row 17 gives a thumb top of 16, directly under the up
            // arrow.
            if (look->At(x + 1, y + 1) == SysPixel(COLOR_BTNHIGHLIGHT) && look->At(x + 2, y + 1) == SysPixel(COLOR_BTNHIGHLIGHT))
                return y - 1;
        }
        // No thumb was found; as no real position is negative, a comparison with an expected
        // position fails.
        return -1;
    }
    // The entry shown in the list's first row: picking it says which it is.
    LRESULT FirstShown(HWND list) {
        // Picking closes the list, so a test can call this just once per opening, as its last step
        // with that list.
        Move(Row(list, 0));
        Click(Row(list, 0));
        return Selection(kBarCombo);
    }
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
    // The checks below need a real window, so the test stops here if nothing took the capture.
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list, combo);
    EXPECT_TRUE(IsWindowVisible(list));
    // For a popup window GetParent returns the owner, which is why the dialog is expected here and
    // not the combo box.
    EXPECT_EQ(GetParent(list), dialog_) << "owned by the dialog";
    RECT rect;
    GetWindowRect(list, &rect);
    EXPECT_EQ(rect.left, field.left);
    // A RECT's bottom is exclusive, so equal values mean that the list touches the field with no
    // gap or overlap.
    EXPECT_EQ(rect.top, field.bottom);
    EXPECT_EQ(rect.right, field.right);
    // The 2 is the border, one pixel above and one below: three rows of 13 pixels make a window 41
    // high.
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
    // The entry follows the pointer with the button held as well, although no press began in the
    // list.
    Move(Row(list, 1), kLeftButton);
    EXPECT_EQ(RowPixel(list, 1), SysPixel(COLOR_HIGHLIGHT));
    EXPECT_EQ(RowPixel(list, 2), SysPixel(COLOR_WINDOW));
    Take();
    Click(Row(list, 1));
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Selection(kCombo), 1);
    // The order matters: the dialog hears of the new selection before it hears that the list
    // closed.
    EXPECT_EQ(Take(), (std::vector<Notification>{{kCombo, CBN_SELCHANGE}, {kCombo, CBN_CLOSEUP}}));

    // Press on the field, drag into the list, release on an entry.
    Press(Centre(Item(kCombo)));
    // The first list was destroyed by the pick, so the handle has to be fetched anew.
    list = OpenList();
    Move(Row(list, 2), kLeftButton);
    Release(Row(list, 2));
    EXPECT_EQ(Selection(kCombo), 2);
    EXPECT_FALSE(IsDropped(kCombo));
}

TEST_F(DropListTest, AClickElsewhereEscapeOrLosingTheFocusClosesTheListUnchanged) {
    const struct {
        const char* how;
        // The lambdas need the fixture's this, which a plain function pointer could not carry.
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
        // Entry 2 is made hot first, so that a way of closing that wrongly picked the hot entry
        // would change the selection from 0.
        Move(Row(list, 2));
        Take();
        closing.close();
        EXPECT_FALSE(IsDropped(kCombo)) << closing.how;
        EXPECT_FALSE(IsWindow(list)) << closing.how;
        EXPECT_EQ(GetCapture(), nullptr) << closing.how;
        EXPECT_EQ(Selection(kCombo), 0) << closing.how;
        // Comparing the whole record also rules out side effects: a field click that reopened the
        // list would add a CBN_DROPDOWN, and an Escape that reached the dialog would add a cancel.
        EXPECT_EQ(Take(), (std::vector<Notification>{{kCombo, CBN_CLOSEUP}})) << closing.how << ": the dialog is not cancelled";
        // Some closings take the focus away, as Tab does; the next round starts with it back on
        // the combo box.
        SetFocus(Item(kCombo));
    }
}

TEST_F(DropListTest, TheKeysOfAnOpenListMoveItsHotEntryAndEnterPicksItNotTheDefaultButton) {
    SetFocus(Item(kCombo));
    Key(VK_F4);
    ASSERT_TRUE(IsDropped(kCombo));
    // Entry 0 is hot at first, so the three presses lead to 1, 2 and again 2.
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_DOWN);  // stays on the last
    EXPECT_EQ(RowPixel(OpenList(), 2), SysPixel(COLOR_HIGHLIGHT));
    EXPECT_EQ(Selection(kCombo), 0) << "only the hot entry moves";
    Take();
    Key(VK_RETURN);
    EXPECT_FALSE(IsDropped(kCombo));
    EXPECT_EQ(Selection(kCombo), 2);
    // There is no notification from IDOK here, so Enter was used up by the list and did not press
    // the default button.
    EXPECT_EQ(Take(), (std::vector<Notification>{{kCombo, CBN_SELCHANGE}, {kCombo, CBN_CLOSEUP}}));

    // Alt+Down opens the list with entry 2 selected and hot. Home then moves the hot entry to 0,
    // so the selection of 0 at the end must come from Alt+Up picking it.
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
    // The steps build on each other, starting from selection 1: 2, 2, 1, 0, 0, 2, then "one" by a
    // capital O, "zero" by z, and no match for q. A step that leaves the selection where it was
    // must not notify.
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
        // A key of 0 marks a step that types a letter. Letters go through Type because they select
        // by character, not by virtual key.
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
    // The division rounds down, so the next check fails if the list ends in a partial row: with
    // rows of 13, a height of 80 is 6 rows exactly, but 85 would not multiply back.
    const int rows = (rect.bottom - rect.top - 2) / RowHeight();
    EXPECT_EQ(rect.bottom - rect.top, rows * RowHeight() + 2);
    // The template's height of 60 dialog units covers field and list together. If 60 units map to
    // 120 pixels, 99 remain for the list, room for 6 rows of 16 and the border.
    RECT units{0, 0, 0, 60};
    MapDialogRect(dialog_, &units);
    EXPECT_LE(rect.bottom - rect.top, units.bottom - kFieldHeight);
    EXPECT_GT(rows, 2);
    EXPECT_LT(rows, 20);

    Key(VK_END);
    EXPECT_EQ(RowPixel(list, rows - 1), SysPixel(COLOR_HIGHLIGHT)) << "the last entry scrolled into the last row";
    Move(Row(list, 0));
    Click(Row(list, 0));
    // With the last entry in the last row, the first row shows entry 20 - rows: with 6 rows that
    // is entry 14.
    EXPECT_EQ(Selection(kLongCombo), 20 - rows);
}

TEST_F(DropListTest, AListWithMoreEntriesThanFitShowsTheClassicScrollBar) {
    HWND list = OpenBarList();
    const RECT client = Client(list);
    const int bar = client.right - kBarWidth;
    ASSERT_LT(Rows(list), kEntries);
    // The hot entry's highlight stops at the bar.
    EXPECT_EQ(ListPixel(list, bar - 1, RowHeight() / 2), SysPixel(COLOR_HIGHLIGHT));
    // The two pixels are neighbours, so the highlight must end exactly where the bar begins.
    EXPECT_NE(ListPixel(list, bar, RowHeight() / 2), SysPixel(COLOR_HIGHLIGHT));
    // Both arrows are raised buttons with a black arrow: light and highlight edges above and
    // left, dark shadow and shadow below and right, the face within.
    for (const int top : {0, static_cast<int>(client.bottom) - kBarWidth}) {
        SCOPED_TRACE(top);
        EXPECT_EQ(ListPixel(list, bar, top), SysPixel(COLOR_3DLIGHT));
        EXPECT_EQ(ListPixel(list, bar + 1, top + 1), SysPixel(COLOR_BTNHIGHLIGHT));
        EXPECT_EQ(ListPixel(list, bar + kBarWidth - 1, top + kBarWidth - 1), SysPixel(COLOR_3DDKSHADOW));
        EXPECT_EQ(ListPixel(list, bar + kBarWidth - 2, top + kBarWidth - 2), SysPixel(COLOR_BTNSHADOW));
        EXPECT_EQ(ListPixel(list, bar + 3, top + 3), SysPixel(COLOR_BTNFACE));
    }
    const int centre = bar + kBarWidth / 2;
    // The arrow's first line is 6 pixels below the button's top. Its four lines are 1, 3, 5 and 7
    // pixels wide, so the last one, at 9, reaches from centre - 3 to centre + 3.
    const int arrowTop = kBarWidth / 2 - 2;
    // Up: one pixel at the top, seven at the bottom; down: the reverse.
    EXPECT_EQ(ListPixel(list, centre, arrowTop), SysPixel(COLOR_BTNTEXT));
    EXPECT_EQ(ListPixel(list, centre - 1, arrowTop), SysPixel(COLOR_BTNFACE));
    EXPECT_EQ(ListPixel(list, centre - 3, arrowTop + 3), SysPixel(COLOR_BTNTEXT));
    EXPECT_EQ(ListPixel(list, centre + 3, arrowTop + 3), SysPixel(COLOR_BTNTEXT));
    const int downTop = client.bottom - kBarWidth + arrowTop;
    EXPECT_EQ(ListPixel(list, centre - 3, downTop), SysPixel(COLOR_BTNTEXT));
    EXPECT_EQ(ListPixel(list, centre, downTop + 3), SysPixel(COLOR_BTNTEXT));
    EXPECT_EQ(ListPixel(list, centre - 1, downTop + 3), SysPixel(COLOR_BTNFACE));
    // The thumb starts under the up arrow; the track below it is checked in highlight and face.
    EXPECT_EQ(ThumbTop(list), kBarWidth);
    // This line is just above the down arrow and, while the list is at its start, below the thumb.
    const int trackY = client.bottom - kBarWidth - 2;
    // Highlight pixels are those where x + y is even. With bar 100 and trackY 51 the sum is odd,
    // so column 101 is highlight and column 100 is face.
    EXPECT_EQ(ListPixel(list, bar + (bar + trackY) % 2, trackY), SysPixel(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(ListPixel(list, bar + 1 - (bar + trackY) % 2, trackY), SysPixel(COLOR_BTNFACE));

    // A list whose entries all fit has no bar, nor has one whose combo box lacks WS_VSCROLL.
    Key(VK_ESCAPE);
    for (WORD id : {kCombo, kLongCombo}) {
        Click(Centre(Item(id)));
        HWND other = OpenList();
        // The second row is sampled because the first may be highlighted as the hot one. Two
        // pixels from the right is where a bar would have been.
        EXPECT_EQ(ListPixel(other, Client(other).right - 2, RowHeight() * 3 / 2), SysPixel(COLOR_WINDOW)) << id;
        Key(VK_ESCAPE);
    }
}

TEST_F(DropListTest, TheScrollBarsArrowsAndTrackScrollTheListWhichStaysOpen) {
    HWND list = OpenBarList();
    const int rows = Rows(list);
    // A page keeps one entry of the old view, so scrolling by it never skips one.
    const int page = rows - 1;
    // The last member is the entry expected first after the step. With 6 rows a page is 5, and the
    // values run 1, 2, 1, 6, 14, 14, 9. Once the thumb is at the end, it covers the point clicked
    // in the track, and the surplus clicks must change nothing.
    const struct {
        const char* how;
        std::function<void()> act;
        LRESULT first;
    } kSteps[] = {
        {"down arrow", [&] { Click(DownArrow(list)); }, 1},
        {"down arrow again", [&] { Click(DownArrow(list)); }, 2},
        {"up arrow", [&] { Click(UpArrow(list)); }, 1},
        {"track below the thumb", [&] { Click(OnBar(list, Client(list).bottom - kBarWidth - 1)); }, 1 + page},
        {"track below, to the end", [&] { for (int i = 0; i < 5; ++i) Click(OnBar(list, Client(list).bottom - kBarWidth - 1)); },
         kEntries - rows},
        {"down arrow at the end", [&] { Click(DownArrow(list)); }, kEntries - rows},
        {"track above the thumb", [&] { Click(OnBar(list, kBarWidth)); }, kEntries - rows - page},
    };
    LRESULT firstBefore = 0;
    int thumbBefore = ThumbTop(list);
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.how);
        step.act();
        EXPECT_TRUE(IsDropped(kBarCombo));
        EXPECT_TRUE(Take().empty());
        // The thumb moves the way the list did.
        const int thumb = ThumbTop(list);
        // The two checks together also cover a step that scrolls nothing: both comparisons are
        // then false, so the thumb must not have moved. The entry itself is read after the last
        // step, since reading it closes the list.
        EXPECT_EQ(thumb > thumbBefore, step.first > firstBefore);
        EXPECT_EQ(thumb < thumbBefore, step.first < firstBefore);
        firstBefore = step.first;
        thumbBefore = thumb;
    }
    EXPECT_EQ(FirstShown(list), kEntries - rows - page);
}

TEST_F(DropListTest, AHeldArrowLooksPushedUntilReleased) {
    HWND list = OpenBarList();
    const int bar = Client(list).right - kBarWidth;
    const int top = Client(list).bottom - kBarWidth;
    Press(DownArrow(list));
    EXPECT_EQ(ListPixel(list, bar, top), SysPixel(COLOR_BTNSHADOW)) << "a flat shadow frame";
    EXPECT_EQ(ListPixel(list, bar + kBarWidth - 1, top + kBarWidth - 1), SysPixel(COLOR_BTNSHADOW));
    // At rest the arrow's tip is at column 8 and row 9 of the button; pushed, it is at column 9
    // and row 10, which is the pixel read here.
    EXPECT_EQ(ListPixel(list, bar + kBarWidth / 2 + 1, top + kBarWidth / 2 + 2), SysPixel(COLOR_BTNTEXT))
        << "the arrow a pixel right and down";
    Move(Row(list, 2), kLeftButton);
    Release(Row(list, 2));
    EXPECT_TRUE(IsDropped(kBarCombo)) << "releasing a press of the bar over an entry picks nothing";
    EXPECT_EQ(ListPixel(list, bar, top), SysPixel(COLOR_3DLIGHT));
    // The press itself scrolled by one entry; moving away and releasing over a row added nothing.
    EXPECT_EQ(FirstShown(list), 1);
}

TEST_F(DropListTest, DraggingTheThumbScrollsInProportion) {
    HWND list = OpenBarList();
    const int rows = Rows(list);
    const int thumbTop = ThumbTop(list);
    // The thumb is gripped two pixels below its top, and the way back below ends at the same point
    // so that it must return to where it was.
    Press(OnBar(list, thumbTop + 2));
    Move(OnBar(list, Client(list).bottom), kLeftButton);  // past the track's end
    EXPECT_GT(ThumbTop(list), thumbTop);
    Move(OnBar(list, thumbTop + 2), kLeftButton);  // and back
    EXPECT_EQ(ThumbTop(list), thumbTop);
    // The pointer is now 40 pixels below the list. The capture still brings the moves to it, and a
    // release out there must not count as a click elsewhere, which would close it.
    Move(OnBar(list, Client(list).bottom + 40), kLeftButton);
    Release(OnBar(list, Client(list).bottom + 40));
    EXPECT_TRUE(IsDropped(kBarCombo));
    EXPECT_EQ(ListPixel(list, Client(list).right - 1, Client(list).bottom - kBarWidth - 1), SysPixel(COLOR_3DDKSHADOW))
        << "the thumb's dark edge rests on the down arrow";
    EXPECT_EQ(FirstShown(list), kEntries - rows);
}

TEST_F(DropListTest, TheWheelScrollsThreeEntriesANotchWithOrWithoutABar) {
    constexpr int kNotch = WHEEL_DELTA;
    // A notch away from the user moves three entries towards the start. Two notches down and one
    // up give 6 - 3 = 3; a third of a notch is one entry, and a sixth is half of one. In the sixth
    // case, 6 entries back from the last position is written -7, as -1 already stands for the
    // last.
    const struct {
        std::vector<int> turns;  // positive: away from the user, towards the first entry
        int first;               // the entry shown first after them; -1: the last that can be
    } kCases[] = {
        {{-2 * kNotch, kNotch}, 3},
        {{-kNotch / 3, -kNotch / 3, -kNotch / 3}, 3},  // a fine wheel's steps
        {{-kNotch / 6}, 0},                            // half a step waits
        {{-kNotch / 6, -kNotch / 6}, 1},               // for the other half
        {{-100 * kNotch}, -1},
        {{-100 * kNotch, 2 * kNotch}, -7},
        {{kNotch}, 0},
    };
    for (WORD id : {kBarCombo, kLongCombo}) {
        for (const auto& c : kCases) {
            SCOPED_TRACE(testing::Message() << id << " " << c.first);
            // The case before picked some other entry, and a list opens showing the selected one,
            // so the selection goes back to 0 first.
            SendMessageA(Item(id), CB_SETCURSEL, 0, 0);
            Click(Centre(Item(id)));
            HWND list = OpenList();
            // This is the furthest the list can scroll: with 6 of 20 entries shown, 14 is the last
            // entry that can stand first.
            const int last = kEntries - Rows(list);
            for (int turn : c.turns) SendMouseWheel(list, Row(list, 1), turn, kNoKeys);
            EXPECT_TRUE(IsDropped(id));
            Move(Row(list, 0));
            Click(Row(list, 0));
            // A negative value counts back from the last position: with last = 14, -1 gives 14 and
            // -7 gives 8.
            EXPECT_EQ(Selection(id), c.first >= 0 ? c.first : last + 1 + c.first);
        }
    }
}

TEST_F(DropListTest, KeysBringTheHotEntryBackIntoViewAfterScrolling) {
    HWND list = OpenBarList();
    // Three notches scroll by nine entries. The wheel moves the view but not the hot entry, so
    // Down goes from 0 to 1 and has to scroll back up to show it.
    SendMouseWheel(list, Row(list, 0), -3 * WHEEL_DELTA, kNoKeys);  // entry 0, the hot one, scrolls away
    Key(VK_DOWN);
    EXPECT_EQ(RowPixel(list, 0), SysPixel(COLOR_HIGHLIGHT)) << "entry 1 shown first, hot";
    Key(VK_RETURN);
    EXPECT_EQ(Selection(kBarCombo), 1);
    // Opened again, the list shows the selected entry, even one far down.
    SendMessageA(Item(kBarCombo), CB_SETCURSEL, kEntries - 1, 0);
    list = OpenBarList();
    EXPECT_EQ(RowPixel(list, Rows(list) - 1), SysPixel(COLOR_HIGHLIGHT));
}

TEST_F(DropListTest, AComboBoxDestroyedWithItsListOpenTakesTheListAlongSilently) {
    for (bool wholeDialog : {false, true}) {
        // Each round destroys its combo box or the whole dialog, so the next one needs a fresh
        // dialog.
        SetUp();
        Click(Centre(Item(kCombo)));
        HWND list = OpenList();
        Take();
        DestroyWindow(wholeDialog ? dialog_ : Item(kCombo));
        EXPECT_FALSE(IsWindow(list)) << wholeDialog;
        EXPECT_EQ(GetCapture(), nullptr) << wholeDialog;
        // Silently means without CBN_CLOSEUP, even when the dialog outlives the combo box and
        // could still receive it.
        EXPECT_TRUE(Take().empty()) << wholeDialog;
    }
}

TEST_F(DropListTest, TheFocusedFieldShowsItsEntryHighlighted) {
    HWND combo = Item(kCombo);
    const POINT inField{4, kFieldHeight / 2};
    // Nothing has the focus yet, so the selected entry is drawn on the plain background.
    EXPECT_EQ(Look(combo)->At(inField.x, inField.y), SysPixel(COLOR_WINDOW));
    SetFocus(combo);
    EXPECT_EQ(Look(combo)->At(inField.x, inField.y), SysPixel(COLOR_HIGHLIGHT));
}

}  // namespace
}  // namespace vx::test
