// An optional interface of a control for test containers: the internal state that no
// automation property shows (the button's press and hover machine, the enable model, the
// modified flag, the layout boxes), read in one call. Containers that are not test tools
// never ask for it.
#pragma once

#include "com/unknown.h"

struct VXCONTROLSTATE {
    LONG buttonState;      // 0 down, 1 up
    BOOL tracking;         // a press is being followed with the mouse captured
    LONG hoverState;       // the hover and tooltip machine's state
    BOOL enabled;          // effective enabled state
    BOOL enableRequested;  // the last Enabled value assigned
    BOOL enableAllowed;    // the record action is possible
    BOOL canMove;          // the data source can move
    BOOL ownPicDisabled;   // the disabled picture is derived and owned by the control
    BOOL modified;         // the control's modified flag
    RECT picture;          // the picture box: left, top, width, height (as the control keeps it)
    RECT text;             // the caption box: left, top, right, bottom
};

struct IVxControlInspect : IUnknown {
    static constexpr IID kIID = {0x3F0B7C52, 0x1D9E, 0x4A6B, {0x8C, 0x21, 0x5E, 0x90, 0x47, 0xB3, 0x6A, 0x12}};
    virtual HRESULT STDMETHODCALLTYPE GetState(VXCONTROLSTATE* state) = 0;

protected:
    ~IVxControlInspect() = default;
};
