/*
 * Shows the form, its dialogs and any loose popup each in a desktop window of its own. ShowFrame
 * first matches popups_ to the top-level windows now visible, then paints all the screens in one
 * pass and presents each with its changed areas. Popup windows are owned here; the form and the
 * dialogs are only referred to.
 */
#include "app/sdl/desktop_windows.h"

#include <algorithm>
#include <iostream>

#include "app/frame.h"
#include "window/window.h"

namespace vxhost {

ScreenWindow* DesktopWindows::Find(Uint32 id) {
    if (id == form_.id()) return &form_;
    for (ScreenWindow* dialog : dialogs_) {
        if (dialog->id() == id) return dialog;
    }
    for (auto& [handle, popup] : popups_) {
        if (popup->id() == id) return popup.get();
    }
    return nullptr;
}

// A popup is a live window that is neither a child nor the root of the form or of a dialog.
bool DesktopWindows::IsPopup(HWND handle) const {
    if (!IsWindow(handle) || (GetWindowLongA(handle, GWL_STYLE) & WS_CHILD) || handle == form_.root()) return false;
    return std::none_of(dialogs_.begin(), dialogs_.end(), [&](const ScreenWindow* dialog) { return dialog->root() == handle; });
}

// Climbs the parents until one is the root of a shown window, so a list dropped from a dialog is
// placed relative to that dialog. With no match, the form stands in.
ScreenWindow& DesktopWindows::Showing(HWND window) {
    for (HWND each = window; each; each = GetParent(each)) {
        if (each == form_.root()) return form_;
        for (ScreenWindow* dialog : dialogs_) {
            if (dialog->root() == each) return *dialog;
        }
        if (const auto popup = popups_.find(each); popup != popups_.end()) return *popup->second;
    }
    return form_;
}

void DesktopWindows::FollowPopups() {
    std::vector<HWND> showing;
    for (HWND handle : vx::AllWindows()) {
        if (IsPopup(handle) && IsWindowVisible(handle)) showing.push_back(handle);
    }
    const std::size_t before = popups_.size();
    // Popups hidden or destroyed since the last frame go first; those still showing keep their
    // window and are only moved.
    std::erase_if(popups_, [&](const auto& popup) {
        return std::find(showing.begin(), showing.end(), popup.first) == showing.end();
    });
    bool changed = popups_.size() != before;
    for (HWND handle : showing) {
        RECT rect;
        GetWindowRect(handle, &rect);
        const SDL_Point where = Showing(GetParent(handle)).DesktopPoint({rect.left, rect.top});
        if (const auto found = popups_.find(handle); found != popups_.end()) {
            found->second->MoveTo(where);
            continue;
        }
        auto popup = std::make_unique<ScreenWindow>(handle, where, ScreenKind::popup);
        if (!popup->ok()) {
            std::cerr << "vxhost: cannot show a popup: " << SDL_GetError() << '\n';
            continue;
        }
        popups_.emplace(handle, std::move(popup));
        changed = true;
    }
    // Without a window manager a window shown or gone takes the keyboard along.
    if (changed) SDL_SetWindowInputFocus(Active().sdl());
}

bool DesktopWindows::ShowFrame(const DesignSurface* design) {
    FollowPopups();
    std::vector<ScreenWindow*> shown = {&form_};
    shown.insert(shown.end(), dialogs_.begin(), dialogs_.end());
    for (auto& [handle, popup] : popups_) shown.push_back(popup.get());
    std::vector<FrameScreen> screens;
    for (ScreenWindow* each : shown) screens.push_back({&each->compositor(), nullptr, {}});
    // The form is always first in `shown`, and it alone carries the design overlay.
    screens.front().design = design;
    PaintFrame(screens);
    bool ok = true;
    // `&=` does not short-circuit, so the remaining windows are still presented after one fails.
    for (std::size_t i = 0; i < shown.size(); ++i) ok &= shown[i]->Present(screens[i].changed);
    return ok;
}

}  // namespace vxhost
