// "BUTTON": push buttons (the default one framed in black) and check boxes (BS_AUTOCHECKBOX
// toggles itself when clicked). A click, by the mouse released inside or by BM_CLICK, tells
// the parent BN_CLICKED.
#include "gdi/draw.h"
#include "gdi/syscolors.h"
#include "gdi/text/drawtext_flags.h"
#include "window/dialog_control_paint.h"
#include "window/dialog_control_state.h"
#include "window/dialog_controls.h"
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

void PaintCheckBox(HWND window, const ControlPaint& paint, bool enabled) {
    const RECT& client = paint.client();
    FillWithSysColor(paint.dc(), client, COLOR_BTNFACE);
    const int top = client.top + (client.bottom - client.top - kCheckBoxSize) / 2;
    RECT box{client.left, top, client.left + kCheckBoxSize, top + kCheckBoxSize};
    DrawSunkenEdge(paint.dc(), box);
    FillWithSysColor(paint.dc(), box, enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    if (ControlState(window).checked) DrawCheckMark(paint.dc(), box, enabled);
    char text[256] = {};
    const int length = GetWindowTextA(window, text, sizeof text);
    RECT label{client.left + kCheckBoxSize + kCheckTextGap, client.top, client.right, client.bottom};
    DrawControlText(paint.dc(), window, {text, static_cast<std::size_t>(length)}, label,
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE, enabled);
}

void PaintPushButton(HWND window, const ControlPaint& paint, bool enabled) {
    RECT face = paint.client();
    if (ButtonType(window) == BS_DEFPUSHBUTTON) {
        FrameRect(paint.dc(), &face, GetSysColorBrush(COLOR_WINDOWFRAME));
        face = {face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
    }
    DrawRaisedEdge(paint.dc(), face);
    FillWithSysColor(paint.dc(), face, COLOR_BTNFACE);
    char text[256] = {};
    const int length = GetWindowTextA(window, text, sizeof text);
    DrawControlText(paint.dc(), window, {text, static_cast<std::size_t>(length)}, face,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE, enabled);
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

}  // namespace

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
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
    case WM_LBUTTONUP: {
        RECT client;
        ::GetClientRect(window, &client);
        const POINT at{static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                       static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lParam)))};
        if (at.x >= client.left && at.x < client.right && at.y >= client.top && at.y < client.bottom) Click(window);
        return 0;
    }
    default: return CommonControlProc(window, message, wParam, lParam);
    }
}

}  // namespace vx
