/*
 * Turns the messages a child window receives into lines of text for its owner, and shows a small
 * tip after the mouse has rested. Procedure finds the object through the window's user data and
 * passes the message to Handle, which reports it first and acts on it afterwards. Mouse moves
 * start a timer, the timer shows the tip, and deactivation or destruction takes it away.
 */
#include "fake_window.h"

#include <cstdio>

#include "window/capture_focus.h"
#include "window/cursor.h"
#include "window/message.h"
#include "window/timer.h"
#include "window/window.h"

namespace fake {
namespace {

constexpr const char* kWindowClass = "FakeCtlWindow";
constexpr const char* kTipClass = "FakeCtlTip";
constexpr UINT_PTR kTipTimer = 1;
constexpr UINT kTipDelay = 500;
constexpr SIZE kTipSize = {60, 18};

// Runs for each new window. The tip's class uses the default procedure, so the tip's own messages
// are not reported.
void RegisterClasses(WNDPROC procedure) {
    WNDCLASSA window = {};
    // Without this style Windows sends no double-click messages, only a second button-down.
    window.style = CS_DBLCLKS;
    window.lpfnWndProc = procedure;
    window.lpszClassName = kWindowClass;
    RegisterClassA(&window);  // fails harmlessly once registered
    WNDCLASSA tip = {};
    tip.lpfnWndProc = DefWindowProcA;
    tip.lpszClassName = kTipClass;
    RegisterClassA(&tip);
}

// Null means the message is not reported, so this switch decides what the owner hears about.
const char* MessageName(UINT message) {
    switch (message) {
    case WM_MOUSEMOVE: return "WM_MOUSEMOVE";
    case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP: return "WM_LBUTTONUP";
    case WM_LBUTTONDBLCLK: return "WM_LBUTTONDBLCLK";
    case WM_RBUTTONDOWN: return "WM_RBUTTONDOWN";
    case WM_RBUTTONUP: return "WM_RBUTTONUP";
    case WM_RBUTTONDBLCLK: return "WM_RBUTTONDBLCLK";
    case WM_MBUTTONDOWN: return "WM_MBUTTONDOWN";
    case WM_MBUTTONUP: return "WM_MBUTTONUP";
    case WM_MBUTTONDBLCLK: return "WM_MBUTTONDBLCLK";
    case WM_KEYDOWN: return "WM_KEYDOWN";
    case WM_KEYUP: return "WM_KEYUP";
    case WM_SYSKEYDOWN: return "WM_SYSKEYDOWN";
    case WM_CHAR: return "WM_CHAR";
    case WM_NCHITTEST: return "WM_NCHITTEST";
    case WM_SETCURSOR: return "WM_SETCURSOR";
    case WM_SETFOCUS: return "WM_SETFOCUS";
    case WM_KILLFOCUS: return "WM_KILLFOCUS";
    case WM_CANCELMODE: return "WM_CANCELMODE";
    case WM_ACTIVATE: return "WM_ACTIVATE";
    case WM_TIMER: return "WM_TIMER";
    default: return nullptr;
    }
}

// Shift, Ctrl and Alt as GetKeyState answers while the message is handled.
std::string HeldModifiers() {
    std::string held;
    // A negative result has the top bit set, which means the key is down.
    if (GetKeyState(VK_SHIFT) < 0) held += "+shift";
    if (GetKeyState(VK_CONTROL) < 0) held += "+ctrl";
    if (GetKeyState(VK_MENU) < 0) held += "+alt";
    // Drops the leading plus: "+shift+alt" becomes "shift+alt".
    return held.empty() ? "none" : held.substr(1);
}

// Picks the layout by message, because wParam and lParam mean different things in each: keys and
// position, key code and flags, a hit code or a timer id.
std::string Describe(const char* name, UINT message, WPARAM wParam, LPARAM lParam) {
    char text[128];
    // The cast to SHORT keeps the sign: a low word of 0xFFFF is -1, as happens when a captured
    // mouse is left of the window.
    const auto x = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
    const auto y = static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lParam)));
    // Relies on the mouse messages from move to middle double-click having consecutive numbers.
    if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) {
        std::snprintf(text, sizeof text, "%s keys=0x%02X at %d,%d", name, static_cast<unsigned>(wParam), x, y);
    } else if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_CHAR) {
        std::snprintf(text, sizeof text, "%s 0x%02X lParam=0x%08X held=%s", name, static_cast<unsigned>(wParam),
                      static_cast<unsigned>(lParam), HeldModifiers().c_str());
    } else if (message == WM_NCHITTEST) {
        std::snprintf(text, sizeof text, "%s at %d,%d", name, x, y);
    } else if (message == WM_SETCURSOR) {
        // The low word is the hit-test code and the high word the mouse message that caused the
        // request.
        std::snprintf(text, sizeof text, "%s hit=%u message=0x%04X", name, LOWORD(static_cast<std::uintptr_t>(lParam)),
                      HIWORD(static_cast<std::uintptr_t>(lParam)));
    } else if (message == WM_ACTIVATE || message == WM_TIMER) {
        std::snprintf(text, sizeof text, "%s %u", name, static_cast<unsigned>(wParam));
    } else {
        std::snprintf(text, sizeof text, "%s", name);
    }
    return text;
}

}  // namespace

