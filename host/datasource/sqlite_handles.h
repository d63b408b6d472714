// RAII over SQLite's connection and statement handles, with the few calls the data source
// makes: prepare, bind, step, read a column.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace vxhost {

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;

// Opens (or creates) the database file; null when SQLite cannot.
SqliteConnection OpenDatabase(const std::filesystem::path& file, std::string* error);

// A prepared statement. Every run resets it when the run ends, so no statement keeps a read
// transaction open between calls and other connections' changes show at the next query.
class Statement {
public:
    Statement() = default;
    // An invalid statement (see Valid) when the SQL does not compile.
    Statement(sqlite3* db, std::string_view sql);

    bool Valid() const { return stmt_ != nullptr; }
    sqlite3_stmt* Get() const { return stmt_.get(); }

    // Bindings are 1-based, as SQLite numbers parameters.
    void BindInt64(int index, std::int64_t value) { sqlite3_bind_int64(Get(), index, value); }
    void BindValue(int index, const sqlite3_value* value) { sqlite3_bind_value(Get(), index, value); }

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

// One run of a statement: steps it and resets it (clearing its bindings) when it goes. A run of
// an invalid statement (one that did not compile) steps to SQLITE_MISUSE and resets nothing.
class StatementRun {
public:
    explicit StatementRun(Statement& statement) : stmt_(statement.Get()) {}
    ~StatementRun() {
        if (!stmt_) return;
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    StatementRun(const StatementRun&) = delete;
    StatementRun& operator=(const StatementRun&) = delete;

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_MISUSE; }
    std::int64_t Int64(int column) const { return sqlite3_column_int64(stmt_, column); }
    sqlite3_value* Value(int column) const { return sqlite3_column_value(stmt_, column); }

private:
    sqlite3_stmt* stmt_;
};

// A copy of one SQLite value that outlives the statement row it came from.
struct SqliteValueFree {
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using SqliteValue = std::unique_ptr<sqlite3_value, SqliteValueFree>;
inline SqliteValue CopyValue(const sqlite3_value* value) { return SqliteValue(sqlite3_value_dup(value)); }
// The same type and the same bytes (no collation, no conversion: 1 and '1' differ).
bool SameValue(const sqlite3_value* a, const sqlite3_value* b);

// `name` as an SQL identifier: in double quotes, inner quotes doubled.
std::string QuoteIdentifier(std::string_view name);

}  // namespace vxhost
