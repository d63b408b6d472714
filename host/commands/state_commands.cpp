// Inspection: the control's internal state, read through the inspection interface that a
// control offers test containers, with the window system's capture and focus, and its layout
// boxes.
#include "commands/command.h"
#include "commands/control_access.h"
#include "automation/automation_error.h"
#include "ole/control_internals.h"
#include "window/capture_focus.h"

namespace vxhost {
namespace {

// The state, or nothing with the failure printed.
std::optional<VXCONTROLSTATE> ReadState(Session& session, HostedControl& control) {
    const auto inspect = ComPtr<IUnknown>(control.object()).As<IVxControlInspect>();
    VXCONTROLSTATE state = {};
    const HRESULT hr = inspect ? inspect->GetState(&state) : E_NOINTERFACE;
    if (SUCCEEDED(hr)) return state;
    PrintAutomationError(session.out(), hr);
    return std::nullopt;
}

void State(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    args.End();
    HostedControl* control = ControlNamed(session, name);
    if (!control) return;
    const auto state = ReadState(session, *control);
    if (!state) return;
    const auto flag = [](BOOL value) { return value ? 1 : 0; };
    // Capture and focus are the window system's: held when the control's own window holds them.
    HWND window = control->window();
    session.out() << "state " << name << " ButtonState=" << state->buttonState << " Tracking=" << flag(state->tracking)
                  << " Hover=" << state->hoverState << " Enabled=" << flag(state->enabled)
                  << " EnableRequested=" << flag(state->enableRequested)
                  << " EnableAllowed=" << flag(state->enableAllowed) << " CanMove=" << flag(state->canMove)
                  << " OwnPicDisabled=" << flag(state->ownPicDisabled) << " Modified=" << flag(state->modified)
                  << " Capture=" << flag(window && GetCapture() == window)
                  << " Focus=" << flag(window && GetFocus() == window) << '\n';
}

void Layout(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    args.End();
    HostedControl* control = ControlNamed(session, name);
    if (!control) return;
    const auto state = ReadState(session, *control);
    if (!state) return;
    const RECT& pic = state->picture;
    const RECT& text = state->text;
    session.out() << "layout " << name << " rPic=" << pic.left << ',' << pic.top << ',' << pic.right << ','
                  << pic.bottom << " rText=" << text.left << ',' << text.top << ',' << text.right << ','
                  << text.bottom << '\n';
}

constexpr Command kCommands[] = {
    {"state", State},
    {"layout", Layout},
};

}  // namespace

std::span<const Command> InspectionCommands() { return kCommands; }

}  // namespace vxhost
