// The picture properties that stand on their own: PictureDown and MouseIcon.
#include "VXCmdLib.h"
#include "control/control.h"
#include "control/property_errors.h"

namespace dispid = VXCmdLib::_DVXCmd;

namespace {

// The kind of the picture an assignment brings, read through a holder of its own.
SHORT KindOf(IDispatch* picture) {
    CPictureHolder probe;
    probe.SetPictureDispatch(picture);
    return probe.GetType();
}

// Face pictures: none (-1), empty (0), bitmap, metafile and icon.
bool IsFacePictureKind(SHORT kind) { return kind >= -1 && kind <= 3; }

}  // namespace

IDispatch* CVXCmdCtrl::PictureForCaller(CPictureHolder& holder) {
    if (AmbientUserMode() && holder.GetType() == -1) holder.CreateEmpty();
    return holder.GetPictureDispatch();
}

IDispatch* CVXCmdCtrl::GetPictureDown() { return PictureForCaller(picDown); }

void CVXCmdCtrl::SetPictureDown(IDispatch* picture) {
    if (!IsFacePictureKind(KindOf(picture))) ThrowPropertyError(*this, PropertyError::PictureDown);
    picDown.SetPictureDispatch(picture);
    SetModifiedFlag(TRUE);
    // Only a pressed button shows it.
    if (nButtonState == 0) {
        RecalcLayout();
        InvalidateControl();
    }
    BoundPropertyChanged(dispid::PictureDown);
}

IDispatch* CVXCmdCtrl::GetMouseIcon() { return PictureForCaller(picMouseIcon); }

void CVXCmdCtrl::SetMouseIcon(IDispatch* picture) {
    const SHORT kind = KindOf(picture);
    if (kind != 3 && kind != 0 && kind != -1) ThrowPropertyError(*this, PropertyError::MouseIcon);
    picMouseIcon.SetPictureDispatch(picture);
    SetModifiedFlag(TRUE);
    BoundPropertyChanged(dispid::MouseIcon);
}
