// "EDIT": one line of text in a sunken field. Text wider than the field runs on past its right
// edge (ES_AUTOHSCROLL lets typing go on); a read-only or disabled edit shows the face colour.
#include "gdi/syscolors.h"
#include "gdi/text/drawtext_flags.h"
#include "window/dialog_control_paint.h"
#include "window/dialog_control_state.h"
#include "window/dialog_controls.h"
#include "window/window.h"

namespace vx {
namespace {

constexpr int kTextMargin = 1;

void PaintEdit(HWND window) {
    ControlPaint paint(window);
    RECT field = paint.client();
    DrawSunkenEdge(paint.dc(), field);
    const bool enabled = IsWindowEnabled(window) != FALSE;
    FillWithSysColor(paint.dc(), field, enabled && !ControlState(window).readOnly ? COLOR_WINDOW : COLOR_BTNFACE);
    char text[512] = {};
    const int length = GetWindowTextA(window, text, sizeof text);
    RECT textBox{field.left + kTextMargin, field.top, field.right - kTextMargin, field.bottom};
    DrawControlText(paint.dc(), window, {text, static_cast<std::size_t>(length)}, textBox,
                    DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, enabled);
}

}  // namespace

LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        ControlState(window).readOnly = (GetWindowLongA(window, GWL_STYLE) & ES_READONLY) != 0;
        return 0;
    case WM_PAINT: PaintEdit(window); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_SETTEXT: {
        // A one-line edit reports every change of its text, the program's included.
        LRESULT result = CommonControlProc(window, message, wParam, lParam);
        NotifyParent(window, EN_CHANGE);
        return result;
    }
    case EM_SETREADONLY:
        ControlState(window).readOnly = wParam != 0;
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    default: return CommonControlProc(window, message, wParam, lParam);
    }
}

}  // namespace vx
