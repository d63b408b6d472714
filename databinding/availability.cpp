// Whether the button's record action is possible on the bound cursor now, and the enable model
// that turns that into the effective Enabled state.
#include <optional>

#include "VXCmdLib.h"
#include "control/control.h"
#include "databinding/cursor_moves.h"

namespace {

namespace method = VXCmdLib::DataMethodC;
using databinding::LandedOnRow;
using databinding::MoveCurrent;

// Holds the process-wide busy flag for one availability pass; every exit clears it.
class AvailabilityPass {
public:
    AvailabilityPass() { CVXCmdCtrl::bAvailabilityBusy = TRUE; }
    ~AvailabilityPass() { CVXCmdCtrl::bAvailabilityBusy = FALSE; }
    AvailabilityPass(const AvailabilityPass&) = delete;
    AvailabilityPass& operator=(const AvailabilityPass&) = delete;
};

// The cursor's edit mode, or nothing when the source cannot edit or the call fails.
std::optional<DWORD> EditModeOf(IUnknown* source) {
    ComPtr<ICursorUpdateARow> update;
    if (FAILED(source->QueryInterface(uuidof<ICursorUpdateARow>(), update.PutVoid())) || !update) return std::nullopt;
    DWORD mode = 0;
    if (FAILED(update->GetEditMode(&mode))) return std::nullopt;
    return mode;
}

// Add new (1) and update (3): possible while no edit is in progress; update also while adding.
bool EditAvailable(IUnknown* source, SHORT dataMethod) {
    const std::optional<DWORD> mode = EditModeOf(source);
    return mode && (*mode == DBEDITMODE_NONE || (dataMethod == method::VX_UPDATE && *mode == DBEDITMODE_ADD));
}

// Delete (2): possible with no edit in progress while the cursor stands on a real row.
bool DeleteAvailable(IUnknown* source, ICursorMove* move) {
    const std::optional<DWORD> mode = EditModeOf(source);
    if (!mode || *mode != DBEDITMODE_NONE) return false;
    if (!move) return true;
    BYTE bookmark = 0;
    ULONG size = 0;
    const HRESULT hr = move->GetBookmark(&CURSOR_COLUMN_BMKTEMPORARY, 1, &size, &bookmark);
    if (SUCCEEDED(hr)) return bookmark != DBBMK_CURRENT && bookmark != DBBMK_BEGINNING && bookmark != DBBMK_END;
    // A row's bookmark is longer than one byte: there is a real row.
    return hr == CURSOR_DB_E_BOOKMARKTOOLONG;
}

// First, last, next, previous (5 to 8): whether the current row has the neighbour the action
// needs, asked of a clone so that the bound cursor does not move. While an edit is in progress
// the answer stays what it was.
bool NavigationAvailable(IUnknown* source, ICursorMove* move, SHORT dataMethod, BOOL wasAllowed) {
    if (!move) return false;
    const std::optional<DWORD> mode = EditModeOf(source);
    if (!mode) return false;
    if (*mode != DBEDITMODE_NONE) return wasAllowed;
    ComPtr<ICursorMove> clone;
    if (FAILED(move->Clone(0, uuidof<ICursorMove>(), reinterpret_cast<IUnknown**>(clone.Put()))) || !clone) return false;
    switch (dataMethod) {
    case method::VX_MOVEFIRST:
    case method::VX_MOVELAST: {
        // Any neighbour will do: first and last both need a second row.
        const HRESULT back = MoveCurrent(clone.Get(), -1);
        if (FAILED(back)) return false;
        if (back == CURSOR_DB_S_ENDOFCURSOR) return LandedOnRow(MoveCurrent(clone.Get(), +1));
        return true;
    }
    case method::VX_MOVENEXT: return LandedOnRow(MoveCurrent(clone.Get(), +1));
    default: return LandedOnRow(MoveCurrent(clone.Get(), -1));
    }
}

}  // namespace

void CVXCmdCtrl::UpdateEnableAllowed() {
    if (bAvailabilityBusy) return;
    AvailabilityPass pass;
    if (nDataMethod == 0) return;

    ComPtr<ICursorMove> move;
    bCanMove = pDataSource && SUCCEEDED(pDataSource->QueryInterface(uuidof<ICursorMove>(), move.PutVoid())) && move;

    bool available = false;
    switch (nDataMethod) {
    case method::VX_ADDNEW:
    case method::VX_UPDATE: available = pDataSource && EditAvailable(pDataSource, nDataMethod); break;
    case method::VX_DELETE: available = pDataSource && DeleteAvailable(pDataSource, move.Get()); break;
    case method::VX_BOOKMARK: available = varBookmark.Type() == (VT_ARRAY | VT_UI1) && bCanMove; break;
    case method::VX_MOVEFIRST:
    case method::VX_MOVELAST:
    case method::VX_MOVENEXT:
    case method::VX_MOVEPREV:
        available = bCanMove && NavigationAvailable(pDataSource, move.Get(), nDataMethod, bEnableAllowed);
        break;
    default: break;
    }
    move.Reset();

    bEnableAllowed = available;
    ApplyEnableModel();
}

void CVXCmdCtrl::ApplyEnableModel() {
    if (bEnabled && !bEnableAllowed) {
        // The user's choice survives the period in which the data method forbids enabling.
        const BOOL requested = bEnableRequested;
        SetEnabled(FALSE);
        bEnableRequested = requested;
    } else if (!bEnabled && bEnableRequested && bEnableAllowed) {
        SetEnabled(TRUE);
    }
}
