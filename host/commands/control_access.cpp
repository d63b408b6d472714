/*
 * Looks up controls on the session's form and prints the failure itself, so callers need only stop
 * on null.
 */
#include "commands/control_access.h"

#include "automation/automation_error.h"

namespace vxhost {

HostedControl* ControlNamed(Session& session, const std::string& name) {
    HostedControl* control = session.form().Find(name);
    // A control that is on the form but has no object gets the same error as an unknown name.
    if (!control || !control->object()) session.out() << "error 0x800A01A8 424 \"Object required\"\n";
    return control && control->object() ? control : nullptr;
}

HWND ControlWindowNamed(Session& session, const std::string& name) {
    HostedControl* control = ControlNamed(session, name);
    if (!control) return nullptr;
    HWND window = control->window();
    if (!window) PrintAutomationError(session.out(), E_FAIL);
    return window;
}

}  // namespace vxhost
