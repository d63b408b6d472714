// The picture of one of the host's screen windows: a top-level window (the form, or a modal
// dialog over it) with its child windows and the popups shown with it (tooltips, drop lists),
// composed from the pixels each window last painted. Only what changed is composed again:
// windows that will repaint, and windows that appeared, moved or went away since the last frame.
#pragma once

#include <map>
#include <vector>

#include "base/types.h"
#include "gdi/surface.h"

namespace vxhost {

// The modal dialog whose screen window shows `window`: the nearest among the window and its
// parents and owners; null when there is none, as the main screen (the form's) shows it.
[[nodiscard]] HWND ModalDialogShowing(HWND window);

class Compositor {
public:
    // The picture covers the screen area of `root`, a top-level window, as it is now. A modal
    // dialog's picture shows what that dialog shows; any other's, what no modal dialog shows.
    explicit Compositor(HWND root);

    // Call before the windows paint: notes the invalid areas and the windows whose place or
    // visibility changed.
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
    HWND dialog_;  // the modal dialog the picture is of, else null
    RECT screen_;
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
