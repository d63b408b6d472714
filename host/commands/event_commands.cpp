// Events: what the handler of one event does from now on.
#include "commands/command.h"
#include "commands/control_access.h"
#include "script/script_error.h"

namespace vxhost {
namespace {

// An unknown event or parameter throws a ScriptError, whereas a control that ControlNamed does not
// return ends the command without a throw here.
void On(Session& session, Arguments& args) {
    const MemberRef target = args.Member("NAME.EVENT");
    const std::string action = args.Word("ARG|destroy|off");
    std::optional<vx::Variant> value;
    // `destroy` and `off` take no VALUE, so a value after either word is left for End() to meet.
    if (action != "destroy" && action != "off") value = args.Value("VALUE");
    args.End();

    HostedControl* control = ControlNamed(session, target.object);
    if (!control) return;
    const EventDescription* event = control->catalog().Event(target.member);
    if (!event) throw ScriptError(target.object + " has no event " + target.member);
    // From here on the catalogue's event->name is the key, not the script's spelling of it.
    if (action == "destroy") return control->handlers().Destroy(event->name);
    if (action == "off") return control->handlers().Off(event->name);
    const EventParameter* parameter = event->Parameter(action);
    if (!parameter) throw ScriptError(event->name + " has no parameter " + action);
    if (!parameter->byReference) throw ScriptError(event->name + "'s " + parameter->name + " is not by reference");
    // The value is present here, because the two actions that leave it empty have returned above.
    control->handlers().Assign(event->name, parameter->name, std::move(*value));
}

constexpr Command kCommands[] = {
    {"on", On},
};

}  // namespace

std::span<const Command> EventCommands() { return kCommands; }

}  // namespace vxhost