// Messages sent during CreateWindowExA find no user data yet, so they get default handling and are
// not reported.
FakeWindow::FakeWindow(HWND parent, const RECT& position, Report report) : report_(std::move(report)) {
    RegisterClasses(&FakeWindow::Procedure);
    window_ = CreateWindowExA(0, kWindowClass, "", WS_CHILD | WS_VISIBLE, position.left, position.top,
                              position.right - position.left, position.bottom - position.top, parent, nullptr,
                              nullptr, nullptr);
    if (window_) SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// The tip goes first, since it is owned by the window and would otherwise be destroyed along with
// it. Messages sent while the window is destroyed still reach Handle, as the members outlive this
// body.
FakeWindow::~FakeWindow() {
    HideTip();
    if (window_) DestroyWindow(window_);
}

LRESULT CALLBACK FakeWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<FakeWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    return self ? self->Handle(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

// Reports before acting, so a listener sees the state from before the message: at WM_LBUTTONDOWN
// the capture is not yet set.
LRESULT FakeWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const char* name = MessageName(message)) report_(Describe(name, message, wParam, lParam));
    switch (message) {
    case WM_LBUTTONDOWN: SetCapture(window_); return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
        // Releases only this window's own capture and leaves another window's alone.
        if (GetCapture() == window_) ReleaseCapture();
        return 0;
    // TRUE ends the processing, so the default procedure does not replace the cross.
    case WM_SETCURSOR: SetCursor(LoadCursorA(nullptr, IDC_CROSS)); return TRUE;
    // Setting a timer with the same id restarts it, so the tip appears 500 ms after the last move,
    // not the first.
    case WM_MOUSEMOVE: SetTimer(window_, kTipTimer, kTipDelay, nullptr); return 0;
    case WM_TIMER:
        // Timers repeat until killed, and one showing is enough.
        KillTimer(window_, kTipTimer);
        ShowTip();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) HideTip();
        return 0;
    default: return DefWindowProcA(window_, message, wParam, lParam);
    }
}

// Does nothing while a tip is up. The tip is a popup owned by this window, placed in screen
// coordinates 2 pixels below its lower left corner.
void FakeWindow::ShowTip() {
    if (tip_) return;
    RECT place = {};
    GetWindowRect(window_, &place);
    tip_ = CreateWindowExA(0, kTipClass, "Fake tip", WS_POPUP | WS_VISIBLE, place.left, place.bottom + 2, kTipSize.cx,
                           kTipSize.cy, window_, nullptr, nullptr, nullptr);
}

// Clears the handle as well, so it can be called repeatedly and the next ShowTip makes a new
// window.
void FakeWindow::HideTip() {
    if (tip_) DestroyWindow(tip_);
    tip_ = nullptr;
}

}  // namespace fake
