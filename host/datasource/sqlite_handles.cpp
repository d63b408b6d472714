/*
 * Wraps raw SQLite calls for opening a database, preparing a statement, comparing two values and
 * quoting a name. Connections and statements go straight into owning handles, which release them.
 */
#include "datasource/sqlite_handles.h"

#include <cstring>

namespace vxhost {

SqliteConnection OpenDatabase(const std::filesystem::path& file, std::string* error) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can return a handle even when opening fails, and it must still be closed. Owning it
    // first covers the error return as well.
    SqliteConnection connection(db);
    if (rc != SQLITE_OK) {
        if (error) *error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return nullptr;
    }
    // Another program may hold the file for a moment; wait briefly rather than fail at once.
    sqlite3_busy_timeout(db, 200);
    return connection;
}

Statement::Statement(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    // A failed prepare leaves the statement empty. Only the first statement in the text is
    // compiled.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) == SQLITE_OK) stmt_.reset(stmt);
}

bool SameValue(const sqlite3_value* a, const sqlite3_value* b) {
    if (!a || !b) return a == b;
    // The reads below take non-const values but convert nothing for a value of its own type.
    auto* x = const_cast<sqlite3_value*>(a);
    auto* y = const_cast<sqlite3_value*>(b);
    const int type = sqlite3_value_type(x);
    // Types must match exactly, so integer 1 and float 1.0 count as different.
    if (type != sqlite3_value_type(y)) return false;
    switch (type) {
    case SQLITE_NULL: return true;
    case SQLITE_INTEGER: return sqlite3_value_int64(x) == sqlite3_value_int64(y);
    case SQLITE_FLOAT: return sqlite3_value_double(x) == sqlite3_value_double(y);
    default: {
        const void* bytesX = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(x)) : sqlite3_value_blob(x);
        const void* bytesY = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(y)) : sqlite3_value_blob(y);
        const int size = sqlite3_value_bytes(x);
        // An empty blob has a null pointer, which must not reach memcmp.
        return size == sqlite3_value_bytes(y) && (size == 0 || std::memcmp(bytesX, bytesY, static_cast<std::size_t>(size)) == 0);
    }
    }
}

std::string QuoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        // An inner quote is doubled, so a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

}  // namespace vxhost
