// Form files against the real module: what a form saves loads back to the same file, and a
// damaged file reports each problem with its file and line while the rest of the form loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/class_registration.h"
#include "app/form_data.h"
#include "app/opened_form.h"
#include "com/invoke.h"
#include "com/variant_value.h"
#include "datasource/sqlite_handles.h"
#include "app/running_form.h"
#include "session.h"
#include "world/clean_world.h"
#include "world/temp_folder.h"
#include "window/dialog_controls.h"
#include "window/message_box.h"
#include "window/window.h"

namespace vxhost {
namespace {

// Loads form files with the real control module and checks which items appear, what is reported
// and what Save writes back. Open parses a text and starts a RunningForm; Save turns the running
// form into text again, and tests feed that text to Open once more to show that nothing changes on
// the way. BoundFormTest builds on this fixture with a demo database: it types into fields and
// clicks buttons, then reads the stored rows with SQL over a connection of its own. Where the
// module is not built, the tests are skipped.
class FormFileTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(VX_BIN_DIR) / "VXCmd32.OCX"))
            GTEST_SKIP() << "VXCmd32.OCX is not built in this tree";
        world_ = std::make_unique<CleanWorld>();
        std::string problem;
        ASSERT_EQ(RegisterModuleFile(DefaultModulePath(), false, problem), S_OK) << problem;
    }

    // The form running from `text`; what it reports lands in problems_.
    std::unique_ptr<RunningForm> Open(const std::string& text) {
        // Emptied for each form, so after several calls the stream holds the reports of the latest
        // form only.
        problems_.str("");
        // The name t.vxf is given only for the reports, which begin with it and a line number; the
        // expected texts in DamagedLinesAreReportedWithTheirLineAndTheRestLoads rely on it.
        return std::make_unique<RunningForm>(ParseFormFile(text, "t.vxf"), events_, problems_);
    }

    std::vector<std::string> ItemNames(const RunningForm& form) {
        std::vector<std::string> names;
        for (const auto& item : form.items()) names.push_back(item.item.name);
        return names;
    }

    // Both streams are passed to every form that is opened, so they have to outlive it. Forms are
    // locals of the tests or are dropped in TearDown, which is before the members go.
    std::ostringstream events_;
    std::ostringstream problems_;
    std::unique_ptr<CleanWorld> world_;
};

// The items load in this order, so Heading is item 0, Go is item 1 and Amount is item 2; tests
// below use those indexes.
constexpr const char* kForm = R"(Caption = "Orders"
Width = 300
Height = 120
BackColor = 0x00FFEEDD
DataFile = ""
DataTable = ""

[Heading]
Class = "Label"
Left = 4
Top = 4
Width = 200
Height = 16
Caption = "Today's orders"

[Go]
Class = "VXCMD.VXCmdCtrl.1"
Left = 10
Top = 40
Width = 90
Height = 32
Caption = "&Go"
Toggle = True
BevelWidth = 4
ToolTip = "Start"

[Amount]
Class = "Field"
Left = 110
Top = 40
Width = 80
Height = 20
Column = "Amount"
)";

TEST_F(FormFileTest, ASavedFormLoadsBackToTheSameFile) {
    const std::string first = Open(kForm)->Save();
    EXPECT_EQ(problems_.str(), "");
    // The second save is compared with the first and not with kForm, since saving adds a header
    // and writes out properties the original text leaves unset.
    const std::string second = Open(first)->Save();
    EXPECT_EQ(second, first);

    // What was written is what the file said, the control's set in full after the host's keys.
    for (const char* line : {"Caption = \"Orders\"\n", "BackColor = 0x00FFEEDD\n", "[Heading]\n", "Caption = \"Today's orders\"\n",
                             "[Go]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = 10\nTop = 40\nWidth = 90\nHeight = 32\n",
                             "Toggle = True\n", "BevelWidth = 4\n", "ToolTip = \"Start\"\n", "Column = \"Amount\"\n"}) {
        EXPECT_NE(first.find(line), std::string::npos) << line;
    }
    // Comparing where the headings stand shows that the items are saved in the order of the file.
    EXPECT_LT(first.find("[Heading]"), first.find("[Go]"));
    EXPECT_LT(first.find("[Go]"), first.find("[Amount]"));
}

