// Navigation buttons (First, Last, Next, Previous, Bookmark) bound to a real SQLite cursor.
#include "databinding_fixture.h"

namespace vxtest {
namespace {

const std::vector<std::string> kThreeRows = {"1 row1", "2 row2", "3 row3"};

class NavigationTest : public BoundButtonTest {};

TEST_F(NavigationTest, NextOnTheLastRowDisablesAndAMoveBackEnablesAgain) {
    OpenTable(3);
    CreateBound(7);
    EXPECT_TRUE(Enabled());
    Click();
    EXPECT_EQ(Where(), "row 2");
    EXPECT_TRUE(Enabled());
    Click();
    EXPECT_EQ(Where(), "row 3");
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(button->bEnableRequested, 1);
    // Anyone moving the cursor back one row brings the button back.
    ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_CURRENT, -1), S_OK);
    EXPECT_TRUE(Enabled());
    EXPECT_EQ(Rows(), kThreeRows);
    EXPECT_TRUE(TakeErrors().empty());
}

struct NavigationCase {
    int method;
    int rows;
    LONGLONG startRow;       // where the cursor stands before the click (0: before the first)
    bool enabledBefore;
    const char* afterClick;  // where it stands after a click (when enabled)
    bool enabledAfter;
};

class NavigationCaseTest : public BoundButtonTest, public testing::WithParamInterface<NavigationCase> {};

TEST_P(NavigationCaseTest, ClickLandsOnItsRowAndAvailabilityFollowsTheNeighbours) {
    const NavigationCase& c = GetParam();
    OpenTable(c.rows);
    ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_BEGINNING, c.startRow), S_OK);
    CreateBound(c.method);
    ASSERT_EQ(Enabled(), c.enabledBefore);
    if (!c.enabledBefore) return;
    Click();
    EXPECT_EQ(Where(), c.afterClick);
    EXPECT_EQ(Enabled(), c.enabledAfter);
    EXPECT_EQ(Rows().size(), static_cast<std::size_t>(c.rows));
    EXPECT_TRUE(TakeErrors().empty());
}

const NavigationCase kNavigationCases[] = {
    // First and last need a second row: with one row there is no neighbour either way.
    {5, 1, 1, false, "", false},
    {6, 1, 1, false, "", false},
    {5, 0, 0, false, "", false},
    {5, 2, 2, true, "row 1", true},
    {6, 2, 1, true, "row 2", true},
    {5, 3, 3, true, "row 1", true},
    {6, 3, 1, true, "row 3", true},
    {7, 3, 1, true, "row 2", true},
    {7, 3, 2, true, "row 3", false},
    {7, 3, 3, false, "", false},
    {8, 3, 3, true, "row 2", true},
    {8, 3, 2, true, "row 1", false},
    {8, 3, 1, false, "", false},
    // Before the first row Next reaches the first; Previous has nowhere to go.
    {7, 3, 0, true, "row 1", true},
    {8, 3, 0, false, "", false},
};
INSTANTIATE_TEST_SUITE_P(DataMethods, NavigationCaseTest, testing::ValuesIn(kNavigationCases));

TEST_F(NavigationTest, MoveLastReportsEachOfItsTwoMovesWhenTheyFail) {
    OpenTable(3);
    CreateBound(6);
    cursor->Faults().FailNext("Move", CURSOR_DB_E_CANTLOCK, 2);
    Click();
    const std::vector<std::string> twice(2, "3595, \"The row could not be locked.\", 3595");
    EXPECT_EQ(TakeErrors(), twice);
    EXPECT_EQ(Where(), "row 1");
    // Only the first move failing: the second still runs, one row back from the current row.
    ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_CURRENT, +1), S_OK);
    cursor->Faults().FailNext("Move", E_FAIL, 1);
    Click();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"16389, \"A provider-specific error occurred.\", 16389"});
    EXPECT_EQ(Where(), "row 1");
    EXPECT_EQ(Rows(), kThreeRows);
}

TEST_F(NavigationTest, ASourceWithoutCursorMoveReportsOperationNotSupported) {
    OpenTable(3);
    CreateBound(7);
    ASSERT_TRUE(Enabled());
    cursor->Faults().Withhold(uuidof<ICursorMove>());
    Click();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"3599, \"Operation not supported.\", 3599"});
    EXPECT_EQ(Where(), "row 1");
    // Told of any change, the button finds it cannot move and disables itself.
    ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_CURRENT, +1), S_OK);
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(button->bCanMove, 0);
}

TEST_F(NavigationTest, BookmarkButtonMovesToTheByteArrayItHolds) {
    OpenTable(3);
    CreateBound(4);
    EXPECT_FALSE(Enabled());  // no bookmark yet
    ASSERT_EQ(Put("Bookmark", RowBookmark(3)).hr, S_OK);
    EXPECT_TRUE(Enabled());
    Click();
    EXPECT_EQ(Where(), "row 3");
    EXPECT_TRUE(TakeErrors().empty());

    // A row gone since the bookmark was taken.
    OtherProgram("DELETE FROM items WHERE id = 3");
    ASSERT_EQ(cursor->MoveAsOtherParty(DBBMK_BEGINNING, +1), S_OK);
    Click();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"3601, \"The row was deleted since the Bookmark was taken.\", 3601"});
    EXPECT_EQ(Where(), "row 1");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 row1", "2 row2"}));

    // Anything but a byte array disables the button at run time.
    ASSERT_EQ(Put("Bookmark", vx::Variant(3)).hr, S_OK);
    EXPECT_FALSE(Enabled());
}

TEST_F(NavigationTest, BookmarkThatIsNotAByteArrayIsReportedInvalid) {
    OpenTable(2);
    CreateBound(4);
    ASSERT_EQ(Put("Bookmark", RowBookmark(2)).hr, S_OK);
    ASSERT_TRUE(Enabled());
    // Assigned in design mode the bookmark rule does not run, so the button stays enabled.
    SetUserMode(false);
    ASSERT_EQ(Put("Bookmark", vx::Variant("2")).hr, S_OK);
    SetUserMode(true);
    Click();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"3585, \"The Bookmark was invalid.\", 3585"});
    EXPECT_EQ(Where(), "row 1");
}

}  // namespace
}  // namespace vxtest
