/*
 * Turns screen points and key codes into window messages. A pointer event first finds its target
 * through the capture or the window under the point, and is dropped when there is none. A key
 * press passes through Tab handling, then the mnemonic search, and reaches the focus window only
 * if neither took it. Both of those walk the form's items in order, so file order is also the tab
 * order.
 */
#include "app/input_router.h"

#include <algorithm>

#include "ole/control_site.h"
#include "window/accelerator.h"
#include "window/capture_focus.h"
#include "window/message.h"
#include "window/window.h"

namespace vxhost {
namespace {

constexpr int kTabKey = 0x09;

}  // namespace

HWND PointerTarget(POINT at) {
    if (HWND capture = GetCapture()) return capture;
    return WindowFromPoint(at);
}

void SendButtonMessage(HWND target, UINT message, POINT at, vx::InputKeys held) {
    POINT client = at;
    ScreenToClient(target, &client);
    vx::SendMouseMessage(target, message, client, held);
}

void SendWheel(POINT at, int delta, vx::InputKeys held) {
    if (HWND target = PointerTarget(at)) vx::SendMouseWheel(target, at, delta, held);
}

void InputRouter::PointerMoved(POINT at, vx::InputKeys held) { vx::MovePointer(at, held); }

void InputRouter::Button(UINT message, POINT at, vx::InputKeys held) {
    if (HWND target = PointerTarget(at)) SendButtonMessage(target, message, at, held);
}

void InputRouter::Key(UINT message, int virtualKey, bool repeat, vx::InputKeys held) {
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    // Only the press is caught. Tab's release falls through to the window that has the focus by
    // then, and Ctrl+Tab or Alt+Tab is passed on as an ordinary key.
    if (down && virtualKey == kTabKey && !(held & (vx::kControlKey | vx::kAltKey))) {
        MoveFocus((held & vx::kShiftKey) != 0);
        return;
    }
    if (down && (held & vx::kAltKey) && RouteMnemonic(virtualKey, held)) return;
    if (HWND focus = GetFocus()) vx::SendKeyMessage(focus, message, virtualKey, repeat, held);
}

void InputRouter::Character(BYTE character, vx::InputKeys held) {
    if (HWND focus = GetFocus()) vx::SendCharMessage(focus, WM_CHAR, character, held);
}

// The first enabled control in item order whose accelerator table matches gets the mnemonic. The
// key counts as down during the search and OnMnemonic, so each way out has to release it again.
bool InputRouter::RouteMnemonic(int virtualKey, vx::InputKeys held) {
    vx::SetHeldKeys(held);
    vx::SetKeyDown(virtualKey, true);
    for (RunningForm::Item& item : form_.items()) {
        if (!item.control || !item.window || !IsWindowEnabled(item.window)) continue;
        const auto control = ComPtr<IUnknown>(item.control->object()).As<IOleControl>();
        CONTROLINFO info = {};
        info.cb = sizeof info;
        if (!control || FAILED(control->GetControlInfo(&info)) || !info.hAccel) continue;
        MSG msg = {item.window, WM_SYSKEYDOWN, static_cast<WPARAM>(virtualKey), 0x20000001, 0, {}};
        if (!vx::MatchAccelerator(info.hAccel, msg)) continue;
        control->OnMnemonic(&msg);
        vx::SetKeyDown(virtualKey, false);
        return true;
    }
    vx::SetKeyDown(virtualKey, false);
    return false;
}

void InputRouter::MoveFocus(bool backwards) {
    std::vector<HWND> stops;
    for (const RunningForm::Item& item : form_.items()) {
        if (item.TakesFocus() && item.window && IsWindowVisible(item.window) && IsWindowEnabled(item.window))
            stops.push_back(item.window);
    }
    if (stops.empty()) return;
    if (backwards) std::reverse(stops.begin(), stops.end());
    const RunningForm::Item* focused = form_.ItemOf(GetFocus());
    auto next = stops.begin();
    // With stops A, B, C and the focus on C, nothing follows, so `next` stays at A; backwards the
    // list is C, B, A, and A wraps to C. A focus outside the stops also starts at the front of the
    // list.
    if (focused) {
        const auto at = std::find(stops.begin(), stops.end(), focused->window);
        if (at != stops.end() && std::next(at) != stops.end()) next = std::next(at);
    }
    SetFocus(*next);
}

}  // namespace vxhost
