// "EDIT": one line of text in a sunken field that the user types in. The insertion point (the
// caret, a one-pixel bar while the edit has the focus) and the selection, from an anchor to the
// caret, are character indexes; text wider than the field scrolls to keep the caret in view.
// Printable characters (WM_CHAR, Windows-1252 bytes) replace the selection; Backspace and
// Delete remove it, or the character before or after the caret; Left, Right, Home and End move
// the caret, extending the selection with Shift; a click places the caret at the nearest
// character boundary and a drag selects. A read-only or disabled edit shows the face colour and
// takes no typing. Every change of the text, the user's or WM_SETTEXT's, tells the parent
// EN_CHANGE.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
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

constexpr int kEdgeWidth = 2;  // the sunken edge
constexpr int kTextMargin = 1;
constexpr UINT kTextFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

RECT TextBox(HWND window) {
    RECT client;
    ::GetClientRect(window, &client);
    return {client.left + kEdgeWidth + kTextMargin, client.top + kEdgeWidth, client.right - kEdgeWidth - kTextMargin,
            client.bottom - kEdgeWidth};
}

int Length(const std::string& text) { return static_cast<int>(text.size()); }

std::string_view Part(const std::string& text, int from, int to) {
    return std::string_view(text).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

struct Range {
    int start;
    int end;
};

Range SelectionOf(const EditState& edit) { return {std::min(edit.anchor, edit.caret), std::max(edit.anchor, edit.caret)}; }

bool IsEditable(HWND window) { return IsWindowEnabled(window) && !ControlState(window).readOnly; }

// Scrolls right until the text up to the caret fits (the caret's own pixel included), left when
// the caret lies before the first character shown, and back left as far as the rest of the text
// then still fits.
void ScrollToCaret(HWND window, const std::string& text, EditState& edit) {
    const RECT box = TextBox(window);
    const int room = std::max<int>(0, box.right - box.left - 1);
    const ControlTextMeasure measure(window);
    edit.firstVisible = std::clamp(edit.firstVisible, 0, edit.caret);
    while (edit.firstVisible < edit.caret && measure.Width(Part(text, edit.firstVisible, edit.caret)) > room)
        ++edit.firstVisible;
    while (edit.firstVisible > 0 && measure.Width(Part(text, edit.firstVisible - 1, Length(text))) <= room)
        --edit.firstVisible;
}

// The character boundary nearest to client x, among those shown; ties go to the left one.
int BoundaryAt(HWND window, const std::string& text, const EditState& edit, int x) {
    const RECT box = TextBox(window);
    const ControlTextMeasure measure(window);
    int nearest = edit.firstVisible;
    int nearestDistance = INT_MAX;
    for (int index = edit.firstVisible; index <= Length(text); ++index) {
        const int at = box.left + measure.Width(Part(text, edit.firstVisible, index));
        if (std::abs(x - at) < nearestDistance) {
            nearest = index;
            nearestDistance = std::abs(x - at);
        }
        if (at > x) break;
    }
    return nearest;
}

void MoveCaret(HWND window, int to, bool extend) {
    const std::string text = WindowText(window);
    EditState& edit = ControlState(window).edit;
    edit.caret = std::clamp(to, 0, Length(text));
    if (!extend) edit.anchor = edit.caret;
    ScrollToCaret(window, text, edit);
    InvalidateRect(window, nullptr, TRUE);
}

// The user's change: the selection becomes `with`, the caret follows it.
void ReplaceSelection(HWND window, std::string_view with) {
    std::string text = WindowText(window);
    EditState& edit = ControlState(window).edit;
    const int length = Length(text);
    const int start = std::clamp(SelectionOf(edit).start, 0, length);
    const int end = std::clamp(SelectionOf(edit).end, 0, length);
    if (start == end && with.empty()) return;
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), with);
    edit.caret = edit.anchor = start + static_cast<int>(with.size());
    // Past WM_SETTEXT, which would put the caret back at the start.
    DefWindowProcA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    ScrollToCaret(window, text, edit);
    InvalidateRect(window, nullptr, TRUE);
    NotifyParent(window, EN_CHANGE);
}

// Backspace (-1) or Delete (+1): the selection, else the character on that side of the caret.
void Erase(HWND window, int direction) {
    EditState& edit = ControlState(window).edit;
    if (edit.anchor == edit.caret) edit.anchor = std::clamp(edit.caret + direction, 0, GetWindowTextLengthA(window));
    ReplaceSelection(window, {});
}

void Type(HWND window, WPARAM character) {
    if (!IsEditable(window) || character > 0xFF) return;
    if (character == 0x08) return Erase(window, -1);
    // Other control characters (Enter, Escape, Tab, Ctrl+letters) and Ctrl+Backspace's 0x7F type nothing.
    if (character < 0x20 || character == 0x7F) return;
    const char typed = static_cast<char>(character);
    ReplaceSelection(window, std::string_view(&typed, 1));
}

