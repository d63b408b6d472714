#include "app/frame.h"

#include "gdi/rect.h"
#include "window/message.h"
#include "window/paint.h"

namespace vxhost {

bool DeliverQueuedMessages() {
    MSG msg;
    // The queue gives WM_PAINT only once nothing else is waiting; the frame paints instead.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_PAINT) break;
        if (msg.message == WM_QUIT) return false;
        DispatchMessageA(&msg);
    }
    return true;
}

std::vector<RECT> PaintFrame(Compositor& compositor, const DesignSurface* design) {
    compositor.NoteChanges();
    vx::PaintInvalidWindows();
    std::vector<RECT> areas = compositor.ComposeNoted();
    const auto overlay = design ? design->OverlayArea() : std::nullopt;
    if (!overlay) return areas;
    for (const RECT& area : areas) {
        RECT overlap;
        if (IntersectRect(&overlap, &area, &*overlay)) {
            design->DrawOverlay(compositor.image());
            break;
        }
    }
    return areas;
}

}  // namespace vxhost
