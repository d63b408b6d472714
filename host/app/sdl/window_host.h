// `vxhost run`: a running form in an SDL window. The user's pointer and keys reach the
// controls as window messages (run mode) or move and size them (design mode, F12); timers run
// on the real clock; only what the windows invalidated is composed and shown again. A modal
// dialog (a control's property frame, an About box) opens in a window of its own over the
// form and takes the input until it closes; message boxes are dialogs of the same kind. Closing
// the form's window after changes asks whether to save them first.
#pragma once

#include <filesystem>
#include <string>

#include "app/opened_form.h"

namespace vxhost {

struct WindowHostOptions {
    // Where Ctrl+S writes the form; empty: saving is not offered.
    std::filesystem::path savePath;
    // The file that is open, as the title bar names it after the form's caption.
    std::string openedName;
};

// True when SDL can open a window here (a display is reachable).
bool DisplayAvailable();

// Runs until the window is closed; returns the exit status (0, or 1 when SDL fails, with the
// reason on standard error).
int RunInWindow(OpenedForm& opened, const WindowHostOptions& options);

}  // namespace vxhost
