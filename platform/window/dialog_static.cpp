// "STATIC": left, right or centred text, an icon, or a black frame or bar. It never takes the
// focus; with SS_NOTIFY a left click tells the parent STN_CLICKED.
#include "gdi/draw.h"
#include "gdi/icon.h"
#include "gdi/syscolors.h"
#include "gdi/text/drawtext_flags.h"
#include "window/dialog_control_paint.h"
#include "window/dialog_control_state.h"
#include "window/dialog_controls.h"
#include "window/window.h"

namespace vx {
namespace {

// WM_ERASEBKGND does nothing for this control, so each kind has to lay down its own background
// here. The black frame draws its border alone and leaves the inside as it was.
void PaintStatic(HWND window) {
    ControlPaint paint(window);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    const RECT& client = paint.client();
    switch (style & SS_TYPEMASK) {
    case SS_ICON:
        FillWithSysColor(paint.dc(), client, COLOR_BTNFACE);
        if (HICON icon = ControlState(window).icon) DrawIcon(paint.dc(), 0, 0, icon);
        return;
    case SS_BLACKRECT: FillWithSysColor(paint.dc(), client, COLOR_WINDOWFRAME); return;
    case SS_BLACKFRAME: FrameRect(paint.dc(), &client, GetSysColorBrush(COLOR_WINDOWFRAME)); return;
    default: break;
    }
    FillWithSysColor(paint.dc(), client, COLOR_BTNFACE);
    // Text beyond 511 characters is not drawn, as the buffer also holds the terminating zero.
    char text[512] = {};
    const int length = GetWindowTextA(window, text, sizeof text);
    UINT format = DT_WORDBREAK | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
    // The kind is a number within SS_TYPEMASK and not a set of flags, so the masked value is
    // compared whole.
    if ((style & SS_TYPEMASK) == SS_CENTER) format |= DT_CENTER;
    if ((style & SS_TYPEMASK) == SS_RIGHT) format |= DT_RIGHT;
    DrawControlText(paint.dc(), window, {text, static_cast<std::size_t>(length)}, client, format,
                    IsWindowEnabled(window) != FALSE);
}

// An icon static takes the icon's size, as the classic one does.
void SetIcon(HWND window, HICON icon) {
    ControlState(window).icon = icon;
    const SIZE size = GetIconSize(icon);
    // SWP_NOMOVE makes the two zeros for the position ignored; an icon without a width leaves the
    // control's size alone.
    if (size.cx > 0) SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    InvalidateRect(window, nullptr, TRUE);
}

}  // namespace

LRESULT CALLBACK StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: PaintStatic(window); return 0;
    case WM_ERASEBKGND: return TRUE;
    case STM_SETICON: {
        // Read before SetIcon overwrites it, because the sender gets the former icon back. The new
        // handle is not put in ownedIcon, so this message does not hand the icon over to the
        // control.
        HICON previous = ControlState(window).icon;
        SetIcon(window, reinterpret_cast<HICON>(wParam));
        return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETICON: return reinterpret_cast<LRESULT>(ControlState(window).icon);
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A double click counts as a click too, and a disabled control swallows both without
        // telling the parent.
        if ((GetWindowLongA(window, GWL_STYLE) & SS_NOTIFY) && IsWindowEnabled(window)) NotifyParent(window, STN_CLICKED);
        return 0;
    default: return CommonControlProc(window, message, wParam, lParam);
    }
}

// Unlike STM_SETICON, this makes the control the icon's owner. The new icon is set first, so that
// the control no longer shows the formerly owned one when reset lets go of it.
void GiveStaticIcon(HWND window, HICON icon) {
    SetIcon(window, icon);
    ControlState(window).ownedIcon.reset(icon);
}

}  // namespace vx
