#include "control/control.h"

// Pressed takes precedence over disabled.
CPictureHolder& CVXCmdCtrl::CurrentPicture() {
    if (nButtonState == 0 && picDown.GetType() > PICTYPE_NONE) return picDown;
    if (!bEnabled && picDisabled.GetType() > PICTYPE_NONE) return picDisabled;
    return picPicture;
}
