// An optional interface of a container's site: the control framework reports here each call
// the control makes into its container (modified flag, layout passes, repaint requests,
// property notifications, control-information changes), so test containers can show them in
// order. A site that does not answer it sees nothing.
#pragma once

#include "com/dispatch.h"

struct IVxSiteTrace : IUnknown {
    static constexpr IID kIID = {0x6C1E2A40, 0x8B7D, 0x4F21, {0x9A, 0x3E, 0x51, 0x0D, 0x7C, 0x22, 0x41, 0x90}};
    virtual void STDMETHODCALLTYPE OnModified() = 0;
    virtual void STDMETHODCALLTYPE OnLayout() = 0;
    virtual void STDMETHODCALLTYPE OnInvalidate(BOOL erase) = 0;
    virtual void STDMETHODCALLTYPE OnNotify(DISPID id) = 0;
    virtual void STDMETHODCALLTYPE OnControlInfo() = 0;

protected:
    ~IVxSiteTrace() = default;
};
