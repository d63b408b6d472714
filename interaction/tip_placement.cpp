#include "interaction/tip_placement.h"

#include "window/metrics.h"

namespace interaction {

RECT TipWindowRect(SIZE text, int spaceWidth, POINT pointer, const TipMetrics& metrics) {
    const int dx = 2 * metrics.borderWidth + spaceWidth;
    const int dy = 2 * metrics.borderHeight + 1;
    const int width = text.cx + 2 * dx;
    const int height = text.cy + 2 * dy;

    int left = pointer.x - width / 2;
    if (left + width > metrics.screenWidth)
        left = metrics.screenWidth - width;
    else if (left < 0)
        left = 0;
    // Only the bottom edge is kept: a tip near it moves up and may cover the pointer.
    int top = pointer.y + metrics.menuHeight * 5 / 4;
    if (top + height > metrics.screenHeight) top = metrics.screenHeight - height;
    return RECT{left, top, left + width, top + height};
}

TipMetrics SystemTipMetrics() {
    return TipMetrics{GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER), GetSystemMetrics(SM_CYMENU),
                      GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace interaction
