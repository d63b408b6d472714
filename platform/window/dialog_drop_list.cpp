// The open list of a drop-down combo box ("ComboLBox"): a bordered popup just below the field,
// as wide as the combo box and as tall as its entries need, up to the height the combo box was
// created with. It is owned by the combo box's top-level window, so that it lies above the
// dialog and goes with it, and it never takes the focus: keys still reach the combo box, which
// hands the list's ones on here.
//
// While open the list holds the capture, so that every click reaches it: the entry under the
// pointer is hot (highlighted) whether a button is held or not; releasing the button over an
// entry picks it, pressing it outside the list closes the list unchanged, and so does losing
// the capture. Entries that do not fit scroll to keep the hot one shown.
#include <algorithm>
#include <utility>

#include "gdi/rect.h"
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

constexpr int kEntryIndent = 2;

int RowHeight(HWND window) { return std::max(1, ControlTextMeasure(window).LineHeight()); }

HWND TopLevelOf(HWND window) {
    while (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) {
        HWND parent = GetParent(window);
        if (!parent) break;
        window = parent;
    }
    return window;
}

const std::vector<std::string>& EntriesOf(const DropListState& list) { return ControlState(list.comboBox).entries; }
int CountOf(const DropListState& list) { return static_cast<int>(EntriesOf(list).size()); }

int VisibleRows(HWND list) {
    RECT client;
    ::GetClientRect(list, &client);
    return std::max(1, static_cast<int>(client.bottom) / RowHeight(list));
}

void ScrollHotIntoView(HWND list) {
    DropListState& state = ControlState(list).list;
    const int rows = VisibleRows(list);
    if (state.hot >= 0 && state.hot < state.top) state.top = state.hot;
    if (state.hot >= state.top + rows) state.top = state.hot - rows + 1;
    state.top = std::clamp(state.top, 0, std::max(0, CountOf(state) - rows));
}

void SetHot(HWND list, int index) {
    DropListState& state = ControlState(list).list;
    if (index == state.hot) return;
    state.hot = index;
    ScrollHotIntoView(list);
    InvalidateRect(list, nullptr, TRUE);
}

// The entry at a client point of the list, or -1.
int EntryAt(HWND list, POINT at) {
    RECT client;
    ::GetClientRect(list, &client);
    if (!PtInRect(&client, at)) return -1;
    const DropListState& state = ControlState(list).list;
    const int index = state.top + static_cast<int>(at.y) / RowHeight(list);
    return index < CountOf(state) ? index : -1;
}

// A click anywhere on the list's window, its border included.
bool IsOnList(HWND list, POINT client) {
    POINT screen = client;
    ClientToScreen(list, &screen);
    RECT window;
    GetWindowRect(list, &window);
    return PtInRect(&window, screen) != FALSE;
}

void PaintDropList(HWND list) {
    ControlPaint paint(list);
    FillWithSysColor(paint.dc(), paint.client(), COLOR_WINDOW);
    const DropListState& state = ControlState(list).list;
    if (!IsWindow(state.comboBox)) return;
    const auto& entries = EntriesOf(state);
    const int rowHeight = RowHeight(list);
    for (int index = state.top, y = 0; index < CountOf(state) && y < paint.client().bottom; ++index, y += rowHeight) {
        const RECT row{0, y, paint.client().right, y + rowHeight};
        const bool hot = index == state.hot;
        if (hot) FillWithSysColor(paint.dc(), row, COLOR_HIGHLIGHT);
        DrawControlTextIn(paint.dc(), list, entries[static_cast<std::size_t>(index)],
                          {row.left + kEntryIndent, row.top, row.right, row.bottom},
                          DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, hot ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    }
}

HWND OpenListOf(HWND comboBox) { return IsWindow(comboBox) ? ControlState(comboBox).combo.dropList : nullptr; }

}  // namespace