TEST_F(FormFileTest, SavingKeepsTheCommentsAndBlankLinesOfEverySection) {
    const std::string text = R"(# Orders, by hand
# (second line)
Caption = "Orders"

# the size
Width = 300
Height = 120

[Heading]
Class = "Label"
# where it goes
Left = 4
Top = 4
Caption = "Today"
# a note at the end

[Go]
Class = "VXCMD.VXCmdCtrl.1"
# before a key the host writes again
Caption = "&Go"
# before a key nobody writes back
Nothing = 1
)";
    // In the checks below, rfind with position 0 can match only at the very start, so a result of
    // 0 means that the text begins with the given lines.
    const std::string saved = Open(text)->Save();
    // No header of ours over the user's own, each note before the key it preceded, and a
    // note whose key is gone at the end of its section.
    EXPECT_EQ(saved.rfind("# Orders, by hand\n# (second line)\nCaption = \"Orders\"\n\n# the size\nWidth = 300\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("[Heading]\nClass = \"Label\"\n# where it goes\nLeft = 4\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Caption = \"Today\"\n# a note at the end\n\n[Go]\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("# before a key the host writes again\nCaption = \"&Go\"\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("# before a key nobody writes back\n"), std::string::npos) << saved;
    // The control has no property of that name, so the key is dropped while the note above it
    // stays.
    EXPECT_EQ(saved.find("Nothing"), std::string::npos);
    // A second round must leave the notes where they are, neither doubling them nor moving them
    // further.
    EXPECT_EQ(Open(saved)->Save(), saved);
    // A form without comments gets the header saying who wrote it.
    EXPECT_EQ(Open("Width = 300\n")->Save().rfind("# Tessarin form, saved by vxhost\nCaption = ", 0), 0u);
}

TEST_F(FormFileTest, AFormMovedInDesignModeSavesItsNewPlace) {
    auto form = Open(kForm);
    RunningForm::Item& go = form->items()[1];
    // Place takes left, top, right, bottom, while the file stores a size: 140 - 20 gives Width 120
    // and 90 - 50 gives Height 40.
    form->Place(go, {20, 50, 140, 90});
    const std::string saved = form->Save();
    EXPECT_NE(saved.find("[Go]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = 20\nTop = 50\nWidth = 120\nHeight = 40\n"),
              std::string::npos)
        << saved;
    RECT window = {};
    GetWindowRect(go.window, &window);
    // A window rectangle is in screen coordinates, so this equals the form's own 20 only because
    // the form's left edge is at screen x 0.
    EXPECT_EQ(window.left, 20);
    EXPECT_EQ(window.right - window.left, 120);
}

TEST_F(FormFileTest, ADesignerAddsAndRemovesButtonsAndTheSavedFormFollows) {
    auto form = Open(kForm);
    form->SetUserMode(false);
    std::ostringstream problems;
    // A null result means that the button could not be made, and the reason is then in problems.
    RunningForm::Item* added = form->AddButton({150, 80}, problems);
    ASSERT_NE(added, nullptr) << problems.str();
    EXPECT_EQ(added->item.name, "Command1");
    EXPECT_TRUE(IsWindow(added->window));
    ASSERT_NE(form->AddButton({160, 90}, problems), nullptr);
    EXPECT_EQ(form->items().back().item.name, "Command2");

    // Kept before the removal, because the item that holds the handle is gone afterwards and the
    // test still has to see that the window was destroyed.
    HWND go = form->items()[1].window;
    // The items are Heading, Go, Amount, Command1, Command2. Taking out index 1 moves the rest up
    // by one, so Command1 is then at index 2.
    form->Remove(1);  // Go
    form->Remove(2);  // Command1, now after Heading and Amount
    EXPECT_FALSE(IsWindow(go));
    EXPECT_EQ(ItemNames(*form), (std::vector<std::string>{"Heading", "Amount", "Command2"}));
    // The next button takes the first name no item has.
    ASSERT_NE(form->AddButton({10, 10}, problems), nullptr);
    // Command2 is still there, but Command1 is free again and is used first. The new button goes
    // to the end, which is why Command1 comes after Command2 in the reloaded form.
    EXPECT_EQ(form->items().back().item.name, "Command1");

    const std::string saved = form->Save();
    EXPECT_EQ(saved.find("[Go]"), std::string::npos);
    EXPECT_NE(saved.find("[Command2]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = 160\nTop = 90\n"), std::string::npos) << saved;
    // What was saved loads back to the same form.
    form.reset();
    auto reloaded = Open(saved);
    EXPECT_EQ(problems_.str(), "");
    EXPECT_EQ(ItemNames(*reloaded), (std::vector<std::string>{"Heading", "Amount", "Command2", "Command1"}));
    EXPECT_EQ(reloaded->Save(), saved);
}

TEST_F(FormFileTest, ABoundButtonTakenOffTheFormLeavesTheDataSourceWorking) {
    const std::filesystem::path examples = std::filesystem::path(VX_SOURCE_DIR) / "examples";
    // Opened in binary so that the text arrives byte for byte, without any change to its line
    // ends.
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    TempFolder folder("vxhost-bound");
    {
        // The inner block closes this connection before the form opens the same database. The file
        // goes into the folder that OpenFormText is given below.
        auto db = OpenDatabase(folder.path() / "demo.sqlite", nullptr);
        ASSERT_EQ(sqlite3_exec(db.get(), read(examples / "demo.sql").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    auto opened = OpenFormText(read(examples / "demo.vxf"), "demo.vxf", folder.path(), events_);
    ASSERT_TRUE(opened && opened->data());
    RunningForm& form = opened->form();
    form.SetUserMode(false);
    const auto next = std::find_if(form.items().begin(), form.items().end(), [](const auto& item) { return item.item.name == "Next"; });
    ASSERT_NE(next, form.items().end());
    // Remove takes an index, so the iterator is turned into its distance from the first item.
    form.Remove(static_cast<std::size_t>(next - form.items().begin()));
    // The other buttons still move the cursor, and the form goes without leaving anything behind.
    SqliteCursor& cursor = opened->data()->cursor();
    // Moves to the last row from outside the form, with the bound button already gone. It also
    // leaves the cursor away from row 1, which the click further down needs.
    EXPECT_EQ(cursor.MoveAsOtherParty(DBBMK_END, 0), S_OK);

    // A button added and given a record action in design mode takes part once bound again.
    std::ostringstream problems;
    RunningForm::Item* first = form.AddButton({470, 128}, problems);
    ASSERT_NE(first, nullptr) << problems.str();
    IDispatch* button = first->control->dispatch();
    DISPID method = DISPID_UNKNOWN;
    ASSERT_EQ(vx::GetIDOfName(button, std::string_view("DataMethod"), &method), S_OK);
    ASSERT_EQ(vx::PutProperty(button, method, *vx::Variant(std::int32_t{5}).Get()), S_OK);  // move to the first row
    // The order counts: the action is set in design mode, then the form runs, then Rebind connects
    // the new button to the cursor. The data source was bound before this button existed, so
    // without Rebind the button would have no part in it.
    form.SetUserMode(true);
    opened->data()->Rebind();
    DISPID click = DISPID_UNKNOWN;
    ASSERT_EQ(vx::GetIDOfName(button, std::string_view("DoClick"), &click), S_OK);
    ASSERT_EQ(vx::InvokeProperty(button, click, DISPATCH_METHOD, {}, nullptr), S_OK);
    // The cursor stood on the last row, so row 1 shows that the click did move it.
    EXPECT_EQ(cursor.RowNumber(), 1);
    opened.reset();
}

// The demo over a database of its own, with a user who answers the message boxes from a list.
class BoundFormTest : public FormFileTest {
protected:
    void SetUp() override {
        FormFileTest::SetUp();
        // A skip in the base class leaves only the base SetUp, so without this check the code
        // below would go on to open a form whose control is not registered.
        if (IsSkipped()) return;
        const std::filesystem::path examples = std::filesystem::path(VX_SOURCE_DIR) / "examples";
        {
            auto db = OpenDatabase(folder_.path() / "demo.sqlite", nullptr);
            ASSERT_EQ(sqlite3_exec(db.get(), Read(examples / "demo.sql").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
        opened_ = OpenFormText(Read(examples / "demo.vxf"), "demo.vxf", folder_.path(), events_);
        ASSERT_TRUE(opened_ && opened_->data());
        // Keeps the text of each question and answers from the front of answers_. With no answer
        // left it says Cancel, so a question the test did not expect is never taken as consent.
        previous_ = vx::SetMessageBoxObserver([this](const std::string& text, const std::string&, UINT) {
            asked_.push_back(text);
            if (answers_.empty()) return IDCANCEL;
            const int answer = answers_.front();
            answers_.erase(answers_.begin());
            return answer;
        });
    }
    void TearDown() override {
        // The observer captures this fixture, so it has to be replaced before the fixture goes.
        // That happens ahead of closing the form, so a question asked while closing does not reach
        // it either.
        vx::SetMessageBoxObserver(std::move(previous_));
        opened_.reset();
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The name has to be one of the form's items, since the result of the search is used without a
    // check.
    RunningForm::Item& Item(const std::string& name) {
        auto& items = opened_->form().items();
        return *std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.item.name == name; });
    }
    // Calls the control's DoClick method instead of sending mouse messages. A failed ASSERT here
    // leaves only this helper, and the calling test carries on.
    void Click(const std::string& button) {
        IDispatch* control = Item(button).control->dispatch();
        DISPID click = DISPID_UNKNOWN;
        ASSERT_EQ(vx::GetIDOfName(control, std::string_view("DoClick"), &click), S_OK);
        ASSERT_EQ(vx::InvokeProperty(control, click, DISPATCH_METHOD, {}, nullptr), S_OK);
    }
    // Gives what the field's window shows, which differs from the stored row while an edit is
    // pending. The buffer holds up to 255 characters.
    std::string Text(const std::string& field) {
        char text[256] = {};
        GetWindowTextA(Item(field).window, text, sizeof text);
        return text;
    }
    // The column of the row with that Id, read with SQL; "(none)" when there is no such row.
    std::string Stored(int id, const char* column) {
        // A connection of its own sees only what has really been written to the database, not what
        // the form still keeps as an edit.
        auto db = OpenDatabase(folder_.path() / "demo.sqlite", nullptr);
        std::string value = "(none)";
        const std::string sql = std::string("SELECT ") + column + " FROM Customers WHERE Id = " + std::to_string(id);
        // The callback runs once for each row found, so with no row the value stays "(none)". A
        // NULL column becomes an empty string.
        sqlite3_exec(db.get(), sql.c_str(), [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        }, &value, nullptr);
        return value;
    }

    TempFolder folder_{"vxhost-bound-form"};
    std::unique_ptr<OpenedForm> opened_;
    vx::MessageBoxObserver previous_;
    std::vector<int> answers_;
    std::vector<std::string> asked_;
};

TEST_F(BoundFormTest, TypingIntoAFieldEditsTheRowAndUpdateWritesItThroughTheCursor) {
    EXPECT_EQ(Text("NameField"), "Alder & Finch Joinery");
    ASSERT_TRUE(vx::UserTypes(Item("CityField").window, "Bath"));
    // Typing alone only marks the row as edited; the database changes when Update is clicked, and
    // that clears the mark.
    EXPECT_TRUE(opened_->data()->edited());
    Click("Update");
    EXPECT_EQ(Stored(1, "City"), "Bath");
    EXPECT_EQ(Stored(1, "Name"), "Alder & Finch Joinery");
    EXPECT_FALSE(opened_->data()->edited());
    // Update writes without asking anything. The question comes only when the cursor leaves an
    // edited row, as the next test shows.
    EXPECT_EQ(asked_, std::vector<std::string>{});

    // Add New empties the fields; what is typed there is a new row once Update is clicked.
    Click("AddNew");
    EXPECT_EQ(Text("NameField"), "");
    ASSERT_TRUE(vx::UserTypes(Item("NameField").window, "Ivel Boatyard"));
    Click("Update");
    // The new row is looked up by the Id the database gives it, so adding rows to demo.sql would
    // change the 9.
    EXPECT_EQ(Stored(9, "Name"), "Ivel Boatyard");
    // Nothing was typed into City. Stored answers the same for NULL and for empty text, so this
    // does not tell which of them was written.
    EXPECT_EQ(Stored(9, "City"), "");
    EXPECT_EQ(Text("NameField"), "Ivel Boatyard");
}

TEST_F(BoundFormTest, MovingAwayFromAnEditedRowAsksWhetherToSaveIt) {
    // Yes writes Bath and moves on, No drops the edit and moves on, and Cancel stays on row 1 with
    // the typed text still in the field but not in the database.
    const struct {
        int answer;
        std::string stored;  // row 1's City afterwards
        LONGLONG row;        // where the cursor stands
        std::string shown;   // what the City field shows
    } cases[] = {
        {IDYES, "Bath", 2, "Leeds"},
        {IDNO, "Bristol", 2, "Leeds"},
        {IDCANCEL, "Bristol", 1, "Bath"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        SqliteCursor& cursor = opened_->data()->cursor();
        // The Yes and No cases leave the cursor on row 2, while each case has to start on row 1.
        if (cursor.RowNumber() != 1) Click("First");
        // The Yes case has stored Bath, so Bristol is put back behind the form's back. Going to
        // the last row and then the first makes the form read row 1 again, as it would otherwise
        // still show the old value.
        if (Stored(1, "City") != "Bristol") {
            auto db = OpenDatabase(folder_.path() / "demo.sqlite", nullptr);
            sqlite3_exec(db.get(), "UPDATE Customers SET City = 'Bristol' WHERE Id = 1", nullptr, nullptr, nullptr);
            Click("Last");
            Click("First");
        }
        ASSERT_TRUE(vx::UserTypes(Item("CityField").window, "Bath"));
        // Cleared after the clicks that prepare the case, so that only the question from Next is
        // compared.
        asked_.clear();
        answers_ = {c.answer};
        Click("Next");
        EXPECT_EQ(asked_, std::vector<std::string>{"Save the changes to this row?"});
        EXPECT_EQ(Stored(1, "City"), c.stored);
        EXPECT_EQ(cursor.RowNumber(), c.row);
        EXPECT_EQ(Text("CityField"), c.shown);
        // After Cancel the edit is still pending, so the next move asks again. Answering No drops
        // it and leaves the form without an unsaved row.
        if (c.answer == IDCANCEL) {
            answers_ = {IDNO};
            Click("First");
        }
    }
}

TEST_F(BoundFormTest, DeleteAsksItsConfirmTextAndNoLeavesTheRow) {
    // No is tried first, because the row has to be there still for the Yes that follows.
    answers_ = {IDNO};
    Click("Delete");
    EXPECT_EQ(asked_, std::vector<std::string>{"Delete this customer?"});
    EXPECT_EQ(Stored(1, "Name"), "Alder & Finch Joinery");
    answers_ = {IDYES};
    Click("Delete");
    EXPECT_EQ(Stored(1, "Name"), "(none)");
    // With row 1 gone, the fields show the customer that came after it.
    EXPECT_EQ(Text("NameField"), "Brimlock Surveying");
    // The text is saved with the button.
    EXPECT_NE(opened_->form().Save().find("[Delete]\nClass = \"VXCMD.VXCmdCtrl.1\"\nLeft = 336\nTop = 142\nWidth = 60\nHeight = 50\n"
                                          "Confirm = \"Delete this customer?\"\n"),
              std::string::npos);
}

TEST_F(FormFileTest, DamagedLinesAreReportedWithTheirLineAndTheRestLoads) {
    const struct {
        const char* what;
        std::string text;
        const char* report;         // the start of the one report
        std::vector<std::string> items;  // what loads
    } cases[] = {
        {"a line without =", "Width = 200\n[A]\nClass = \"Label\"\nthis is no property\n[B]\nClass = \"Label\"\n",
         "t.vxf:4: ", {"A", "B"}},
        {"a property the control does not know", "[B1]\nClass = \"VXCMD.VXCmdCtrl.1\"\nCaption = \"x\"\nWobble = 3\n",
         "t.vxf:4: ", {"B1"}},
        {"a value of the wrong type", "[B1]\nClass = \"VXCMD.VXCmdCtrl.1\"\nBevelWidth = \"wide\"\n[L]\nClass = \"Label\"\n",
         "t.vxf:3: ", {"B1", "L"}},
        {"an unknown control class", "[X]\nClass = \"No.Such.Control\"\n[L]\nClass = \"Label\"\n",
         "t.vxf:1: X (No.Such.Control) is no registered control", {"L"}},
        {"a section without a class", "[X]\nLeft = 3\n[L]\nClass = \"Label\"\n", "t.vxf:1: X has no Class", {"L"}},
        {"a name given twice", "[L]\nClass = \"Label\"\n[L]\nClass = \"Field\"\n", "t.vxf:3: a second item named L", {"L"}},
        {"a form property nobody knows", "Colour = 3\n[L]\nClass = \"Label\"\n", "t.vxf:1: ", {"L"}},
        // Sizes no window can hold: the control keeps its own size, or cannot be made at all.
        {"an item too tall for a window", "[B1]\nClass = \"VXCMD.VXCmdCtrl.1\"\nWidth = 90\nHeight = 99999999\n",
         "t.vxf:1: B1 cannot be 90 x 99999999 pixels (0x8007000E); it keeps its own size", {"B1"}},
        {"a saved extent too wide for a window",
         "[B1]\nClass = \"VXCMD.VXCmdCtrl.1\"\n_ExtentX = 2000000000\n_ExtentY = 529\n[L]\nClass = \"Label\"\n",
         "t.vxf:1: B1 (VXCMD.VXCmdCtrl.1) cannot be created: 0x8007000E; it is left out", {"L"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto form = Open(c.text);
        const std::string reports = problems_.str();
        EXPECT_EQ(reports.rfind(c.report, 0), 0u) << reports;
        // Every report ends its line, so counting the line ends proves that there was one report
        // and no further ones caused by it.
        EXPECT_EQ(std::count(reports.begin(), reports.end(), '\n'), 1) << reports;
        EXPECT_EQ(ItemNames(*form), c.items);
    }
}

TEST_F(FormFileTest, EveryItemIsAWindowOfTheFormStackedInFileOrder) {
    // A label after the button lies over it, a field before it under it.
    const auto form = Open(R"(Width = 300
Height = 120
[Under]
Class = "Field"
Left = 0
Top = 0
Width = 60
Height = 20
[Go]
Class = "VXCMD.VXCmdCtrl.1"
Left = 10
Top = 10
Width = 90
Height = 32
[Over]
Class = "Label"
Left = 80
Top = 30
Width = 60
Height = 20
Caption = "over"
)");
    // Checked with ASSERT, since the lines below take the items by index.
    ASSERT_EQ(ItemNames(*form), (std::vector<std::string>{"Under", "Go", "Over"}));
    for (const RunningForm::Item& item : form->items()) {
        ASSERT_NE(item.window, nullptr) << item.item.name;
        EXPECT_EQ(GetParent(item.window), form->window()) << item.item.name;
    }
    const RunningForm::Item& under = form->items()[0];
    const RunningForm::Item& go = form->items()[1];
    const RunningForm::Item& over = form->items()[2];
    // The point (5,5) lies in Under alone. (15,15) lies in both Under and Go, and (85,35) in both
    // Go and Over; each time the item later in the file is on top. (200,100) is outside all three,
    // so the form itself answers.
    EXPECT_EQ(WindowFromPoint({5, 5}), under.window);
    EXPECT_EQ(WindowFromPoint({15, 15}), go.window);
    EXPECT_EQ(WindowFromPoint({85, 35}), over.window);
    EXPECT_EQ(WindowFromPoint({200, 100}), form->window());
    // A Field is a real edit control, which is what lets a user type into it.
    EXPECT_EQ(vx::KindOfDialogControl(under.window), vx::DialogControlKind::edit);
}

}  // namespace
}  // namespace vxhost
