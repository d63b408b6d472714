// Picture, PictureDown, PictureDisabled and MouseIcon: type checks, the hand-over to the
// disabled-picture rules, and the layout and repaint only when the face can show the change.
#include "VXCmdLib.h"
#include "control/control.h"
#include "control/property_errors.h"

namespace {

namespace dispid = VXCmdLib::_DVXCmd;

// The kind a picture would have in a holder: -1 for null.
SHORT KindOf(IPictureDisp* picture) {
    // The probe holder lets the kind be read before any member changes, so a setter that refuses a
    // picture still holds its old one.
    CPictureHolder probe;
    probe.SetPictureDispatch(picture);
    return probe.GetType();
}

// The range runs from -1 to 3, so null, empty, bitmap, metafile and icon pass, while an enhanced
// metafile (4) is refused.
bool FaceKind(SHORT kind) { return kind >= PICTYPE_UNINITIALIZED && kind <= PICTYPE_ICON; }

}  // namespace

IPictureDisp* CVXCmdCtrl::PictureForCaller(CPictureHolder& holder) {
    // A read can change the holder, with neither the modified flag nor a notification; in design
    // mode the holder stays as it is.
    if (holder.GetType() == PICTYPE_UNINITIALIZED && AmbientUserMode()) holder.CreateEmpty();
    return holder.GetPictureDispatch();
}

IPictureDisp* CVXCmdCtrl::GetPicture() { return PictureForCaller(picPicture); }
IPictureDisp* CVXCmdCtrl::GetPictureDown() { return PictureForCaller(picDown); }
IPictureDisp* CVXCmdCtrl::GetPictureDisabled() { return PictureForCaller(picDisabled); }
IPictureDisp* CVXCmdCtrl::GetMouseIcon() { return PictureForCaller(picMouseIcon); }

void CVXCmdCtrl::SetPicture(IPictureDisp* picture) {
    const SHORT kind = KindOf(picture);
    if (!FaceKind(kind)) ThrowPropertyError(*this, PropertyError::Picture);
    picPicture.SetPictureDispatch(picture);
    if (kind != PICTYPE_NONE) {
        // A disabled picture assigned by the caller is kept: with bOwnPicDisabled false and a
        // bitmap there (kind 1), nothing is derived.
        if (bOwnPicDisabled || picDisabled.GetType() == PICTYPE_NONE) MakeDisabledPicture();
    } else if (bOwnPicDisabled) {
        FreeDisabledPicture();
    }
    SetModifiedFlag(TRUE);
    // Tested after the disabled picture is settled, because the last case depends on it. For a
    // button that is up and disabled with an assigned bitmap as PictureDisabled, all three cases
    // fail and the repaint is skipped.
    const bool onFace = (nButtonState == 1 && bEnabled) || (nButtonState == 0 && picDown.GetType() == PICTYPE_NONE) ||
                        (!bEnabled && (bOwnPicDisabled || picDisabled.GetType() == PICTYPE_NONE));
    if (onFace) {
        RecalcLayout();
        InvalidateControl();
    }
    BoundPropertyChanged(dispid::Picture);
}

void CVXCmdCtrl::SetPictureDown(IPictureDisp* picture) {
    if (!FaceKind(KindOf(picture))) ThrowPropertyError(*this, PropertyError::PictureDown);
    picDown.SetPictureDispatch(picture);
    SetModifiedFlag(TRUE);
    if (nButtonState == 0) {
        RecalcLayout();
        InvalidateControl();
    }
    BoundPropertyChanged(dispid::PictureDown);
}

void CVXCmdCtrl::SetPictureDisabled(IPictureDisp* picture) {
    const SHORT kind = KindOf(picture);
    if (!FaceKind(kind)) ThrowPropertyError(*this, PropertyError::PictureDisabled);
    // The derived picture goes first; the one being assigned is never destroyed here.
    if (bOwnPicDisabled) FreeDisabledPicture();
    picDisabled.SetPictureDispatch(picture);
    // Assigning an empty picture (kind 0) brings the derived one back, unless Picture is empty
    // too.
    if (kind == PICTYPE_NONE && picPicture.GetType() != PICTYPE_NONE) MakeDisabledPicture();
    SetModifiedFlag(TRUE);
    if (!bEnabled) {
        RecalcLayout();
        InvalidateControl();
    }
    BoundPropertyChanged(dispid::PictureDisabled);
}

void CVXCmdCtrl::SetMouseIcon(IPictureDisp* picture) {
    const SHORT kind = KindOf(picture);
    // A bitmap, accepted for the face, is refused here. The icon is not part of the face, so no
    // layout or repaint follows.
    if (kind != PICTYPE_ICON && kind != PICTYPE_NONE && kind != PICTYPE_UNINITIALIZED)
        ThrowPropertyError(*this, PropertyError::MouseIcon);
    picMouseIcon.SetPictureDispatch(picture);
    SetModifiedFlag(TRUE);
    BoundPropertyChanged(dispid::MouseIcon);
}
