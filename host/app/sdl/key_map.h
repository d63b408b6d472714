// SDL's keys as the system's virtual-key codes, and the held buttons and modifiers.
#pragma once

#include <optional>

#include <SDL.h>

#include "window/input.h"

namespace vxhost {

// Letters, digits, F1 to F12, Enter, Space, Escape, Tab, Backspace, Delete, the arrows, Home,
// End, Page Up, Page Down, Insert and the modifier keys; nothing for any other key.
[[nodiscard]] std::optional<int> VirtualKeyOf(SDL_Keycode key);
// The buttons SDL reports down and the modifiers held now. SDL takes in the desktop's events
// in batches, so "now" may lie past the event being handled: an event's own state is the
// better answer where it carries one.
[[nodiscard]] vx::InputKeys HeldKeys();
// What is held with a key event: its own modifiers (a Ctrl released right after S would
// otherwise turn Ctrl+S into S).
[[nodiscard]] vx::InputKeys HeldWithKey(const SDL_KeyboardEvent& key);
// What is held with a pointer move: its own buttons.
[[nodiscard]] vx::InputKeys HeldWithMotion(const SDL_MouseMotionEvent& motion);

// The wheel's turn in WM_MOUSEWHEEL's terms: WHEEL_DELTA a notch, positive away from the user.
[[nodiscard]] int WheelDelta(const SDL_MouseWheelEvent& wheel);

// The mouse message of an SDL button event (WM_LBUTTONDOWN, WM_RBUTTONUP, WM_MBUTTONDBLCLK ...).
[[nodiscard]] UINT ButtonMessage(const SDL_MouseButtonEvent& button);
// What is held while that message is handled: its button for a down message, not for an up.
[[nodiscard]] vx::InputKeys HeldForButton(const SDL_MouseButtonEvent& button);
// WM_KEYDOWN or WM_KEYUP, the WM_SYS forms while Alt is held.
[[nodiscard]] UINT KeyMessage(const SDL_KeyboardEvent& key, vx::InputKeys held);
// The character a key types that SDL does not report as text: Enter, Escape and Backspace.
[[nodiscard]] std::optional<BYTE> UnreportedCharacter(const SDL_KeyboardEvent& key, int virtualKey,
                                                       vx::InputKeys held);
// The character of an Alt+letter or Alt+digit, as the system's WM_SYSCHAR gives it (a letter in
// lower case unless Shift is held); SDL reports no text while Alt is held.
[[nodiscard]] std::optional<BYTE> AltCharacter(const SDL_KeyboardEvent& key, int virtualKey, vx::InputKeys held);
// Calls `type` with each character of SDL's text that reaches the controls: only plain ASCII,
// as captions are Windows-1252 and the rest would need a table.
template <class Type>
void ForEachTypedCharacter(const char* utf8, Type type) {
    for (const char* c = utf8; *c; ++c) {
        if (static_cast<unsigned char>(*c) < 0x80) type(static_cast<BYTE>(*c));
    }
}

}  // namespace vxhost
