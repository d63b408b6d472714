// Xlib answers a failed request with its default error handler, which prints "X Error of failed
// request" and ends the whole program: a window of ours that the server no longer has (gone
// with its owner, or destroyed by another client) would take the host down mid-session. While
// an XErrorsReported lives, every X error of the process is printed on standard error instead
// and the host carries on. It does nothing when SDL's video is not X11's.
#pragma once

namespace vxhost {

class XErrorsReported {
public:
    XErrorsReported();
    ~XErrorsReported();
    XErrorsReported(const XErrorsReported&) = delete;
    XErrorsReported& operator=(const XErrorsReported&) = delete;

private:
    void* previous_ = nullptr;  // the handler before, an XErrorHandler
    bool installed_ = false;
};

}  // namespace vxhost
