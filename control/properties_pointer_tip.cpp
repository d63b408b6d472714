// MousePointer and ToolTip: stored values that the pointer and tooltip handling read; a new
// pointer shows at once, a new tip at the next hover.
#include "VXCmdLib.h"
#include "control/control.h"
#include "control/property_errors.h"

namespace dispid = VXCmdLib::_DVXCmd;

SHORT CVXCmdCtrl::GetMousePointer() { return nMousePointer; }

void CVXCmdCtrl::SetMousePointer(SHORT pointer) {
    const bool standard = pointer >= 0 && pointer <= 15;
    if (!standard && pointer != VXCmdLib::MousePointerC::VX_CUSTOM)
        ThrowPropertyError(*this, PropertyError::MousePointer);
    nMousePointer = pointer;
    RefreshPointer();
    SetModifiedFlag(TRUE);
    BoundPropertyChanged(dispid::MousePointer);
}

BSTR CVXCmdCtrl::GetToolTip() { return SysAllocStringFromAnsi(strToolTip); }

void CVXCmdCtrl::SetToolTip(LPCSTR text) {
    strToolTip = text ? text : "";
    if (nHoverState != 0) HideTip();
    SetModifiedFlag(TRUE);
    BoundPropertyChanged(dispid::ToolTip);
}
