// What a host sends for the user's mouse and keyboard: the key state is set first, so that
// GetKeyState answers for the message being handled, then the message goes to the window.
#pragma once

#include "base/types.h"

namespace vx {

// The buttons and modifier keys held with a message.
enum InputKeys : unsigned {
    kNoKeys = 0,
    kLeftButton = 1u << 0,
    kRightButton = 1u << 1,
    kMiddleButton = 1u << 2,
    kShiftKey = 1u << 3,
    kControlKey = 1u << 4,
    kAltKey = 1u << 5,
};
[[nodiscard]] constexpr InputKeys operator|(InputKeys a, InputKeys b) {
    return static_cast<InputKeys>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// Sets VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_SHIFT, VK_CONTROL and VK_MENU as `held` says.
void SetHeldKeys(InputKeys held);
// The MK_ flags of a mouse message for those keys.
[[nodiscard]] WPARAM MouseKeyFlags(InputKeys held);

// A mouse message (WM_MOUSEMOVE, WM_LBUTTONDOWN ...) at a client point, with `held` the keys
// down while it is handled (for a button-down message include that button; for its button-up,
// leave it out). The pointer moves to that point first.
LRESULT SendMouseMessage(HWND window, UINT message, POINT client, InputKeys held);

// WM_MOUSEWHEEL for a turn of `delta` (WHEEL_DELTA a notch away from the user) with the pointer
// at a screen point, which it moves to first.
LRESULT SendMouseWheel(HWND window, POINT screen, int delta, InputKeys held);

// A key message (WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN ...) with the lParam the system builds:
// repeat count 1, the previous-state bit for a repeat or a release, the transition bit for a
// release, the context bit for Alt. The key itself is down while a down message is handled.
LRESULT SendKeyMessage(HWND window, UINT message, int virtualKey, bool repeat, InputKeys held);
LRESULT SendCharMessage(HWND window, UINT message, BYTE character, InputKeys held);

// Moves the pointer to a screen point as the system would: the window holding the capture,
// else the window under the pointer, gets WM_NCHITTEST and WM_SETCURSOR (only when no window
// holds the capture) and then WM_MOUSEMOVE (WM_NCMOUSEMOVE off its client area). Returns the
// window that got the move, or null.
HWND MovePointer(POINT screen, InputKeys held);

}  // namespace vx
