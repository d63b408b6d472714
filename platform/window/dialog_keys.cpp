// The keys a dialog answers before its focus window sees them: Tab through the tab stops, Enter
// and Escape (see window/dialog.h).
#include <algorithm>
#include <vector>

#include "window/capture_focus.h"
#include "window/dialog.h"
#include "window/dialog_control_state.h"
#include "window/dialog_controls.h"
#include "window/message.h"
#include "window/message_box.h"
#include "window/window.h"

namespace {

// Every descendant of the dialog, parents before their children, in creation order.
std::vector<HWND> Descendants(HWND dialog) {
    std::vector<HWND> all = vx::AllWindows();
    std::erase_if(all, [dialog](HWND window) { return !IsChild(dialog, window); });
    return all;
}

// Shown and enabled up to the dialog, which may itself still be hidden.
bool IsReachable(HWND dialog, HWND window) {
    for (HWND each = window; each && each != dialog; each = GetParent(each)) {
        const auto style = static_cast<DWORD>(GetWindowLongA(each, GWL_STYLE));
        if (!(style & WS_VISIBLE) || (style & WS_DISABLED)) return false;
    }
    return true;
}

bool IsTabStop(HWND dialog, HWND window) {
    return (static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & WS_TABSTOP) && IsReachable(dialog, window);
}

bool IsInDialog(HWND dialog, HWND window) { return window && (window == dialog || IsChild(dialog, window)); }

// Tab's classic courtesy: an edit reached by the keyboard has its whole text selected.
void FocusTabStop(HWND stop) {
    SetFocus(stop);
    if (SendMessageA(stop, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(stop, EM_SETSEL, 0, -1);
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> order = Descendants(dialog);
    if (previous) std::reverse(order.begin(), order.end());
    const auto from = std::find(order.begin(), order.end(), control);
    if (from == order.end()) {
        const auto first = std::find_if(order.begin(), order.end(), [&](HWND each) { return IsTabStop(dialog, each); });
        return first == order.end() ? nullptr : *first;
    }
    // Round from just after `control` back to it.
    std::rotate(order.begin(), std::next(from), order.end());
    const auto next = std::find_if(order.begin(), order.end(), [&](HWND each) { return IsTabStop(dialog, each); });
    return next == order.end() ? nullptr : *next;
}

BOOL IsDialogMessageA(HWND dialog, const MSG* msg) {
    if (!msg || !IsInDialog(dialog, msg->hwnd) || msg->message != WM_KEYDOWN) return FALSE;
    HWND focus = GetFocus();
    HWND target = IsInDialog(dialog, focus) ? focus : msg->hwnd;
    const LRESULT code =
        target == dialog ? 0 : SendMessageA(target, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    if (code & DLGC_WANTMESSAGE) return FALSE;
    switch (static_cast<int>(msg->wParam)) {
    case VK_TAB:
        if (code & DLGC_WANTTAB) return FALSE;
        if (HWND next = GetNextDlgTabItem(dialog, target, vx::IsShiftHeld())) FocusTabStop(next);
        return TRUE;
    case VK_RETURN:
        if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) && IsWindowEnabled(target)) {
            SendMessageA(target, BM_CLICK, 0, 0);
        } else {
            vx::PressDefaultButton(dialog);
        }
        return TRUE;
    case VK_ESCAPE:
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return TRUE;
    default: return FALSE;
    }
}
