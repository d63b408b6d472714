// The four picture properties: type checks, and for Picture and PictureDisabled the hand-over
// to the derived disabled picture; layout and repaint only when the face can show the change.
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

IDispatch* CVXCmdCtrl::GetPicture() { return PictureForCaller(picPicture); }

void CVXCmdCtrl::SetPicture(IDispatch* picture) {
    const SHORT kind = KindOf(picture);
    if (!IsFacePictureKind(kind)) ThrowPropertyError(*this, PropertyError::Picture);
    picPicture.SetPictureDispatch(picture);
    if (kind != PICTYPE_NONE) {
        if (bOwnPicDisabled || picDisabled.GetType() == PICTYPE_NONE) MakeDisabledPicture();
    } else if (bOwnPicDisabled) {
        FreeDisabledPicture();
    }
    SetModifiedFlag(TRUE);
    const bool onFace = (nButtonState == 1 && bEnabled) || (nButtonState == 0 && picDown.GetType() == PICTYPE_NONE) ||
                        (!bEnabled && (bOwnPicDisabled || picDisabled.GetType() == PICTYPE_NONE));
    if (onFace) {
        RecalcLayout();
        InvalidateControl();
    }
    BoundPropertyChanged(dispid::Picture);
}

IDispatch* CVXCmdCtrl::GetPictureDisabled() { return PictureForCaller(picDisabled); }

void CVXCmdCtrl::SetPictureDisabled(IDispatch* picture) {
    const SHORT kind = KindOf(picture);
    if (!IsFacePictureKind(kind)) ThrowPropertyError(*this, PropertyError::PictureDisabled);
    // The derived picture goes first; the one being assigned is never destroyed here.
    if (bOwnPicDisabled) FreeDisabledPicture();
    picDisabled.SetPictureDispatch(picture);
    if (kind == PICTYPE_NONE && picPicture.GetType() != PICTYPE_NONE) MakeDisabledPicture();
    SetModifiedFlag(TRUE);
    if (!bEnabled) {
        RecalcLayout();
        InvalidateControl();
    }
    BoundPropertyChanged(dispid::PictureDisabled);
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
