#include "app/compositor.h"

#include <algorithm>
#include <cstring>

#include "gdi/rect.h"
#include "gdi/syscolors.h"
#include "window/window_object.h"

namespace vxhost {
namespace {

RECT ScreenRect(const vx::WindowObject& window) {
    const POINT origin = vx::WindowOrigin(window);
    return {origin.x, origin.y, origin.x + window.Width(), origin.y + window.Height()};
}

// The border is the system's to draw, in the window-frame colour.
void DrawFrame(vx::Surface& target, const RECT& frame, const RECT& area) {
    const std::uint32_t colour = vx::PixelFromColor(GetSysColor(COLOR_WINDOWFRAME));
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) {
            if (x == frame.left || y == frame.top || x == frame.right - 1 || y == frame.bottom - 1)
                target.Put(x, y, colour);
        }
    }
}

// Copies the part of `window`'s surface inside `clip` (screen coordinates), then its visible
// children over it, each clipped to its parent's client area.
void DrawWindow(vx::Surface& target, const vx::WindowObject& window, RECT clip) {
    const RECT onScreen = ScreenRect(window);
    RECT area;
    if (!IntersectRect(&area, &onScreen, &clip) || !window.surface) return;
    for (LONG y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* from = window.surface->Row(y - onScreen.top) + (area.left - onScreen.left);
        std::memcpy(target.Row(y) + area.left, from, static_cast<std::size_t>(area.right - area.left) * 4);
    }
    RECT client = window.ClientOnSurface();
    OffsetRect(&client, onScreen.left, onScreen.top);
    if (window.Border()) DrawFrame(target, onScreen, area);
    if (!IntersectRect(&clip, &clip, &client)) return;
    for (HWND handle : window.children) {
        const auto child = vx::FindWindowObject(handle);
        if (child && (child->style & WS_VISIBLE)) DrawWindow(target, *child, clip);
    }
}

// Adds `area` to the list, merged with every rectangle it overlaps, so the list never
// holds an area twice.
void AddArea(std::vector<RECT>& areas, RECT area) {
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = areas.begin(); it != areas.end(); ++it) {
            RECT overlap;
            if (IntersectRect(&overlap, &*it, &area)) {
                UnionRect(&area, &area, &*it);
                areas.erase(it);
                merged = true;
                break;
            }
        }
    }
    areas.push_back(area);
}

}  // namespace

Compositor::Compositor(int width, int height) : image_(width, height) {
    MarkDirty({0, 0, width, height});
}

void Compositor::MarkDirty(const RECT& screen) {
    RECT area;
    const RECT bounds = {0, 0, image_.Width(), image_.Height()};
    if (IntersectRect(&area, &screen, &bounds)) AddArea(dirty_, area);
}

void Compositor::NoteChanges() {
    std::map<HWND, Seen> now;
    for (HWND handle : vx::AllWindows()) {
        const auto window = vx::FindWindowObject(handle);
        if (!window) continue;
        const Seen seen{ScreenRect(*window), IsWindowVisible(handle) != FALSE};
        now[handle] = seen;
        const auto before = seen_.find(handle);
        if (before == seen_.end() || !before->second.Same(seen)) {
            if (before != seen_.end() && before->second.visible) MarkDirty(before->second.rect);
            if (seen.visible) MarkDirty(seen.rect);
        }
        if (window->update && seen.visible) {
            RECT update = *window->update;
            const RECT client = window->ClientOnSurface();
            OffsetRect(&update, seen.rect.left + client.left, seen.rect.top + client.top);
            MarkDirty(update);
        }
    }
    for (const auto& [handle, seen] : seen_) {
        if (!now.contains(handle) && seen.visible) MarkDirty(seen.rect);
    }
    seen_ = std::move(now);
}

std::vector<RECT> Compositor::ComposeNoted() {
    std::vector<RECT> composed = std::move(dirty_);
    dirty_.clear();
    for (const RECT& area : composed) Compose(area);
    return composed;
}

void Compositor::Compose(const RECT& area) {
    for (LONG y = area.top; y < area.bottom; ++y)
        std::fill(image_.Row(y) + area.left, image_.Row(y) + area.right, 0u);
    // Top-level windows in creation order: the form first, then the popups over it.
    for (HWND handle : vx::AllWindows()) {
        const auto window = vx::FindWindowObject(handle);
        if (window && !window->IsChildWindow() && (window->style & WS_VISIBLE)) DrawWindow(image_, *window, area);
    }
}

}  // namespace vxhost
