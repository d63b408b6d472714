#include "commands/control_access.h"

namespace vxhost {

HostedControl* ControlNamed(Session& session, const std::string& name) {
    HostedControl* control = session.form().Find(name);
    if (!control || !control->object()) session.out() << "error 0x800A01A8 424 \"Object required\"\n";
    return control && control->object() ? control : nullptr;
}

}  // namespace vxhost
