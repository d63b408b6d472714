// The property frame's row of page titles drawn as tabs: each title sits on a raised tab, the
// shown page's tab stands higher and wider and opens into the raised frame around the page.
#pragma once

#include <span>

#include "base/types.h"

namespace vx {

// `titles` are the title windows' rectangles in the frame's client area; a tab reaches two
// pixels round its title, down to the page's frame two pixels above `page`.
void PaintPageTabs(HDC dc, std::span<const RECT> titles, std::size_t active, const RECT& page);
// The area the tabs cover, to repaint when another page is shown.
[[nodiscard]] RECT PageTabsArea(std::span<const RECT> titles, const RECT& page);

}  // namespace vx
