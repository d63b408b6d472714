// The Data commands of a script, run by vxhost against the real module and a database file.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "datasource/sqlite_handles.h"
#include "host_process.h"

namespace vxhost {
namespace {

// Runs whole scripts through the host program and compares its printed output, then reads the
// database to see what was really written.
class DataScriptTest : public testing::Test {
protected:
    DataScriptTest() {
        char pattern[] = "/tmp/vxdatascript-XXXXXX";
        folder_ = mkdtemp(pattern);
        FillTable();
    }
    // The table `items` of shop.db with the rows 1 a, 2 b, 3 c, whatever it held before.
    void FillTable() {
        // Dropping the table first lets a test call this again between runs in the same folder.
        Sql("DROP TABLE IF EXISTS items;"
            "CREATE TABLE items(id INTEGER PRIMARY KEY, name TEXT);"
            "INSERT INTO items VALUES(1, 'a'), (2, 'b'), (3, 'c')");
    }
    ~DataScriptTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // Runs SQL on shop.db from a connection of the test's own.
    void Sql(const std::string& sql) {
        // The connection lasts for this call only, so it holds no lock on shop.db while the host
        // runs.
        auto db = OpenDatabase(folder_ / "shop.db", nullptr);
        ASSERT_EQ(sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db.get());
    }
    // The rows of shop.db's items as "id|name;id|name...".
    std::string Items() {
        auto db = OpenDatabase(folder_ / "shop.db", nullptr);
        // Joining text to NULL gives NULL in SQL, so without ifnull a row with no name would come
        // back as a null pointer, which can't be made into a string.
        Statement select(db.get(), "SELECT id || '|' || ifnull(name, 'NULL') FROM items ORDER BY id");
        StatementRun run(select);
        std::string rows;
        while (run.Step() == SQLITE_ROW)
            rows += (rows.empty() ? "" : ";") + std::string(reinterpret_cast<const char*>(sqlite3_value_text(run.Value(0))));
        return rows;
    }
    HostRun Run(const std::string& script) {
        const std::filesystem::path file = folder_ / "data.vxs";
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before the host reads it.
        std::ofstream(file) << script;
        return RunHost({"script", file.string()});
    }
    std::filesystem::path folder_;
};

// Judging by the output, DataMethod 7 moves to the next row and 2 deletes the current one. The
// script walks the buttons through the places where their action is impossible: Next is disabled
// on the last row, Del before the first. Next is disabled again once ICursorMove is withheld,
// although row 9 still follows.
TEST_F(DataScriptTest, BoundButtonsFollowTheCursorAndReportItsFailures) {
    if (!std::filesystem::exists(std::filesystem::path(VX_BIN_DIR) / "VXCmd32.OCX"))
        GTEST_SKIP() << "VXCmd32.OCX is not built in this tree";
    const HostRun run = Run(R"vxs(datasource C sqlite shop.db items
new Next
set Next.DataMethod 7
new Del
set Del.DataMethod 2
bind Next C
bind Del C
row C
call Next.DoClick
call Next.DoClick
row C
get Next.Enabled
move C prev
get Next.Enabled
move C start
row C
get Del.Enabled
move C end
row C
move C last
call Del.DoClick
row C
sql C "SELECT 1 FROM nowhere"
sql C "INSERT INTO items VALUES(9, 'z')"
move C next
row C
move C first
on Next.Error CancelDisplay True
datasource C fail Move 0x80040E0B 1
call Next.DoClick
row C
datasource C without ICursorMove
move C next
get Next.Enabled
bind Next Nothing
row D
datasource D sqlite shop.db missing
)vxs");
    EXPECT_EQ(run.status, 0) << run.errors;
    // `row C` prints the position among the rows, counted from 1, and not the id: after id 3 is
    // deleted and id 9 inserted, the step on from id 2 prints 3. The injected failure raises the
    // Error event but no message line, because the handler sets CancelDisplay, and the cursor
    // stays on row 1. The literal is split to put in the help path, which depends on the build
    // folder.
    EXPECT_EQ(run.out, R"(row C 1
event Next.QueryMethod(0)
event Next.Click()
event Next.QueryMethod(0)
event Next.Click()
row C 3
Next.Enabled = False
Next.Enabled = True
row C BOF
Del.Enabled = False
row C EOF
event Del.QueryMethod(0)
event Del.Click()
row C 2
error 0x80004005 16389 "no such table: nowhere"
row C 3
event Next.QueryMethod(0)
event Next.Click()
event Next.Error(3595, "The row could not be locked.", 3595, "", ")" +
                           std::string(VX_BIN_DIR) + R"(/Help/VXCmd.HLP", 0, False)
row C 1
Next.Enabled = False
error 0x800A01A8 424 "Object required"
error 0x80004005 16389 "no table missing"
)");
}

// SQLite gives a freed rowid to the next row inserted, so the row a cursor stands on can be
// replaced under its bookmark; the record actions must not write to a row the user never saw.
TEST_F(DataScriptTest, DeleteAndUpdateRefuseARowAnotherPartyReplacedOrChanged) {
    if (!std::filesystem::exists(std::filesystem::path(VX_BIN_DIR) / "VXCmd32.OCX"))
        GTEST_SKIP() << "VXCmd32.OCX is not built in this tree";
    // Makes five rows, so the last one has the highest rowid. Once it is deleted, the next insert
    // without an id gets 5 again.
    Sql("INSERT INTO items VALUES(4, 'd'), (5, 'e')");
    const HostRun run = Run(R"vxs(# The cursor stands on the last row (id 5). Another party deletes it and inserts a new row, which
# SQLite gives the free rowid 5. The Delete button must not delete the new row, never shown to the user.
datasource C sqlite shop.db items
new Del
set Del.DataMethod 2
bind Del C
move C last
row C
sql C "DELETE FROM items WHERE id = 5"
sql C "INSERT INTO items(name) VALUES ('INSERTED-BY-OTHER')"
call Del.DoClick
row C
# Another party changes the row the Update button would write.
new Upd
set Upd.DataMethod 3
bind Upd C
move C first
sql C "UPDATE items SET name = 'changed' WHERE id = 1"
on Upd.Error CancelDisplay True
call Upd.DoClick
# Come back to the row: it is read afresh, and the actions take it as it is now.
move C first
call Del.DoClick
row C
)vxs");
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string help = std::string(VX_BIN_DIR) + "/Help/VXCmd.HLP";
    // Del has no Error handler, so its refusal is also shown as a message; Upd sets CancelDisplay
    // and has none. After the return to the first row the deletion succeeds, and the final `row C
    // 1` is the row with id 2, now first.
    EXPECT_EQ(run.out, R"(row C 5
event Del.QueryMethod(0)
event Del.Click()
event Del.Error(3597, "The data in the underlying row has changed since the current row was fetched.", 3597, "", ")" +
                           help + R"(", 0, False)
message "The data in the underlying row has changed since the current row was fetched."
row C 5
event Upd.QueryMethod(0)
event Upd.Click()
event Upd.Error(3597, "The data in the underlying row has changed since the current row was fetched.", 3597, "", ")" +
                           help + R"(", 0, False)
event Del.QueryMethod(0)
event Del.Click()
row C 1
)");
    // Row 1 is gone by the last click, made after the changed row was read again. Row 5 is still
    // the other party's.
    EXPECT_EQ(Items(), "2|b;3|c;4|d;5|INSERTED-BY-OTHER");
}

TEST_F(DataScriptTest, AFileThatIsNoDatabaseOrIsLockedIsAnErrorLineAndTheScriptGoesOn) {
    std::ofstream(folder_ / "notes.db") << "plain text, long enough to be taken for a database header by its size\n";
    // Another program holds shop.db locked while it writes.
    auto holder = OpenDatabase(folder_ / "shop.db", nullptr);
    ASSERT_EQ(sqlite3_exec(holder.get(), "BEGIN EXCLUSIVE; INSERT INTO items VALUES(4, 'd')", nullptr, nullptr, nullptr), SQLITE_OK);
    const HostRun run = Run(R"vxs(datasource C sqlite notes.db items
datasource D sqlite shop.db items
row C
row D
)vxs");
    EXPECT_EQ(run.status, 0) << run.errors;
    // A data source that can't be opened leaves its name without an object, so each later `row`
    // line reports "Object required". These are errors while running: they are printed with the
    // output and the exit status stays 0.
    EXPECT_EQ(run.out, R"(error 0x80004005 16389 "file is not a database"
error 0x80004005 16389 "database is locked"
error 0x800A01A8 424 "Object required"
error 0x800A01A8 424 "Object required"
)");
}

// A handler that destroys its button takes it off the form, but the click it was fired for
// still ends with the record action: the button object lives on until the click is over.
TEST_F(DataScriptTest, AHandlerThatDestroysItsButtonDoesNotStopTheRecordAction) {
    if (!std::filesystem::exists(std::filesystem::path(VX_BIN_DIR) / "VXCmd32.OCX"))
        GTEST_SKIP() << "VXCmd32.OCX is not built in this tree";
    const char* const unchanged = "1|a;2|b;3|c";
    // One way to set off the click on D, together with the output and the table it must leave.
    struct Case {
        const char* what;
        const char* before;  // after `datasource C sqlite shop.db items`
        int dataMethod;      // of D, whose handler of `event` destroys it
        const char* event;
        const char* trigger;  // the click; `row C` follows
        const char* out;
        const char* rows;  // Items() afterwards
    };
    // The cases vary the record action, the event whose handler destroys D and the input that
    // clicks it. When QueryMethod destroys the button no Click event follows, yet the action still
    // takes place. `row C new` is an added row not yet written, so the table is unchanged. In the
    // last case button A starts that row and D writes it, which gives id 4 with no name.
    const Case cases[] = {
        {"Delete, Click handler, Value", "", 2, "Click", "set D.Value True\n",
         "event D.QueryMethod(0)\nevent D.Click()\nrow C 1\n", "2|b;3|c"},
        {"Delete, QueryMethod handler, mouse", "", 2, "QueryMethod", "mouse D down left 5 5\nmouse D up left 5 5\n",
         "event D.MouseDown(1, 0, 5, 5)\nevent D.QueryMethod(0)\nrow C 1\n", "2|b;3|c"},
        {"Next, Click handler, Space", "", 7, "Click", "key D down Space\nkey D up Space\n",
         "event D.KeyDown(32, 0)\nevent D.QueryMethod(0)\nevent D.Click()\nrow C 2\n", unchanged},
        {"Add New, QueryMethod handler, Enter", "", 1, "QueryMethod", "key D down Enter\nkey D up Enter\n",
         "event D.KeyDown(13, 0)\nevent D.QueryMethod(0)\nrow C new\n", unchanged},
        {"Update of a new row, Click handler, mnemonic",
         "new A 100 30 at 0 40\nset A.DataMethod 1\nbind A C\ncall A.DoClick\n", 3, "Click",
         "set D.Caption \"&Update\"\nmnemonic U\n",
         "event A.QueryMethod(0)\nevent A.Click()\nevent D.QueryMethod(0)\nevent D.Click()\nrow C 4\n",
         "1|a;2|b;3|c;4|NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have deleted or added a row, and each expected result counts from
        // the same three.
        FillTable();
        // The script opens the source, runs `before`, creates and binds D, sets the handler, fires
        // the trigger and ends with `row C`, which shows where the cursor was left.
        const HostRun run = Run(std::string("datasource C sqlite shop.db items\n") + c.before + "new D 100 30\n" +
                                "set D.DataMethod " + std::to_string(c.dataMethod) + "\nbind D C\non D." + c.event +
                                " destroy\n" + c.trigger + "row C\n");
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(Items(), c.rows);
    }
}

TEST_F(DataScriptTest, MalformedDataLinesStopTheScript) {
    // Each line has a known command with a word it doesn't accept: a source kind, an interface, a
    // direction or a method to fail.
    for (const char* line : {"datasource C odbc x", "datasource C without IDispatch", "move C sideways",
                             "datasource C fail Requery 0x80004005"}) {
        SCOPED_TRACE(line);
        const HostRun run = Run(std::string("datasource C sqlite shop.db items\n") + line + "\nrow C\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.errors.find("line 2:"), std::string::npos) << run.errors;
    }
}

}  // namespace
}  // namespace vxhost
