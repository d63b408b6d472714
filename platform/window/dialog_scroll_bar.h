// A vertical scroll bar drawn inside a control's client area (platform-internal), as an open
// drop list shows one: its parts, where a point falls on them, and the classic look. The bar
// scrolls a list of `count` rows of which `shown` fit, the first shown being `first`.
#pragma once

#include "base/types.h"

namespace vx {

enum class ScrollPart { none, upArrow, pageUp, thumb, pageDown, downArrow };

struct ScrollRange {
    int first = 0;
    int shown = 1;
    int count = 0;
    [[nodiscard]] int Last() const { return count > shown ? count - shown : 0; }  // the largest `first`
};

// The bar's strip at the right of `client`, SM_CXVSCROLL wide.
[[nodiscard]] RECT ScrollBarStrip(const RECT& client);
[[nodiscard]] ScrollPart ScrollPartAt(const RECT& bar, const ScrollRange& range, POINT at);
// The thumb's box (empty when the track is too short to hold one).
[[nodiscard]] RECT ScrollThumb(const RECT& bar, const ScrollRange& range);
// The first row that puts the thumb's top at `thumbTop`, as dragging it does.
[[nodiscard]] int ScrollFirstForThumbTop(const RECT& bar, const ScrollRange& range, int thumbTop);
// Raised arrow buttons with black arrows (a pressed one flat, its arrow a pixel down and right),
// the track in a checkerboard of button highlight and face, and a raised thumb.
void PaintScrollBar(HDC dc, const RECT& bar, const ScrollRange& range, ScrollPart pressed);

}  // namespace vx
