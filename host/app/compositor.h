// The picture of one of the host's screen windows: a top-level window (the form, a modal dialog
// over it, a popup such as a tooltip or a drop list) with its child windows, composed from the
// pixels each window last painted. Only what changed is composed again: windows that will
// repaint, and windows that appeared, moved or went away since the last frame.
#pragma once

#include <map>
#include <vector>

#include "base/types.h"
#include "gdi/rect.h"
#include "gdi/surface.h"

namespace vxhost {

class Compositor {
public:
    // The picture covers the screen area of `root`, a top-level window, wherever it stands.
    explicit Compositor(HWND root);

    // Call before the windows paint: notes the invalid areas and the windows whose place or
    // visibility changed. When the root itself moved or changed size, the picture follows
    // it and is composed afresh.
    void NoteChanges();
    // An area to compose again whatever the windows say (the host's own overlays), in the
    // picture's coordinates.
    void MarkDirty(const RECT& area);
    // Composes every noted area from the windows' surfaces; returns those areas in the
    // picture's coordinates (they do not overlap), and forgets them.
    std::vector<RECT> ComposeNoted();

    [[nodiscard]] HWND root() const { return root_; }
    // Where the picture's top-left corner stands on the screen.
    [[nodiscard]] POINT origin() const { return {screen_.left, screen_.top}; }
    const vx::Surface& image() const { return image_; }
    // For overlays drawn over what was composed.
    vx::Surface& image() { return image_; }

private:
    void MarkScreenDirty(RECT screen);
    void Compose(const RECT& area);

    HWND root_;
    RECT screen_;
    vx::Surface image_;
    std::vector<RECT> dirty_;
    struct Seen {
        RECT rect;
        bool visible;
        [[nodiscard]] bool Same(const Seen& other) const {
            return visible == other.visible && EqualRect(&rect, &other.rect);
        }
    };
    std::map<HWND, Seen> seen_;
};

}  // namespace vxhost
