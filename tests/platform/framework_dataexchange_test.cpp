// Dialog data exchange: members shown in controls and read back, with the refusals a user sees.
#include <gtest/gtest.h>

#include "framework/dataexchange.h"
#include "framework/dialog.h"
#include "window/dialog_controls.h"
#include "window/message_box.h"

namespace {

// A dialog built from an in-memory template is driven through one exchange routine in both
// directions: UpdateData(FALSE) shows members in the controls, UpdateData(TRUE) reads them back. A
// selector in the dialog decides which member shares the edit control, so a test sets it before
// calling UpdateData; the list position is exchanged after that member. The fixture swaps message
// boxes for an observer that records their text, so a refusal is seen as a FALSE result together
// with a recorded message.
constexpr WORD kEdit = 10;
constexpr WORD kList = 12;

// The ids placed here are the ones DoDataExchange and the tests use to reach the controls, so the
// two must agree.
std::vector<BYTE> ExchangeTemplate() {
    vx::DialogTemplate dialog;
    dialog.style = WS_POPUP;
    dialog.cx = 100;
    dialog.cy = 40;
    dialog.items = {
        {ES_AUTOHSCROLL | WS_VISIBLE, 0, 0, 0, 50, 12, kEdit, kEditAtom, {}},
        {CBS_DROPDOWNLIST | WS_VISIBLE, 0, 0, 14, 50, 40, kList, kComboBoxAtom, {}},
    };
    return vx::BuildDialogTemplate(dialog);
}

// Four members of different types share one edit control. The field selector picks the DDX_Text
// overload under test, and a stale selector would exercise the wrong one.
class Exchanging : public CDialog {
public:
    Exchanging() : CDialog(ExchangeTemplate()) {}
    enum class Field { integer, wide, real, text } field = Field::integer;
    int number = 0;
    long wide = 0;
    float real = 0;
    std::string text;
    int position = 0;
    // Used for the integer field. Both limits are quoted in the refusal text, so changing them
    // changes the message expected for 101.
    int minimum = -100, maximum = 100;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        if (field == Field::integer) {
            DDX_Text(dx, kEdit, number);
            // Has to follow the DDX_Text of the same member: when saving, it judges the value just
            // read, so a typed 101 fails against the maximum of 100.
            DDV_MinMaxInt(dx, number, minimum, maximum);
        }
        if (field == Field::wide) DDX_Text(dx, kEdit, wide);
        if (field == Field::real) DDX_Text(dx, kEdit, real);
        if (field == Field::text) DDX_Text(dx, kEdit, text);
        // Sits outside the field choice, so a successful save also refreshes position from the
        // list.
        DDX_CBIndex(dx, kList, position);
    }
};

class DataExchangeTest : public ::testing::Test {
protected:
    // The observer answers IDOK, so no box waits for a user. The list can be filled only once
    // creation has made its window; its two entries make 0 and 1 the valid positions.
    DataExchangeTest() {
        vx::SetMessageBoxObserver([this](const std::string& text, const std::string&, UINT) {
            messages.push_back(text);
            return IDOK;
        });
        EXPECT_TRUE(dialog.CreateModeless(nullptr));
        dialog.SendDlgItemMessage(kList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a"));
        dialog.SendDlgItemMessage(kList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("b"));
    }
    // The observer captures this fixture, so it is removed before the vector it writes to is
    // destroyed.
    ~DataExchangeTest() override { vx::SetMessageBoxObserver({}); }

    Exchanging dialog;
    std::vector<std::string> messages;
};

// The real rows pin a format of six significant digits: 0.1f shows as 0.1, and 1234567 turns to
// exponent form, rounded to 1.23457e+06, because it has seven digits before the point.
TEST_F(DataExchangeTest, MembersShowAsTextAndAsTheListPosition) {
    const struct {
        Exchanging::Field field;
        int number;
        float real;
        const char* shown;
    } kCases[] = {
        {Exchanging::Field::integer, -42, 0, "-42"},
        {Exchanging::Field::real, 0, 1.0f, "1"},
        {Exchanging::Field::real, 0, 0.1f, "0.1"},
        {Exchanging::Field::real, 0, 1234567.0f, "1.23457e+06"},
    };
    for (const auto& c : kCases) {
        dialog.field = c.field;
        dialog.number = c.number;
        dialog.real = c.real;
        dialog.position = 1;
        ASSERT_TRUE(dialog.UpdateData(FALSE));
        EXPECT_EQ(dialog.GetDlgItemText(kEdit), c.shown);
        EXPECT_EQ(dialog.SendDlgItemMessage(kList, CB_GETCURSEL), 1);
    }
    dialog.position = 5;  // no such entry: nothing selected, which reads back as -1
    dialog.UpdateData(FALSE);
    // Moves the member away from the 5, to a valid position, so the -1 found below must have come
    // from the list.
    dialog.position = 0;
    // The edit control still shows 1.23457e+06, which the real field accepts, so the save as a
    // whole succeeds.
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.position, -1);
}

