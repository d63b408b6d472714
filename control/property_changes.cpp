// The shared side effects of a successful assignment, in the order the setters give them.
#include "control/control.h"

void CVXCmdCtrl::PropertyChanged(DISPID id, Relayout relayout) {
    SetModifiedFlag(TRUE);
    if (relayout == Relayout::yes) RecalcLayout();
    InvalidateControl();
    BoundPropertyChanged(id);
}

void CVXCmdCtrl::UseSystemColors() {
    clrLight = 0x80000014;
    clrChisel = 0x80000014;
    clrShade = 0x80000010;
    clrBorder = 0x80000006;
    clrDisabled = 0x80000011;
    SetBackColor(0x8000000F);
    SetForeColor(0x80000012);
}
