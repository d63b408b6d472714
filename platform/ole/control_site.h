// The control interfaces: mnemonics, ambient changes, and the site's control services.
#pragma once

#include "ole/object.h"
#include "window/accelerator.h"

// The two directions of talk between a control and its container: the container calls IOleControl
// on the control, and the control calls IOleControlSite on its site. When its mnemonics change, a
// control calls OnControlInfoChanged and the container fetches the table again with
// GetControlInfo.
struct CONTROLINFO {
    ULONG cb;
    HACCEL hAccel;
    USHORT cAccel;
    DWORD dwFlags;
};

struct IOleControl : IUnknown {
    static constexpr IID kIID = {0xB196B288, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
    virtual HRESULT STDMETHODCALLTYPE GetControlInfo(CONTROLINFO* info) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnMnemonic(MSG* msg) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnAmbientPropertyChange(DISPID id) = 0;
    // Calls nest: after two with TRUE, events resume only at the second FALSE.
    virtual HRESULT STDMETHODCALLTYPE FreezeEvents(BOOL freeze) = 0;

protected:
    ~IOleControl() = default;
};

struct IOleControlSite : IUnknown {
    static constexpr IID kIID = {0xB196B289, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
    virtual HRESULT STDMETHODCALLTYPE OnControlInfoChanged() = 0;
    // Locks are counted too, so each TRUE needs a matching FALSE.
    virtual HRESULT STDMETHODCALLTYPE LockInPlaceActive(BOOL lock) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetExtendedControl(IDispatch** control) = 0;
    // HIMETRIC to the container's coordinates or back, as `flags` says.
    virtual HRESULT STDMETHODCALLTYPE TransformCoords(POINTL* himetric, POINTF* container, DWORD flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG* msg, DWORD modifiers) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnFocus(BOOL gotFocus) = 0;
    virtual HRESULT STDMETHODCALLTYPE ShowPropertyFrame() = 0;

protected:
    ~IOleControlSite() = default;
};
