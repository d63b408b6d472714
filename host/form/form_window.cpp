#include "form/form_window.h"

#include "gdi/dc.h"
#include "gdi/syscolors.h"
#include "window/cursor.h"
#include "window/message.h"
#include "world/host_error.h"

namespace vxhost {
namespace {

constexpr const char* kFormClass = "VxHostForm";

BOOL CALLBACK PassSysColorChange(HWND control, LPARAM) {
    SendMessageA(control, WM_SYSCOLORCHANGE, 0, 0);
    return TRUE;
}

// The system tells top-level windows of a colour change, and the form passes it on to the
// controls' windows inside it, as a container's top-level window does.
LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCOLORCHANGE) EnumChildWindows(window, &PassSysColorChange, 0);
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

FormWindow::FormWindow() {
    WNDCLASSA form = {};
    form.lpfnWndProc = FormProcedure;
    form.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // The classic encoding of a system colour as a class brush: its index plus one.
    form.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_BTNFACE + 1));
    form.lpszClassName = kFormClass;
    if (!RegisterClassA(&form)) throw HostError("cannot register the form's window class");
    const SIZE screen = vx::GetScreenSize();
    // A popup has no border, so its client area is the whole window.
    window_ = CreateWindowExA(0, kFormClass, "vxhost", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, screen.cx,
                              screen.cy, nullptr, nullptr, nullptr, nullptr);
    if (!window_) {
        UnregisterClassA(kFormClass, nullptr);
        throw HostError("cannot create the form's window");
    }
}

FormWindow::~FormWindow() {
    DestroyWindow(window_);
    UnregisterClassA(kFormClass, nullptr);
}

void FormWindow::FitScreen() {
    const SIZE screen = vx::GetScreenSize();
    SetWindowPos(window_, HWND_TOP, 0, 0, screen.cx, screen.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace vxhost
