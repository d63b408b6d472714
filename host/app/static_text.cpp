/*
 * Creates labels as child windows of the host's own window class and paints them.
 * CreateLabelWindow registers the class when needed, passes the text as the window's title and
 * stores the background colour in its user data. LabelProc hands WM_PAINT to PaintLabel, which
 * reads both back from the window, so a label keeps no other state.
 */
#include "app/static_text.h"

#include "app/gdi_handle.h"
#include "gdi/brush.h"
#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/fonts.h"
#include "gdi/selection_guard.h"
#include "gdi/syscolors.h"
#include "gdi/text/drawtext_flags.h"
#include "gdi/text_out.h"
#include "window/message.h"
#include "window/paint.h"
#include "window/window.h"

namespace vxhost {
namespace {

constexpr LPCSTR kLabelClass = "VxHostLabel";

void PaintLabel(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT rect;
    GetClientRect(window, &rect);
    const GdiHandle<HBRUSH> background(CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrA(window, GWLP_USERDATA))));
    FillRect(dc, &rect, background.get());
    const GdiHandle<HFONT> font(CreateFormItemFont());
    const vx::SelectionGuard selected(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    char text[1024] = {};
    const int length = GetWindowTextA(window, text, sizeof text);
    // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX shows an ampersand as it
    // is instead of underlining the next letter.
    DrawTextA(dc, text, length, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    EndPaint(window, &paint);
}

LRESULT LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) return 1;  // the paint fills the background itself
    if (message == WM_PAINT) {
        PaintLabel(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterLabelClass() {
    WNDCLASSA existing;
    // Registering a class name a second time fails, so the lookup lets every label creation call
    // this.
    if (GetClassInfoA(nullptr, kLabelClass, &existing)) return;
    const WNDCLASSA label{0, LabelProc, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, kLabelClass};
    RegisterClassA(&label);
}

}  // namespace

// A negative height asks for character height rather than cell height: 8 points at 96 dpi is 8 *
// 96 / 72 = 10.67, rounded to 11 pixels.
HFONT CreateFormItemFont() { return CreateFontA(-11, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif"); }

HWND CreateLabelWindow(HWND form, const RECT& rect, const std::string& text, COLORREF background) {
    RegisterLabelClass();
    HWND label = CreateWindowExA(0, kLabelClass, text.c_str(), WS_CHILD | WS_VISIBLE, rect.left, rect.top,
                                 rect.right - rect.left, rect.bottom - rect.top, form, nullptr, nullptr, nullptr);
    if (label) SetWindowLongPtrA(label, GWLP_USERDATA, static_cast<LONG_PTR>(background));
    return label;
}

}  // namespace vxhost