TEST_F(DataExchangeTest, SavingRefusesTextsThatAreNotNumbersAndValuesOutOfRange) {
    const struct {
        Exchanging::Field field;
        const char* typed;
        const char* message;  // null: accepted
    } kCases[] = {
        {Exchanging::Field::integer, " 12 ", nullptr},
        {Exchanging::Field::integer, "12a", "Please enter an integer."},
        {Exchanging::Field::integer, "", "Please enter an integer."},
        {Exchanging::Field::integer, "101", "Please enter an integer between -100 and 100."},
        {Exchanging::Field::real, "2.5", nullptr},
        {Exchanging::Field::real, "two", "Please enter a number."},
        {Exchanging::Field::text, "anything", nullptr},
    };
    for (const auto& c : kCases) {
        // The observer only appends, so the list is emptied for each row. Comparing whole vectors
        // below also shows that a refusal raises exactly one box.
        messages.clear();
        dialog.field = c.field;
        dialog.SetDlgItemText(kEdit, c.typed);
        EXPECT_EQ(dialog.UpdateData(TRUE), c.message == nullptr) << c.typed;
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.typed;
    }
    // The last row left the text field selected. Selecting the integer field again lets the stored
    // value be checked too: the blanks around 12 are dropped.
    dialog.field = Exchanging::Field::integer;
    dialog.SetDlgItemText(kEdit, " 12 ");
    dialog.UpdateData(TRUE);
    EXPECT_EQ(dialog.number, 12);
}

// The form a LONG member takes where LONG is long.
TEST_F(DataExchangeTest, ALongMemberShowsAndSavesAsAnIntDoes) {
    dialog.field = Exchanging::Field::wide;
    dialog.wide = -42;
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(dialog.GetDlgItemText(kEdit), "-42");
    dialog.SetDlgItemText(kEdit, " 12 ");
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.wide, 12);
    // The text is refused before the member is written, so wide keeps the 12 of the previous save.
    dialog.SetDlgItemText(kEdit, "12a");
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_EQ(messages, std::vector<std::string>{"Please enter an integer."});
    EXPECT_EQ(dialog.wide, 12);
}

// Accepted is an optional sign, digits with at most one point and at least one digit, and an
// optional exponent that has digits of its own; blanks and tabs may surround it. Many refused rows
// are texts that a C library parser would take whole or in part, such as nan, 0x1p3 or the leading
// 1 of 1d.
TEST_F(DataExchangeTest, NumberFieldsTakePlainDecimalNumbersOnly) {
    const struct {
        const char* typed;
        bool accepted;
        float value;
    } kCases[] = {
        {"2", true, 2.0f},       {"-2", true, -2.0f},     {"+2.5", true, 2.5f},    {".5", true, 0.5f},
        {"5.", true, 5.0f},      {"1e3", true, 1000.0f},  {"1E-2", true, 0.01f},   {" 2.5\t", true, 2.5f},
        {"-0", true, -0.0f},     {"0.9", true, 0.9f},     {"nan", false, 0},       {"NaN", false, 0},
        {"-nan", false, 0},      {"inf", false, 0},       {"infinity", false, 0},  {"0x10", false, 0},
        {"0x1p3", false, 0},     {"0X5", false, 0},       {"1e", false, 0},        {"1e+", false, 0},
        {".", false, 0},         {"-.", false, 0},        {"+", false, 0},         {"", false, 0},
        {"1.5.2", false, 0},     {"1,5", false, 0},       {"- 1", false, 0},       {"e5", false, 0},
        {"1 2", false, 0},       {"1d", false, 0},        {"1f", false, 0},        {"1\n", false, 0},
    };
    dialog.field = Exchanging::Field::real;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        // No row has the value 7, so finding it afterwards shows that a refused text left the
        // member alone.
        dialog.real = 7.0f;
        dialog.SetDlgItemText(kEdit, c.typed);
        EXPECT_EQ(dialog.UpdateData(TRUE), c.accepted);
        EXPECT_EQ(messages, c.accepted ? std::vector<std::string>{} : std::vector<std::string>{"Please enter a number."});
        EXPECT_EQ(dialog.real, c.accepted ? c.value : 7.0f);
    }
}

}  // namespace
