#include "app/compositor.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "gdi/rect.h"
#include "gdi/syscolors.h"
#include "window/window_object.h"

namespace vxhost {
namespace {

RECT ScreenRect(const vx::WindowObject& window) {
    const POINT origin = vx::WindowOrigin(window);
    return {origin.x, origin.y, origin.x + window.Width(), origin.y + window.Height()};
}

RECT WindowScreenRect(HWND handle) {
    const auto window = vx::FindWindowObject(handle);
    return window ? ScreenRect(*window) : RECT{0, 0, 0, 0};
}

// The picture in screen coordinates: `origin` is where its pixel (0, 0) stands.
struct Target {
    vx::Surface& image;
    POINT origin;
    std::uint32_t* At(LONG x, LONG y) const { return image.Row(y - origin.y) + (x - origin.x); }
};

// The border is the system's to draw, in the window-frame colour.
void DrawFrame(const Target& target, const RECT& frame, const RECT& area) {
    const std::uint32_t colour = vx::PixelFromColor(GetSysColor(COLOR_WINDOWFRAME));
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) {
            if (x == frame.left || y == frame.top || x == frame.right - 1 || y == frame.bottom - 1)
                *target.At(x, y) = colour;
        }
    }
}

// Copies the part of `window`'s surface inside `clip` (screen coordinates), then its visible
// children over it, each clipped to its parent's client area.
void DrawWindow(const Target& target, const vx::WindowObject& window, RECT clip) {
    const RECT onScreen = ScreenRect(window);
    RECT area;
    if (!IntersectRect(&area, &onScreen, &clip) || !window.surface) return;
    for (LONG y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* from = window.surface->Row(y - onScreen.top) + (area.left - onScreen.left);
        std::memcpy(target.At(area.left, y), from, static_cast<std::size_t>(area.right - area.left) * 4);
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

// Which of the live windows are the root and its descendants, each answered once: the windows
// come parents first.
class InRootTree {
public:
    explicit InRootTree(HWND root) : root_(root) {}
    bool operator()(HWND handle, const vx::WindowObject& window) {
        const bool in = window.IsChildWindow() ? known_[window.parent] : handle == root_;
        known_[handle] = in;
        return in;
    }

private:
    HWND root_;
    std::unordered_map<HWND, bool> known_;
};

}  // namespace

Compositor::Compositor(HWND root)
    : root_(root), screen_(WindowScreenRect(root)), image_(screen_.right - screen_.left, screen_.bottom - screen_.top) {
    MarkScreenDirty(screen_);
}

void Compositor::MarkDirty(const RECT& area) {
    RECT screen = area;
    OffsetRect(&screen, screen_.left, screen_.top);
    MarkScreenDirty(screen);
}

void Compositor::MarkScreenDirty(RECT screen) {
    RECT area;
    if (!IntersectRect(&area, &screen, &screen_)) return;
    OffsetRect(&area, -screen_.left, -screen_.top);
    AddArea(dirty_, area);
}

void Compositor::NoteChanges() {
    if (const RECT now = WindowScreenRect(root_); !EqualRect(&now, &screen_)) {
        // The root's own pixels took this size, so the picture may too; should the memory not
        // be had, the picture stays as it was until a later frame.
        if (!image_.Resize(std::max<LONG>(now.right - now.left, 1), std::max<LONG>(now.bottom - now.top, 1))) return;
        screen_ = now;
        seen_.clear();
        dirty_.clear();
        MarkScreenDirty(screen_);
    }
    std::map<HWND, Seen> now;
    InRootTree inTree(root_);
    for (HWND handle : vx::AllWindows()) {
        const auto window = vx::FindWindowObject(handle);
        if (!window || !inTree(handle, *window)) continue;
        const Seen seen{ScreenRect(*window), IsWindowVisible(handle) != FALSE};
        now[handle] = seen;
        const auto before = seen_.find(handle);
        if (before == seen_.end() || !before->second.Same(seen)) {
            if (before != seen_.end() && before->second.visible) MarkScreenDirty(before->second.rect);
            if (seen.visible) MarkScreenDirty(seen.rect);
        }
        if (window->update && seen.visible) {
            RECT update = *window->update;
            const RECT client = window->ClientOnSurface();
            OffsetRect(&update, seen.rect.left + client.left, seen.rect.top + client.top);
            MarkScreenDirty(update);
        }
    }
    for (const auto& [handle, seen] : seen_) {
        if (!now.contains(handle) && seen.visible) MarkScreenDirty(seen.rect);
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
    RECT screen = area;
    OffsetRect(&screen, screen_.left, screen_.top);
    if (const auto root = vx::FindWindowObject(root_); root && (root->style & WS_VISIBLE))
        DrawWindow(Target{image_, origin()}, *root, screen);
}

}  // namespace vxhost
