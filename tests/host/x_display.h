// The X display an end-to-end test drives: the one in $DISPLAY, else an Xvfb of its own; and
// what the test needs of the server besides xdotool's input: finding a top-level window by
// its title, reading its pixels, and asking it to close as a window manager's close button does.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/types.h"

namespace vxhost {

class XDisplay {
public:
    // Check with ok(): no display and no Xvfb to start leaves it unusable.
    XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;
    ~XDisplay();

    bool ok() const { return display_ != nullptr; }
    // The shown top-level window with that title, waiting up to `seconds` for it to appear.
    std::optional<unsigned long> WaitForWindow(const std::string& title, double seconds);
    // Whether no shown top-level window has that title any more, waiting up to `seconds` for it to go.
    bool WaitForWindowGone(const std::string& title, double seconds);
    // How many top-level windows are shown (mapped) now.
    std::size_t ShownWindows();
    // The window's client area on the screen, and its size.
    POINT Origin(unsigned long window);
    SIZE Size(unsigned long window);
    // The window's pixels, row by row, as 0x00RRGGBB.
    std::vector<std::vector<std::uint32_t>> Capture(unsigned long window, int width, int height);
    // Sends WM_DELETE_WINDOW.
    void Close(unsigned long window);

private:
    void* display_ = nullptr;  // Display*
    pid_t server_ = 0;         // the Xvfb started here, if any
};

}  // namespace vxhost
