// "COMBOBOX" as a drop-down list: a sunken field showing the selected entry and the drop
// button. Entries keep the order they were added in unless CBS_SORT sorts them.
#include <algorithm>
#include <cstring>

#include "gdi/draw.h"
#include "gdi/syscolors.h"
#include "gdi/text/drawtext_flags.h"
#include "window/dialog_control_paint.h"
#include "window/dialog_control_state.h"
#include "window/dialog_controls.h"
#include "window/window.h"

namespace vx {
namespace {

// The closed box is one text line high whatever height the template gives the opened list.
constexpr int kFieldExtra = 8;

int FieldHeight(HWND window) {
    const int client = [&] {
        RECT rect;
        ::GetClientRect(window, &rect);
        return static_cast<int>(rect.bottom);
    }();
    return std::min(client, 13 + kFieldExtra);
}

void DrawDropArrow(HDC dc, const RECT& button, bool enabled) {
    HBRUSH ink = GetSysColorBrush(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    const int centreX = (button.left + button.right) / 2;
    const int top = (button.top + button.bottom) / 2 - 2;
    for (int row = 0; row < 4; ++row) {
        RECT line{centreX - 3 + row, top + row, centreX + 4 - row, top + row + 1};
        FillRect(dc, &line, ink);
    }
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
    DrawDropArrow(paint.dc(), button, enabled);
    const DialogControlState& state = ControlState(window);
    if (state.selection >= 0 && state.selection < static_cast<int>(state.entries.size())) {
        RECT text{field.left + 2, field.top, button.left - 1, field.bottom};
        DrawControlText(paint.dc(), window, state.entries[static_cast<std::size_t>(state.selection)], text,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, enabled);
    }
}

LRESULT AddString(HWND window, LPCSTR text) {
    if (!text) return CB_ERR;
    auto& entries = ControlState(window).entries;
    auto at = entries.end();
    if (GetWindowLongA(window, GWL_STYLE) & CBS_SORT) at = std::upper_bound(entries.begin(), entries.end(), std::string(text));
    return entries.insert(at, text) - entries.begin();
}

}  // namespace

LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogControlState& state = ControlState(window);
    const auto count = static_cast<int>(state.entries.size());
    const auto index = static_cast<int>(static_cast<LONG_PTR>(wParam));
    switch (message) {
    case WM_PAINT: PaintComboBox(window); return 0;
    case WM_ERASEBKGND: return TRUE;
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
        state.entries.clear();
        state.selection = -1;
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    default: return CommonControlProc(window, message, wParam, lParam);
    }
}

}  // namespace vx
