/*
 * Gives binding tests a private SQLite file with a cursor over it, and drives the button through
 * its automation properties and methods. OpenTable has to run before CreateBound for the button to
 * get a source; without a cursor CreateBound assigns none. Rows and OtherProgram open a connection
 * of their own, so they work on what is committed in the file and not on the cursor's state. The
 * inherited event log is shared: CreateBound and TakeErrors both empty it.
 */
#include "databinding_fixture.h"

#include <stdlib.h>

#include "datasource/sqlite_handles.h"

namespace vxtest {

BoundButtonTest::BoundButtonTest() {
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/vxbinding-XXXXXX";
    folder = mkdtemp(pattern);
    database = folder / "items.db";
}

BoundButtonTest::~BoundButtonTest() {
    // The cursor's sinks hold the button; a source that goes away lets them go.
    if (cursor) cursor->DisconnectSinks();
    // The error_code overload reports failure through its argument, so a failed removal does not
    // throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BoundButtonTest::OpenTable(int rows) {
    std::string sql = "CREATE TABLE items(id INTEGER PRIMARY KEY, name TEXT NOT NULL);";
    for (int i = 1; i <= rows; ++i) sql += "INSERT INTO items VALUES(" + std::to_string(i) + ", 'row" + std::to_string(i) + "');";
    OtherProgram(sql);
    std::string error;
    auto table = vxhost::SqliteTable::Open(database, "items", &error);
    ASSERT_TRUE(table) << error;
    cursor = vxhost::SqliteCursor::Create(std::move(table));
}

void BoundButtonTest::CreateBound(int dataMethod) {
    CreateButton();
    ASSERT_EQ(Put("DataMethod", vx::Variant(static_cast<std::int32_t>(dataMethod))).hr, S_OK);
    AssignSource(cursor ? static_cast<ICursorMove*>(cursor.Get()) : nullptr);
    // Events from creation and binding are dropped, so a test sees only what it causes itself.
    log.clear();
}

void BoundButtonTest::AssignSource(IUnknown* source) {
    ASSERT_EQ(Put("DataSource", vx::Variant(source)).hr, S_OK);
}

std::vector<std::string> BoundButtonTest::Rows() const {
    auto db = vxhost::OpenDatabase(database, nullptr);
    vxhost::Statement select(db.get(), "SELECT id, name FROM items ORDER BY id");
    std::vector<std::string> rows;
    vxhost::StatementRun run(select);
    while (run.Step() == SQLITE_ROW)
        rows.push_back(std::to_string(run.Int64(0)) + " " + reinterpret_cast<const char*>(sqlite3_value_text(run.Value(1))));
    return rows;
}

void BoundButtonTest::OtherProgram(const std::string& sql) const {
    auto db = vxhost::OpenDatabase(database, nullptr);
    ASSERT_EQ(sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db.get());
}

std::string BoundButtonTest::Where() const {
    // Edit mode is asked first: during an add the answer is "new" whatever the place says.
    if (cursor->EditMode() == DBEDITMODE_ADD) return "new";
    switch (cursor->Place().kind) {
    case vxhost::CursorPlace::Kind::beforeFirst: return "BOF";
    case vxhost::CursorPlace::Kind::afterLast: return "EOF";
    case vxhost::CursorPlace::Kind::onRow: return "row " + std::to_string(cursor->Place().row.rowid);
    }
    return "?";
}

void BoundButtonTest::Click() { ASSERT_EQ(Call("DoClick").hr, S_OK); }

std::vector<std::string> BoundButtonTest::TakeErrors() {
    std::vector<std::string> errors;
    for (const std::string& line : log) {
        // The prefix is 12 characters and the closing parenthesis one more: a 28-character line
        // yields the 15 characters between them.
        if (line.rfind("event Error(", 0) == 0) errors.push_back(line.substr(12, line.size() - 13));
    }
    log.clear();
    return errors;
}

bool BoundButtonTest::Enabled() { return Get("Enabled").Get()->boolVal != VARIANT_FALSE; }

vx::Variant RowBookmark(std::int64_t rowid) {
    BYTE bytes[8];
    // Lowest byte first: rowid 258 gives 2, 1 and six zeros.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<BYTE>(static_cast<std::uint64_t>(rowid) >> (8 * i));
    return vx::Variant(std::span<const BYTE>(bytes));
}

}  // namespace vxtest
