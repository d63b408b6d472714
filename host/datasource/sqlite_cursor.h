// The data source a container binds: a cursor over one SQLite table. It moves over the rows in
// key order, edits one row at a time, and tells its INotifyDBEvents sinks of every change.
//
// A row's bookmark is its rowid as 8 bytes; the one-byte bookmarks 1, 2 and 3 stand for the
// current row, the place before the first row and the place after the last. A move that would
// leave the rows answers CURSOR_DB_S_ENDOFCURSOR and stays where it was. Moving while a row is
// being edited is refused (CURSOR_DB_E_UPDATEINPROGRESS), so no edit is dropped unseen.
//
// The cursor keeps the current row's values as it read them when it came there (or wrote the
// row). BeginUpdate, Update and Delete write nothing to a row that another party has changed or
// deleted since, or replaced under the same rowid: they answer CURSOR_DB_E_DATACHANGED or
// CURSOR_DB_E_ROWDELETED, and moving to the row again reads it afresh.
//
// Column values are read and written one at a time through GetColumn and SetColumn with a
// VARIANT binding (DBTYPE_VARIANT), naming the column by name. Fetching blocks of rows through
// bindings (SetBindings, GetBindings, GetNextRows, GetColumnsCursor) is not offered: those
// answer E_NOTIMPL.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "com/connection_point.h"
#include "com/object.h"
#include "datasource/cursor_faults.h"
#include "datasource/sqlite_table.h"
#include "ole/cursor.h"

namespace vxhost {

// Where a cursor stands.
struct CursorPlace {
    enum class Kind { beforeFirst, onRow, afterLast };
    Kind kind = Kind::beforeFirst;
    RowRef row;  // on a row (which may since have been deleted)
};

class SqliteCursor final : public vx::ComObject<SqliteCursor, ICursorMove, ICursorUpdateARow, IConnectionPointContainer> {
public:
    // A cursor on the first row of `table` (before it when the table is empty).
    static ComPtr<SqliteCursor> Create(std::shared_ptr<SqliteTable> table);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;

    // ICursor
    HRESULT STDMETHODCALLTYPE GetColumnsCursor(REFIID iid, IUnknown** columnsCursor, ULONG* rows) override;
    HRESULT STDMETHODCALLTYPE SetBindings(ULONG columns, DBCOLUMNBINDING* bindings, ULONG rowLength,
                                          DWORD flags) override;
    HRESULT STDMETHODCALLTYPE GetBindings(ULONG* columns, DBCOLUMNBINDING** bindings, ULONG* rowLength) override;
    HRESULT STDMETHODCALLTYPE GetNextRows(LONGLONG rowsToSkip, DBFETCHROWS* fetch) override;
    HRESULT STDMETHODCALLTYPE Requery() override;
    // ICursorMove
    HRESULT STDMETHODCALLTYPE Move(ULONG bookmarkSize, const BYTE* bookmark, LONGLONG offset,
                                   DBFETCHROWS* fetch) override;
    HRESULT STDMETHODCALLTYPE GetBookmark(const DBCOLUMNID* column, ULONG maxSize, ULONG* size,
                                          BYTE* bookmark) override;
    HRESULT STDMETHODCALLTYPE Clone(DWORD flags, REFIID iid, IUnknown** clone) override;
    // ICursorUpdateARow
    HRESULT STDMETHODCALLTYPE BeginUpdate(DWORD flags) override;
    HRESULT STDMETHODCALLTYPE SetColumn(const DBCOLUMNID* column, DBBINDPARAMS* params) override;
    HRESULT STDMETHODCALLTYPE GetColumn(const DBCOLUMNID* column, DBBINDPARAMS* params, DWORD* flags) override;
    HRESULT STDMETHODCALLTYPE GetEditMode(DWORD* mode) override;
    HRESULT STDMETHODCALLTYPE Update(DBCOLUMNID* bookmarkType, ULONG* bookmarkSize, BYTE** bookmark) override;
    HRESULT STDMETHODCALLTYPE Cancel() override;
    HRESULT STDMETHODCALLTYPE Delete() override;
    // IConnectionPointContainer: one point, for INotifyDBEvents.
    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

    // --- For the container that owns the source ------------------------------------------
    SqliteTable& Table() { return *table_; }
    CursorFaults& Faults() { return *faults_; }
    const CursorPlace& Place() const { return place_; }
    DWORD EditMode() const { return editMode_; }
    // The 1-based position of the current row in key order (of a deleted row: of the next one).
    LONGLONG RowNumber();
    // A move by another party: the injected failures do not apply; the sinks hear of it.
    HRESULT MoveAsOtherParty(BYTE specialBookmark, LONGLONG offset);
    // Drops every sink, as a source that goes away does; the sinks' references go with them.
    void DisconnectSinks();

private:
    // The one connection point; Advise can be made to fail and the cookies are kept, so that
    // DisconnectSinks can let every sink go.
    class NotifyPoint final : public IConnectionPoint {
    public:
        explicit NotifyPoint(SqliteCursor* owner) : owner_(owner), inner_(owner, uuidof<INotifyDBEvents>()) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
        ULONG STDMETHODCALLTYPE AddRef() override { return owner_->AddRef(); }
        ULONG STDMETHODCALLTYPE Release() override { return owner_->Release(); }
        HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override {
            return inner_.GetConnectionInterface(iid);
        }
        HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** container) override {
            return inner_.GetConnectionPointContainer(container);
        }
        HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
        HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
        HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** connections) override {
            return inner_.EnumConnections(connections);
        }

        void UnadviseAll();
        void DidEvent(DWORD what, DWORD reason);

    private:
        SqliteCursor* owner_;
        vx::ConnectionPoint inner_;
        std::vector<DWORD> cookies_;
    };

    SqliteCursor(std::shared_ptr<SqliteTable> table, std::shared_ptr<CursorFaults> faults, CursorPlace place);
    bool Fails(std::string_view method, HRESULT& hr) { return faults_->Take(method, hr); }
    HRESULT MoveFrom(ULONG bookmarkSize, const BYTE* bookmark, LONGLONG offset);
    // The place `offset` rows from `origin`: S_OK, CURSOR_DB_S_ENDOFCURSOR or a failure.
    HRESULT Target(const CursorPlace& origin, LONGLONG offset, CursorPlace& target);
    HRESULT ResolveBookmark(ULONG bookmarkSize, const BYTE* bookmark, CursorPlace& origin);
    std::optional<std::size_t> ColumnOf(const DBCOLUMNID* column) const;
    void EndEdit();

    std::shared_ptr<SqliteTable> table_;
    std::shared_ptr<CursorFaults> faults_;
    CursorPlace place_;
    DWORD editMode_ = DBEDITMODE_NONE;
    SqliteTable::ColumnValues edits_;
    NotifyPoint point_{this};
};

}  // namespace vxhost
