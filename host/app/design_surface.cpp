/*
 * Lets the pointer select, move and size the items of a running form, and draws the marks of the
 * selection. Press picks the item and the gesture and records the starting point and rectangle,
 * Drag places the item from these, and Release ends the gesture but keeps the selection. The
 * selection is an index into the form's items, which the other methods read through selected().
 */
#include "app/design_surface.h"

#include <algorithm>

#include "gdi/rect.h"
#include "window/cursor.h"

namespace vxhost {
namespace {

constexpr LONG kHandle = 7;     // the grab handle's side
constexpr LONG kSmallest = 8;   // an item is never sized below this

// Centred on the item's last pixel: with right = 100 the handle runs from 96 up to but not
// including 103, 7 pixels around pixel 99.
RECT HandleOf(const RECT& item) {
    return {item.right - kHandle / 2 - 1, item.bottom - kHandle / 2 - 1, item.right + kHandle / 2, item.bottom + kHandle / 2};
}

// Right and bottom edges are outside, so items that touch never both claim a point.
bool Contains(const RECT& rect, POINT at) {
    return at.x >= rect.left && at.x < rect.right && at.y >= rect.top && at.y < rect.bottom;
}

}  // namespace

RunningForm::Item* DesignSurface::selected() const {
    // The index is checked at each use, so one past the end of the list acts as no selection.
    if (!selected_ || *selected_ >= form_.items().size()) return nullptr;
    return &form_.items()[*selected_];
}

// Also drops a gesture under way, so Drag does nothing until the next Press.
void DesignSurface::Select(std::size_t index) {
    selected_ = index;
    drag_ = Gesture::none;
}

void DesignSurface::ClearSelection() {
    selected_.reset();
    drag_ = Gesture::none;
}

void DesignSurface::Press(POINT at) {
    // The handle is tested before the items, because it sticks out 3 pixels past the corner and
    // may lie over another item, which would otherwise take the press.
    if (const RunningForm::Item* item = selected(); item && Contains(HandleOf(ItemRect(*item)), at)) {
        drag_ = Gesture::size;
    } else {
        selected_.reset();
        drag_ = Gesture::none;
        auto& items = form_.items();
        // Later items lie above earlier ones.
        for (std::size_t i = items.size(); i-- > 0;) {
            if (Contains(ItemRect(items[i]), at)) {
                selected_ = i;
                drag_ = Gesture::move;
                break;
            }
        }
    }
    if (const RunningForm::Item* item = selected()) {
        startRect_ = ItemRect(*item);
        start_ = at;
    }
}

void DesignSurface::Drag(POINT at) {
    RunningForm::Item* item = selected();
    if (!item || drag_ == Gesture::none) return;
    const LONG dx = at.x - start_.x;
    const LONG dy = at.y - start_.y;
    // Worked out from the rectangle at the press, not the current one, so steps do not add up and
    // moving the pointer back restores the item.
    RECT rect = startRect_;
    if (drag_ == Gesture::move) {
        OffsetRect(&rect, dx, dy);
    } else {
        // The left and top edges stay put. With left = 10, right = 50 and dx = -60, right becomes
        // max(18, -10) = 18, a width of 8.
        rect.right = std::max(rect.left + kSmallest, rect.right + dx);
        rect.bottom = std::max(rect.top + kSmallest, rect.bottom + dy);
    }
    const RECT now = ItemRect(*item);
    // Skips placing when nothing changed, as when the pointer moves on while the item is already
    // at its smallest.
    if (!EqualRect(&now, &rect)) form_.Place(*item, rect);
}

void DesignSurface::Release() { drag_ = Gesture::none; }

HCURSOR DesignSurface::CursorAt(POINT at) const {
    // Same order as in Press, so the cursor shows the gesture a press here would start.
    if (const RunningForm::Item* item = selected(); item && Contains(HandleOf(ItemRect(*item)), at))
        return LoadCursorA(nullptr, IDC_SIZENWSE);
    // Order does not matter here, unlike in Press: whichever item is hit, the cursor is the same.
    for (const RunningForm::Item& item : form_.items()) {
        if (Contains(ItemRect(item), at)) return LoadCursorA(nullptr, IDC_SIZEALL);
    }
    return LoadCursorA(nullptr, IDC_ARROW);
}

std::optional<RECT> DesignSurface::OverlayArea() const {
    const RunningForm::Item* item = selected();
    if (!item) return std::nullopt;
    RECT area = ItemRect(*item);
    // DrawOverlay puts its frame 1 pixel outside the item, so 2 covers it; the handle reaches
    // further and is joined in below.
    InflateRect(&area, 2, 2);
    RECT handle = HandleOf(ItemRect(*item));
    UnionRect(&area, &area, &handle);
    return area;
}

void DesignSurface::DrawOverlay(vx::Surface& image) const {
    const RunningForm::Item* item = selected();
    if (!item) return;
    RECT frame = ItemRect(*item);
    InflateRect(&frame, 1, 1);
    // An item may reach past the picture's edge, so each pixel is checked before it is written.
    const auto put = [&image](LONG x, LONG y, std::uint32_t pixel) {
        if (image.Contains(x, y)) image.Put(x, y, pixel);
    };
    // A dotted frame that reads on any colour, then a solid black handle.
    for (LONG x = frame.left; x < frame.right; ++x) {
        const std::uint32_t pixel = (x & 1) ? 0x000000 : 0xFFFFFF;
        put(x, frame.top, pixel);
        put(x, frame.bottom - 1, pixel);
    }
    for (LONG y = frame.top; y < frame.bottom; ++y) {
        const std::uint32_t pixel = (y & 1) ? 0x000000 : 0xFFFFFF;
        put(frame.left, y, pixel);
        put(frame.right - 1, y, pixel);
    }
    // Drawn after the frame so that it covers the frame's corner.
    const RECT handle = HandleOf(ItemRect(*item));
    for (LONG y = handle.top; y < handle.bottom; ++y)
        for (LONG x = handle.left; x < handle.right; ++x) put(x, y, 0x000000);
}

}  // namespace vxhost
