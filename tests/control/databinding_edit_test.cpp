// Add New, Delete and Update buttons bound to a real SQLite cursor; the table is read back with
// SQL after every action.
#include "databinding_fixture.h"

namespace vxtest {
namespace {

using RowList = std::vector<std::string>;

class EditTest : public BoundButtonTest {
protected:
    // What another bound control (a text box) would do while a row is being edited.
    void SetName(const char* name) {
        DBCOLUMNID column{GUID_NULL, DBCOLKIND_NAME, {}};
        std::u16string columnName = u"name";
        column.name.lpdbsz = columnName.data();
        vx::Variant value(name);
        DBBINDPARAMS params{0, DBBINDING_VARIANT, DBTYPE_VARIANT, 0, 0, value.Get()};
        ASSERT_EQ(cursor->SetColumn(&column, &params), S_OK);
    }
    // A DataMethod change at run time takes effect at the next DataSource assignment.
    void SwitchTo(int dataMethod) {
        ASSERT_EQ(Put("DataMethod", vx::Variant(static_cast<std::int32_t>(dataMethod))).hr, S_OK);
        AssignSource(static_cast<ICursorMove*>(cursor.Get()));
    }
};

TEST_F(EditTest, WhileAddingDeleteIsUnavailableAndUpdateWritesTheNewRowWithoutBeginUpdate) {
    OpenTable(2);
    CreateBound(1);
    ASSERT_TRUE(Enabled());
    Click();
    EXPECT_EQ(Where(), "new");
    EXPECT_FALSE(Enabled());  // no second add while one is in progress
    EXPECT_EQ(Rows(), (RowList{"1 row1", "2 row2"}));

    SwitchTo(2);
    EXPECT_FALSE(Enabled());
    SwitchTo(3);
    EXPECT_TRUE(Enabled());

    SetName("added");
    // A BeginUpdate now would fail and be reported; the click must write the row as it is.
    cursor->Faults().FailNext("BeginUpdate", E_FAIL, 1);
    Click();
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(Rows(), (RowList{"1 row1", "2 row2", "3 added"}));
    EXPECT_EQ(Where(), "row 3");
    EXPECT_EQ(cursor->EditMode(), DBEDITMODE_NONE);
}

TEST_F(EditTest, UpdateBeginsAndWritesTheCurrentRow) {
    OpenTable(2);
    CreateBound(3);
    ASSERT_TRUE(Enabled());
    Click();
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(Rows(), (RowList{"1 row1", "2 row2"}));
    EXPECT_EQ(cursor->EditMode(), DBEDITMODE_NONE);

    // Another program removed the row: the update is reported and the table is left as it is.
    OtherProgram("DELETE FROM items WHERE id = 1");
    Click();
    EXPECT_EQ(TakeErrors(), RowList{"3601, \"The row was deleted since the Bookmark was taken.\", 3601"});
    EXPECT_EQ(Rows(), RowList{"2 row2"});
}

TEST_F(EditTest, AFailedWriteIsReportedAndLeavesTheTableAsItWas) {
    OpenTable(2);
    CreateBound(1);
    Click();
    SwitchTo(3);
    // name is NOT NULL: the new row cannot be written.
    Click();
    EXPECT_EQ(TakeErrors(), RowList{"3603, \"Schema violation.\", 3603"});
    EXPECT_EQ(Rows(), (RowList{"1 row1", "2 row2"}));
    EXPECT_EQ(Where(), "new");  // the edit stays, to be corrected
}

TEST_F(EditTest, DeleteRemovesExactlyTheCurrentRowAndMovesOn) {
    struct Case {
        LONGLONG startRow;
        RowList rowsAfter;
        const char* whereAfter;
    };
    const Case cases[] = {
        {1, {"2 row2", "3 row3"}, "row 2"},
        {2, {"1 row1", "3 row3"}, "row 3"},
        // The last row: the move forward ends the cursor, the move back lands on the new last row.
        {3, {"1 row1", "2 row2"}, "row 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "deleting row " << c.startRow);
        OtherProgram("DROP TABLE IF EXISTS items");
        OpenTable(3);
        ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_BEGINNING, c.startRow), S_OK);
        if (!button) CreateBound(2);
        else AssignSource(static_cast<ICursorMove*>(cursor.Get()));
        ASSERT_TRUE(Enabled());
        Click();
        EXPECT_TRUE(TakeErrors().empty());
        EXPECT_EQ(Rows(), c.rowsAfter);
        EXPECT_EQ(Where(), c.whereAfter);
        EXPECT_TRUE(Enabled());
        cursor->DisconnectSinks();
    }
}

TEST_F(EditTest, DeleteIsUnavailableBeforeTheFirstRowAndOnAnEmptyTable) {
    OpenTable(1);
    CreateBound(2);
    ASSERT_TRUE(Enabled());
    ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_BEGINNING, 0), S_OK);
    EXPECT_FALSE(Enabled());
    ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_CURRENT, +1), S_OK);
    EXPECT_TRUE(Enabled());
    // Deleting the only row: neither move finds a row, so the cursor stays on the deleted key.
    Click();
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_TRUE(Rows().empty());
    ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_END, 0), S_OK);
    EXPECT_FALSE(Enabled());
}

TEST_F(EditTest, EditActionsOnASourceThatCannotEditAreUnavailableAndReportUnknownError) {
    OpenTable(2);
    CreateBound(1);
    ASSERT_TRUE(Enabled());
    cursor->Faults().Withhold(uuidof<ICursorUpdateARow>());
    Click();
    EXPECT_EQ(TakeErrors(), RowList{"16386, \"Unknown error.\", 16386"});  // E_NOINTERFACE's code
    AssignSource(static_cast<ICursorMove*>(cursor.Get()));
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(Rows(), (RowList{"1 row1", "2 row2"}));
}

TEST_F(EditTest, ADeleteClickEndsWithTheDeleteWhenAHandlerLetsGoOfTheLastReference) {
    for (const DISPID event : {VXCmdLib::_DVXCmdEvents::QueryMethod, VXCmdLib::_DVXCmdEvents::Click}) {
        SCOPED_TRACE(event);
        OpenTable(3);
        CreateBound(2);
        // The container destroys the button and the cursor lets go of it as well: the click's
        // own reference is the only one left while the record action runs.
        events->handler = [this, event](DISPID fired) {
            if (fired != event) return;
            cursor->DisconnectSinks();
            ReleaseButton();
        };
        CVXCmdCtrl* const clicked = button;
        clicked->PerformClick();
        events->handler = nullptr;
        EXPECT_EQ(button, nullptr);
        EXPECT_EQ(Rows(), (RowList{"2 row2", "3 row3"}));
        EXPECT_EQ(Where(), "row 2");
        OtherProgram("DROP TABLE items");
    }
}

}  // namespace
}  // namespace vxtest
