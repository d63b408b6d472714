#include "window/capture_focus.h"

#include <utility>

#include "window/message.h"
#include "window/window_object.h"

namespace vx {
namespace {

struct InputOwners {
    HWND capture = nullptr;
    HWND focus = nullptr;
    HWND losing = nullptr;  // the window handling its WM_KILLFOCUS now

    static InputOwners& Instance() {
        static InputOwners owners;
        return owners;
    }
};

}  // namespace

void ForgetCaptureAndFocus(HWND window) {
    auto& owners = InputOwners::Instance();
    if (owners.capture == window) owners.capture = nullptr;
    if (owners.focus == window) owners.focus = nullptr;
}

}  // namespace vx

HWND SetCapture(HWND window) {
    auto& owners = vx::InputOwners::Instance();
    if (!IsWindow(window)) return owners.capture;
    HWND previous = std::exchange(owners.capture, window);
    if (previous && previous != window) SendMessageA(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
    return previous;
}

BOOL ReleaseCapture() {
    HWND previous = std::exchange(vx::InputOwners::Instance().capture, nullptr);
    if (previous) SendMessageA(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return vx::InputOwners::Instance().capture; }

HWND SetFocus(HWND window) {
    auto& owners = vx::InputOwners::Instance();
    HWND previous = owners.focus;
    if (window && !IsWindow(window)) return nullptr;
    if (window == previous) return previous;
    // WM_KILLFOCUS comes just before the loss: the old window still has the focus while it
    // handles it. If its handler moves the focus elsewhere, that move wins (and the old window
    // is not told twice).
    if (previous && previous != owners.losing) {
        HWND outer = std::exchange(owners.losing, previous);
        SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
        owners.losing = outer;
        if (owners.focus != previous) return previous;
    }
    if (window && !IsWindow(window)) window = nullptr;
    owners.focus = window;
    if (window) SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND GetFocus() { return vx::InputOwners::Instance().focus; }
