// One frame of the window host: the queued messages and due timers are delivered without
// painting, so that the compositor can note what became invalid; then the invalid windows
// paint and what changed is composed.
#pragma once

#include <vector>

#include "app/compositor.h"
#include "app/design_surface.h"

namespace vxhost {

// Delivers posted messages and due timers; false once WM_QUIT was taken.
bool DeliverQueuedMessages();

// Paints the invalid windows and composes every changed area, with the design selection
// drawn over it when `design` is given; returns the areas of the screen that changed.
std::vector<RECT> PaintFrame(Compositor& compositor, const DesignSurface* design);

}  // namespace vxhost
