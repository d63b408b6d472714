// Runs a script line by line: each line's command acts on the session in order.
#pragma once

#include <istream>
#include <ostream>

#include "session.h"

namespace vxhost {

// Exit status of a script run: the script ran to its end; a line did not parse or named an
// unknown command (`line N: reason` on `errors`, the script stops there); the host failed.
enum ScriptStatus : int { kScriptCompleted = 0, kHostFailed = 1, kScriptRejected = 2 };

ScriptStatus RunScript(std::istream& script, Session& session, std::ostream& errors);

}  // namespace vxhost
