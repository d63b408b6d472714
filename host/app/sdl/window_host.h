// `vxhost run`: a running form in an SDL window. The user's pointer and keys reach the
// controls as window messages (run mode) or move and size them (design mode, F12); timers run
// on the real clock; only what the windows invalidated is composed and shown again.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "app/running_form.h"

namespace vxhost {

struct WindowHostOptions {
    // Where Ctrl+S writes the form; empty: saving is not offered.
    std::filesystem::path savePath;
};

// True when SDL can open a window here (a display is reachable).
bool DisplayAvailable();

// Runs until the window is closed; returns the exit status (0, or 1 when SDL fails, with the
// reason on standard error).
int RunInWindow(RunningForm& form, const WindowHostOptions& options);

}  // namespace vxhost
