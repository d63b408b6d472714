/*
 * Closes the frame before releasing it, also on destruction.
 */
#include "designtime/design_surface.h"

namespace vxhost {

DesignSurface::~DesignSurface() { Close(); }

void DesignSurface::Close() {
    if (frame_) frame_->Close();
    frame_.reset();
}

}  // namespace vxhost
