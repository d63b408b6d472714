/*
 * Serves one SQLite table as an ordered set of rows that can be walked, counted and edited. Open
 * settles the table's spelling, columns, key and rowid name from the schema, and Prepare builds on
 * those to compile the statements that the finders rerun. A found row leaves as a RowRef holding
 * copies of its values. UpdateRow and DeleteRow take that RowRef back and compare it with the
 * stored row inside a write transaction before they change anything.
 */
#include "datasource/sqlite_table.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "datasource/sqlite_variant.h"
#include "ole/cursor.h"

namespace vxhost {
namespace {

// The lambda takes unsigned char because toupper is undefined for negative values, which a plain
// char can hold for bytes above 0x7F.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A NULL column reads as an empty string, since SQLite returns a null pointer for its text.
std::string Text(const StatementRun& run, int column) {
    const unsigned char* bytes = sqlite3_value_text(run.Value(column));
    return bytes ? reinterpret_cast<const char*>(bytes) : "";
}

// "a, b" or "a DESC, b DESC".
std::string KeyList(const std::vector<std::string>& keys, const char* suffix) {
    // The suffix goes on each key because DESC applies to one ORDER BY term, not to the whole
    // list.
    std::string list;
    for (const std::string& key : keys) list += (list.empty() ? "" : ", ") + key + suffix;
    return list;
}

// "(?2, ?3)": `count` key parameters numbered from `first`.
std::string KeyParameters(std::size_t count, std::size_t first) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) list += (i ? ", ?" : "?") + std::to_string(i + first);
    return "(" + list + ")";
}

// False, with SQLite's reason in `error`, when `statement` did not compile.
bool Compiled(const Statement& statement, sqlite3* db, std::string* error) {
    if (statement.Valid()) return true;
    if (error) *error = sqlite3_errmsg(db);
    return false;
}

}  // namespace

