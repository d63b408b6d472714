// The object behind an HWND (platform-internal): class, procedure, tree links, placement, the
// surface it paints into and what of it needs painting.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gdi/surface.h"
#include "window/window.h"

namespace vx {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    HICON icon = nullptr;
};

struct WindowObject {
    HWND handle = nullptr;
    std::shared_ptr<const WindowClass> windowClass;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;  // WS_CHILD: the parent; otherwise the owner
    std::vector<HWND> children;  // WS_CHILD windows, in creation order
    std::vector<HWND> owned;     // popups owned by this window
    RECT rect{};  // in the parent's client coordinates for a child, else on the screen
    std::string text;
    LONG_PTR userData = 0;
    bool destroying = false;
    // Painting: the window's own pixels (border included), and the invalid part of the client
    // area with its erase flag.
    std::shared_ptr<Surface> surface;
    std::optional<RECT> update;
    bool erase = false;

    [[nodiscard]] bool IsChildWindow() const { return (style & WS_CHILD) != 0; }
    [[nodiscard]] int Border() const { return (style & WS_BORDER) ? 1 : 0; }
    [[nodiscard]] int Width() const { return rect.right - rect.left; }
    [[nodiscard]] int Height() const { return rect.bottom - rect.top; }
    // The client area in the window's surface coordinates.
    [[nodiscard]] RECT ClientOnSurface() const;
};

// The live window for a handle, or null.
[[nodiscard]] std::shared_ptr<WindowObject> FindWindowObject(HWND window);
// The screen position of the window's top-left corner (border included).
[[nodiscard]] POINT WindowOrigin(const WindowObject& window);

// As a window goes away every part of the window system forgets it.
void ForgetCaptureAndFocus(HWND window);
void KillWindowTimers(HWND window);
void DropQueuedMessages(HWND window);

// The earliest timer (of `window`, or of any window when null) due at `now`, as the WM_TIMER
// message the queue gives for it; it is rescheduled one period on.
bool TakeDueTimer(HWND window, std::uint64_t now, MSG* msg);

}  // namespace vx