void OpenDropList(HWND comboBox) {
    if (OpenListOf(comboBox) || !IsWindowEnabled(comboBox)) return;
    NotifyParent(comboBox, CBN_DROPDOWN);  // the parent may still fill the list
    if (!IsWindow(comboBox) || OpenListOf(comboBox)) return;
    const DialogControlState& combo = ControlState(comboBox);
    RECT field;
    GetWindowRect(comboBox, &field);
    constexpr int kBorders = 2;
    const int rowHeight = RowHeight(comboBox);
    const int fits = std::max(1, (combo.combo.listHeight - kBorders) / rowHeight);
    const int rows = std::clamp(static_cast<int>(combo.entries.size()), 1, fits);
    HWND list = CreateWindowExA(0, "ComboLBox", "", WS_POPUP | WS_BORDER, field.left, field.bottom,
                                field.right - field.left, rows * rowHeight + kBorders, TopLevelOf(comboBox), nullptr,
                                nullptr, nullptr);
    if (!list) return;
    DialogControlState& listState = ControlState(list);
    listState.font = combo.font;
    listState.list = DropListState{comboBox, combo.selection, 0};
    ScrollHotIntoView(list);
    ControlState(comboBox).combo.dropList = list;
    ShowWindow(list, SW_SHOWNA);
    SetCapture(list);
}

void CloseDropList(HWND comboBox, int pick) {
    HWND list = OpenListOf(comboBox);
    if (!list) return;
    DialogControlState& combo = ControlState(comboBox);
    if (pick >= 0 && pick < static_cast<int>(combo.entries.size())) {
        combo.selection = pick;
        InvalidateRect(comboBox, nullptr, TRUE);
        NotifyParent(comboBox, CBN_SELCHANGE);
        if (!IsWindow(comboBox) || OpenListOf(comboBox) != list) return;  // the parent closed it meanwhile
    }
    ControlState(comboBox).combo.dropList = nullptr;
    DestroyWindow(list);  // the capture goes with it
    NotifyParent(comboBox, CBN_CLOSEUP);
}

void MoveDropListHot(HWND comboBox, int virtualKey) {
    HWND list = OpenListOf(comboBox);
    if (!list) return;
    const DropListState& state = ControlState(list).list;
    const int last = CountOf(state) - 1;
    const int page = VisibleRows(list);
    switch (virtualKey) {
    case VK_UP:
    case VK_LEFT: SetHot(list, std::max(state.hot - 1, 0)); return;
    case VK_DOWN:
    case VK_RIGHT: SetHot(list, std::min(state.hot + 1, last)); return;
    case VK_PRIOR: SetHot(list, std::max(state.hot - page, 0)); return;
    case VK_NEXT: SetHot(list, std::min(state.hot + page, last)); return;
    case VK_HOME: SetHot(list, std::min(0, last)); return;
    case VK_END: SetHot(list, last); return;
    default: return;
    }
}

void SelectDropListHot(HWND comboBox, int index) {
    if (HWND list = OpenListOf(comboBox)) SetHot(list, index);
}

int DropListHot(HWND comboBox) {
    HWND list = OpenListOf(comboBox);
    return list ? ControlState(list).list.hot : -1;
}

LRESULT DropListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND comboBox = ControlState(list).list.comboBox;
    switch (message) {
    case WM_PAINT: PaintDropList(list); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_MOUSEMOVE:
        if (const int entry = EntryAt(list, MousePoint(lParam)); entry >= 0) SetHot(list, entry);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!IsOnList(list, MousePoint(lParam))) {
            CloseDropList(comboBox, -1);
        } else if (const int entry = EntryAt(list, MousePoint(lParam)); entry >= 0) {
            SetHot(list, entry);
        }
        return 0;
    case WM_LBUTTONUP:
        // The release of the press that opened the list lands on the field: nothing happens.
        if (const int entry = EntryAt(list, MousePoint(lParam)); entry >= 0) CloseDropList(comboBox, entry);
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != list) CloseDropList(comboBox, -1);
        return 0;
    case WM_CANCELMODE: CloseDropList(comboBox, -1); return 0;
    default: return CommonControlProc(list, message, wParam, lParam);
    }
}

}  // namespace vx
