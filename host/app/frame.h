// One frame of the window host: the queued messages and due timers are delivered without
// painting, so that the compositors can note what became invalid; then the invalid windows
// paint and each screen window composes what changed on it.
#pragma once

#include <span>
#include <vector>

#include "app/compositor.h"
#include "app/design_surface.h"

namespace vxhost {

// Delivers posted messages and due timers; false once WM_QUIT was taken.
bool DeliverQueuedMessages();

// One screen window's part in a frame: its compositor, the design selection drawn over it
// (or none), and, after the frame, the areas of its picture that changed.
struct FrameScreen {
    Compositor* compositor;
    const DesignSurface* design = nullptr;
    std::vector<RECT> changed;
};

// Paints the invalid windows once for all the screens and composes what changed on each.
void PaintFrame(std::span<FrameScreen> screens);
// The same for one screen; returns the areas that changed.
std::vector<RECT> PaintFrame(Compositor& compositor, const DesignSurface* design);

}  // namespace vxhost
