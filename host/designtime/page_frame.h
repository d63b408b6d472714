// The design-time side of a script run: the property frame `page open` opens on some of the
// form's controls, which the other `page` commands drive as a user would.
#pragma once

#include <memory>

#include "propframe/property_frame.h"

namespace vxhost {

class PageFrame {
public:
    PageFrame() = default;
    PageFrame(const PageFrame&) = delete;
    PageFrame& operator=(const PageFrame&) = delete;
    ~PageFrame();

    // Replaces any open frame.
    void Open(std::unique_ptr<vx::PropertyFrame> frame) {
        Close();
        frame_ = std::move(frame);
    }
    void Close();
    // The open frame, or null.
    vx::PropertyFrame* frame() const { return frame_.get(); }

private:
    std::unique_ptr<vx::PropertyFrame> frame_;
};

}  // namespace vxhost
