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

// A row found by a query: its rowid (the bookmark) and its key (where it stands in the order).
struct RowRef {
    std::int64_t rowid = 0;
    std::shared_ptr<const RowKey> key;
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

    // The value of a column of a row, as a copy; null when the row is gone.
    SqliteValue ColumnValue(std::int64_t rowid, std::size_t column);

    // Writes, each in a transaction of its own: on any failure the table is as it was.
    // `values` pairs column indexes with values to write.
    using ColumnValues = std::vector<std::pair<std::size_t, vx::Variant>>;
    HRESULT Insert(const ColumnValues& values, std::int64_t& rowid);
    HRESULT UpdateRow(std::int64_t rowid, const ColumnValues& values);
    HRESULT DeleteRow(std::int64_t rowid);

    // Runs SQL on the table's connection, as another program would; the error text or nothing.
    std::optional<std::string> Execute(const std::string& sql);

private:
    SqliteTable() = default;
    bool Prepare(std::string* error);
    HRESULT Find(Statement& statement, const RowKey* key, LONGLONG skip, RowRef& row);
    // Steps a finder: the row's rowid and key, or the end.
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
