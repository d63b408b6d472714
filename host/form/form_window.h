// The form's own top-level window: the parent of every control's window, its client area at
// screen (0, 0) and as large as the screen. Its class is registered for the window's life.
#pragma once

#include "window/window.h"

namespace vxhost {

class FormWindow {
public:
    // Throws HostError when the window cannot be made.
    FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    ~FormWindow();

    HWND handle() const { return window_; }
    // Covers the screen again after its size changed.
    void FitScreen();

private:
    HWND window_ = nullptr;
};

}  // namespace vxhost