// The order matters: the rowid name can be picked only once the columns are known, and Prepare
// needs the table, rowid and key names. Any early return drops the half-built table and its
// connection.
std::shared_ptr<SqliteTable> SqliteTable::Open(const std::filesystem::path& file, const std::string& name, std::string* error) {
    std::shared_ptr<SqliteTable> table(new SqliteTable);
    table->db_ = OpenDatabase(file, error);
    if (!table->db_) return nullptr;

    // The first statement is the first read of the file: one that is not a database, or that
    // another connection holds locked, fails here.
    Statement find(table->Connection(), "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    if (!Compiled(find, table->Connection(), error)) return nullptr;
    std::string spelled;
    {
        sqlite3_bind_text(find.Get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        StatementRun run(find);
        // The schema's spelling replaces the caller's, so asking for "orders" can find "Orders"
        // and later SQL uses the latter.
        if (run.Step() == SQLITE_ROW) spelled = Text(run, 0);
    }
    if (spelled.empty()) {
        if (error) *error = "no table " + name;
        return nullptr;
    }

    Statement info(table->Connection(), "SELECT name, type, pk FROM pragma_table_info(?1)");
    if (!Compiled(info, table->Connection(), error)) return nullptr;
    // The pk column gives a 1-based place in the key, or 0 for a column outside it. With PRIMARY
    // KEY (b, a) on columns a, b, the rows arrive as a=2, b=1 and the map puts them back as b, a.
    std::map<int, std::pair<std::string, std::string>> primaryKey;  // by position in the key
    {
        sqlite3_bind_text(info.Get(), 1, spelled.data(), static_cast<int>(spelled.size()), SQLITE_TRANSIENT);
        StatementRun run(info);
        while (run.Step() == SQLITE_ROW) {
            table->columns_.push_back(Text(run, 0));
            if (const std::int64_t position = run.Int64(2); position > 0)
                primaryKey[static_cast<int>(position)] = {table->columns_.back(), Upper(Text(run, 1))};
        }
    }

    // The rowid answers to several names; a column may have taken any of them.
    for (const char* alias : {"rowid", "_rowid_", "oid"}) {
        // A column with the same name hides the alias, so a table that has a column "RowId" is
        // reached through _rowid_. A WITHOUT ROWID table passes this loop but fails in Prepare,
        // where its statements do not compile.
        if (!table->ColumnIndex(alias)) {
            table->rowid_ = alias;
            break;
        }
    }
    if (table->rowid_.empty()) {
        if (error) *error = "table " + spelled + " hides its rowid";
        return nullptr;
    }
    table->table_ = QuoteIdentifier(spelled);
    // A single INTEGER key is the rowid itself; no key at all orders by rowid too.
    if (primaryKey.empty() || (primaryKey.size() == 1 && primaryKey.begin()->second.second == "INTEGER")) {
        table->keyNames_ = {table->rowid_};
    } else {
        // A single key of another type comes here too: INT PRIMARY KEY is not the rowid in SQLite,
        // so that column orders the rows itself.
        for (const auto& [position, column] : primaryKey) table->keyNames_.push_back(QuoteIdentifier(column.first));
    }
    if (!table->Prepare(error)) return nullptr;
    return table;
}

bool SqliteTable::Prepare(std::string* error) {
    std::vector<std::string> columns;
    for (const std::string& column : columns_) columns.push_back(QuoteIdentifier(column));
    // Every finder gives the rowid, then the key, then every column (see ReadRow).
    const std::string select = "SELECT " + rowid_ + ", " + KeyList(keyNames_, "") + ", " + KeyList(columns, "") + " FROM " + table_;
    const std::string ascending = " ORDER BY " + KeyList(keyNames_, "");
    const std::string descending = " ORDER BY " + KeyList(keyNames_, " DESC");
    // Row values compare left to right, the next column deciding only on a tie. After key (1, 5)
    // come (1, 6) and (2, 0), but not (1, 4).
    const std::string key = "(" + KeyList(keyNames_, "") + ")";
    // The key parameters follow the offset parameter ?1.
    const std::string parameters = KeyParameters(keyNames_.size(), 2);
    // With ?1 = 0 the nearest row is returned, with 2 the third one.
    const std::string one = " LIMIT 1 OFFSET ?1";
    first_ = Statement(Connection(), select + ascending + one);
    // Descending order puts the last row first, so the offset counts back from the end.
    last_ = Statement(Connection(), select + descending + one);
    after_ = Statement(Connection(), select + " WHERE " + key + " > " + parameters + ascending + one);
    // This must also run descending: ascending order would return the table's first row instead of
    // the nearest one before the key.
    before_ = Statement(Connection(), select + " WHERE " + key + " < " + parameters + descending + one);
    byRowid_ = Statement(Connection(), select + " WHERE " + rowid_ + " = ?1");
    // There is no offset here, so the key parameters start at ?1, unlike in the finders.
    countBefore_ = Statement(Connection(), "SELECT count(*) FROM " + table_ + " WHERE " + key + " < " + KeyParameters(keyNames_.size(), 1));
    delete_ = Statement(Connection(), "DELETE FROM " + table_ + " WHERE " + rowid_ + " = ?1");
    // Once this loop passes, the finders and DeleteRow can use the statements without checking
    // Valid again.
    for (const Statement* statement : {&first_, &last_, &after_, &before_, &byRowid_, &countBefore_, &delete_}) {
        if (!Compiled(*statement, Connection(), error)) return false;
    }
    return true;
}

std::optional<std::size_t> SqliteTable::ColumnIndex(std::string_view name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        // sqlite3_stricmp needs terminated strings, hence the copy of the view. It folds ASCII
        // letters only, as SQLite does for names.
        if (sqlite3_stricmp(columns_[i].c_str(), std::string(name).c_str()) == 0) return i;
    }
    return std::nullopt;
}

HRESULT SqliteTable::Failure(int rc) const {
    // Extended result codes keep the primary code in the low byte: 2067, a unique constraint
    // failure, gives 19, SQLITE_CONSTRAINT.
    switch (rc & 0xFF) {
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH: return CURSOR_DB_E_SCHEMAVIOLATION;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return CURSOR_DB_E_CANTLOCK;
    case SQLITE_NOMEM: return E_OUTOFMEMORY;
    default: return E_FAIL;
    }
}

// `row` is assigned only after a row was read, so the end of the rows or a failure leaves it as it
// was. The end is a success code, so callers must compare with S_OK.
HRESULT SqliteTable::ReadRow(StatementRun& run, RowRef& row) {
    const int rc = run.Step();
    if (rc == SQLITE_DONE) return CURSOR_DB_S_ENDOFCURSOR;
    if (rc != SQLITE_ROW) return Failure(rc);
    auto key = std::make_shared<RowKey>();
    // The values are copied because SQLite's own are gone once the statement steps again or is
    // reset.
    for (std::size_t i = 0; i < keyNames_.size(); ++i) key->push_back(CopyValue(run.Value(static_cast<int>(i) + 1)));
    auto values = std::make_shared<RowValues>();
    // With a two-column key, column 0 is the rowid, 1 and 2 the key, and the values start at 3.
    const std::size_t firstValue = 1 + keyNames_.size();
    for (std::size_t i = 0; i < columns_.size(); ++i) values->push_back(CopyValue(run.Value(static_cast<int>(firstValue + i))));
    row.rowid = run.Int64(0);
    row.key = std::move(key);
    row.values = std::move(values);
    return S_OK;
}

HRESULT SqliteTable::Find(Statement& statement, const RowKey* key, LONGLONG skip, RowRef& row) {
    // The run is created before the binding, so its destructor clears the parameters on every way
    // out.
    StatementRun run(statement);
    statement.BindInt64(1, skip);
    if (key) {
        for (std::size_t i = 0; i < key->size(); ++i) statement.BindValue(static_cast<int>(i) + 2, (*key)[i].get());
    }
    return ReadRow(run, row);
}

HRESULT SqliteTable::First(LONGLONG skip, RowRef& row) { return Find(first_, nullptr, skip, row); }
HRESULT SqliteTable::Last(LONGLONG skip, RowRef& row) { return Find(last_, nullptr, skip, row); }
HRESULT SqliteTable::After(const RowKey& key, LONGLONG skip, RowRef& row) { return Find(after_, &key, skip, row); }
HRESULT SqliteTable::Before(const RowKey& key, LONGLONG skip, RowRef& row) { return Find(before_, &key, skip, row); }

HRESULT SqliteTable::ByRowid(std::int64_t rowid, RowRef& row) {
    StatementRun run(byRowid_);
    byRowid_.BindInt64(1, rowid);
    return ReadRow(run, row);
}

// The result is also the zero-based position of the key's row. A step that fails gives 0 as well.
LONGLONG SqliteTable::CountBefore(const RowKey& key) {
    StatementRun run(countBefore_);
    for (std::size_t i = 0; i < key.size(); ++i) countBefore_.BindValue(static_cast<int>(i) + 1, key[i].get());
    return run.Step() == SQLITE_ROW ? run.Int64(0) : 0;
}

// The end of the rows becomes a failure here. Passed on as the success code it is, it would let
// InTransaction commit a write that never ran.
HRESULT SqliteTable::Unchanged(const RowRef& row) {
    RowRef now;
    if (const HRESULT hr = ByRowid(row.rowid, now); hr != S_OK) return hr == CURSOR_DB_S_ENDOFCURSOR ? CURSOR_DB_E_ROWDELETED : hr;
    // A RowRef without values counts as changed.
    const bool same = row.values && std::ranges::equal(*row.values, *now.values, [](const SqliteValue& a, const SqliteValue& b) {
        return SameValue(a.get(), b.get());
    });
    return same ? S_OK : CURSOR_DB_E_DATACHANGED;
}

SqliteValue SqliteTable::ColumnValue(std::int64_t rowid, std::size_t column) {
    // Compiled on each call because the column is part of the SQL text; `at` throws on an index
    // out of range. `run` is declared after `read`, so the reset comes before the statement is
    // finalized.
    Statement read(Connection(), "SELECT " + QuoteIdentifier(columns_.at(column)) + " FROM " + table_ + " WHERE " + rowid_ + " = ?1");
    if (!read.Valid()) return nullptr;
    StatementRun run(read);
    read.BindInt64(1, rowid);
    return run.Step() == SQLITE_ROW ? CopyValue(run.Value(0)) : nullptr;
}

// IMMEDIATE takes the write lock at the start, so no other connection can change the row between
// the Unchanged check and the write. If BEGIN fails, for instance because a transaction is already
// open, `write` is not run and nothing is rolled back.
template <class Write>
HRESULT SqliteTable::InTransaction(Write&& write) {
    if (const int rc = sqlite3_exec(Connection(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); rc != SQLITE_OK) return Failure(rc);
    HRESULT hr = write();
    if (SUCCEEDED(hr)) {
        // A COMMIT that fails as busy leaves the transaction open, so it too must lead to the
        // ROLLBACK below.
        if (const int rc = sqlite3_exec(Connection(), "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK) hr = Failure(rc);
    }
    if (FAILED(hr)) sqlite3_exec(Connection(), "ROLLBACK", nullptr, nullptr, nullptr);
    return hr;
}

HRESULT SqliteTable::Insert(const ColumnValues& values, std::int64_t& rowid) {
    std::string names, parameters;
    for (std::size_t i = 0; i < values.size(); ++i) {
        names += (i ? ", " : "") + QuoteIdentifier(columns_.at(values[i].first));
        parameters += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    // SQLite has no syntax for an empty column list, hence DEFAULT VALUES. Two values for columns
    // a and c give ("a", "c") VALUES (?1, ?2).
    const std::string sql = values.empty() ? "INSERT INTO " + table_ + " DEFAULT VALUES"
                                           : "INSERT INTO " + table_ + " (" + names + ") VALUES (" + parameters + ")";
    return InTransaction([&]() -> HRESULT {
        Statement insert(Connection(), sql);
        if (!insert.Valid()) return Failure(sqlite3_errcode(Connection()));
        StatementRun run(insert);
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (const int rc = BindVariant(insert.Get(), static_cast<int>(i) + 1, *values[i].second.Get()); rc != SQLITE_OK)
                return Failure(rc);
        }
        if (const int rc = run.Step(); rc != SQLITE_DONE) return Failure(rc);
        // Set before COMMIT, so the caller may use `rowid` only when Insert returns S_OK.
        rowid = sqlite3_last_insert_rowid(Connection());
        return S_OK;
    });
}

HRESULT SqliteTable::UpdateRow(const RowRef& row, const ColumnValues& values) {
    std::string assignments;
    // Parameter ?1 is kept for the rowid, so two values give "a" = ?2, "c" = ?3.
    for (std::size_t i = 0; i < values.size(); ++i)
        assignments += (i ? ", " : "") + QuoteIdentifier(columns_.at(values[i].first)) + " = ?" + std::to_string(i + 2);
    // Without values the row is only checked: it must still be there.
    const std::string sql = values.empty() ? "UPDATE " + table_ + " SET " + rowid_ + " = " + rowid_ + " WHERE " + rowid_ + " = ?1"
                                           : "UPDATE " + table_ + " SET " + assignments + " WHERE " + rowid_ + " = ?1";
    return InTransaction([&]() -> HRESULT {
        if (const HRESULT hr = Unchanged(row); hr != S_OK) return hr;
        Statement update(Connection(), sql);
        if (!update.Valid()) return Failure(sqlite3_errcode(Connection()));
        StatementRun run(update);
        update.BindInt64(1, row.rowid);
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (const int rc = BindVariant(update.Get(), static_cast<int>(i) + 2, *values[i].second.Get()); rc != SQLITE_OK)
                return Failure(rc);
        }
        if (const int rc = run.Step(); rc != SQLITE_DONE) return Failure(rc);
        // The count covers the row this statement changed, not those its triggers touched. Zero is
        // reported as a failure, which makes InTransaction roll back.
        return sqlite3_changes(Connection()) == 1 ? S_OK : CURSOR_DB_E_ROWDELETED;
    });
}

HRESULT SqliteTable::DeleteRow(const RowRef& row) {
    return InTransaction([&]() -> HRESULT {
        if (const HRESULT hr = Unchanged(row); hr != S_OK) return hr;
        // The run ends with the lambda, so delete_ is already reset when InTransaction commits.
        StatementRun run(delete_);
        delete_.BindInt64(1, row.rowid);
        if (const int rc = run.Step(); rc != SQLITE_DONE) return Failure(rc);
        return sqlite3_changes(Connection()) == 1 ? S_OK : CURSOR_DB_E_ROWDELETED;
    });
}

// No transaction is added, so unless `sql` opens one, statements ahead of a failing one keep their
// effect.
std::optional<std::string> SqliteTable::Execute(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(Connection(), sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return std::nullopt;
    // The message is SQLite's allocation: it is copied first, then released with sqlite3_free,
    // which accepts null.
    std::string text = message ? message : sqlite3_errmsg(Connection());
    sqlite3_free(message);
    return text;
}

}  // namespace vxhost
