// The design-time side of a script run: the property frame `page open` opens on some of the
// form's controls, which the other `page` commands drive as a user would.
#pragma once

#include <memory>

#include "framework/property_frame.h"

namespace vxhost {

class DesignSurface {
public:
    DesignSurface() = default;
    DesignSurface(const DesignSurface&) = delete;
    DesignSurface& operator=(const DesignSurface&) = delete;
    ~DesignSurface();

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
