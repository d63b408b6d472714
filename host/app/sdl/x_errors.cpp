/*
 * Replaces Xlib's process-wide error handler with one that prints the error and returns, then puts
 * the earlier handler back on destruction.
 */
#include "app/sdl/x_errors.h"

#include <iostream>
#include <string_view>

#include <SDL.h>
#include <X11/Xlib.h>

namespace vxhost {
namespace {

int ReportError(Display* display, XErrorEvent* error) {
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::cerr << "vxhost: X error (" << text << ", request " << static_cast<int>(error->request_code) << ") ignored\n";
    return 0;
}

}  // namespace

// SDL's video must already be running, because without a current driver nothing is installed and
// the destructor then restores nothing.
XErrorsReported::XErrorsReported() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return;
    previous_ = reinterpret_cast<void*>(XSetErrorHandler(ReportError));
    installed_ = true;
}

XErrorsReported::~XErrorsReported() {
    if (installed_) XSetErrorHandler(reinterpret_cast<XErrorHandler>(previous_));
}

}  // namespace vxhost
