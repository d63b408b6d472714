// Run mode's input: the user's pointer and keys delivered as window messages the way the
// system delivers them. The pointer's messages go to the window holding the capture, else to
// the window under the pointer; keys go to the focus window, except Tab (the container moves
// the focus between its controls) and Alt+key (the control whose accelerator matches gets
// the mnemonic).
#pragma once

#include "app/running_form.h"
#include "window/input.h"

namespace vxhost {

// Where a pointer message at the screen point `at` goes: to the window holding the capture,
// else to the window under the pointer.
[[nodiscard]] HWND PointerTarget(POINT at);
// Sends a mouse button's message to `target`, at the screen point `at` in its client coordinates.
void SendButtonMessage(HWND target, UINT message, POINT at, vx::InputKeys held);
// The wheel turned with the pointer at `at` (WHEEL_DELTA a notch): WM_MOUSEWHEEL to the window
// holding the capture, else to the window under the pointer.
void SendWheel(POINT at, int delta, vx::InputKeys held);

class InputRouter {
public:
    explicit InputRouter(RunningForm& form) : form_(form) {}

    // Screen points (the form's client area stands at the screen's origin).
    void PointerMoved(POINT at, vx::InputKeys held);
    // WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK and the same of the right and middle buttons.
    void Button(UINT message, POINT at, vx::InputKeys held);
    void Wheel(POINT at, int delta, vx::InputKeys held) { SendWheel(at, delta, held); }
    // WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP.
    void Key(UINT message, int virtualKey, bool repeat, vx::InputKeys held);
    void Character(BYTE character, vx::InputKeys held);

private:
    bool RouteMnemonic(int virtualKey, vx::InputKeys held);
    void MoveFocus(bool backwards);

    RunningForm& form_;
};

}  // namespace vxhost
