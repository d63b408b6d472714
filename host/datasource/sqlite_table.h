// One SQLite table as the data source sees it: its connection, its columns and its key read from
// the database's own schema, and the queries that walk its rows in key order.
//
// Rows are ordered by the primary key (the rowid when the table has none, or when the key is the
// rowid itself). Every query binds its values as parameters; table and column names come only
// from the schema and are quoted.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/types.h"
#include "com/variant_value.h"
#include "datasource/sqlite_handles.h"

namespace vxhost {

// The key values of one row, in key-column order.
using RowKey = std::vector<SqliteValue>;
// The values of every column of one row, in column order.
using RowValues = std::vector<SqliteValue>;

// A row found by a query: its rowid (the bookmark), its key (where it stands in the order) and
// every value it held when it was read. A rowid alone does not name a row for long: SQLite gives
// a freed rowid to the next row inserted, so a write first checks that the values are still there.
struct RowRef {
    std::int64_t rowid = 0;
    std::shared_ptr<const RowKey> key;
    std::shared_ptr<const RowValues> values;
};

class SqliteTable {
public:
    // The table `name` (matched without regard to case) of the database `file`; null with the
    // reason in `error` when the file or the table cannot be used.
    static std::shared_ptr<SqliteTable> Open(const std::filesystem::path& file, const std::string& name, std::string* error);

    sqlite3* Connection() const { return db_.get(); }
    const std::vector<std::string>& Columns() const { return columns_; }
    // The column's index, or nothing.
    std::optional<std::size_t> ColumnIndex(std::string_view name) const;

    // Finders: S_OK with `row` set, CURSOR_DB_S_ENDOFCURSOR when no row is there, or a failure.
    // `skip` rows are passed over first (the offset of a move, less one).
    HRESULT First(LONGLONG skip, RowRef& row);
    HRESULT Last(LONGLONG skip, RowRef& row);
    HRESULT After(const RowKey& key, LONGLONG skip, RowRef& row);
    HRESULT Before(const RowKey& key, LONGLONG skip, RowRef& row);
    HRESULT ByRowid(std::int64_t rowid, RowRef& row);
    // How many rows come before `key`.
    LONGLONG CountBefore(const RowKey& key);
    // S_OK when the row still holds the values it was read with; CURSOR_DB_E_ROWDELETED when
    // its rowid names no row, CURSOR_DB_E_DATACHANGED when another party changed or replaced it.
    HRESULT Unchanged(const RowRef& row);

    // The value of a column of a row, as a copy; null when the row is gone.
    SqliteValue ColumnValue(std::int64_t rowid, std::size_t column);

    // Writes, each in a transaction of its own: on any failure the table is as it was.
    // `values` pairs column indexes with values to write. An update or a delete writes only a
    // row that is Unchanged since it was read, and fails as Unchanged says otherwise.
    using ColumnValues = std::vector<std::pair<std::size_t, vx::Variant>>;
    HRESULT Insert(const ColumnValues& values, std::int64_t& rowid);
    HRESULT UpdateRow(const RowRef& row, const ColumnValues& values);
    HRESULT DeleteRow(const RowRef& row);

    // Runs SQL on the table's connection, as another program would; the error text or nothing.
    std::optional<std::string> Execute(const std::string& sql);

private:
    SqliteTable() = default;
    bool Prepare(std::string* error);
    HRESULT Find(Statement& statement, const RowKey* key, LONGLONG skip, RowRef& row);
    // Steps a finder: the row's rowid, key and values, or the end.
    HRESULT ReadRow(StatementRun& run, RowRef& row);
    // The SQLite result as a cursor error.
    HRESULT Failure(int rc) const;
    // Runs `write` between BEGIN IMMEDIATE and COMMIT, rolling back when it fails.
    template <class Write>
    HRESULT InTransaction(Write&& write);

    SqliteConnection db_;
    std::string table_;                  // quoted
    std::string rowid_;                  // the name that reaches the rowid in this table
    std::vector<std::string> columns_;   // as the schema spells them
    std::vector<std::string> keyNames_;  // quoted key columns (or the rowid)
    Statement first_, last_, after_, before_, byRowid_, countBefore_, delete_;
};

}  // namespace vxhost
