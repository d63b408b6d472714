// What OnDraw hands to the caption stage: the rectangles of this paint, already moved to the
// drawing origin and offset for the pressed state, the translated colours and the caption.
#pragma once

#include <string>

#include "base/types.h"

namespace render {

struct CaptionStage {
    RECT bounds{};
    RECT face{};  // still the bounds in the new look at this point
    RECT caption{};
    RECT picture{};
    bool disabled = false;
    COLORREF back = 0;
    COLORREF fore = 0;
    COLORREF disabledColor = 0;
    std::string text;
};

// The disabled caption colour: DisabledColor, except that when it equals BackColor each
// component of 0x40 or more is lowered by 0x40, so the text stays visible.
[[nodiscard]] COLORREF DisabledCaptionColor(COLORREF disabledColor, COLORREF back);

}  // namespace render
