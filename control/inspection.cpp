// The interfaces the button adds to its identity, and the internal state it shows test
// containers.
#include "control/control.h"

std::span<const COleControl::InterfaceMapEntry> CVXCmdCtrl::GetInterfaceMap() const {
    static const InterfaceMapEntry entries[] = {
        {&IVxControlInspect::kIID,
         [](COleControl* self) -> IUnknown* { return &static_cast<CVXCmdCtrl*>(self)->m_xInspect; }},
    };
    return entries;
}

HRESULT CVXCmdCtrl::InspectPart::GetState(VXCONTROLSTATE* state) {
    if (!state) return E_POINTER;
    const CVXCmdCtrl& c = *owner;
    *state = VXCONTROLSTATE{c.nButtonState, c.bTracking,        c.nHoverState,      c.bEnabled,
                            c.bEnableRequested, c.bEnableAllowed, c.bCanMove,       c.bOwnPicDisabled,
                            c.IsModified(),  c.rPic,             c.rText};
    return S_OK;
}
