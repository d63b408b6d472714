/*
 * Keeps a cursor's position as a CursorPlace, which is either a row as last read or one of the two
 * ends. A move resolves a bookmark to an origin, steps from there to a target, and takes the
 * target as the new place only when it was reached. Edits gather in edits_ after BeginUpdate and
 * reach the table only through Update. Sinks are told after the state has changed, so one that
 * calls back sees the new state. Clones share the table and the failure plan, but each has its own
 * place, edits and sinks.
 */
#include "datasource/sqlite_cursor.h"

#include <cstring>

#include "com/task_memory.h"
#include "datasource/sqlite_variant.h"

namespace vxhost {
namespace {

constexpr ULONG kRowBookmarkSize = sizeof(std::int64_t);

// The lowest byte goes first whatever the machine's byte order: rowid 258 is stored as 2, 1 and
// six zeros. Bookmarks can therefore be compared byte by byte.
void StoreRowBookmark(std::int64_t rowid, BYTE* bookmark) {
    for (ULONG i = 0; i < kRowBookmarkSize; ++i) bookmark[i] = static_cast<BYTE>(static_cast<std::uint64_t>(rowid) >> (8 * i));
}

std::int64_t ReadRowBookmark(const BYTE* bookmark) {
    std::uint64_t rowid = 0;
    // Each byte is widened to 64 bits before the shift, since the upper four bytes move by 32 bits
    // or more, too far for an int.
    for (ULONG i = 0; i < kRowBookmarkSize; ++i) rowid |= static_cast<std::uint64_t>(bookmark[i]) << (8 * i);
    return static_cast<std::int64_t>(rowid);
}

// SetColumn and GetColumn treat pData as a VARIANT once this passes, so a binding of another kind
// must be turned away here.
bool IsVariantBinding(const DBBINDPARAMS* params) {
    return params && params->pData && (params->dwBinding == DBBINDING_VARIANT || params->dwDataType == DBTYPE_VARIANT);
}

}  // namespace

// --- Creation and identity ---------------------------------------------------------------

SqliteCursor::SqliteCursor(std::shared_ptr<SqliteTable> table, std::shared_ptr<CursorFaults> faults, CursorPlace place)
    : table_(std::move(table)), faults_(std::move(faults)), place_(std::move(place)) {}

ComPtr<SqliteCursor> SqliteCursor::Create(std::shared_ptr<SqliteTable> table) {
    ComPtr<SqliteCursor> cursor = ComPtr<SqliteCursor>::Adopt(new SqliteCursor(std::move(table), std::make_shared<CursorFaults>(), {}));
    CursorPlace first;
    // Anything but S_OK, such as an empty table, leaves the cursor before the first row, where the
    // constructor put it.
    if (cursor->table_->First(0, first.row) == S_OK) {
        first.kind = CursorPlace::Kind::onRow;
        cursor->place_ = std::move(first);
    }
    return cursor;
}

HRESULT SqliteCursor::QueryInterface(REFIID iid, void** out) {
    // The plan is asked before the base class, so an interface the cursor does implement can still
    // be refused. A null out is left to the base class.
    if (out && faults_->Withheld(iid)) {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    return ComObject::QueryInterface(iid, out);
}

// --- ICursor: row fetching through bindings is not offered ---------------------------------

HRESULT SqliteCursor::GetColumnsCursor(REFIID, IUnknown** columnsCursor, ULONG*) {
    if (columnsCursor) *columnsCursor = nullptr;
    return E_NOTIMPL;
}
HRESULT SqliteCursor::SetBindings(ULONG, DBCOLUMNBINDING*, ULONG, DWORD) { return E_NOTIMPL; }
HRESULT SqliteCursor::GetBindings(ULONG*, DBCOLUMNBINDING**, ULONG*) { return E_NOTIMPL; }
HRESULT SqliteCursor::GetNextRows(LONGLONG, DBFETCHROWS*) { return E_NOTIMPL; }

// Every query reads the table afresh, so there is nothing to reload.
HRESULT SqliteCursor::Requery() { return S_OK; }

// --- Moving ---------------------------------------------------------------------------------

HRESULT SqliteCursor::ResolveBookmark(ULONG bookmarkSize, const BYTE* bookmark, CursorPlace& origin) {
    if (!bookmark) return E_POINTER;
    // The size tells the two kinds of bookmark apart. Rowid 1 takes 8 bytes, so it cannot be
    // mistaken for the one-byte bookmark whose value is 1.
    if (bookmarkSize == 1) {
        switch (bookmark[0]) {
        case DBBMK_CURRENT: origin = place_; return S_OK;
        case DBBMK_BEGINNING: origin = {CursorPlace::Kind::beforeFirst, {}}; return S_OK;
        case DBBMK_END: origin = {CursorPlace::Kind::afterLast, {}}; return S_OK;
        default: return CURSOR_DB_E_BADBOOKMARK;
        }
    }
    if (bookmarkSize != kRowBookmarkSize) return CURSOR_DB_E_BADBOOKMARK;
    origin.kind = CursorPlace::Kind::onRow;
    const HRESULT hr = table_->ByRowid(ReadRowBookmark(bookmark), origin.row);
    // ByRowid reports a missing row with a success code. It becomes a failure here, because
    // MoveFrom would otherwise go on and step from a row that was not read.
    return hr == CURSOR_DB_S_ENDOFCURSOR ? CURSOR_DB_E_ROWDELETED : hr;
}

HRESULT SqliteCursor::Target(const CursorPlace& origin, LONGLONG offset, CursorPlace& target) {
    target.kind = CursorPlace::Kind::onRow;
    switch (origin.kind) {
    case CursorPlace::Kind::beforeFirst:
        if (offset == 0) {
            target = origin;
            return S_OK;
        }
        // The table counts from 0, so an offset of +1 asks for First(0), the first row, and +3
        // asks for First(2). A negative offset leads off the rows at once.
        return offset > 0 ? table_->First(offset - 1, target.row) : CURSOR_DB_S_ENDOFCURSOR;
    case CursorPlace::Kind::afterLast:
        if (offset == 0) {
            target = origin;
            return S_OK;
        }
        // An offset of -1 asks for Last(0), the last row, and -3 for Last(2). Adding 1 before
        // negating keeps the lowest LONGLONG in range, where a plain negation would overflow.
        return offset < 0 ? table_->Last(-(offset + 1), target.row) : CURSOR_DB_S_ENDOFCURSOR;
    case CursorPlace::Kind::onRow:
        // Steps count from the key held in the place, not from the row in the table, so the origin
        // may have been deleted. The key must be present, as it is dereferenced here.
        if (offset > 0) return table_->After(*origin.row.key, offset - 1, target.row);
        if (offset < 0) return table_->Before(*origin.row.key, -(offset + 1), target.row);
        // Staying on a row needs the row to be there still.
        {
            // The row is read again, so a move by 0 also picks up what another party wrote, and a
            // later BeginUpdate checks against those newer values.
            const HRESULT hr = table_->ByRowid(origin.row.rowid, target.row);
            return hr == CURSOR_DB_S_ENDOFCURSOR ? CURSOR_DB_E_ROWDELETED : hr;
        }
    }
    return E_UNEXPECTED;
}

HRESULT SqliteCursor::MoveFrom(ULONG bookmarkSize, const BYTE* bookmark, LONGLONG offset) {
    if (editMode_ != DBEDITMODE_NONE) return CURSOR_DB_E_UPDATEINPROGRESS;
    CursorPlace origin;
    if (const HRESULT hr = ResolveBookmark(bookmarkSize, bookmark, origin); FAILED(hr)) return hr;
    CursorPlace target;
    const HRESULT hr = Target(origin, offset, target);
    // The end of the cursor is a success code, so testing FAILED would let it through and replace
    // the place with an unfilled target. The sinks hear nothing of a move that went nowhere.
    if (hr != S_OK) return hr;
    place_ = std::move(target);
    point_.DidEvent(DBEVENT_CURRENT_ROW_CHANGED, DBREASON_MOVE);
    return S_OK;
}

HRESULT SqliteCursor::Move(ULONG bookmarkSize, const BYTE* bookmark, LONGLONG offset, DBFETCHROWS* fetch) {
    // The plan is asked before the arguments are checked, so even a call with bad arguments uses
    // up one planned failure.
    if (HRESULT hr; Fails("Move", hr)) return hr;
    // Rows come only through GetColumn; a move may still be asked to fetch none.
    if (fetch) {
        if (fetch->cRowsRequested != 0) return E_NOTIMPL;
        fetch->cRowsReturned = 0;
    }
    return MoveFrom(bookmarkSize, bookmark, offset);
}

HRESULT SqliteCursor::MoveAsOtherParty(BYTE specialBookmark, LONGLONG offset) { return MoveFrom(1, &specialBookmark, offset); }

HRESULT SqliteCursor::GetBookmark(const DBCOLUMNID* column, ULONG maxSize, ULONG* size, BYTE* bookmark) {
    if (HRESULT hr; Fails("GetBookmark", hr)) return hr;
    if (!column || !size || !bookmark) return E_POINTER;
    if (!IsBookmarkColumn(*column)) return E_INVALIDARG;
    // The size is set before the buffer is checked, so a caller with too little room learns what
    // is needed: 1 at either end, 8 on a row. DBBMK_CURRENT is never handed out, since it would
    // follow the cursor instead of marking a place.
    switch (place_.kind) {
    case CursorPlace::Kind::beforeFirst:
    case CursorPlace::Kind::afterLast:
        *size = 1;
        if (maxSize < 1) return CURSOR_DB_E_BOOKMARKTOOLONG;
        bookmark[0] = place_.kind == CursorPlace::Kind::beforeFirst ? DBBMK_BEGINNING : DBBMK_END;
        return S_OK;
    case CursorPlace::Kind::onRow:
        *size = kRowBookmarkSize;
        if (maxSize < kRowBookmarkSize) return CURSOR_DB_E_BOOKMARKTOOLONG;
        StoreRowBookmark(place_.row.rowid, bookmark);
        return S_OK;
    }
    return E_UNEXPECTED;
}

HRESULT SqliteCursor::Clone(DWORD, REFIID iid, IUnknown** clone) {
    if (!clone) return E_POINTER;
    *clone = nullptr;
    if (HRESULT hr; Fails("Clone", hr)) return hr;
    // The clone starts at the same place but with no edit in progress, even when this cursor has
    // one. The local reference ends on return, so a clone that refuses the interface is freed.
    ComPtr<SqliteCursor> copy = ComPtr<SqliteCursor>::Adopt(new SqliteCursor(table_, faults_, place_));
    return copy->QueryInterface(iid, reinterpret_cast<void**>(clone));
}

// With three rows before the key the answer is 4. A place without a key gives 0, which no row can
// have.
LONGLONG SqliteCursor::RowNumber() { return place_.row.key ? table_->CountBefore(*place_.row.key) + 1 : 0; }

// --- Editing ----------------------------------------------------------------------------------

HRESULT SqliteCursor::BeginUpdate(DWORD flags) {
    if (HRESULT hr; Fails("BeginUpdate", hr)) return hr;
    if (editMode_ != DBEDITMODE_NONE) return CURSOR_DB_E_UPDATEINPROGRESS;
    // Adding needs no current row, so it also works at either end and in an empty table. The place
    // stays as it is until Update has written the row.
    if (flags == DB_UPDATE_ADD) {
        editMode_ = DBEDITMODE_ADD;
        point_.DidEvent(DBEVENT_CURRENT_ROW_CHANGED, DBREASON_ADDNEW);
        return S_OK;
    }
    if (flags != DB_UPDATE_CURRENT) return E_INVALIDARG;
    if (place_.kind != CursorPlace::Kind::onRow) return E_FAIL;
    // Editing a row another party has changed would only fail at Update; refuse it now.
    if (const HRESULT hr = table_->Unchanged(place_.row); hr != S_OK) return hr;
    editMode_ = DBEDITMODE_UPDATE;
    point_.DidEvent(DBEVENT_CURRENT_ROW_DATA_CHANGED, DBREASON_EDIT);
    return S_OK;
}

// Only a column identified by name can be found. A null column, another kind of id or a missing
// string gives no index, which the callers answer with E_INVALIDARG.
std::optional<std::size_t> SqliteCursor::ColumnOf(const DBCOLUMNID* column) const {
    if (!column || column->dwKind != DBCOLKIND_NAME || !column->name.lpdbsz) return std::nullopt;
    // A column name is a plain null-terminated wide string, not a BSTR.
    return table_->ColumnIndex(NarrowAnsi(std::u16string_view(column->name.lpdbsz)));
}

HRESULT SqliteCursor::SetColumn(const DBCOLUMNID* column, DBBINDPARAMS* params) {
    if (editMode_ == DBEDITMODE_NONE) return E_FAIL;
    const auto index = ColumnOf(column);
    if (!index || !IsVariantBinding(params)) return E_INVALIDARG;
    vx::Variant value(*static_cast<const VARIANT*>(params->pData));
    // A second value for a column replaces the first, so edits_ holds each column at most once and
    // Update writes only the latest value.
    for (auto& [edited, pending] : edits_) {
        if (edited == *index) {
            pending = std::move(value);
            return S_OK;
        }
    }
    edits_.emplace_back(*index, std::move(value));
    return S_OK;
}

HRESULT SqliteCursor::GetColumn(const DBCOLUMNID* column, DBBINDPARAMS* params, DWORD* flags) {
    const auto index = ColumnOf(column);
    if (!index || !IsVariantBinding(params)) return E_INVALIDARG;
    if (flags) *flags = 0;
    // VariantCopy and VariantClear free what the target held before, so the caller must pass an
    // initialised VARIANT.
    auto* out = static_cast<VARIANT*>(params->pData);
    // Pending values come first, so whoever is editing reads back what was set. Outside an edit
    // the list is empty and the loop finds nothing.
    for (auto& [edited, pending] : edits_) {
        if (edited == *index) return VariantCopy(out, pending.Get());
    }
    // The place still refers to the row held before the add, so this must return before that row's
    // values could show up in the new one.
    if (editMode_ == DBEDITMODE_ADD) {
        VariantClear(out);
        out->vt = VT_NULL;
        return S_OK;
    }
    if (place_.kind != CursorPlace::Kind::onRow) return E_FAIL;
    // The value is asked of the table by rowid, not taken from the held row that later writes are
    // checked against. No value at all means the row is gone.
    SqliteValue value = table_->ColumnValue(place_.row.rowid, *index);
    if (!value) return CURSOR_DB_E_ROWDELETED;
    vx::Variant converted = VariantFromSqlite(value.get());
    return VariantCopy(out, converted.Get());
}

HRESULT SqliteCursor::GetEditMode(DWORD* mode) {
    if (HRESULT hr; Fails("GetEditMode", hr)) return hr;
    if (!mode) return E_POINTER;
    *mode = editMode_;
    return S_OK;
}

// Mode and edits are reset together, because GetColumn looks in edits_ without asking for the mode
// and would go on returning leftover values.
void SqliteCursor::EndEdit() {
    editMode_ = DBEDITMODE_NONE;
    edits_.clear();
}

HRESULT SqliteCursor::Update(DBCOLUMNID* bookmarkType, ULONG* bookmarkSize, BYTE** bookmark) {
    if (HRESULT hr; Fails("Update", hr)) return hr;
    if (editMode_ == DBEDITMODE_NONE) return E_FAIL;
    const bool adding = editMode_ == DBEDITMODE_ADD;
    // An update keeps this rowid, while Insert is handed the variable to set it to the new row's.
    std::int64_t rowid = place_.row.rowid;
    // A failed write leaves the edit in progress, so it can be corrected and written again.
    if (const HRESULT hr = adding ? table_->Insert(edits_, rowid) : table_->UpdateRow(place_.row, edits_); FAILED(hr)) return hr;
    EndEdit();
    // The written row is the current one, read again: its key may have changed with it, and its
    // values are now the ones the next write checks.
    CursorPlace written{CursorPlace::Kind::onRow, {}};
    // If the row cannot be read back, the old place is kept and the call still succeeds, since the
    // write itself is done.
    if (table_->ByRowid(rowid, written.row) == S_OK) place_ = std::move(written);
    // The bookmark is returned only when all three pointers are given. Its memory belongs to the
    // caller, who frees it with CoTaskMemFree.
    if (bookmarkType && bookmarkSize && bookmark) {
        *bookmarkType = CURSOR_COLUMN_BMKTEMPORARY;
        *bookmarkSize = kRowBookmarkSize;
        *bookmark = static_cast<BYTE*>(CoTaskMemAlloc(kRowBookmarkSize));
        if (*bookmark) StoreRowBookmark(rowid, *bookmark);
    }
    // An insert changes both which rows exist and which one is current, so both bits are sent in
    // one event; an update changes only the current row's data.
    if (adding) point_.DidEvent(DBEVENT_SET_OF_ROWS_CHANGED | DBEVENT_CURRENT_ROW_CHANGED, DBREASON_INSERTED);
    else point_.DidEvent(DBEVENT_CURRENT_ROW_DATA_CHANGED, DBREASON_MODIFIED);
    return S_OK;
}

HRESULT SqliteCursor::Cancel() {
    // Cancelling with no edit in progress succeeds and sends no event.
    if (editMode_ == DBEDITMODE_NONE) return S_OK;
    EndEdit();
    point_.DidEvent(DBEVENT_CURRENT_ROW_CHANGED, DBREASON_CANCELUPDATE);
    return S_OK;
}

HRESULT SqliteCursor::Delete() {
    if (HRESULT hr; Fails("Delete", hr)) return hr;
    if (editMode_ != DBEDITMODE_NONE) return CURSOR_DB_E_UPDATEINPROGRESS;
    if (place_.kind != CursorPlace::Kind::onRow) return E_FAIL;
    if (const HRESULT hr = table_->DeleteRow(place_.row); FAILED(hr)) return hr;
    // The cursor stays on the deleted row's key, so moves by offset still count from there.
    point_.DidEvent(DBEVENT_SET_OF_ROWS_CHANGED, DBREASON_DELETED);
    return S_OK;
}

// --- Notifications -------------------------------------------------------------------------

HRESULT SqliteCursor::EnumConnectionPoints(IEnumConnectionPoints** points) {
    if (points) *points = nullptr;
    return E_NOTIMPL;
}

HRESULT SqliteCursor::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
    if (!point) return E_POINTER;
    *point = nullptr;
    if (iid != uuidof<INotifyDBEvents>()) return CONNECT_E_NOCONNECTION;
    // The point is a member of the cursor and counts its references on it, so a client holding
    // only the point keeps the whole cursor alive.
    point_.AddRef();
    *point = &point_;
    return S_OK;
}

void SqliteCursor::DisconnectSinks() { point_.UnadviseAll(); }

HRESULT SqliteCursor::NotifyPoint::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    // The point answers for itself alone: asking it for IUnknown gives the point and not the
    // cursor, which is reached through GetConnectionPointContainer.
    if (iid != IID_IUnknown && iid != uuidof<IConnectionPoint>()) {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    *out = static_cast<IConnectionPoint*>(this);
    return S_OK;
}

HRESULT SqliteCursor::NotifyPoint::Advise(IUnknown* sink, DWORD* cookie) {
    // A planned failure registers no sink, and the cookie is set to 0 so that the caller is not
    // left with an unset value.
    if (HRESULT hr; owner_->Fails("Advise", hr)) {
        if (cookie) *cookie = 0;
        return hr;
    }
    const HRESULT hr = inner_.Advise(sink, cookie);
    if (SUCCEEDED(hr)) cookies_.push_back(*cookie);
    return hr;
}

HRESULT SqliteCursor::NotifyPoint::Unadvise(DWORD cookie) {
    const HRESULT hr = inner_.Unadvise(cookie);
    if (SUCCEEDED(hr)) std::erase(cookies_, cookie);
    return hr;
}

void SqliteCursor::NotifyPoint::UnadviseAll() {
    // The list is emptied before the first Unadvise. Letting a sink go can run its code, and a
    // call back into Unadvise would otherwise erase from the list being walked.
    for (DWORD cookie : std::exchange(cookies_, {})) inner_.Unadvise(cookie);
}

void SqliteCursor::NotifyPoint::DidEvent(DWORD what, DWORD reason) {
    DBNOTIFYREASON why{reason, {}, {}};
    VariantInit(&why.arg1);
    VariantInit(&why.arg2);
    // Each event carries exactly one reason with empty arguments. It lives on this stack frame, so
    // a sink may use it only during the call.
    inner_.ForEachSink<INotifyDBEvents>([&](INotifyDBEvents* sink) { sink->DidEvent(what, 1, &why); });
}

}  // namespace vxhost
