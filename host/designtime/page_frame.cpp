/*
 * Closes the frame before releasing it, also on destruction.
 */
#include "designtime/page_frame.h"

namespace vxhost {

PageFrame::~PageFrame() { Close(); }

void PageFrame::Close() {
    if (frame_) frame_->Close();
    frame_.reset();
}

}  // namespace vxhost
