// Controls: create, size, destroy, and the ambient properties of their sites.
#include "automation/automation_error.h"
#include "commands/command.h"
#include "commands/control_access.h"
#include "commands/placement_arguments.h"
#include "ole/control_site.h"
#include "script/script_error.h"

namespace vxhost {
namespace {

// The script chooses only the name and the placement; the class is fixed by kControlProgId.
void New(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    const Placement placement = TakePlacement(args);
    args.End();
    const HRESULT hr = session.form().New(name, kControlProgId, placement);
    if (FAILED(hr)) PrintAutomationError(session.out(), hr);
}

void Resize(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    const LONG width = args.Integer("W");
    const LONG height = args.Integer("H");
    args.End();
    HostedControl* control = ControlNamed(session, name);
    if (!control) return;
    const HRESULT hr = control->SetSize({width, height});
    if (FAILED(hr)) PrintAutomationError(session.out(), hr);
}

void Destroy(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    args.End();
    // ControlNamed serves here only as the check that prints the error; the form then destroys by
    // name.
    if (ControlNamed(session, name)) session.form().Destroy(name);
}

void PrintSize(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME");
    args.End();
    HostedControl* control = ControlNamed(session, name);
    if (!control) return;
    SIZE size = {};
    const HRESULT hr = control->GetSize(size);
    if (FAILED(hr)) return PrintAutomationError(session.out(), hr);
    session.out() << "size " << name << ' ' << size.cx << ' ' << size.cy << '\n';
}

// Works in two passes, first storing the value in every target's site and then notifying the
// controls, since a control may read its ambients back while it is being notified.
void Ambient(Session& session, Arguments& args) {
    const std::string name = args.Word("NAME|*");
    const std::string property = args.Word("PROP");
    const vx::Variant value = args.Value("VALUE");
    args.End();
    // An unknown property ends the command before a control is looked up.
    const auto id = Ambients::IdOf(property);
    if (!id) throw ScriptError("no ambient " + property + " (UserMode, UIDead, DisplayAsDefault, DisplayName, BackColor)");

    std::vector<HostedControl*> targets;
    // On an empty form "*" gives no targets and prints nothing. A name that is not found has its
    // error printed by ControlNamed, and both loops below then have nothing to do.
    if (name == "*") {
        targets = session.form().Controls();
    } else if (HostedControl* control = ControlNamed(session, name)) {
        targets.push_back(control);
    }
    for (HostedControl* control : targets) {
        // A value that a site refuses ends the command before any control is notified.
        if (!control->site().ambients().Set(*id, value))
            throw ScriptError("the value does not suit the ambient " + property);
    }
    // Each control hears of the change only once every site holds the new value.
    for (HostedControl* control : targets) {
        // Controls without IOleControl cannot be told of the change and are skipped silently.
        if (const auto ole = ComPtr<IUnknown>(control->object()).As<IOleControl>()) ole->OnAmbientPropertyChange(*id);
    }
}

constexpr Command kCommands[] = {
    {"new", New}, {"resize", Resize}, {"destroy", Destroy}, {"size", PrintSize}, {"ambient", Ambient},
};

}  // namespace

// FindCommand searches this table; a command added to it needs no registration elsewhere.
std::span<const Command> ControlCommands() { return kCommands; }

}  // namespace vxhost
