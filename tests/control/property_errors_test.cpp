// Every refused assignment raises its row of the error table and leaves the button as it was.
#include "button_fixture.h"
#include "control/property_errors.h"
#include "framework/dispatch_exception.h"

namespace vxtest {
namespace {

// Makes the button refuse assignments and checks the error raised, the empty log and the unchanged
// state. Numbers and wrong types go through Put, as automation sends them; the BOOL setters are
// called directly, and the picture rows are read from the error table. State() is taken once
// before a table of cases and compared with later readings, so a table may hold only values that
// are refused: one accepted value would make the rows after it fail too.
constexpr SCODE kInvalid = CTL_E_INVALIDPROPERTYVALUE;
constexpr DWORD kPlatformContext = 0;  // what the platform fills in for "its own choice"


// One assignment that must fail, with the message and help context expected of it; the error code
// is the same for the whole table.
struct Refusal {
    const char* property;
    vx::Variant value;
    const char* message;
    DWORD helpContext;
};

class PropertyErrorsTest : public ButtonTest {
protected:
    void SetUp() override { CreateButton(); }

    // Joins the readable values into one text, so a single comparison covers them all and a
    // failure shows which one moved. It needs run mode, because Border, RoundedCorners and Value
    // cannot be read in design mode. ColorSource and the pictures are not part of it.
    std::string State() {
        std::string all;
        for (const char* name : {"LightColor", "ShadeColor", "BorderColor", "ChiselColor", "DisabledColor", "BackColor",
                                 "ForeColor", "BevelWidth", "ButtonState", "Toggle", "ZoomFactor", "CaptionPosition",
                                 "BorderStyle", "Border", "RoundedCorners", "SizePicture", "MouseFocus", "DataMethod",
                                 "MultiLine", "ChiselText", "Style", "ToolTip", "MousePointer", "Appearance",
                                 "Enabled", "Caption", "Value"})
            all += std::string(name) + "=" + Describe(Get(name)) + ";";
        return all;
    }
};

TEST_F(PropertyErrorsTest, RefusedValuesRaiseTheirRowAndChangeNothing) {
    // Most values lie just outside the legal range, such as 11 and -1 for 0 to 10. The ZoomFactor
    // of -1e-30 shows that a tiny negative number is not rounded to zero and let through, and the
    // MousePointer of 98 that 99 is a single exception, not the end of a range.
    const Refusal refusals[] = {
        {"BevelWidth", vx::Variant(11), "Bevel must be a number from 0 to 10", 0xFFFA03EB},
        {"BevelWidth", vx::Variant(-1), "Bevel must be a number from 0 to 10", 0xFFFA03EB},
        {"ButtonState", vx::Variant(2), "ButtonState must be either 0 - Down or 1 - Up", 0xFFFA03F0},
        {"ButtonState", vx::Variant(-1), "ButtonState must be either 0 - Down or 1 - Up", 0xFFFA03F0},
        {"ZoomFactor", vx::Variant(-0.5), "ZoomFactor must be non-negative", 0xFFFA042C},
        {"ZoomFactor", vx::Variant(-1e-30), "ZoomFactor must be non-negative", 0xFFFA042C},
        {"CaptionPosition", vx::Variant(5), "CaptionPosition must be 0 - Top, 1 - Bottom, 2 - Left, or 3 - Right",
         0xFFFA03F3},
        {"CaptionPosition", vx::Variant(-1), "CaptionPosition must be 0 - Top, 1 - Bottom, 2 - Left, or 3 - Right",
         0xFFFA03F3},
        {"ColorSource", vx::Variant(2), "ColorSource must be either 0 - Custom or 1 - System", 0xFFFA03F6},
        {"DataMethod", vx::Variant(9), "DataMethod must be a number from 0 to 8 (see Help File for details)",
         0xFFFA03F8},
        {"DataMethod", vx::Variant(-1), "DataMethod must be a number from 0 to 8 (see Help File for details)",
         0xFFFA03F8},
        {"MultiLine", vx::Variant(4), "MultiLine must be 0 - None, 1 - Center, 2 - Left, or 3 - Right", 0xFFFA0415},
        {"ChiselText", vx::Variant(3), "ChiselText must be 0 - None, 1 - Inset, or 2 - Raised", 0xFFFA03F5},
        {"MousePointer", vx::Variant(16), "The MousePointer property must be a number from 0 to 15, or 99.",
         kPlatformContext},
        {"MousePointer", vx::Variant(-1), "The MousePointer property must be a number from 0 to 15, or 99.",
         kPlatformContext},
        {"MousePointer", vx::Variant(98), "The MousePointer property must be a number from 0 to 15, or 99.",
         kPlatformContext},
        {"BorderStyle", vx::Variant(3), "The BorderStyle property must be 0 - None, 1 - Rounded,  or 2 - Square",
         kPlatformContext},
        {"Appearance", vx::Variant(2), "Appearance must be either 0 - Flat, or 1 - 3D", kPlatformContext},
        {"Appearance", vx::Variant(-1), "Appearance must be either 0 - Flat, or 1 - 3D", kPlatformContext},
    };
    const std::string before = State();
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(std::string(refusal.property) + " = " + Describe(refusal.value));
        log.clear();
        Outcome outcome = Put(refusal.property, refusal.value);
        // The call itself reports only that an exception was raised; the setter's own code,
        // message and help context are in the exception's details.
        EXPECT_EQ(outcome.hr, DISP_E_EXCEPTION);
        EXPECT_EQ(outcome.scode, kInvalid);
        EXPECT_EQ(outcome.description, refusal.message);
        EXPECT_EQ(outcome.helpContext, refusal.helpContext);
        // The message is evaluated only when the check fails, and then the log is not empty, so
        // front() has an entry to return.
        EXPECT_TRUE(log.empty()) << log.front();
        EXPECT_EQ(State(), before);
    }
}

// The automation layer hands boolean setters 0 or 1 only, so their rows are reached by the
// setters themselves: the property page and the control's own code call them directly.
TEST_F(PropertyErrorsTest, BooleanSettersRefuseOtherNumbers) {
    struct Case {
        const char* name;
        // A pointer to the setter, so that one loop can call them all without the conversion that
        // automation applies to a boolean.
        void (CVXCmdCtrl::*set)(BOOL);
        // BOOL is an int, so a direct caller can pass 2, 5 or -1.
        BOOL value;
        const char* message;
        DWORD helpContext;
    };
    const Case cases[] = {
        {"Toggle", &CVXCmdCtrl::SetToggle, 2, "Toggle must be either True or False", 0xFFFA0426},
        {"Toggle", &CVXCmdCtrl::SetToggle, -1, "Toggle must be either True or False", 0xFFFA0426},
        {"SizePicture", &CVXCmdCtrl::SetSizePicture, 2, "SizePicture must be either True or False", 0xFFFA0421},
        {"MouseFocus", &CVXCmdCtrl::SetMouseFocus, -1, "MouseFocus must be either True or False", 0xFFFA0411},
        {"Border", &CVXCmdCtrl::SetBorder, 2, "Border must be either True or False", kPlatformContext},
        {"RoundedCorners", &CVXCmdCtrl::SetRoundedCorners, 5, "RoundedCorners must be either True or False",
         kPlatformContext},
    };
    const std::string before = State();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(c.value));
        log.clear();
        try {
            (button->*c.set)(c.value);
            // Reached only if the setter did not throw. The failure is not fatal, so the log and
            // state checks below still run and show what the accepted value did.
            ADD_FAILURE() << "accepted";
        } catch (const COleDispatchException& error) {
            EXPECT_EQ(error.scode(), kInvalid);
            EXPECT_EQ(error.description(), c.message);
            EXPECT_EQ(error.helpContext(), c.helpContext);
        }
        EXPECT_TRUE(log.empty());
        // The state must hold even though the setter was left by an exception: a check placed
        // after the field is written would fail here.
        EXPECT_EQ(State(), before);
    }
    // -1, the VARIANT_BOOL true, is a legal Border and RoundedCorners value.
    EXPECT_NO_THROW(button->SetBorder(-1));
    // These two calls come last because they are accepted and may change the button, which would
    // upset the comparison with the earlier state.
    EXPECT_NO_THROW(button->SetRoundedCorners(-1));
}

