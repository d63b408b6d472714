// "BUTTON": push buttons (the default one framed in black) and check boxes (BS_AUTOCHECKBOX
// toggles itself when clicked). A click tells the parent BN_CLICKED: BM_CLICK, the left button
// released over the button it went down on, or Space released while the button has the focus.
// While the left button is held the button keeps the capture and looks pressed as long as the
// pointer is over it; the focused button shows the dotted focus frame.
#include <string>
#include <utility>

#include "gdi/draw.h"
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

constexpr int kCheckBoxSize = 13;
constexpr int kCheckTextGap = 4;

DWORD ButtonType(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & BS_TYPEMASK; }
bool IsCheckBox(HWND window) { return ButtonType(window) == BS_CHECKBOX || ButtonType(window) == BS_AUTOCHECKBOX; }

// A check mark of three strokes, each three pixels tall, falling then rising.
void DrawCheckMark(HDC dc, const RECT& box, bool enabled) {
    HBRUSH ink = GetSysColorBrush(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    const int left = box.left + 1;
    const int base = box.top + 4;
    for (int step = 0; step < 7; ++step) {
        const int y = step < 3 ? base + step : base + 4 - (step - 2);
        RECT stroke{left + step, y, left + step + 1, y + 3};
        FillRect(dc, &stroke, ink);
    }
}

// The label as drawn: each '&' marks the next character ("&&" stands for one '&').
std::string WithoutPrefixes(const std::string& text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

void PaintCheckBox(HWND window, const ControlPaint& paint, bool enabled) {
    const RECT& client = paint.client();
    FillWithSysColor(paint.dc(), client, COLOR_BTNFACE);
    const int top = client.top + (client.bottom - client.top - kCheckBoxSize) / 2;
    RECT box{client.left, top, client.left + kCheckBoxSize, top + kCheckBoxSize};
    DrawSunkenEdge(paint.dc(), box);
    // A box held down shows the face colour, as a check box about to change.
    const DialogControlState& state = ControlState(window);
    FillWithSysColor(paint.dc(), box, enabled && !state.button.pushed ? COLOR_WINDOW : COLOR_BTNFACE);
    if (state.checked) DrawCheckMark(paint.dc(), box, enabled);
    const std::string text = WindowText(window);
    RECT label{client.left + kCheckBoxSize + kCheckTextGap, client.top, client.right, client.bottom};
    DrawControlText(paint.dc(), window, text, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE, enabled);
    if (GetFocus() != window) return;
    // The focus frame hugs the label, a pixel out from its text.
    const ControlTextMeasure measure(window);
    const int textTop = CentredLineTop(label, measure.LineHeight());
    RECT frame{label.left - 1, textTop - 1, label.left + measure.Width(WithoutPrefixes(text)) + 1,
               textTop + measure.LineHeight() + 1};
    IntersectRect(&frame, &frame, &client);
    DrawFocusRect(paint.dc(), &frame);
}

void PaintPushButton(HWND window, const ControlPaint& paint, bool enabled) {
    RECT face = paint.client();
    if (ButtonType(window) == BS_DEFPUSHBUTTON) {
        FrameRect(paint.dc(), &face, GetSysColorBrush(COLOR_WINDOWFRAME));
        face = {face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
    }
    // Pressed, the face sinks and its text moves a pixel right and down.
    const bool pushed = ControlState(window).button.pushed;
    if (pushed) {
        DrawSunkenEdge(paint.dc(), face);
    } else {
        DrawRaisedEdge(paint.dc(), face);
    }
    FillWithSysColor(paint.dc(), face, COLOR_BTNFACE);
    RECT label = face;
    if (pushed) OffsetRect(&label, 1, 1);
    DrawControlText(paint.dc(), window, WindowText(window), label, DT_CENTER | DT_VCENTER | DT_SINGLELINE, enabled);
    if (GetFocus() != window) return;
    RECT frame{face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
    DrawFocusRect(paint.dc(), &frame);
}

void PaintButton(HWND window) {
    ControlPaint paint(window);
    const bool enabled = IsWindowEnabled(window) != FALSE;
    if (IsCheckBox(window)) {
        PaintCheckBox(window, paint, enabled);
    } else {
        PaintPushButton(window, paint, enabled);
    }
}

void Click(HWND window) {
    if (!IsWindowEnabled(window)) return;
    if (ButtonType(window) == BS_AUTOCHECKBOX) {
        ControlState(window).checked = !ControlState(window).checked;
        InvalidateRect(window, nullptr, TRUE);
    }
    NotifyParent(window, BN_CLICKED);
}

void ShowPushed(HWND window, bool pushed) {
    ButtonState& button = ControlState(window).button;
    if (button.pushed == pushed) return;
    button.pushed = pushed;
    InvalidateRect(window, nullptr, TRUE);
}

bool IsOver(HWND window, LPARAM lParam) {
    RECT client;
    ::GetClientRect(window, &client);
    const POINT at = MousePoint(lParam);
    return PtInRect(&client, at) != FALSE;
}

void PressMouse(HWND window) {
    if (!IsWindowEnabled(window)) return;
    SetFocus(window);
    ControlState(window).button.tracking = true;
    SetCapture(window);
    ShowPushed(window, true);
}

void ReleaseMouse(HWND window, LPARAM lParam) {
    if (!std::exchange(ControlState(window).button.tracking, false)) return;
    const bool over = IsOver(window, lParam);
    ShowPushed(window, false);
    if (GetCapture() == window) ReleaseCapture();
    if (over) Click(window);
}

// The press ends without a click: the capture went elsewhere or the system cancelled the mode.
void CancelPress(HWND window) {
    ButtonState& button = ControlState(window).button;
    if (!button.tracking && !button.spaceHeld) return;
    button.tracking = button.spaceHeld = false;
    ShowPushed(window, false);
}

void PressSpace(HWND window) {
    ButtonState& button = ControlState(window).button;
    if (!IsWindowEnabled(window) || button.tracking) return;
    button.spaceHeld = true;
    ShowPushed(window, true);
}

void ReleaseSpace(HWND window) {
    if (!std::exchange(ControlState(window).button.spaceHeld, false)) return;
    ShowPushed(window, false);
    Click(window);
}

UINT ButtonStateFlags(HWND window) {
    const DialogControlState& state = ControlState(window);
    return (state.checked ? BST_CHECKED : BST_UNCHECKED) | (state.button.pushed ? BST_PUSHED : 0u) |
           (GetFocus() == window ? BST_FOCUS : 0u);
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: PaintButton(window); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_GETDLGCODE:
        if (IsCheckBox(window)) return DLGC_BUTTON;
        return ButtonType(window) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON;
    case BM_GETCHECK: return ControlState(window).checked ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        if (IsCheckBox(window)) {
            ControlState(window).checked = wParam == BST_CHECKED;
            InvalidateRect(window, nullptr, TRUE);
        }
        return 0;
    case BM_CLICK: Click(window); return 0;
    case BM_GETSTATE: return ButtonStateFlags(window);
    case BM_SETSTATE: ShowPushed(window, wParam != 0); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: PressMouse(window); return 0;
    case WM_MOUSEMOVE:
        if (ControlState(window).button.tracking) ShowPushed(window, IsOver(window, lParam));
        return 0;
    case WM_LBUTTONUP: ReleaseMouse(window, lParam); return 0;
    case WM_CANCELMODE:
        if (GetCapture() == window) ReleaseCapture();
        CancelPress(window);
        return 0;
    case WM_CAPTURECHANGED:
        if (ControlState(window).button.tracking) CancelPress(window);
        return 0;
    case WM_KEYDOWN:
        if (wParam == static_cast<WPARAM>(VK_SPACE)) PressSpace(window);
        return 0;
    case WM_KEYUP:
        if (wParam == static_cast<WPARAM>(VK_SPACE)) ReleaseSpace(window);
        return 0;
    case WM_KILLFOCUS:
        if (ControlState(window).button.spaceHeld) CancelPress(window);
        return CommonControlProc(window, message, wParam, lParam);
    default: return CommonControlProc(window, message, wParam, lParam);
    }
}

}  // namespace vx
