// Drawing an object into a device context the container gives.
#pragma once

#include "ole/object.h"

struct IViewObject : IUnknown {
    static constexpr IID kIID = {0x0000010D, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    // Draws the object into `hdc` within `bounds`. A metafile device context asks for the
    // object's metafile representation.
    virtual HRESULT STDMETHODCALLTYPE Draw(DWORD aspect, LONG index, void* aspectInfo, void* targetDevice,
                                           HDC targetDC, HDC hdc, LPCRECT bounds, LPCRECT windowBounds) = 0;

protected:
    ~IViewObject() = default;
};