TEST_F(PropertyErrorsTest, PictureRowsCarryTheirOwnHelpContexts) {
    // The picture properties are refused through the picture holders; their rows share one
    // message and differ in the help context.
    EXPECT_EQ(DescribePropertyError(PropertyError::Picture).helpContext, 0xFFFA0419u);
    EXPECT_EQ(DescribePropertyError(PropertyError::PictureDown).helpContext, 0xFFFA041Bu);
    EXPECT_EQ(DescribePropertyError(PropertyError::PictureDisabled).helpContext, 0xFFFA041Au);
    // The code and the message are compared in one loop, since only the help context tells these
    // three rows apart.
    for (PropertyError row : {PropertyError::Picture, PropertyError::PictureDown, PropertyError::PictureDisabled}) {
        EXPECT_EQ(DescribePropertyError(row).code, CTL_E_INVALIDPICTURE);
        EXPECT_EQ(DescribePropertyError(row).messageId, 1000u);
    }
    // MouseIcon is refused as an invalid property value, not as an invalid picture, and has a
    // message of its own.
    EXPECT_EQ(DescribePropertyError(PropertyError::MouseIcon).code, kInvalid);
    EXPECT_EQ(DescribePropertyError(PropertyError::MouseIcon).messageId, 2024u);
}

TEST_F(PropertyErrorsTest, ArgumentsOfTheWrongTypeOrRangeNeverReachTheSetters) {
    struct Case {
        const char* property;
        vx::Variant value;
        HRESULT expected;
    };
    // The first three do not fit a 16-bit SHORT, which ends at -32768 and 32767; 32768 is the
    // first number past it. The others are words that cannot be converted to a number, a boolean
    // or a colour.
    const Case cases[] = {
        {"BevelWidth", vx::Variant(40000), DISP_E_OVERFLOW},
        {"CaptionPosition", vx::Variant(-70000), DISP_E_OVERFLOW},
        {"Style", vx::Variant(32768), DISP_E_OVERFLOW},
        {"BevelWidth", vx::Variant("wide"), DISP_E_TYPEMISMATCH},
        {"Toggle", vx::Variant("maybe"), DISP_E_TYPEMISMATCH},
        {"ZoomFactor", vx::Variant("big"), DISP_E_TYPEMISMATCH},
        {"LightColor", vx::Variant("red"), DISP_E_TYPEMISMATCH},
    };
    const std::string before = State();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " = " + Describe(c.value));
        log.clear();
        // The result is the conversion's own error, not DISP_E_EXCEPTION, which tells these cases
        // apart from a refusal by the setter.
        EXPECT_EQ(Put(c.property, c.value).hr, c.expected);
        EXPECT_TRUE(log.empty());
    }
    // Compared once after all the cases, so a failure here does not say which of them changed the
    // button.
    EXPECT_EQ(State(), before);
}

TEST_F(PropertyErrorsTest, DesignModeRefusesReadingRunTimeOnlyProperties) {
    SetUserMode(false);
    for (const char* name : {"Border", "RoundedCorners", "ColorSource", "Value"}) {
        SCOPED_TRACE(name);
        Outcome outcome;
        // The returned value is ignored; the refusal is read from the outcome.
        Get(name, &outcome);
        EXPECT_EQ(outcome.hr, DISP_E_EXCEPTION);
        EXPECT_EQ(outcome.scode, CTL_E_GETNOTSUPPORTED);
    }
}

TEST_F(PropertyErrorsTest, ReadOnlyPropertiesRefuseEveryAssignment) {
    for (const char* name : {"HdnHeight", "HdnWidth", "hWnd"}) {
        SCOPED_TRACE(name);
        // 10 is an ordinary integer, so the refusal is for assigning at all and not for the value.
        Outcome outcome = Put(name, vx::Variant(10));
        EXPECT_EQ(outcome.hr, DISP_E_EXCEPTION);
        EXPECT_EQ(outcome.scode, CTL_E_SETNOTSUPPORTED);
    }
}

}  // namespace
}  // namespace vxtest
