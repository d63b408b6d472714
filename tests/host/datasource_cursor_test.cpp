// The SQLite cursor on its own: moves in key order, bookmarks, clones, edits in transactions,
// notifications, and the failures a test can inject.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include "com/task_memory.h"
#include "datasource/sqlite_cursor.h"

namespace vxhost {
namespace {

// Answers every question put before a change with S_OK, so this sink can't veto a move or an edit,
// and records only the events that have happened.
class RecordingSink final : public vx::ComObject<RecordingSink, INotifyDBEvents> {
public:
    std::vector<std::pair<DWORD, DWORD>> didEvents;  // event kind, reason
    HRESULT STDMETHODCALLTYPE OKToDo(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Cancelled(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SyncBefore(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE AboutToDo(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE FailedToDo(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SyncAfter(DWORD, ULONG, DBNOTIFYREASON*) override { return S_OK; }
    // Keeps the event kind with the first reason alone; when `count` is 0 the array isn't read and
    // 0 stands in for the reason.
    HRESULT STDMETHODCALLTYPE DidEvent(DWORD what, ULONG count, DBNOTIFYREASON* reasons) override {
        didEvents.emplace_back(what, count ? reasons[0].dwReason : 0);
        return S_OK;
    }
};

// Gives each test a database file in a folder of its own, reached over two connections: the one
// inside `cursor`, which is under test, and `other_`, which plays the second program. Checks of
// the table's contents go through `other_`, so they see what was really committed and not just
// what the cursor believes.
class CursorTest : public testing::Test {
protected:
    // mkdtemp writes the generated name over the X's, so the pattern must be a writable array and
    // not a pointer to a literal.
    CursorTest() {
        char pattern[] = "/tmp/vxcursor-XXXXXX";
        folder_ = mkdtemp(pattern);
        file_ = folder_ / "data.db";
        other_ = OpenDatabase(file_, nullptr);
    }
    // Both connections are closed before the folder goes. The null check matters because a test
    // may end with the cursor already reset, as the one with the `Action` loop does. The
    // error_code overload keeps remove_all from throwing inside a destructor.
    ~CursorTest() override {
        if (cursor) cursor->DisconnectSinks();
        cursor.Reset();
        other_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Another program's connection to the same file.
    void Sql(const std::string& sql) {
        // sqlite3_exec runs all the statements in the string, one after another. A failed ASSERT
        // returns from this helper only: the failure is recorded, but the calling test goes on.
        ASSERT_EQ(sqlite3_exec(other_.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other_.get());
    }
    // Returns the result as one string, columns joined by "|" and rows by ";", so that a whole
    // table can be compared at once: the three starting items read "10|a;20|b;30|c". SQL nulls
    // become the word NULL.
    std::string Query(const std::string& sql) {
        std::string text;
        Statement statement(other_.get(), sql);
        StatementRun run(statement);
        while (run.Step() == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(statement.Get()); ++i) {
                const unsigned char* value = sqlite3_value_text(run.Value(i));
                text += (i ? "|" : (text.empty() ? "" : ";")) + std::string(value ? reinterpret_cast<const char*>(value) : "NULL");
            }
        }
        return text;
    }
    void Open(const std::string& table) {
        std::string error;
        auto opened = SqliteTable::Open(file_, table, &error);
        ASSERT_TRUE(opened) << error;
        cursor = SqliteCursor::Create(std::move(opened));
    }
    // Items 10, 20, 30 (rowids), named a, b, c.
    void OpenItems() {
        // The rows are inserted out of order, so a cursor that followed insertion order would be
        // caught. `id` is an INTEGER PRIMARY KEY, which SQLite makes the rowid itself, so
        // bookmarks and ids have the same numbers here.
        Sql("CREATE TABLE items(id INTEGER PRIMARY KEY, name TEXT NOT NULL);"
            "INSERT INTO items VALUES(20, 'b'), (10, 'a'), (30, 'c')");
        Open("items");
    }
    // Moves relative to one of the one-byte bookmarks: the current place, the beginning or the
    // end.
    HRESULT Move(BYTE special, LONGLONG offset) { return cursor->Move(1, &special, offset, nullptr); }
    // "row ID", "BOF" or "EOF".
    std::string Where() const {
        switch (cursor->Place().kind) {
        case CursorPlace::Kind::beforeFirst: return "BOF";
        case CursorPlace::Kind::afterLast: return "EOF";
        case CursorPlace::Kind::onRow: return "row " + std::to_string(cursor->Place().row.rowid);
        }
        return "?";
    }
    // `maxSize` is the room offered to the cursor, so a small value tests the refusal. The result
    // is cut to the size the cursor reports, and is empty when the call fails.
    std::vector<BYTE> Bookmark(ULONG maxSize = 16, HRESULT* result = nullptr) {
        std::vector<BYTE> bytes(maxSize);
        ULONG size = 0;
        const HRESULT hr = cursor->GetBookmark(&CURSOR_COLUMN_BMKTEMPORARY, maxSize, &size, bytes.data());
        if (result) *result = hr;
        bytes.resize(SUCCEEDED(hr) ? size : 0);
        return bytes;
    }
    // Sets the column `name` within an edit that the test has already begun; Update is still
    // needed to write it. The identifier and the parameters only point at `column` and `value`, so
    // these locals must outlive the SetColumn call.
    HRESULT SetName(const char* name) {
        std::u16string column = u"name";
        DBCOLUMNID id{GUID_NULL, DBCOLKIND_NAME, {}};
        id.name.lpdbsz = column.data();
        vx::Variant value(name);
        DBBINDPARAMS params{0, DBBINDING_VARIANT, DBTYPE_VARIANT, 0, 0, value.Get()};
        return cursor->SetColumn(&id, &params);
    }

    ComPtr<SqliteCursor> cursor;
    std::filesystem::path folder_, file_;

private:
    SqliteConnection other_;
};

TEST_F(CursorTest, MovesByOffsetFromEachKindOfBookmarkInKeyOrder) {
    // One move from a known place. Every case that doesn't return S_OK expects `where` to equal
    // `start`: a move that fails or runs off the end must leave the cursor where it stood.
    struct Case {
        const char* start;  // where the cursor stands first: a row id, BOF or EOF
        std::vector<BYTE> bookmark;
        LONGLONG offset;
        HRESULT result;
        const char* where;
    };
    // An eight-byte bookmark is the rowid with its lowest byte first, so 20 is the byte 20
    // followed by seven zeros.
    const std::vector<BYTE> row20 = {20, 0, 0, 0, 0, 0, 0, 0};
    // The ends are places of their own outside the rows: one step on from the beginning is row 10
    // and one step back from the end is row 30, while offset 0 stays on the end itself. The last
    // three cases tell two errors apart. Eight bytes holding 40 are well formed but match no row,
    // so the row counts as deleted; two bytes, or a single byte that names no special place, are
    // no bookmark at all.
    const Case cases[] = {
        {"10", {DBBMK_CURRENT}, +1, S_OK, "row 20"},
        {"10", {DBBMK_CURRENT}, +2, S_OK, "row 30"},
        {"10", {DBBMK_CURRENT}, +3, CURSOR_DB_S_ENDOFCURSOR, "row 10"},  // stays where it was
        {"10", {DBBMK_CURRENT}, -1, CURSOR_DB_S_ENDOFCURSOR, "row 10"},
        {"30", {DBBMK_CURRENT}, -2, S_OK, "row 10"},
        {"10", {DBBMK_BEGINNING}, 0, S_OK, "BOF"},
        {"10", {DBBMK_BEGINNING}, +1, S_OK, "row 10"},
        {"10", {DBBMK_BEGINNING}, -1, CURSOR_DB_S_ENDOFCURSOR, "row 10"},
        {"10", {DBBMK_END}, 0, S_OK, "EOF"},
        {"10", {DBBMK_END}, -1, S_OK, "row 30"},
        {"10", {DBBMK_END}, +1, CURSOR_DB_S_ENDOFCURSOR, "row 10"},
        {"BOF", {DBBMK_CURRENT}, +1, S_OK, "row 10"},
        {"EOF", {DBBMK_CURRENT}, -1, S_OK, "row 30"},
        {"EOF", {DBBMK_CURRENT}, +1, CURSOR_DB_S_ENDOFCURSOR, "EOF"},
        {"10", row20, 0, S_OK, "row 20"},
        {"10", row20, +1, S_OK, "row 30"},
        {"10", {40, 0, 0, 0, 0, 0, 0, 0}, 0, CURSOR_DB_E_ROWDELETED, "row 10"},
        {"10", {DBBMK_CURRENT, 0}, 0, CURSOR_DB_E_BADBOOKMARK, "row 10"},
        {"10", {4}, 0, CURSOR_DB_E_BADBOOKMARK, "row 10"},
    };
    OpenItems();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " by " << c.offset << " (bookmark of " << c.bookmark.size() << " bytes)");
        const std::string start = c.start;
        if (start == "BOF") ASSERT_EQ(Move(DBBMK_BEGINNING, 0), S_OK);
        else if (start == "EOF") ASSERT_EQ(Move(DBBMK_END, 0), S_OK);
        else {
            // Only the lowest byte is filled and the rest are zero, which is enough for the ids
            // used here.
            const BYTE row[8] = {static_cast<BYTE>(std::stoi(start))};
            ASSERT_EQ(cursor->Move(8, row, 0, nullptr), S_OK);
        }
        EXPECT_EQ(cursor->Move(static_cast<ULONG>(c.bookmark.size()), c.bookmark.data(), c.offset, nullptr), c.result);
        EXPECT_EQ(Where(), c.where);
    }
}

TEST_F(CursorTest, BookmarksAreRowidsOfEightBytesOrTheOneByteEnds) {
    OpenItems();
    // No move comes first: a newly opened cursor already stands on the first row, and other tests
    // rely on that too.
    EXPECT_EQ(Bookmark(), (std::vector<BYTE>{10, 0, 0, 0, 0, 0, 0, 0}));
    HRESULT hr = S_OK;
    // A row needs eight bytes, so one byte of room is refused; the same single byte is enough for
    // either end below.
    EXPECT_TRUE(Bookmark(1, &hr).empty());
    EXPECT_EQ(hr, CURSOR_DB_E_BOOKMARKTOOLONG);
    ASSERT_EQ(Move(DBBMK_BEGINNING, 0), S_OK);
    EXPECT_EQ(Bookmark(1), std::vector<BYTE>{DBBMK_BEGINNING});
    ASSERT_EQ(Move(DBBMK_END, 0), S_OK);
    EXPECT_EQ(Bookmark(1), std::vector<BYTE>{DBBMK_END});
    // Only the temporary bookmark column is asked for elsewhere; an identifier for another column
    // must be refused, even with enough room in the buffer.
    const DBCOLUMNID other{GUID_NULL, DBCOLKIND_GUID_NUMBER, {1}};
    BYTE buffer[8];
    ULONG size = 0;
    EXPECT_EQ(cursor->GetBookmark(&other, 8, &size, buffer), E_INVALIDARG);
}

TEST_F(CursorTest, ACloneStartsWhereTheCursorStandsAndMovesOnItsOwn) {
    OpenItems();
    // Leaving the first row before cloning shows that the clone copies the place and doesn't just
    // start over: one step from row 20 gives 30, where a fresh start would give 20.
    ASSERT_EQ(Move(DBBMK_CURRENT, +1), S_OK);
    ComPtr<ICursorMove> clone;
    ASSERT_EQ(cursor->Clone(0, uuidof<ICursorMove>(), reinterpret_cast<IUnknown**>(clone.Put())), S_OK);
    const BYTE next = DBBMK_CURRENT;
    ASSERT_EQ(clone->Move(1, &next, +1, nullptr), S_OK);
    BYTE bookmark[8];
    ULONG size = 0;
    ASSERT_EQ(clone->GetBookmark(&CURSOR_COLUMN_BMKTEMPORARY, 8, &size, bookmark), S_OK);
    EXPECT_EQ(bookmark[0], 30);
    EXPECT_EQ(Where(), "row 20");
}

TEST_F(CursorTest, ChangesByAnotherConnectionShowAtTheNextMove) {
    OpenItems();
    // The table now holds 10, 15, 30 and 40. Stepping on from 10 must give 15, which didn't exist
    // when the cursor was opened, so the neighbour has to be looked up at the time of the move.
    Sql("DELETE FROM items WHERE id = 20; INSERT INTO items VALUES(15, 'x'), (40, 'd')");
    EXPECT_EQ(Move(DBBMK_CURRENT, +1), S_OK);
    EXPECT_EQ(Where(), "row 15");
    EXPECT_EQ(Move(DBBMK_END, -1), S_OK);
    EXPECT_EQ(Where(), "row 40");
    // A current row removed meanwhile still counts as a place to move from.
    Sql("DELETE FROM items WHERE id = 40");
    // Offset 0 asks for the row itself, which is gone. Offset -1 needs only its key to count from,
    // and the nearest key below 40 is 30.
    EXPECT_EQ(Move(DBBMK_CURRENT, 0), CURSOR_DB_E_ROWDELETED);
    EXPECT_EQ(Move(DBBMK_CURRENT, -1), S_OK);
    EXPECT_EQ(Where(), "row 30");
}

TEST_F(CursorTest, NamesFromTheSchemaAreQuotedAndAKeyOtherThanTheRowidOrdersTheRows) {
    // The doubled quotes are SQL escapes, so the table's real name is: odd "table". Its second
    // column is called rowid, and in SQLite such a column hides the built-in name, so the cursor
    // must reach the true rowid in another way.
    Sql("CREATE TABLE \"odd \"\"table\"\"\"(\"key col\" TEXT PRIMARY KEY, \"rowid\" TEXT);"
        "INSERT INTO \"odd \"\"table\"\"\" VALUES('m', 'r1'), ('c', 'r2'), ('x', 'r3')");
    Open("ODD \"TABLE\"");  // matched without regard to case
    // Rows come in key order c, m, x, whatever their rowids (2, 1, 3).
    std::vector<std::int64_t> order;
    // The first row is current already and is taken before the loop. The loop stops at the first
    // move that doesn't return S_OK, which is the one past the last row.
    order.push_back(cursor->Place().row.rowid);
    while (Move(DBBMK_CURRENT, +1) == S_OK) order.push_back(cursor->Place().row.rowid);
    EXPECT_EQ(order, (std::vector<std::int64_t>{2, 1, 3}));

    // A table name is never taken as SQL.
    std::string error;
    // The whole string is compared with the table names, so it matches none and Open fails. The
    // count afterwards shows that the real table still has its three rows.
    EXPECT_FALSE(SqliteTable::Open(file_, "odd \"table\"; DROP TABLE x", &error));
    EXPECT_EQ(Query("SELECT count(*) FROM \"odd \"\"table\"\"\""), "3");
}

TEST_F(CursorTest, EditsWriteInTransactionsAndAFailureLeavesTheTableAsItWas) {
    OpenItems();
    ASSERT_EQ(cursor->BeginUpdate(DB_UPDATE_CURRENT), S_OK);
    // While an edit is open, neither a second edit nor a move may begin, as either would leave it
    // unclear which row Update is to write.
    EXPECT_EQ(cursor->BeginUpdate(DB_UPDATE_ADD), CURSOR_DB_E_UPDATEINPROGRESS);
    EXPECT_EQ(Move(DBBMK_CURRENT, +1), CURSOR_DB_E_UPDATEINPROGRESS);
    // The quotes and the semicolon must arrive as plain data, which the query after Update
    // confirms.
    ASSERT_EQ(SetName("it's \"quoted\"; DROP TABLE items"), S_OK);
    ASSERT_EQ(cursor->Update(nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(Query("SELECT id, name FROM items ORDER BY id"), "10|it's \"quoted\"; DROP TABLE items;20|b;30|c");

    // NOT NULL refuses the write; the edit stays until it is cancelled.
    ASSERT_EQ(cursor->BeginUpdate(DB_UPDATE_CURRENT), S_OK);
    vx::Variant null;
    null.Put()->vt = VT_NULL;
    // The column was declared in lower case, so this also checks that column names match without
    // regard to case.
    std::u16string column = u"NAME";
    DBCOLUMNID id{GUID_NULL, DBCOLKIND_NAME, {}};
    id.name.lpdbsz = column.data();
    DBBINDPARAMS params{0, DBBINDING_VARIANT, DBTYPE_VARIANT, 0, 0, null.Get()};
    ASSERT_EQ(cursor->SetColumn(&id, &params), S_OK);
    EXPECT_EQ(cursor->Update(nullptr, nullptr, nullptr), CURSOR_DB_E_SCHEMAVIOLATION);
    // The refused Update doesn't end the edit. Cancel must close it, or the BeginUpdate below
    // would report an update in progress.
    EXPECT_EQ(cursor->EditMode(), DBEDITMODE_UPDATE);
    ASSERT_EQ(cursor->Cancel(), S_OK);
    EXPECT_EQ(Query("SELECT count(*) FROM items WHERE name IS NULL"), "0");

    // Adding: the new row becomes current and its bookmark comes back to the caller.
    ASSERT_EQ(cursor->BeginUpdate(DB_UPDATE_ADD), S_OK);
    ASSERT_EQ(SetName("d"), S_OK);
    DBCOLUMNID type{};
    ULONG size = 0;
    BYTE* bookmark = nullptr;
    // The cursor allocates the bookmark and the caller owns it, hence the CoTaskMemFree.
    ASSERT_EQ(cursor->Update(&type, &size, &bookmark), S_OK);
    ASSERT_EQ(size, 8u);
    // SQLite gives a new row the largest rowid plus one: 30 is the largest here, so the row
    // becomes 31.
    EXPECT_EQ(bookmark[0], 31);
    CoTaskMemFree(bookmark);
    EXPECT_EQ(Where(), "row 31");

    // Delete takes exactly the current row.
    ASSERT_EQ(Move(DBBMK_BEGINNING, +2), S_OK);
    ASSERT_EQ(cursor->Delete(), S_OK);
    EXPECT_EQ(Query("SELECT id FROM items ORDER BY id"), "10;30;31");
    // The cursor still stands on the deleted row's place. A second Delete must report that and not
    // fall on a neighbour, so the count stays at three.
    EXPECT_EQ(cursor->Delete(), CURSOR_DB_E_ROWDELETED);
    EXPECT_EQ(Query("SELECT count(*) FROM items"), "3");
}

TEST_F(CursorTest, WritesRefuseARowAnotherPartyChangedDeletedOrReplacedSinceItWasRead) {
    struct Case {
        const char* other;  // what another connection does while the cursor stands on row 10
        HRESULT result;
    };
    // The check goes by the values read and not by the rowid alone: a new row under the same id 10
    // counts as changed, a rewrite with the same values doesn't, and a change to row 20 has no
    // bearing on row 10.
    const Case cases[] = {
        {"UPDATE items SET name = 'x' WHERE id = 10", CURSOR_DB_E_DATACHANGED},
        {"DELETE FROM items WHERE id = 10; INSERT INTO items VALUES(10, 'x')", CURSOR_DB_E_DATACHANGED},
        {"DELETE FROM items WHERE id = 10", CURSOR_DB_E_ROWDELETED},
        {"UPDATE items SET name = 'a' WHERE id = 10", S_OK},  // the same values: nothing to tell apart
        {"UPDATE items SET name = 'x' WHERE id = 20", S_OK},
    };
    // Each case is tried at three moments. For `update` the edit is opened before the other party
    // writes, so the check made by BeginUpdate comes too early and Update has to check again.
    enum class Action { remove, beginUpdate, update };
    for (const Case& test : cases) {
        for (const Action action : {Action::remove, Action::beginUpdate, Action::update}) {
            SCOPED_TRACE(std::string(test.other) + " / action " + std::to_string(static_cast<int>(action)));
            // OpenItems creates the table, so the one left by the previous round must go first.
            Sql("DROP TABLE IF EXISTS items");
            OpenItems();
            if (action == Action::update) {
                ASSERT_EQ(cursor->BeginUpdate(DB_UPDATE_CURRENT), S_OK);
                ASSERT_EQ(SetName("mine"), S_OK);
            }
            Sql(test.other);
            // Taken after the other party's write, so any difference from `after` is the cursor's
            // own doing.
            const std::string before = Query("SELECT id, name FROM items ORDER BY id");
            HRESULT hr = E_UNEXPECTED;
            switch (action) {
            case Action::remove: hr = cursor->Delete(); break;
            case Action::beginUpdate: hr = cursor->BeginUpdate(DB_UPDATE_CURRENT); break;
            case Action::update: hr = cursor->Update(nullptr, nullptr, nullptr); break;
            }
            EXPECT_EQ(hr, test.result);
            const std::string after = Query("SELECT id, name FROM items ORDER BY id");
            if (FAILED(hr)) {
                EXPECT_EQ(after, before);
            } else if (action == Action::remove) {
                EXPECT_EQ(after.find("10|"), std::string::npos) << after;
            } else if (action == Action::update) {
                EXPECT_NE(after.find("10|mine"), std::string::npos) << after;
            }
            // Ends the edit that a successful BeginUpdate or a refused Update leaves open. The
            // result is ignored, because in some rounds there is no edit to cancel.
            cursor->Cancel();
            cursor.Reset();
        }
    }
}

// The cursor compares against the row as it last knew it, and both a move and its own Update must
// renew that copy. If Update didn't, Delete would find "mine" where it remembers "x" and refuse
// with data changed.
TEST_F(CursorTest, TheRowReadAfreshOrWrittenByTheCursorIsTheOneItChecks) {
    OpenItems();
    Sql("UPDATE items SET name = 'x' WHERE id = 10");
    EXPECT_EQ(cursor->BeginUpdate(DB_UPDATE_CURRENT), CURSOR_DB_E_DATACHANGED);
    // Moving to the row again reads what it holds now.
    ASSERT_EQ(Move(DBBMK_CURRENT, 0), S_OK);
    ASSERT_EQ(cursor->BeginUpdate(DB_UPDATE_CURRENT), S_OK);
    ASSERT_EQ(SetName("mine"), S_OK);
    ASSERT_EQ(cursor->Update(nullptr, nullptr, nullptr), S_OK);
    // Its own write is no change by another party.
    ASSERT_EQ(cursor->Delete(), S_OK);
    EXPECT_EQ(Query("SELECT id FROM items ORDER BY id"), "20;30");
}

TEST_F(CursorTest, EveryChangeNotifiesTheSinksAndNothingElseDoes) {
    OpenItems();
    auto sink = vx::MakeCom<RecordingSink>();
    ComPtr<IConnectionPoint> point;
    ASSERT_EQ(cursor->FindConnectionPoint(uuidof<INotifyDBEvents>(), point.Put()), S_OK);
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(static_cast<INotifyDBEvents*>(sink.Get()), &cookie), S_OK);

    ASSERT_EQ(Move(DBBMK_CURRENT, +1), S_OK);
    ASSERT_EQ(Move(DBBMK_END, +1), CURSOR_DB_S_ENDOFCURSOR);  // no change, no event
    ComPtr<ICursorMove> clone;
    ASSERT_EQ(cursor->Clone(0, uuidof<ICursorMove>(), reinterpret_cast<IUnknown**>(clone.Put())), S_OK);
    const BYTE current = DBBMK_CURRENT;
    ASSERT_EQ(clone->Move(1, &current, +1, nullptr), S_OK);  // the clone has sinks of its own
    ASSERT_EQ(cursor->BeginUpdate(DB_UPDATE_ADD), S_OK);
    ASSERT_EQ(SetName("n"), S_OK);
    ASSERT_EQ(cursor->Update(nullptr, nullptr, nullptr), S_OK);
    ASSERT_EQ(cursor->Delete(), S_OK);
    // In order: the move to row 20, the start of the add, the insertion and the deletion. SetName,
    // the move off the end and the clone's move leave no entry. The insertion makes the new row
    // current and so carries both flags, while the deletion changes only the set of rows.
    const std::vector<std::pair<DWORD, DWORD>> expected = {
        {DBEVENT_CURRENT_ROW_CHANGED, DBREASON_MOVE},
        {DBEVENT_CURRENT_ROW_CHANGED, DBREASON_ADDNEW},
        {DBEVENT_SET_OF_ROWS_CHANGED | DBEVENT_CURRENT_ROW_CHANGED, DBREASON_INSERTED},
        {DBEVENT_SET_OF_ROWS_CHANGED, DBREASON_DELETED},
    };
    EXPECT_EQ(sink->didEvents, expected);
    ASSERT_EQ(point->Unadvise(cookie), S_OK);
}

TEST_F(CursorTest, InjectedFailuresLastTheirCountAndWithheldInterfacesAreRefused) {
    OpenItems();
    cursor->Faults().FailNext("Move", CURSOR_DB_E_CANTLOCK, 2);
    EXPECT_EQ(Move(DBBMK_CURRENT, +1), CURSOR_DB_E_CANTLOCK);
    EXPECT_EQ(Move(DBBMK_CURRENT, +1), CURSOR_DB_E_CANTLOCK);
    // The third call gets through and moves one step from row 10 to 20, which also shows that the
    // two failed calls moved nothing.
    EXPECT_EQ(Move(DBBMK_CURRENT, +1), S_OK);
    EXPECT_EQ(Where(), "row 20");

    // Withholding one interface makes QueryInterface deny it, while the others still answer.
    cursor->Faults().Withhold(uuidof<ICursorMove>());
    ComPtr<IUnknown> asked;
    EXPECT_EQ(cursor->QueryInterface(uuidof<ICursorMove>(), asked.PutVoid()), E_NOINTERFACE);
    EXPECT_EQ(cursor->QueryInterface(uuidof<ICursorUpdateARow>(), asked.PutVoid()), S_OK);
    // The clone answers as its source does.
    ComPtr<IUnknown> clone;
    EXPECT_EQ(cursor->Clone(0, uuidof<ICursorMove>(), clone.Put()), E_NOINTERFACE);
}

}  // namespace
}  // namespace vxhost
