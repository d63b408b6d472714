/*
 * Translates SDL's key, mouse and wheel events into the virtual-key codes, held-key flags and
 * window messages that the input routers take. The functions keep no state: each works from the
 * event passed to it, and some also ask SDL for the current mouse buttons or modifiers. A key
 * event goes through VirtualKeyOf and HeldWithKey first, as KeyMessage and the two character
 * functions need those results. For one key-down at most one of the two character functions
 * answers, since one requires Alt and the other refuses it.
 */
#include "app/sdl/key_map.h"

#include <cmath>
#include <iterator>

#include "window/messages.h"

namespace vxhost {

// SDL numbers letters, digits and F1 to F12 in unbroken runs, so an offset is enough: SDLK_c gives
// 'A' + 2 = 0x43, SDLK_F12 gives 0x70 + 11 = 0x7B.
std::optional<int> VirtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 0x70 + (key - SDLK_F1);
    // Left and right modifiers share one code, as do both Enter keys, so callers cannot tell the
    // sides apart.
    static constexpr struct {
        SDL_Keycode key;
        int virtualKey;
    } kKeys[] = {
        {SDLK_BACKSPACE, 0x08}, {SDLK_TAB, 0x09},    {SDLK_RETURN, 0x0D}, {SDLK_KP_ENTER, 0x0D},
        {SDLK_ESCAPE, 0x1B},    {SDLK_SPACE, 0x20},  {SDLK_LEFT, 0x25},   {SDLK_UP, 0x26},
        {SDLK_RIGHT, 0x27},     {SDLK_DOWN, 0x28},   {SDLK_DELETE, 0x2E}, {SDLK_LSHIFT, 0x10},
        {SDLK_RSHIFT, 0x10},    {SDLK_LCTRL, 0x11},  {SDLK_RCTRL, 0x11},  {SDLK_LALT, 0x12},
        {SDLK_RALT, 0x12},      {SDLK_HOME, 0x24},   {SDLK_END, 0x23},    {SDLK_PAGEUP, 0x21},
        {SDLK_PAGEDOWN, 0x22},  {SDLK_INSERT, 0x2D},
    };
    for (const auto& entry : kKeys) {
        if (entry.key == key) return entry.virtualKey;
    }
    return std::nullopt;
}

namespace {

vx::InputKeys Held(Uint32 buttons, Uint16 mods) {
    vx::InputKeys held = vx::kNoKeys;
    if (buttons & SDL_BUTTON_LMASK) held = held | vx::kLeftButton;
    if (buttons & SDL_BUTTON_RMASK) held = held | vx::kRightButton;
    if (buttons & SDL_BUTTON_MMASK) held = held | vx::kMiddleButton;
    // KMOD_SHIFT, KMOD_CTRL and KMOD_ALT each cover the left and the right key, so either one sets
    // the flag.
    if (mods & KMOD_SHIFT) held = held | vx::kShiftKey;
    if (mods & KMOD_CTRL) held = held | vx::kControlKey;
    if (mods & KMOD_ALT) held = held | vx::kAltKey;
    return held;
}

}  // namespace

vx::InputKeys HeldKeys() { return Held(SDL_GetMouseState(nullptr, nullptr), static_cast<Uint16>(SDL_GetModState())); }

vx::InputKeys HeldWithKey(const SDL_KeyboardEvent& key) { return Held(SDL_GetMouseState(nullptr, nullptr), key.keysym.mod); }

vx::InputKeys HeldWithMotion(const SDL_MouseMotionEvent& motion) {
    return Held(motion.state, static_cast<Uint16>(SDL_GetModState()));
}

int WheelDelta(const SDL_MouseWheelEvent& wheel) {
    const float turn = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY : wheel.preciseY;
    // WHEEL_DELTA is 120, so a smooth wheel's half notch (0.5) gives 60. A very small turn rounds
    // to 0, which the caller has to expect.
    return static_cast<int>(std::lround(turn * WHEEL_DELTA));
}

UINT ButtonMessage(const SDL_MouseButtonEvent& button) {
    const UINT base = button.button == SDL_BUTTON_RIGHT    ? WM_RBUTTONDOWN
                      : button.button == SDL_BUTTON_MIDDLE ? WM_MBUTTONDOWN
                                                           : WM_LBUTTONDOWN;
    // Each button's messages come as DOWN, UP, DBLCLK in a row.
    if (button.type == SDL_MOUSEBUTTONUP) return base + 1;
    // A third quick click counts as a double click too. For the left button the results are 0x201
    // down, 0x202 up and 0x203 double.
    return button.clicks >= 2 ? base + 2 : base;
}

vx::InputKeys HeldForButton(const SDL_MouseButtonEvent& button) {
    const vx::InputKeys which = button.button == SDL_BUTTON_RIGHT    ? vx::kRightButton
                                : button.button == SDL_BUTTON_MIDDLE ? vx::kMiddleButton
                                                                     : vx::kLeftButton;
    // This is the state at the time of the call, not of the event: in a quick click the button may
    // be up again before its down event is handled. The event's own button is therefore forced in
    // or out below.
    const vx::InputKeys held = HeldKeys();
    return button.type == SDL_MOUSEBUTTONDOWN ? held | which : static_cast<vx::InputKeys>(held & ~which);
}

UINT KeyMessage(const SDL_KeyboardEvent& key, vx::InputKeys held) {
    const bool down = key.type == SDL_KEYDOWN;
    if (held & vx::kAltKey) return down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
    return down ? WM_KEYDOWN : WM_KEYUP;
}

std::optional<BYTE> UnreportedCharacter(const SDL_KeyboardEvent& key, int virtualKey, vx::InputKeys held) {
    if (key.type != SDL_KEYDOWN || (held & vx::kAltKey)) return std::nullopt;
    // For these three keys the virtual-key code equals the ASCII control character, so it is
    // passed on as it is.
    if (virtualKey == 0x0D || virtualKey == 0x1B || virtualKey == 0x08) return static_cast<BYTE>(virtualKey);
    return std::nullopt;
}

std::optional<BYTE> AltCharacter(const SDL_KeyboardEvent& key, int virtualKey, vx::InputKeys held) {
    if (key.type != SDL_KEYDOWN || !(held & vx::kAltKey)) return std::nullopt;
    if (virtualKey >= '0' && virtualKey <= '9') return static_cast<BYTE>(virtualKey);
    if (virtualKey < 'A' || virtualKey > 'Z') return std::nullopt;
    // Letter codes are the upper-case ASCII letters: 'S' (0x53) becomes 's' (0x73) without Shift.
    return static_cast<BYTE>((held & vx::kShiftKey) ? virtualKey : virtualKey - 'A' + 'a');
}

}  // namespace vxhost
