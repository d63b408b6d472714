// The record action of a click on a bound button: one navigation or one edit on the cursor.
// Each failing call is reported once through the Error event; nothing is retried.
#include "VXCmdLib.h"
#include "control/control.h"
#include "databinding/cursor_moves.h"

namespace {

namespace method = VXCmdLib::DataMethodC;
using databinding::MoveCurrent;
using databinding::MoveFrom;

// The bytes of a byte-array bookmark: a move to them, or the failure of reading the array.
HRESULT MoveToBookmark(ICursorMove* move, const VARIANT& bookmark) {
    SAFEARRAY* array = bookmark.parray;
    void* data = nullptr;
    if (const HRESULT hr = SafeArrayAccessData(array, &data); FAILED(hr)) return hr;
    LONG upper = 0, lower = 0;
    HRESULT hr = SafeArrayGetUBound(array, 1, &upper);
    if (SUCCEEDED(hr)) hr = SafeArrayGetLBound(array, 1, &lower);
    const HRESULT unaccess = SafeArrayUnaccessData(array);
    if (SUCCEEDED(hr)) hr = unaccess;
    if (FAILED(hr)) return hr;
    // The bytes stay valid after the access ends: the array is the control's own Bookmark copy.
    return move->Move(static_cast<ULONG>(upper - lower + 1), static_cast<const BYTE*>(data), 0, nullptr);
}

}  // namespace

void CVXCmdCtrl::PerformRecordAction() {
    if (!pDataSource) return;

    if (nDataMethod >= method::VX_BOOKMARK && nDataMethod <= method::VX_MOVEPREV) {
        ComPtr<ICursorMove> move;
        if (FAILED(pDataSource->QueryInterface(uuidof<ICursorMove>(), move.PutVoid())) || !move)
            return ReportDataError(CURSOR_DB_E_NOTSUPPORTED);
        // Each move is reported on its own; success codes, the end of the cursor among them, are not.
        auto report = [this](HRESULT hr) {
            if (FAILED(hr)) ReportDataError(hr);
        };
        switch (nDataMethod) {
        case method::VX_BOOKMARK:
            if (varBookmark.Type() != (VT_ARRAY | VT_UI1)) {
                move.Reset();
                return ReportDataError(CURSOR_DB_E_BADBOOKMARK);
            }
            report(MoveToBookmark(move.Get(), *varBookmark.Get()));
            break;
        case method::VX_MOVEFIRST: report(MoveFrom(move.Get(), DBBMK_BEGINNING, +1)); break;
        case method::VX_MOVELAST:
            // To the end, then back onto the last row; the second move is made whatever the first did.
            report(MoveFrom(move.Get(), DBBMK_END, 0));
            report(MoveCurrent(move.Get(), -1));
            break;
        case method::VX_MOVENEXT: report(MoveCurrent(move.Get(), +1)); break;
        default: report(MoveCurrent(move.Get(), -1)); break;
        }
        return;
    }

    if (nDataMethod < method::VX_ADDNEW || nDataMethod > method::VX_UPDATE) return;
    ComPtr<ICursorUpdateARow> update;
    if (const HRESULT hr = pDataSource->QueryInterface(uuidof<ICursorUpdateARow>(), update.PutVoid()); FAILED(hr) || !update)
        return ReportDataError(FAILED(hr) ? hr : E_NOINTERFACE);
    HRESULT hr = S_OK;
    switch (nDataMethod) {
    case method::VX_ADDNEW: hr = update->BeginUpdate(DB_UPDATE_ADD); break;
    case method::VX_DELETE: {
        ComPtr<ICursorMove> move;
        const bool canMove = SUCCEEDED(pDataSource->QueryInterface(uuidof<ICursorMove>(), move.PutVoid())) && move;
        hr = update->Delete();
        // Onto the next row, or the previous one when the deleted row was the last.
        if (SUCCEEDED(hr) && canMove) {
            hr = MoveCurrent(move.Get(), +1);
            if (hr == CURSOR_DB_S_ENDOFCURSOR) hr = MoveCurrent(move.Get(), -1);
        }
        break;
    }
    default: {
        DWORD mode = 0;
        hr = update->GetEditMode(&mode);
        // A row being added is written as it is; otherwise the current row is begun first.
        if (SUCCEEDED(hr) && mode == DBEDITMODE_NONE) hr = update->BeginUpdate(DB_UPDATE_CURRENT);
        if (SUCCEEDED(hr)) hr = update->Update(nullptr, nullptr, nullptr);
        break;
    }
    }
    update.Reset();
    if (FAILED(hr)) ReportDataError(hr);
}
