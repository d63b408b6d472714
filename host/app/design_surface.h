// Design mode's pointer handling: a press selects the item under the pointer (or none); a drag
// moves it, or sizes it when the press was on its grab handle at the bottom-right corner. The
// selection is drawn over the composed picture as a frame with that handle.
#pragma once

#include <optional>

#include "app/running_form.h"
#include "gdi/surface.h"

namespace vxhost {

class DesignSurface {
public:
    explicit DesignSurface(RunningForm& form) : form_(form) {}

    void Press(POINT at);
    void Drag(POINT at);
    void Release();
    // The pointer shape for `at`: IDC_SIZENWSE on the handle, IDC_SIZEALL over an item, else the arrow.
    [[nodiscard]] HCURSOR CursorAt(POINT at) const;

    RunningForm::Item* selected() const;
    [[nodiscard]] std::optional<std::size_t> selectedIndex() const { return selected_; }
    void Select(std::size_t index);
    void ClearSelection();
    // The area the selection's frame covers, for the compositor to redraw when it changes.
    [[nodiscard]] std::optional<RECT> OverlayArea() const;
    // Draws the frame and handle into `image` (the screen's picture).
    void DrawOverlay(vx::Surface& image) const;

private:
    enum class Gesture { none, move, size };

    RunningForm& form_;
    std::optional<std::size_t> selected_;
    Gesture drag_ = Gesture::none;
    RECT startRect_ = {};   // the item's rectangle when the drag began
    POINT start_ = {};      // where the drag began
};

}  // namespace vxhost
