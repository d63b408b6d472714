// Enabled and the data-binding properties DataMethod, Bookmark and DataSource, which together
// keep the enable model: bEnabled is bEnableRequested while the record action is allowed, and
// false while it is not.
#include <algorithm>

#include "VXCmdLib.h"
#include "control/control.h"
#include "control/default_captions.h"
#include "control/property_errors.h"
#include "ole/inplace.h"

namespace dispid = VXCmdLib::_DVXCmd;

BOOL CVXCmdCtrl::GetEnabled() { return bEnabled; }

void CVXCmdCtrl::SetEnabled(BOOL enabled) {
    // Other values are ignored without an error.
    if (enabled == 0 || enabled == 1 || enabled == -1) {
        bEnableRequested = enabled;
        if (enabled == 0 || bEnableAllowed) {
            bEnabled = enabled;
            RecalcLayout();
            InvalidateControl();
        }
    }
    // The window itself stays enabled; a disabled button gives up the UI-active state.
    if (!bEnabled) {
        ComPtr<IOleInPlaceObject> inPlace;
        if (SUCCEEDED(ExternalQueryInterface(uuidof<IOleInPlaceObject>(), inPlace.PutVoid())) && inPlace)
            inPlace->UIDeactivate();
    }
}

SHORT CVXCmdCtrl::GetDataMethod() { return nDataMethod; }

void CVXCmdCtrl::SetDataMethod(SHORT method) {
    if (method < 0 || method > 8) ThrowPropertyError(*this, PropertyError::DataMethod);
    nDataMethod = method;
    if (!AmbientUserMode()) ApplyDefaultCaption();
    else if (method == VXCmdLib::DataMethodC::VX_BOOKMARK) ApplyBookmarkAvailability();
    SetModifiedFlag(TRUE);
    BoundPropertyChanged(dispid::DataMethod);
}

void CVXCmdCtrl::ApplyDefaultCaption() {
    if (nDataMethod == 0) return;
    // A caption the designer typed stays; one that is still the container's name or a default
    // caption follows the data method.
    const std::string& caption = InternalGetText();
    const bool generated = caption == AmbientDisplayName() ||
                           std::find(kDefaultCaptions.begin(), kDefaultCaptions.end(), caption) != kDefaultCaptions.end();
    if (generated) SetText(std::string(kDefaultCaptions[static_cast<std::size_t>(nDataMethod - 1)]).c_str());
}

void CVXCmdCtrl::ApplyBookmarkAvailability() {
    bEnableAllowed = varBookmark.Type() == (VT_ARRAY | VT_UI1) && bCanMove;
    ApplyEnableModel();
}

VARIANT CVXCmdCtrl::GetBookmark() {
    VARIANT copy;
    VariantInit(&copy);
    VariantCopy(&copy, varBookmark.Get());
    return copy;
}

void CVXCmdCtrl::SetBookmark(const VARIANT& bookmark) {
    varBookmark = vx::Variant(bookmark);
    if (AmbientUserMode() && nDataMethod == VXCmdLib::DataMethodC::VX_BOOKMARK) ApplyBookmarkAvailability();
    SetModifiedFlag(TRUE);
    BoundPropertyChanged(dispid::Bookmark);
}
