// What the predefined dialog controls keep beside their window (platform-internal): the font
// they draw with, a static's icon, a button's check, a list's entries and selection, an edit's
// read-only flag. The state goes with the window (WM_NCDESTROY).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/types.h"

namespace vx {

struct IconDeleter {
    void operator()(HICON icon) const;
};
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

struct DialogControlState {
    HFONT font = nullptr;
    HICON icon = nullptr;
    UniqueIcon ownedIcon;  // an icon the control loaded itself
    bool checked = false;
    bool readOnly = false;
    std::vector<std::string> entries;
    int selection = -1;
};

DialogControlState& ControlState(HWND control);
void ForgetControlState(HWND control);

// WM_COMMAND to the parent with the control's id and the code.
void NotifyParent(HWND control, WORD code);
// The font the control draws with (its WM_SETFONT font, else the system's).
HFONT ControlFont(HWND control);

// An icon static shows `icon` and destroys it when it goes.
void GiveStaticIcon(HWND window, HICON icon);

// The window procedures of the four classes.
LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// What all four do with the font, the state's end and anything else: DefWindowProcA.
LRESULT CommonControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace vx
