// Reaching the control a command names.
#pragma once

#include <string>

#include "form/hosted_control.h"
#include "session.h"

namespace vxhost {

// The control of that name; when the name holds none, prints `error 0x800A01A8 424 "Object
// required"` and gives null.
HostedControl* ControlNamed(Session& session, const std::string& name);

// The window of the control of that name; null, with the failure printed, when the name holds
// no control or the control has no window.
HWND ControlWindowNamed(Session& session, const std::string& name);

}  // namespace vxhost
