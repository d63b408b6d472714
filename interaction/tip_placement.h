// Where the tooltip window goes: sized to its text, centred under the pointer, kept on the
// screen. Plain arithmetic over the metrics the tip window reads, so it is checked on its own.
#pragma once

#include "base/types.h"

namespace interaction {

struct TipMetrics {
    int borderWidth;   // SM_CXBORDER
    int borderHeight;  // SM_CYBORDER
    int menuHeight;    // SM_CYMENU
    int screenWidth;   // SM_CXSCREEN
    int screenHeight;  // SM_CYSCREEN
};

// The window rectangle in screen coordinates for text of `text` size whose font has a space
// `spaceWidth` wide, for the pointer at `pointer` (screen).
[[nodiscard]] RECT TipWindowRect(SIZE text, int spaceWidth, POINT pointer, const TipMetrics& metrics);

// The metrics of the running system.
[[nodiscard]] TipMetrics SystemTipMetrics();

}  // namespace interaction
