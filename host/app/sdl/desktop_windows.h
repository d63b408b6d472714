// The host's windows on the user's desktop: the form's, one for each modal dialog open over it
// (innermost last), and one for each popup of ours that shows (a tooltip, a drop list), placed
// over the window it belongs to. One frame paints the invalid windows once and shows what
// changed in every desktop window.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <SDL.h>

#include "app/design_surface.h"
#include "app/sdl/screen_window.h"

namespace vxhost {

class DesktopWindows {
public:
    explicit DesktopWindows(ScreenWindow& form) : form_(form) {}

    ScreenWindow& form() { return form_; }
    // The window that takes the input: the innermost modal dialog's, else the form's.
    ScreenWindow& Active() { return dialogs_.empty() ? form_ : *dialogs_.back(); }
    [[nodiscard]] bool InDialog() const { return !dialogs_.empty(); }

    // A modal dialog's window while the dialog runs.
    void PushDialog(ScreenWindow& dialog) { dialogs_.push_back(&dialog); }
    void PopDialog() { dialogs_.pop_back(); }

    // Ours: the form's, a dialog's or a popup's window; null for another.
    ScreenWindow* Find(Uint32 id);
    ScreenWindow* Find(SDL_Window* window) { return window ? Find(SDL_GetWindowID(window)) : nullptr; }
    [[nodiscard]] bool IsPopup(const ScreenWindow& window) const { return popups_.contains(window.root()); }

    // Opens a window for each popup that shows now, moves the others where their popups stand
    // and closes the windows of popups gone or hidden; then paints and shows what changed, the
    // design selection drawn over the form when `design` is given. False when SDL fails.
    bool ShowFrame(const DesignSurface* design);

private:
    void FollowPopups();
    [[nodiscard]] bool IsPopup(HWND handle) const;
    // The desktop window showing `window` or, for a window none shows, what it belongs to.
    ScreenWindow& Showing(HWND window);

    ScreenWindow& form_;
    std::vector<ScreenWindow*> dialogs_;  // outermost first
    std::map<HWND, std::unique_ptr<ScreenWindow>> popups_;
};

}  // namespace vxhost
