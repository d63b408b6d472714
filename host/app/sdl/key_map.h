// SDL's keys as the system's virtual-key codes, and the held buttons and modifiers.
#pragma once

#include <optional>

#include <SDL.h>

#include "window/input.h"

namespace vxhost {

// Letters, digits, F1 to F12, Enter, Space, Escape, Tab, Backspace, Delete, the arrows and the
// modifier keys; nothing for any other key.
[[nodiscard]] std::optional<int> VirtualKeyOf(SDL_Keycode key);
// The buttons SDL reports down and the modifiers held now.
[[nodiscard]] vx::InputKeys HeldKeys();

}  // namespace vxhost
