// The open list of a drop-down combo box ("ComboLBox"): a bordered popup just below the field,
// as wide as the combo box and as tall as its entries need, up to the height the combo box was
// created with. It is owned by the combo box's top-level window, so that it lies above the
// dialog and goes with it, and it never takes the focus: keys still reach the combo box, which
// hands the list's ones on here.
//
// While open the list holds the capture, so that every click reaches it: the entry under the
// pointer is hot (highlighted) whether a button is held or not; releasing the button over an
// entry picks it, pressing it outside the list closes the list unchanged, and so does losing
// the capture. Entries that do not fit scroll to keep the hot one shown; the combo box's
// WS_VSCROLL gives the list a scroll bar for them (arrows, page clicks on the track, the thumb
// dragged), and the wheel scrolls three entries a notch.
#include <algorithm>
#include <utility>

#include "gdi/rect.h"
#include "gdi/syscolors.h"
#include "gdi/text/drawtext_flags.h"
#include "window/capture_focus.h"
#include "window/dialog_control_paint.h"
#include "window/dialog_control_state.h"
#include "window/dialog_controls.h"
#include "window/dialog_template.h"
#include "window/message.h"
#include "window/window.h"

namespace vx {
namespace {

constexpr int kEntryIndent = 2;
constexpr int kWheelRows = 3;  // a notch of the wheel, as the system's default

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

ScrollRange RangeOf(HWND list) {
    const DropListState& state = ControlState(list).list;
    return {state.top, VisibleRows(list), CountOf(state)};
}

// Only a list whose entries do not all fit shows the bar its combo box asks for.
bool HasScrollBar(HWND list) {
    const DropListState& state = ControlState(list).list;
    const ScrollRange range = RangeOf(list);
    return range.count > range.shown && (GetWindowLongA(state.comboBox, GWL_STYLE) & WS_VSCROLL);
}

RECT ScrollBarOf(HWND list) {
    RECT client;
    ::GetClientRect(list, &client);
    return ScrollBarStrip(client);
}

// The client area the entries take: all of it but the scroll bar.
RECT EntryArea(HWND list) {
    RECT client;
    ::GetClientRect(list, &client);
    if (HasScrollBar(list)) client.right = ScrollBarOf(list).left;
    return client;
}

void SetTop(HWND list, int top) {
    DropListState& state = ControlState(list).list;
    top = std::clamp(top, 0, RangeOf(list).Last());
    if (top == state.top) return;
    state.top = top;
    InvalidateRect(list, nullptr, TRUE);
}

void ScrollHotIntoView(HWND list) {
    const DropListState& state = ControlState(list).list;
    const int rows = VisibleRows(list);
    int top = state.top;
    if (state.hot >= 0 && state.hot < top) top = state.hot;
    if (state.hot >= top + rows) top = state.hot - rows + 1;
    SetTop(list, top);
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
    const RECT entries = EntryArea(list);
    if (!PtInRect(&entries, at)) return -1;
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
    const RECT area = EntryArea(list);
    for (int index = state.top, y = 0; index < CountOf(state) && y < area.bottom; ++index, y += rowHeight) {
        const RECT row{0, y, area.right, y + rowHeight};
        const bool hot = index == state.hot;
        if (hot) FillWithSysColor(paint.dc(), row, COLOR_HIGHLIGHT);
        DrawControlTextIn(paint.dc(), list, entries[static_cast<std::size_t>(index)],
                          {row.left + kEntryIndent, row.top, row.right, row.bottom},
                          DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, hot ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    }
    if (HasScrollBar(list)) PaintScrollBar(paint.dc(), ScrollBarOf(list), RangeOf(list), state.pressed);
}

// A left-button press on the scroll bar: an arrow scrolls one entry, the track a page less one
// entry, the thumb is grabbed. The list stays open.
void PressScrollBar(HWND list, POINT at) {
    DropListState& state = ControlState(list).list;
    const ScrollRange range = RangeOf(list);
    state.pressed = ScrollPartAt(ScrollBarOf(list), range, at);
    const int page = std::max(1, range.shown - 1);
    switch (state.pressed) {
    case ScrollPart::upArrow: SetTop(list, state.top - 1); break;
    case ScrollPart::downArrow: SetTop(list, state.top + 1); break;
    case ScrollPart::pageUp: SetTop(list, state.top - page); break;
    case ScrollPart::pageDown: SetTop(list, state.top + page); break;
    case ScrollPart::thumb: state.thumbGrab = at.y - ScrollThumb(ScrollBarOf(list), range).top; break;
    case ScrollPart::none: break;
    }
    InvalidateRect(list, nullptr, TRUE);
}

void DragThumb(HWND list, POINT at) {
    const DropListState& state = ControlState(list).list;
    SetTop(list, ScrollFirstForThumbTop(ScrollBarOf(list), RangeOf(list), at.y - state.thumbGrab));
}

void ReleaseScrollBar(HWND list) {
    ControlState(list).list.pressed = ScrollPart::none;
    InvalidateRect(list, nullptr, TRUE);
}

// Whole notches' worth of rows; what is left of a finer turn waits for the next.
void TurnWheel(HWND list, int delta) {
    DropListState& state = ControlState(list).list;
    state.wheel += delta;
    const int rows = state.wheel * kWheelRows / WHEEL_DELTA;
    state.wheel -= rows * WHEEL_DELTA / kWheelRows;
    SetTop(list, state.top - rows);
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

LRESULT CALLBACK DropListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND comboBox = ControlState(list).list.comboBox;
    switch (message) {
    case WM_PAINT: PaintDropList(list); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_MOUSEMOVE: {
        // While a part of the scroll bar is held, the entries do not track the pointer.
        const ScrollPart held = ControlState(list).list.pressed;
        if (held == ScrollPart::thumb) DragThumb(list, MousePoint(lParam));
        const int entry = held == ScrollPart::none ? EntryAt(list, MousePoint(lParam)) : -1;
        if (entry >= 0) SetHot(list, entry);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!IsOnList(list, MousePoint(lParam))) {
            CloseDropList(comboBox, -1);
        } else if (const int entry = EntryAt(list, MousePoint(lParam)); entry >= 0) {
            SetHot(list, entry);
        } else if (HasScrollBar(list)) {
            PressScrollBar(list, MousePoint(lParam));
        }
        return 0;
    case WM_LBUTTONUP:
        if (ControlState(list).list.pressed != ScrollPart::none) {
            ReleaseScrollBar(list);
            return 0;
        }
        // The release of the press that opened the list lands on the field: nothing happens.
        if (const int entry = EntryAt(list, MousePoint(lParam)); entry >= 0) CloseDropList(comboBox, entry);
        return 0;
    case WM_MOUSEWHEEL: TurnWheel(list, GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != list) CloseDropList(comboBox, -1);
        return 0;
    case WM_CANCELMODE: CloseDropList(comboBox, -1); return 0;
    default: return CommonControlProc(list, message, wParam, lParam);
    }
}

}  // namespace vx
