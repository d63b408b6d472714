/*
 * Filters pointer and keyboard input for one dialog by climbing each target's chain of parents
 * with IsOurs. Button and wheel input for a foreign target is dropped, while keys fall back to the
 * dialog itself. Keys and characters are offered to IsDialogMessageA first and sent directly when
 * it declines them.
 */
#include "app/dialog_input_router.h"

#include "app/input_router.h"
#include "gdi/rect.h"
#include "window/capture_focus.h"
#include "window/dialog.h"
#include "window/message.h"
#include "window/window.h"

namespace vxhost {

DialogInputRouter::DialogInputRouter(HWND dialog) : dialog_(dialog) {}

// GetParent gives a popup's owner as well as a child's parent, so the climb reaches the dialog
// from either. A null window is not ours.
bool DialogInputRouter::IsOurs(HWND window) const {
    // The dialog, its controls, and the popups they own (an open drop list).
    for (HWND each = window; each; each = GetParent(each)) {
        if (each == dialog_) return true;
    }
    return false;
}

HWND DialogInputRouter::KeyTarget() const {
    HWND focus = GetFocus();
    return IsOurs(focus) ? focus : dialog_;
}

void DialogInputRouter::PointerMoved(POINT at, vx::InputKeys held) {
    // Off the dialog (a drag that left it) the pointer would reach the windows it is modal over.
    if (!GetCapture() && !IsOurs(WindowFromPoint(at))) return;
    vx::MovePointer(at, held);
}

void DialogInputRouter::Button(UINT message, POINT at, vx::InputKeys held) {
    HWND target = PointerTarget(at);
    if (IsOurs(target)) SendButtonMessage(target, message, at, held);
}

void DialogInputRouter::Wheel(POINT at, int delta, vx::InputKeys held) {
    if (IsOurs(PointerTarget(at))) SendWheel(at, delta, held);
}

bool DialogInputRouter::Key(UINT message, int virtualKey, bool repeat, vx::InputKeys held) {
    HWND target = KeyTarget();
    // MSG has no field for Shift or Ctrl, so the held keys are set before the dialog handles the
    // message; Tab needs them to tell forward from back.
    vx::SetHeldKeys(held);
    const MSG msg = {target, message, static_cast<WPARAM>(virtualKey), 0, 0, {}};
    if (IsDialogMessageA(dialog_, &msg)) return false;
    vx::SendKeyMessage(target, message, virtualKey, repeat, held);
    return true;
}

void DialogInputRouter::Deliver(UINT message, BYTE character, vx::InputKeys held) {
    HWND target = KeyTarget();
    vx::SetHeldKeys(held);
    const MSG msg = {target, message, character, 0, 0, {}};
    if (IsDialogMessageA(dialog_, &msg)) return;
    vx::SendCharMessage(target, message, character, held);
}

}  // namespace vxhost
