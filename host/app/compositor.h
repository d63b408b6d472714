// The picture of the screen the host shows: the form window with its child windows and the
// popups (tooltips) over it, composed from the pixels each window last painted. Only what
// changed is composed again: windows that will repaint, and windows that appeared, moved or
// went away since the last frame.
#pragma once

#include <map>
#include <vector>

#include "base/types.h"
#include "gdi/surface.h"

namespace vxhost {

class Compositor {
public:
    // The screen is the form's client area: `width` x `height` from the screen's origin.
    Compositor(int width, int height);

    // Call before the windows paint: notes the invalid areas and the windows whose place or
    // visibility changed.
    void NoteChanges();
    // An area to compose again whatever the windows say (the host's own overlays).
    void MarkDirty(const RECT& screen);
    // Composes every noted area from the windows' surfaces; returns those areas (which
    // do not overlap), and forgets them.
    std::vector<RECT> ComposeNoted();

    const vx::Surface& image() const { return image_; }
    // For overlays drawn over what was composed.
    vx::Surface& image() { return image_; }

private:
    void Compose(const RECT& area);

    vx::Surface image_;
    std::vector<RECT> dirty_;
    struct Seen {
        RECT rect;
        bool visible;
        [[nodiscard]] bool Same(const Seen& other) const {
            return visible == other.visible && rect.left == other.rect.left && rect.top == other.rect.top &&
                   rect.right == other.rect.right && rect.bottom == other.rect.bottom;
        }
    };
    std::map<HWND, Seen> seen_;
};

}  // namespace vxhost
