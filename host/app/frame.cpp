/*
 * Splits a frame into delivery and painting. DeliverQueuedMessages hands out everything but
 * paints; PaintFrame then has every compositor note its invalid areas before the windows paint,
 * since painting validates them, and composes afterwards.
 */
#include "app/frame.h"

#include "gdi/rect.h"
#include "window/message.h"
#include "window/paint.h"

namespace vxhost {
namespace {

void DrawDesignOverlay(const FrameScreen& screen) {
    const auto overlay = screen.design ? screen.design->OverlayArea() : std::nullopt;
    if (!overlay) return;
    for (const RECT& area : screen.changed) {
        RECT overlap;
        // The first overlap is enough: the overlay is drawn at most once a frame, and not at all
        // when nothing under it changed.
        if (IntersectRect(&overlap, &area, &*overlay)) {
            screen.design->DrawOverlay(screen.compositor->image());
            return;
        }
    }
}

}  // namespace

bool DeliverQueuedMessages() {
    MSG msg;
    // The queue gives WM_PAINT only once nothing else is waiting; the frame paints instead.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // Left undispatched, the window stays invalid for PaintFrame. Peeking does not take
        // WM_PAINT off the queue, so going on would loop here.
        if (msg.message == WM_PAINT) break;
        if (msg.message == WM_QUIT) return false;
        DispatchMessageA(&msg);
    }
    return true;
}

void PaintFrame(std::span<FrameScreen> screens) {
    for (FrameScreen& screen : screens) screen.compositor->NoteChanges();
    vx::PaintInvalidWindows();
    for (FrameScreen& screen : screens) {
        screen.changed = screen.compositor->ComposeNoted();
        DrawDesignOverlay(screen);
    }
}

std::vector<RECT> PaintFrame(Compositor& compositor, const DesignSurface* design) {
    FrameScreen screen{&compositor, design, {}};
    PaintFrame(std::span(&screen, 1));
    return std::move(screen.changed);
}

}  // namespace vxhost
