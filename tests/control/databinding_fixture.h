// A button bound to a real SQLite cursor over a table `items(id INTEGER PRIMARY KEY, name TEXT
// NOT NULL)` in a temporary database file. Tests read the table back with SQL of their own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "button_fixture.h"
#include "datasource/sqlite_cursor.h"

namespace vxtest {

class BoundButtonTest : public ButtonTest {
protected:
    BoundButtonTest();
    ~BoundButtonTest() override;

    // The table with rows 1..rows named "row1".., and a cursor over it on its first row.
    void OpenTable(int rows);
    // Creates the button with this DataMethod (run mode) and assigns the cursor as DataSource.
    void CreateBound(int dataMethod);
    // Assigns DataSource again (or Nothing), as a program would.
    void AssignSource(IUnknown* source);

    // The table's rows as "id name", in id order, read on a connection of the test's own.
    std::vector<std::string> Rows() const;
    // Runs SQL on a connection of the test's own (another program changing the table).
    void OtherProgram(const std::string& sql) const;
    // Where the cursor stands: "row ID", "BOF", "EOF", or "new" while adding.
    std::string Where() const;
    // A click reached through the automation interface (DoClick).
    void Click();
    // The Error events logged since the last call, as `Number, "text", Scode`.
    std::vector<std::string> TakeErrors();
    bool Enabled();

    std::filesystem::path folder;
    std::filesystem::path database;
    ComPtr<vxhost::SqliteCursor> cursor;
};

// The bookmark of the row with this rowid, as the cursor hands it out.
vx::Variant RowBookmark(std::int64_t rowid);

}  // namespace vxtest
