/*
 * Connects to the X server named by DISPLAY, or starts an Xvfb and connects to that, then answers
 * questions about windows over this one connection. The constructor puts a started server's name
 * into DISPLAY before opening it, so that Xlib and programs started later with this environment
 * find the same server. Title lookups walk the window tree from the root and are repeated until a
 * deadline. The window methods need an open connection, so ok() has to be checked first.
 */
#include "x_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "tied_child.h"

extern char** environ;

namespace vxhost {
namespace {

Display* AsDisplay(void* display) { return static_cast<Display*>(display); }

// A request on a window the host has just taken away fails; the caller sees the failure in
// the request's result. The library's own handler would end the test process there.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// Starts Xvfb on a free display it picks itself (-displayfd); the display's name, or nothing.
std::optional<std::string> StartXvfb(pid_t& server) {
    int pipeFds[2];
    // Both ends start as close-on-exec; SpawnTiedChild clears that for the write end only, so Xvfb
    // inherits just the end it writes to.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    std::vector<std::string> environment;
    for (char** each = environ; *each; ++each) environment.emplace_back(*each);
    server = SpawnTiedChild({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                            environment, ChildStreams{"/dev/null", "/dev/null", pipeFds[1]});
    // With this copy of the write end open, the read below would never see end of file, and an
    // Xvfb that exits without writing would block the test forever.
    close(pipeFds[1]);
    std::string number;
    char c;
    while (server != 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFds[0]);
    // A child that exits before it writes, for instance because exec failed, closes the pipe and
    // leaves the number empty.
    if (server == 0 || number.empty()) {
        server = 0;
        return std::nullopt;
    }
    // Xvfb writes the bare number and a newline, so "99\n" becomes ":99".
    return ":" + number;
}

// IsViewable also requires the window's ancestors to be mapped. A window that has vanished fails
// the request and counts as not shown.
bool Shown(Display* display, Window window) {
    XWindowAttributes attributes = {};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// A window is found once it is shown: a program names its window before it maps it.
std::optional<Window> FindByTitle(Display* display, Window under, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(display, under, &name) && name) {
        const bool match = title == name;
        XFree(name);
        // A match that is not shown does not end the search; its children are still looked at.
        if (match && Shown(display, under)) return under;
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    // The window may go away between being listed by its parent and being queried here; that
    // branch then simply yields nothing.
    if (!XQueryTree(display, under, &root, &parent, &children, &count)) return std::nullopt;
    std::optional<Window> found;
    // Depth first, and the first match wins. The search goes below the root's direct children
    // because a window manager may wrap a program's window in a frame of its own.
    for (unsigned i = 0; i < count && !found; ++i) found = FindByTitle(display, children[i], title);
    if (children) XFree(children);
    return found;
}

}  // namespace

XDisplay::XDisplay() {
    const char* existing = std::getenv("DISPLAY");
    if (!existing || !*existing) {
        const auto started = StartXvfb(server_);
        if (!started) return;
        setenv("DISPLAY", started->c_str(), 1);
    }
    display_ = XOpenDisplay(nullptr);
    // The handler applies to the whole process and stays in place after this object is gone.
    XSetErrorHandler(IgnoreError);
}

XDisplay::~XDisplay() {
    if (display_) XCloseDisplay(AsDisplay(display_));
    // Only a server started here is stopped. waitpid reaps it, and clearing DISPLAY keeps a later
    // XDisplay from taking the dead server's name for an existing one.
    if (server_) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        unsetenv("DISPLAY");
    }
}

std::optional<unsigned long> XDisplay::WaitForWindow(const std::string& title, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The deadline is tested before the first look, so zero seconds returns nothing even if the
    // window is there.
    while (std::chrono::steady_clock::now() < until) {
        if (const auto found = FindByTitle(AsDisplay(display_), DefaultRootWindow(AsDisplay(display_)), title))
            return *found;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

bool XDisplay::WaitForWindowGone(const std::string& title, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Here too, zero seconds returns false without looking, even when no such window exists.
    while (std::chrono::steady_clock::now() < until) {
        if (!FindByTitle(AsDisplay(display_), DefaultRootWindow(AsDisplay(display_)), title)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::size_t XDisplay::ShownWindows() {
    Display* display = AsDisplay(display_);
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    std::size_t shown = 0;
    // Only direct children of the root are counted; each viewable one adds 1.
    for (unsigned i = 0; i < count; ++i) shown += Shown(display, children[i]);
    if (children) XFree(children);
    return shown;
}

SIZE XDisplay::Size(unsigned long window) {
    XWindowAttributes attributes = {};
    // A window that no longer exists gives a size of 0 by 0.
    if (!XGetWindowAttributes(AsDisplay(display_), window, &attributes)) return {0, 0};
    return {attributes.width, attributes.height};
}

POINT XDisplay::Origin(unsigned long window) {
    int x = 0, y = 0;
    Window child;
    // Translates the window's own corner (0, 0) into root coordinates; the call requires child,
    // but its value is not used.
    XTranslateCoordinates(AsDisplay(display_), window, DefaultRootWindow(AsDisplay(display_)), 0, 0, &x, &y, &child);
    return {x, y};
}

std::vector<std::vector<std::uint32_t>> XDisplay::Capture(unsigned long window, int width, int height) {
    std::vector<std::vector<std::uint32_t>> rows;
    XImage* image = XGetImage(AsDisplay(display_), window, 0, 0, width, height, AllPlanes, ZPixmap);
    // XGetImage fails if the window is not viewable or the rectangle reaches beyond it; the caller
    // then gets no rows.
    if (!image) return rows;
    for (int y = 0; y < height; ++y) {
        auto& row = rows.emplace_back();
        // The mask drops whatever lies above the 24 colour bits: 0xFF336699 becomes 0x336699.
        for (int x = 0; x < width; ++x) row.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return rows;
}

void XDisplay::Close(unsigned long window) {
    Display* display = AsDisplay(display_);
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // Format 32 means the data is read as longs: the protocol atom first, then a timestamp.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    // No reply is awaited here, so without the flush the request could sit in Xlib's buffer.
    XFlush(display);
}

}  // namespace vxhost
