// A modal dialog's input, as the system's modal loop delivers it: the pointer's messages go to
// the window holding the capture, else to the dialog's window under the pointer; a key or a
// character goes to the dialog first (IsDialogMessageA: Enter, Escape, Tab, the mnemonics) and,
// when the dialog leaves it, to the focus window. Nothing reaches the windows the dialog is
// modal over.
#pragma once

#include "base/types.h"
#include "window/input.h"
#include "window/messages.h"

namespace vxhost {

class DialogInputRouter {
public:
    explicit DialogInputRouter(HWND dialog);

    // Screen points.
    void PointerMoved(POINT at, vx::InputKeys held);
    void Button(UINT message, POINT at, vx::InputKeys held);
    void Wheel(POINT at, int delta, vx::InputKeys held);
    // WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP; false when the dialog took the key
    // itself, so that no character follows it.
    bool Key(UINT message, int virtualKey, bool repeat, vx::InputKeys held);
    // WM_CHAR; and WM_SYSCHAR, the character of an Alt+key (a mnemonic).
    void Character(BYTE character, vx::InputKeys held) { Deliver(WM_CHAR, character, held); }
    void AltCharacter(BYTE character, vx::InputKeys held) { Deliver(WM_SYSCHAR, character, held); }

private:
    void Deliver(UINT message, BYTE character, vx::InputKeys held);
    [[nodiscard]] bool IsOurs(HWND window) const;
    // The focus window when it is the dialog's, else the dialog itself.
    [[nodiscard]] HWND KeyTarget() const;

    HWND dialog_;
};

}  // namespace vxhost
