// The keys a dialog answers before its focus window sees them: Tab through the tab stops, Enter,
// Escape and the mnemonics of its labels and buttons (see window/dialog.h).
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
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

// The letter after the text's '&' ("&&" stands for an '&'), upper-cased; nothing without one.
std::optional<char> MnemonicOf(HWND window) {
    const std::string text = vx::WindowText(window);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
        ++i;
    }
    return std::nullopt;
}

bool IsTextStatic(HWND window) {
    const auto style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    const DWORD kind = style & SS_TYPEMASK;
    return !(style & SS_NOPREFIX) && (kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT);
}

// A label names the next tab stop after it; a button is clicked, a check box first focused.
void UseMnemonic(HWND dialog, HWND window, LRESULT code) {
    if (code & DLGC_STATIC) {
        if (HWND next = GetNextDlgTabItem(dialog, window, FALSE)) FocusTabStop(next);
        return;
    }
    if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) SetFocus(window);
    SendMessageA(window, BM_CLICK, 0, 0);
}

// The first label or button after `from` (wrapping round to it) whose mnemonic is `letter`,
// among every shown, enabled descendant: a page's controls as much as the dialog's own.
bool PressMnemonic(HWND dialog, HWND from, char letter) {
    std::vector<HWND> order = Descendants(dialog);
    if (const auto at = std::find(order.begin(), order.end(), from); at != order.end())
        std::rotate(order.begin(), std::next(at), order.end());
    for (HWND each : order) {
        if (!IsReachable(dialog, each)) continue;
        const LRESULT code = SendMessageA(each, WM_GETDLGCODE, 0, 0);
        const bool named = ((code & DLGC_STATIC) && IsTextStatic(each)) ||
                           (code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
        if (!named || MnemonicOf(each) != letter) continue;
        UseMnemonic(dialog, each, code);
        return true;
    }
    return false;
}

bool IsCharacterMessage(UINT message) { return message == WM_CHAR || message == WM_SYSCHAR; }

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
    if (!msg || !IsInDialog(dialog, msg->hwnd)) return FALSE;
    if (msg->message != WM_KEYDOWN && !IsCharacterMessage(msg->message)) return FALSE;
    HWND focus = GetFocus();
    HWND target = IsInDialog(dialog, focus) ? focus : msg->hwnd;
    const LRESULT code =
        target == dialog ? 0 : SendMessageA(target, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    if (code & DLGC_WANTMESSAGE) return FALSE;
    if (IsCharacterMessage(msg->message)) {
        // A plain letter is a mnemonic only where the focus window types nothing.
        if (msg->message == WM_CHAR && (code & DLGC_WANTCHARS)) return FALSE;
        const auto letter = static_cast<char>(std::toupper(static_cast<int>(msg->wParam & 0xFF)));
        return std::isgraph(static_cast<unsigned char>(letter)) && PressMnemonic(dialog, target, letter) ? TRUE : FALSE;
    }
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
