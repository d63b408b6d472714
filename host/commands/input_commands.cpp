// Input: what the system sends a control for the user's mouse and keyboard, the container's
// routing of mnemonics, focus and activation, and the passing of time.
#include "commands/command.h"
#include "commands/control_access.h"
#include "input/key_names.h"
#include "ole/control_site.h"
#include "script/script_error.h"
#include "system/clock.h"
#include "window/accelerator.h"
#include "window/capture_focus.h"
#include "window/input.h"
#include "window/message.h"

namespace vxhost {
namespace {

// Ties one script word to the key flag it stands for; the three tables below differ in which words
// a command accepts.
struct KeyWord {
    std::string_view word;
    vx::InputKeys keys;
};
constexpr KeyWord kButtonWords[] = {
    {"left", vx::kLeftButton}, {"right", vx::kRightButton}, {"middle", vx::kMiddleButton}};
constexpr KeyWord kModifierWords[] = {{"shift", vx::kShiftKey}, {"ctrl", vx::kControlKey}, {"alt", vx::kAltKey}};
constexpr KeyWord kHeldWords[] = {{"left", vx::kLeftButton}, {"right", vx::kRightButton}, {"middle", vx::kMiddleButton},
                                  {"shift", vx::kShiftKey},  {"ctrl", vx::kControlKey},   {"alt", vx::kAltKey}};

// Takes the words of `words` that follow, in any order, as one set of held keys.
vx::InputKeys TakeHeld(Arguments& args, std::span<const KeyWord> words) {
    vx::InputKeys held = vx::kNoKeys;
    // Passes repeat until one takes nothing, which is what frees the order. With kHeldWords,
    // `shift left` takes `shift` in the first pass and `left` in the second, and the third ends
    // the loop. The first word outside the table stays for the caller.
    for (bool took = true; took;) {
        took = false;
        for (const KeyWord& word : words) {
            if (args.TakeIf(word.word)) {
                held = held | word.keys;
                took = true;
            }
        }
    }
    return held;
}

// Two separate statements make sure that X is taken from the line before Y.
POINT TakePoint(Arguments& args) {
    const LONG x = args.Integer("X");
    const LONG y = args.Integer("Y");
    return {x, y};
}

// The messages of one button: down, up, double-click.
struct ButtonMessages {
    vx::InputKeys button;
    UINT down, up, doubleClick;
};
// Mouse picks an entry by position, so the order left, right, middle must stay in step with its
// index.
constexpr ButtonMessages kButtons[] = {
    {vx::kLeftButton, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
    {vx::kRightButton, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
    {vx::kMiddleButton, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK},
};

// A move may carry buttons and modifiers as held keys. The button actions accept modifiers alone,
// since the action itself decides whether its button counts as held. In both forms the line is
// parsed to its end before the window is looked up, so a malformed line sends nothing.
void Mouse(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    static constexpr std::string_view kActions[] = {"down", "up", "dblclk", "move"};
    const std::string action = args.Choice("down|up|dblclk|move", kActions);
    if (action == "move") {
        const POINT point = TakePoint(args);
        const vx::InputKeys held = TakeHeld(args, kHeldWords);
        args.End();
        if (HWND window = ControlWindowNamed(session, name)) vx::SendMouseMessage(window, WM_MOUSEMOVE, point, held);
        return;
    }
    static constexpr std::string_view kButtonNames[] = {"left", "right", "middle"};
    const std::string buttonName = args.Choice("left|right|middle", kButtonNames);
    // Any name but left or right selects entry 2, the middle button.
    const ButtonMessages& button = kButtons[buttonName == "left" ? 0 : buttonName == "right" ? 1 : 2];
    const POINT point = TakePoint(args);
    // `down left 5 7 shift` sends WM_LBUTTONDOWN with shift and the left button held; the same
    // line with `up` sends WM_LBUTTONUP with shift alone.
    const vx::InputKeys modifiers = TakeHeld(args, kModifierWords);
    args.End();
    HWND window = ControlWindowNamed(session, name);
    if (!window) return;
    // A button is held while its down and double-click messages are handled, and up for its release.
    if (action == "up") vx::SendMouseMessage(window, button.up, point, modifiers);
    else vx::SendMouseMessage(window, action == "down" ? button.down : button.doubleClick, point, modifiers | button.button);
}

// Names no control: the point is relative to the form's client area, and the pointer itself is
// moved instead of a message being sent to one window.
void Pointer(Session& session, Arguments& args) {
    POINT point = TakePoint(args);
    const vx::InputKeys held = TakeHeld(args, kButtonWords);
    args.End();
    // Converts the point in place to screen coordinates: with the client area's origin at 100,80,
    // the point 5,7 becomes 105,87.
    ClientToScreen(session.form().window().handle(), &point);
    vx::MovePointer(point, held);
}

// `repeat` has to stand before the modifiers. After them nothing takes it, and it is left for
// End().
void Key(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    static constexpr std::string_view kActions[] = {"down", "up", "sysdown"};
    const std::string action = args.Choice("down|up|sysdown", kActions);
    const std::string keyName = args.Word("KEY");
    const auto key = VirtualKeyNamed(keyName);
    if (!key) throw ScriptError("no key " + keyName + " (Space, Enter, Escape, Tab, A to Z, 0 to 9, F1 to F12 or a code)");
    const bool repeat = args.TakeIf("repeat");
    const vx::InputKeys held = TakeHeld(args, kModifierWords);
    args.End();
    // The action alone picks the message: `alt` with `down` still sends WM_KEYDOWN, and a system
    // key needs `sysdown`.
    const UINT message = action == "down" ? WM_KEYDOWN : action == "up" ? WM_KEYUP : WM_SYSKEYDOWN;
    if (HWND window = ControlWindowNamed(session, name)) vx::SendKeyMessage(window, message, *key, repeat, held);
}

void Char(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    const std::string character = args.Text("CHAR");
    args.End();
    // The size counts bytes, so an empty string and a character encoded in several bytes are both
    // refused.
    if (character.size() != 1) throw ScriptError("CHAR is one character (a string for a blank or \\xHH)");
    if (HWND window = ControlWindowNamed(session, name))
        vx::SendCharMessage(window, WM_CHAR, static_cast<BYTE>(character[0]), vx::kNoKeys);
}

// Alt+KEY as a container handles it: the first control (in name order) whose accelerator
// table matches the key gets it through IOleControl::OnMnemonic.
void Mnemonic(Session& session, Arguments& args) {
    const std::string keyName = args.Word("KEY");
    const auto key = VirtualKeyNamed(keyName);
    if (!key) throw ScriptError("no key " + keyName);
    args.End();
    HWND focus = GetFocus();
    // This message is not posted or sent; it serves for matching and as the argument of
    // OnMnemonic. Its lParam is 0x20000001: a repeat count of 1, and bit 29, which Windows sets
    // while Alt is down. Without a focus window the form stands in as the target.
    MSG message = {focus ? focus : session.form().window().handle(), WM_SYSKEYDOWN, static_cast<WPARAM>(*key),
                         static_cast<LPARAM>(1u | 1u << 29), 0, {}};
    // The key state is set before the controls are asked, so that it agrees with the message while
    // they match and handle it.
    vx::SetHeldKeys(vx::kAltKey);
    vx::SetKeyDown(*key, true);
    for (HostedControl* control : session.form().Controls()) {
        const auto ole = ComPtr<IUnknown>(control->object()).As<IOleControl>();
        CONTROLINFO info = {};
        // The caller fills in cb before GetControlInfo, as COM structures with a size field
        // require.
        info.cb = sizeof info;
        // A control without IOleControl, with a failed call or without a table is passed over, and
        // the search goes on with the next.
        if (!ole || FAILED(ole->GetControlInfo(&info)) || !info.hAccel) continue;
        if (vx::MatchAccelerator(info.hAccel, message)) {
            // The first match ends the search whatever OnMnemonic returns, so a second control
            // with the same mnemonic is not tried. Leave by break, not return: the key state below
            // still has to be reset.
            ole->OnMnemonic(&message);
            break;
        }
    }
    vx::SetKeyDown(*key, false);
    // Clears the held keys altogether; it does not bring back a set that was held before the
    // command.
    vx::SetHeldKeys(vx::kNoKeys);
}

void Focus(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME|none");
    args.End();
    // `none` is tested before any lookup, so a control of that name cannot be given the focus
    // here.
    if (name == "none") {
        SetFocus(nullptr);
    } else if (HWND window = ControlWindowNamed(session, name)) {
        SetFocus(window);
    }
}

void CancelMode(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    args.End();
    // SendMessage returns after the window procedure has handled the message, so the next script
    // line sees its effect.
    if (HWND window = ControlWindowNamed(session, name)) SendMessageA(window, WM_CANCELMODE, 0, 0);
}

// Sends the notification alone and does not change which window is active; the zero lParam names
// no other window.
void Activate(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    static constexpr std::string_view kStates[] = {"active", "inactive"};
    const WORD state = args.Choice("active|inactive", kStates) == "active" ? WA_ACTIVE : WA_INACTIVE;
    args.End();
    if (HWND window = ControlWindowNamed(session, name)) SendMessageA(window, WM_ACTIVATE, state, 0);
}

void Wait(Session&, Arguments& args) {
    const LONG ms = args.Integer("MS");
    args.End();
    // Must come before the cast, which would turn -1 into 18446744073709551615 milliseconds. Zero
    // passes.
    if (ms < 0) throw ScriptError("time does not run backwards");
    vx::AdvanceClock(static_cast<std::uint64_t>(ms));
}

constexpr Command kCommands[] = {
    {"mouse", Mouse}, {"pointer", Pointer}, {"key", Key}, {"char", Char}, {"mnemonic", Mnemonic},
    {"focus", Focus}, {"cancelmode", CancelMode}, {"activate", Activate}, {"wait", Wait},
};

}  // namespace

std::span<const Command> InputCommands() { return kCommands; }

}  // namespace vxhost
