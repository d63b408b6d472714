// The classic look's bevels, drawn with PatBlt and the light and shade brushes. Both select
// brushes into the DC freely; the caller puts its own brush back.
#pragma once

#include "framework/cdc.h"

namespace render {

// Command style: `width` nested rings, light on top and left and shade on bottom and right while
// up (state 1); a pressed button gets one shade line on top and left only. Stops as soon as the
// rectangle is empty.
void DrawCommandBevel(CDC* pdc, RECT rc, SHORT state, CBrush& light, CBrush& shade, SHORT width);

// Button-bar style: up, 1 pixel of light top-left and 2 of shade bottom-right; down, 2 pixels of
// shade top-left.
void DrawButtonBarBevel(CDC* pdc, RECT rc, SHORT state, CBrush& light, CBrush& shade);

}  // namespace render