void PressKey(HWND window, int key) {
    const EditState& edit = ControlState(window).edit;
    switch (key) {
    case VK_LEFT: MoveCaret(window, edit.caret - 1, IsShiftHeld()); return;
    case VK_RIGHT: MoveCaret(window, edit.caret + 1, IsShiftHeld()); return;
    case VK_HOME: MoveCaret(window, 0, IsShiftHeld()); return;
    case VK_END: MoveCaret(window, GetWindowTextLengthA(window), IsShiftHeld()); return;
    case VK_DELETE:
        if (IsEditable(window)) Erase(window, +1);
        return;
    default: return;
    }
}

void SetSelection(HWND window, int start, int end) {
    const int length = GetWindowTextLengthA(window);
    EditState& edit = ControlState(window).edit;
    if (start < 0) {
        edit.anchor = edit.caret;  // -1: no selection, the caret stays
    } else {
        edit.anchor = std::min(start, length);
        edit.caret = end < 0 ? length : std::min(end, length);
    }
    MoveCaret(window, edit.caret, true);
}

LRESULT GetSelection(HWND window, WPARAM wParam, LPARAM lParam) {
    const Range range = SelectionOf(ControlState(window).edit);
    if (auto* start = reinterpret_cast<DWORD*>(wParam)) *start = static_cast<DWORD>(range.start);
    if (auto* end = reinterpret_cast<DWORD*>(lParam)) *end = static_cast<DWORD>(range.end);
    return MAKELONG(static_cast<WORD>(range.start), static_cast<WORD>(range.end));
}

void PressButton(HWND window, LPARAM lParam) {
    if (!IsWindowEnabled(window)) return;
    SetFocus(window);
    const std::string text = WindowText(window);
    EditState& edit = ControlState(window).edit;
    const int at = BoundaryAt(window, text, edit, MousePoint(lParam).x);
    edit.selecting = true;
    SetCapture(window);
    MoveCaret(window, at, IsShiftHeld());
}

void DragTo(HWND window, LPARAM lParam) {
    EditState& edit = ControlState(window).edit;
    if (!edit.selecting) return;
    MoveCaret(window, BoundaryAt(window, WindowText(window), edit, MousePoint(lParam).x), true);
}

void EndDrag(HWND window) {
    EditState& edit = ControlState(window).edit;
    if (!std::exchange(edit.selecting, false)) return;
    if (GetCapture() == window) ReleaseCapture();
}

void PaintEdit(HWND window) {
    ControlPaint paint(window);
    RECT field = paint.client();
    DrawSunkenEdge(paint.dc(), field);
    const bool enabled = IsWindowEnabled(window) != FALSE;
    FillWithSysColor(paint.dc(), field, IsEditable(window) ? COLOR_WINDOW : COLOR_BTNFACE);
    const std::string text = WindowText(window);
    const EditState& edit = ControlState(window).edit;
    const int first = std::min(edit.firstVisible, Length(text));
    const RECT box = TextBox(window);
    DrawControlText(paint.dc(), window, Part(text, first, Length(text)), box, kTextFormat, enabled);
    if (GetFocus() != window) return;

    // The selection and the caret show only while the edit has the focus.
    const ControlTextMeasure measure(window);
    const int top = CentredLineTop(box, measure.LineHeight());
    const int bottom = top + measure.LineHeight();
    const auto xAt = [&](int index) {
        return static_cast<int>(box.left) + measure.Width(Part(text, first, std::clamp(index, first, Length(text))));
    };
    const Range selection = SelectionOf(edit);
    if (selection.start < selection.end) {
        const RECT band{xAt(selection.start), top, std::min<LONG>(xAt(selection.end), box.right), bottom};
        FillWithSysColor(paint.dc(), band, COLOR_HIGHLIGHT);
        const int start = std::max(selection.start, first);
        DrawControlTextIn(paint.dc(), window, Part(text, start, std::min(selection.end, Length(text))),
                          {band.left, box.top, band.right, box.bottom}, kTextFormat, COLOR_HIGHLIGHTTEXT);
    }
    const int caretX = xAt(edit.caret);
    if (caretX <= box.right) FillWithSysColor(paint.dc(), {caretX, top, caretX + 1, bottom}, COLOR_WINDOWTEXT);
}

}  // namespace

LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        ControlState(window).readOnly = (GetWindowLongA(window, GWL_STYLE) & ES_READONLY) != 0;
        return 0;
    case WM_PAINT: PaintEdit(window); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETTEXT: {
        // A one-line edit reports every change of its text, the program's included.
        LRESULT result = CommonControlProc(window, message, wParam, lParam);
        ControlState(window).edit = EditState{};
        NotifyParent(window, EN_CHANGE);
        return result;
    }
    case EM_SETREADONLY:
        ControlState(window).readOnly = wParam != 0;
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    case EM_SETSEL:
        SetSelection(window, static_cast<int>(static_cast<LONG_PTR>(wParam)), static_cast<int>(lParam));
        return 0;
    case EM_GETSEL: return GetSelection(window, wParam, lParam);
    case WM_CHAR: Type(window, wParam); return 0;
    case WM_KEYDOWN: PressKey(window, static_cast<int>(wParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: PressButton(window, lParam); return 0;
    case WM_MOUSEMOVE: DragTo(window, lParam); return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE: EndDrag(window); return 0;
    case WM_CAPTURECHANGED: ControlState(window).edit.selecting = false; return 0;
    default: return CommonControlProc(window, message, wParam, lParam);
    }
}

}  // namespace vx
