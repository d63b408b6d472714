// Drawing an object into a device context the container gives.
#pragma once

#include "ole/object.h"

// The device a drawing is meant for; the control draws for the device context it is given.
struct DVTARGETDEVICE;

struct IViewObject : IUnknown {
    static constexpr IID kIID = {0x0000010D, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    // Draws the object into `hdc` within `bounds`. A metafile device context asks for the
    // object's metafile representation. `shouldContinue`, when given, lets a long drawing be
    // cut short.
    virtual HRESULT STDMETHODCALLTYPE Draw(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* targetDevice,
                                           HDC targetDC, HDC hdc, LPCRECTL bounds, LPCRECTL windowBounds,
                                           BOOL(STDMETHODCALLTYPE* shouldContinue)(ULONG_PTR context),
                                           ULONG_PTR context) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetColorSet(DWORD aspect, LONG index, void* aspectInfo,
                                                  DVTARGETDEVICE* targetDevice, HDC targetDC, LOGPALETTE** colors) = 0;
    virtual HRESULT STDMETHODCALLTYPE Freeze(DWORD aspect, LONG index, void* aspectInfo, DWORD* freeze) = 0;
    virtual HRESULT STDMETHODCALLTYPE Unfreeze(DWORD freeze) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) = 0;

protected:
    ~IViewObject() = default;
};
