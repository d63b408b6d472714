// A GDI object the host made for one paint, deleted when it goes out of scope.
#pragma once

#include "gdi/objects.h"

namespace vxhost {

template <class Handle>
class GdiHandle {
public:
    explicit GdiHandle(Handle handle) : handle_(handle) {}
    GdiHandle(const GdiHandle&) = delete;
    GdiHandle& operator=(const GdiHandle&) = delete;
    ~GdiHandle() {
        if (handle_) DeleteObject(handle_);
    }
    Handle get() const { return handle_; }

private:
    Handle handle_;
};

}  // namespace vxhost
