#include "app/sdl/key_map.h"

#include <iterator>

namespace vxhost {

std::optional<int> VirtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 0x70 + (key - SDLK_F1);
    static constexpr struct {
        SDL_Keycode key;
        int virtualKey;
    } kKeys[] = {
        {SDLK_BACKSPACE, 0x08}, {SDLK_TAB, 0x09},    {SDLK_RETURN, 0x0D}, {SDLK_KP_ENTER, 0x0D},
        {SDLK_ESCAPE, 0x1B},    {SDLK_SPACE, 0x20},  {SDLK_LEFT, 0x25},   {SDLK_UP, 0x26},
        {SDLK_RIGHT, 0x27},     {SDLK_DOWN, 0x28},   {SDLK_DELETE, 0x2E}, {SDLK_LSHIFT, 0x10},
        {SDLK_RSHIFT, 0x10},    {SDLK_LCTRL, 0x11},  {SDLK_RCTRL, 0x11},  {SDLK_LALT, 0x12},
        {SDLK_RALT, 0x12},
    };
    for (const auto& entry : kKeys) {
        if (entry.key == key) return entry.virtualKey;
    }
    return std::nullopt;
}

vx::InputKeys HeldKeys() {
    const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
    const SDL_Keymod mods = SDL_GetModState();
    vx::InputKeys held = vx::kNoKeys;
    if (buttons & SDL_BUTTON_LMASK) held = held | vx::kLeftButton;
    if (buttons & SDL_BUTTON_RMASK) held = held | vx::kRightButton;
    if (buttons & SDL_BUTTON_MMASK) held = held | vx::kMiddleButton;
    if (mods & KMOD_SHIFT) held = held | vx::kShiftKey;
    if (mods & KMOD_CTRL) held = held | vx::kControlKey;
    if (mods & KMOD_ALT) held = held | vx::kAltKey;
    return held;
}

}  // namespace vxhost
