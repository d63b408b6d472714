// "COMBOBOX" as a drop-down list: a sunken field showing the selected entry and the drop
// button. Entries keep the order they were added in unless CBS_SORT sorts them.
//
// The window is one field high; the rest of the height it was created with is kept for the
// list it opens (window/dialog_drop_list.cpp) on a click, F4 or Alt+Down. With the list closed,
// Up, Down, Home, End and a typed first letter change the selection directly; with it open they
// move the list's hot entry and Enter picks it (IsDialogMessageA leaves Enter and Escape to an
// open list). A user's change of the selection tells the parent CBN_SELCHANGE.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

#include "gdi/syscolors.h"
#include "gdi/text/drawtext_flags.h"
#include "window/capture_focus.h"
#include "window/dialog_control_paint.h"
#include "window/dialog_control_state.h"
#include "window/dialog_controls.h"
#include "window/message.h"
#include "window/window.h"

namespace vx {
namespace {

constexpr int kFieldHeight = 13 + 8;

int FieldHeight(HWND window) {
    RECT rect;
    ::GetClientRect(window, &rect);
    return std::min<int>(rect.bottom, kFieldHeight);
}

void PaintComboBox(HWND window) {
    ControlPaint paint(window);
    const bool enabled = IsWindowEnabled(window) != FALSE;
    FillWithSysColor(paint.dc(), paint.client(), COLOR_BTNFACE);
    RECT field{0, 0, paint.client().right, FieldHeight(window)};
    DrawSunkenEdge(paint.dc(), field);
    FillWithSysColor(paint.dc(), field, enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    const int buttonWidth = std::min<int>(field.bottom - field.top + 1, field.right - field.left);
    RECT button{field.right - buttonWidth, field.top, field.right, field.bottom};
    RECT buttonFace = button;
    DrawRaisedEdge(paint.dc(), buttonFace);
    FillWithSysColor(paint.dc(), buttonFace, COLOR_BTNFACE);
    DrawArrowGlyph(paint.dc(), button, false, enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    // Focused, the field shows its entry selected.
    const bool focused = enabled && GetFocus() == window;
    if (focused) FillWithSysColor(paint.dc(), {field.left + 1, field.top + 1, button.left - 1, field.bottom - 1}, COLOR_HIGHLIGHT);
    const DialogControlState& state = ControlState(window);
    if (state.selection >= 0 && state.selection < static_cast<int>(state.entries.size())) {
        RECT text{field.left + 2, field.top, button.left - 1, field.bottom};
        DrawControlTextIn(paint.dc(), window, state.entries[static_cast<std::size_t>(state.selection)], text,
                          DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                          focused ? COLOR_HIGHLIGHTTEXT : enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    }
}

LRESULT AddString(HWND window, LPCSTR text) {
    if (!text) return CB_ERR;
    auto& entries = ControlState(window).entries;
    auto at = entries.end();
    if (GetWindowLongA(window, GWL_STYLE) & CBS_SORT) at = std::upper_bound(entries.begin(), entries.end(), std::string(text));
    return entries.insert(at, text) - entries.begin();
}

// The template's height covers the open list; the window keeps only the field.
void KeepListHeight(HWND window, const CREATESTRUCTA& create) {
    const int field = std::min(create.cy, kFieldHeight);
    ControlState(window).combo.listHeight = create.cy - field;
    SetWindowPos(window, nullptr, 0, 0, create.cx, field, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
}

// The user's choice with the list closed: a change is told CBN_SELCHANGE.
void SelectByUser(HWND window, int index) {
    DialogControlState& state = ControlState(window);
    if (index < 0 || index >= static_cast<int>(state.entries.size()) || index == state.selection) return;
    state.selection = index;
    InvalidateRect(window, nullptr, TRUE);
    NotifyParent(window, CBN_SELCHANGE);
}

bool IsDropped(HWND window) { return ControlState(window).combo.dropList != nullptr; }

void ToggleDropList(HWND window) {
    if (IsDropped(window)) {
        CloseDropList(window, DropListHot(window));
    } else {
        OpenDropList(window);
    }
}

void PressKey(HWND window, int key) {
    if (key == VK_F4) return ToggleDropList(window);
    if (IsDropped(window)) {
        if (key == VK_RETURN) return CloseDropList(window, DropListHot(window));
        if (key == VK_ESCAPE) return CloseDropList(window, -1);
        return MoveDropListHot(window, key);
    }
    const DialogControlState& state = ControlState(window);
    const int last = static_cast<int>(state.entries.size()) - 1;
    switch (key) {
    case VK_UP:
    case VK_LEFT: SelectByUser(window, std::max(state.selection - 1, 0)); return;
    case VK_DOWN:
    case VK_RIGHT: SelectByUser(window, std::min(state.selection + 1, last)); return;
    case VK_HOME: SelectByUser(window, 0); return;
    case VK_END: SelectByUser(window, last); return;
    default: return;
    }
}

// A typed letter goes to the next entry that starts with it, wrapping round.
void TypeAhead(HWND window, WPARAM character) {
    if (character < 0x20 || character > 0xFF) return;
    const DialogControlState& state = ControlState(window);
    const int count = static_cast<int>(state.entries.size());
    const int from = IsDropped(window) ? DropListHot(window) : state.selection;
    const auto folded = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    for (int step = 1; step <= count; ++step) {
        const int index = ((from < 0 ? -1 : from) + step) % count;
        const std::string& entry = state.entries[static_cast<std::size_t>(index)];
        if (entry.empty() || folded(entry.front()) != folded(static_cast<char>(character))) continue;
        if (IsDropped(window)) {
            SelectDropListHot(window, index);
        } else {
            SelectByUser(window, index);
        }
        return;
    }
}

// An open list wants Enter and Escape for itself.
LRESULT DialogCode(HWND window, LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    const bool listKey = msg && msg->message == WM_KEYDOWN &&
                         (msg->wParam == static_cast<WPARAM>(VK_RETURN) || msg->wParam == static_cast<WPARAM>(VK_ESCAPE));
    return DLGC_WANTARROWS | DLGC_WANTCHARS | (listKey && IsDropped(window) ? DLGC_WANTMESSAGE : 0);
}

void PressMouse(HWND window) {
    if (!IsWindowEnabled(window)) return;
    SetFocus(window);
    ToggleDropList(window);
}

}  // namespace

LRESULT CALLBACK ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogControlState& state = ControlState(window);
    const auto count = static_cast<int>(state.entries.size());
    const auto index = static_cast<int>(static_cast<LONG_PTR>(wParam));
    switch (message) {
    case WM_CREATE: KeepListHeight(window, *reinterpret_cast<const CREATESTRUCTA*>(lParam)); return 0;
    case WM_PAINT: PaintComboBox(window); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_GETDLGCODE: return DialogCode(window, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: PressMouse(window); return 0;
    case WM_KEYDOWN: PressKey(window, static_cast<int>(wParam)); return 0;
    case WM_SYSKEYDOWN:
        if (wParam == static_cast<WPARAM>(VK_DOWN) || wParam == static_cast<WPARAM>(VK_UP)) {
            ToggleDropList(window);
            return 0;
        }
        return CommonControlProc(window, message, wParam, lParam);
    case WM_CHAR: TypeAhead(window, wParam); return 0;
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_CANCELMODE:
        CloseDropList(window, -1);
        return CommonControlProc(window, message, wParam, lParam);
    case WM_DESTROY:
        // Going, the box tells nobody; its list goes with it.
        if (HWND list = std::exchange(state.combo.dropList, nullptr)) DestroyWindow(list);
        return CommonControlProc(window, message, wParam, lParam);
    case CB_SHOWDROPDOWN:
        if (wParam) {
            OpenDropList(window);
        } else {
            CloseDropList(window, -1);
        }
        return TRUE;
    case CB_GETDROPPEDSTATE: return IsDropped(window) ? TRUE : FALSE;
    case CB_ADDSTRING: {
        LRESULT at = AddString(window, reinterpret_cast<LPCSTR>(lParam));
        InvalidateRect(window, nullptr, TRUE);
        return at;
    }
    case CB_GETCOUNT: return count;
    case CB_GETCURSEL: return state.selection;
    case CB_SETCURSEL:
        state.selection = index >= 0 && index < count ? index : -1;
        InvalidateRect(window, nullptr, TRUE);
        return state.selection == -1 ? CB_ERR : state.selection;
    case CB_GETLBTEXTLEN: return index >= 0 && index < count ? static_cast<LRESULT>(state.entries[index].size()) : CB_ERR;
    case CB_GETLBTEXT: {
        if (index < 0 || index >= count || !lParam) return CB_ERR;
        const std::string& entry = state.entries[static_cast<std::size_t>(index)];
        std::memcpy(reinterpret_cast<char*>(lParam), entry.c_str(), entry.size() + 1);
        return static_cast<LRESULT>(entry.size());
    }
    case CB_RESETCONTENT:
        CloseDropList(window, -1);
        state.entries.clear();
        state.selection = -1;
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    default: return CommonControlProc(window, message, wParam, lParam);
    }
}

}  // namespace vx
