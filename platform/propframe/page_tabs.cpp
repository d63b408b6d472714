#include "propframe/page_tabs.h"

#include <algorithm>

#include "gdi/draw.h"
#include "gdi/syscolors.h"

namespace vx {
namespace {

void Bar(HDC dc, LONG left, LONG top, LONG right, LONG bottom, int colour) {
    const RECT bar{left, top, right, bottom};
    if (left < right && top < bottom) FillRect(dc, &bar, GetSysColorBrush(colour));
}

// A tab over [left, right) from `top` down to `bottom`, open at the bottom, corners cut.
void Tab(HDC dc, LONG left, LONG top, LONG right, LONG bottom) {
    Bar(dc, left, top + 2, left + 1, bottom, COLOR_BTNHIGHLIGHT);
    Bar(dc, left + 1, top + 1, left + 2, top + 2, COLOR_BTNHIGHLIGHT);
    Bar(dc, left + 2, top, right - 2, top + 1, COLOR_BTNHIGHLIGHT);
    Bar(dc, right - 2, top + 1, right - 1, top + 2, COLOR_3DDKSHADOW);
    Bar(dc, right - 2, top + 2, right - 1, bottom, COLOR_BTNSHADOW);
    Bar(dc, right - 1, top + 2, right, bottom, COLOR_3DDKSHADOW);
}

RECT PageFrame(const RECT& page) { return {page.left - 2, page.top - 2, page.right + 2, page.bottom + 2}; }

}  // namespace

void PaintPageTabs(HDC dc, std::span<const RECT> titles, std::size_t active, const RECT& page) {
    const RECT frame = PageFrame(page);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (i != active) Tab(dc, titles[i].left - 2, titles[i].top - 2, titles[i].right + 2, frame.top);
    }
    // The page's frame: light above and to the left, shadow below and to the right.
    Bar(dc, frame.left, frame.top, frame.right - 1, frame.top + 1, COLOR_BTNHIGHLIGHT);
    Bar(dc, frame.left, frame.top, frame.left + 1, frame.bottom - 1, COLOR_BTNHIGHLIGHT);
    Bar(dc, frame.left + 1, frame.bottom - 2, frame.right - 1, frame.bottom - 1, COLOR_BTNSHADOW);
    Bar(dc, frame.right - 2, frame.top + 1, frame.right - 1, frame.bottom - 1, COLOR_BTNSHADOW);
    Bar(dc, frame.left, frame.bottom - 1, frame.right, frame.bottom, COLOR_3DDKSHADOW);
    Bar(dc, frame.right - 1, frame.top, frame.right, frame.bottom, COLOR_3DDKSHADOW);
    if (active >= titles.size()) return;
    // The shown page's tab stands over the others and opens into the page.
    const RECT& title = titles[active];
    const LONG left = std::max(frame.left, title.left - 4);
    const LONG right = std::min(frame.right, title.right + 4);
    Bar(dc, left + 1, title.top - 4, right - 1, frame.top + 1, COLOR_BTNFACE);
    Tab(dc, left, title.top - 4, right, frame.top + 1);
}

RECT PageTabsArea(std::span<const RECT> titles, const RECT& page) {
    // Down to the page frame's top line, where the shown tab opens into the page.
    RECT area = {page.left - 2, page.top - 2, page.right + 2, page.top - 1};
    for (const RECT& title : titles) {
        area.left = std::min(area.left, title.left - 4);
        area.top = std::min(area.top, title.top - 4);
        area.right = std::max(area.right, title.right + 4);
    }
    return area;
}

}  // namespace vx
