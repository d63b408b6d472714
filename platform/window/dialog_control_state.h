// What the predefined dialog controls keep beside their window (platform-internal): the font
// they draw with, a static's icon, a button's check and press, a list's entries, selection and
// open drop list, an edit's read-only flag, insertion point and scrolling. The state goes with
// the window (WM_NCDESTROY).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/types.h"
#include "window/dialog_scroll_bar.h"

namespace vx {

struct IconDeleter {
    void operator()(HICON icon) const;
};
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// Character indexes into the edit's text: the selection runs from `anchor` to `caret` (the
// insertion point); the field shows the text from `firstVisible` on.
struct EditState {
    int caret = 0;
    int anchor = 0;
    int firstVisible = 0;
    bool selecting = false;  // the left button went down in the field and is held
};

struct ButtonState {
    bool pushed = false;      // drawn pressed
    bool tracking = false;    // a left-button press holds the capture
    bool spaceHeld = false;   // Space went down while focused
};

struct ComboState {
    int listHeight = 0;        // what the template gave beyond the field, for the open list
    HWND dropList = nullptr;   // the open list, or null
};

// The open list of a combo box: its combo, the entry under the pointer (or chosen by the arrow
// keys), the first entry shown, the part of its scroll bar the left button holds (and for the
// thumb, where the pointer grabbed it), and the wheel's turn not yet scrolled.
struct DropListState {
    HWND comboBox = nullptr;
    int hot = -1;
    int top = 0;
    ScrollPart pressed = ScrollPart::none;
    int thumbGrab = 0;
    int wheel = 0;
};

struct DialogControlState {
    HFONT font = nullptr;
    HICON icon = nullptr;
    UniqueIcon ownedIcon;  // an icon the control loaded itself
    bool checked = false;
    bool readOnly = false;
    std::vector<std::string> entries;
    int selection = -1;
    EditState edit;
    ButtonState button;
    ComboState combo;
    DropListState list;
};

DialogControlState& ControlState(HWND control);
void ForgetControlState(HWND control);

// WM_COMMAND to the parent with the control's id and the code.
void NotifyParent(HWND control, WORD code);
// The font the control draws with (its WM_SETFONT font, else the system's).
HFONT ControlFont(HWND control);

// An icon static shows `icon` and destroys it when it goes.
void GiveStaticIcon(HWND window, HICON icon);

// The window's text, whole.
std::string WindowText(HWND window);
// The client point of a mouse message.
POINT MousePoint(LPARAM lParam);
bool IsShiftHeld();

// The window procedures of the four classes, and of the combo box's open list ("ComboLBox").
LRESULT CALLBACK StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK DropListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The combo box's list (window/dialog_drop_list.cpp): opens it below the field, or closes it,
// picking the entry `pick` (with CBN_SELCHANGE) or none (-1).
void OpenDropList(HWND comboBox);
void CloseDropList(HWND comboBox, int pick);
// An arrow key, Home, End, Page Up or Page Down for the open list: moves its hot entry; or
// makes `index` the hot entry.
void MoveDropListHot(HWND comboBox, int virtualKey);
void SelectDropListHot(HWND comboBox, int index);
// The entry the open list would pick now, or -1.
int DropListHot(HWND comboBox);

// What all of them do with the font, focus changes, the state's end and anything else:
// DefWindowProcA.
LRESULT CALLBACK CommonControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace vx
