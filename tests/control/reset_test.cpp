// A new button's starting values: the exchange defaults, the container's name, and the INI
// defaults store when there is one.
#include "button_fixture.h"
#include "designtime/defaults.h"
#include "ole/browsing.h"

namespace vxtest {
namespace {

using Expected = std::pair<const char*, std::string>;

// Checks the values a button has straight after creation, with no defaults store, with an empty
// one and with one that has keys in it. The properties are read back through automation and
// compared as text with tables of expected values; kFactoryValues serves both the case without a
// store and the empty one. A test that wants a store makes its TemporaryDefaults and sets the keys
// before it creates the button, since the values are taken during creation.
class ResetTest : public ButtonTest {
protected:
    // The text carries the variant type as well as the value, so a property that answers i4 where
    // i2 is expected fails even if the number is right.
    void ExpectProperties(std::span<const Expected> expected) {
        for (const auto& [name, value] : expected) EXPECT_EQ(Describe(Get(name)), value) << name;
    }
};

// Colours are compared as signed numbers: 0x8000000F reads as -2147483633. The high bit marks a
// system colour index and not an RGB value. A true boolean reads as -1, which is VARIANT_TRUE.
const Expected kFactoryValues[] = {
    {"ButtonState", "i2 1"},
    {"BevelWidth", "i2 2"},
    {"BorderStyle", "i2 1"},
    {"ZoomFactor", "r4 1.000000"},
    {"MouseFocus", "bool -1"},
    {"Toggle", "bool 0"},
    {"SizePicture", "bool 0"},
    {"CaptionPosition", "i2 0"},
    {"MultiLine", "i2 0"},
    {"ChiselText", "i2 0"},
    {"Style", "i2 0"},
    {"MousePointer", "i2 0"},
    {"Appearance", "i2 1"},
    {"DataMethod", "i2 0"},
    {"ToolTip", "bstr "},
    {"Enabled", "bool -1"},
    {"Bookmark", "empty"},
    {"Caption", "bstr Button1"},
    {"LightColor", "i4 " + std::to_string(static_cast<LONG>(0x80000014))},
    {"ShadeColor", "i4 " + std::to_string(static_cast<LONG>(0x80000010))},
    {"BorderColor", "i4 " + std::to_string(static_cast<LONG>(0x80000006))},
    {"ChiselColor", "i4 " + std::to_string(static_cast<LONG>(0x80000014))},
    {"DisabledColor", "i4 " + std::to_string(static_cast<LONG>(0x80000011))},
    {"BackColor", "i4 " + std::to_string(static_cast<LONG>(0x8000000F))},
    {"ForeColor", "i4 " + std::to_string(static_cast<LONG>(0x80000012))},
    {"FontName", "bstr MS Sans Serif"},
    {"FontSize", "r4 8.000000"},
    {"FontBold", "bool 0"},
};

TEST_F(ResetTest, WithoutAStoreANewButtonHasTheFactoryValues) {
    CreateButton();
    ExpectProperties(kFactoryValues);
    // Enabled is a single property, but the control keeps three flags behind it, and each has to
    // start out true.
    EXPECT_TRUE(button->bEnableAllowed && button->bEnableRequested && button->bEnabled);
}

TEST_F(ResetTest, WithAnEmptyStoreANewButtonHasTheFactoryValuesAndTheContainersSize) {
    TemporaryDefaults defaults;
    CreateButton(75, 23);
    ExpectProperties(kFactoryValues);
    // An empty store has no size to offer, so the width given by the container stands.
    EXPECT_EQ(Get("HdnWidth").Get()->lVal, 75);
}

TEST_F(ResetTest, StoreValuesAreTakenUncheckedAndDataMethodAndToolTipAlwaysReset) {
    TemporaryDefaults defaults;
    // The font keys are spelled with a space, unlike the properties they fill. Numbers such as
    // ButtonState 5 or CaptionPosition 9 come back just as stored, because nothing limits them on
    // the way in. Style 70000 is cut to 16 bits: 70000 - 65536 = 4464.
    const std::pair<const char*, const char*> ini[] = {
        {"BackColor", "-2147483633"}, {"ForeColor", "255"},   {"LightColor", "16711680"}, {"ShadeColor", "1"},
        {"BorderColor", "2"},         {"ChiselColor", "3"},   {"DisabledColor", "4"},     {"BevelWidth", "12"},
        {"ButtonState", "5"},         {"Toggle", "7"},        {"ZoomFactor", "1.5"},      {"CaptionPosition", "9"},
        {"BorderStyle", "2"},         {"SizePicture", "1"},   {"MouseFocus", "0"},        {"MultiLine", "2"},
        {"ChiselText", "1"},          {"Style", "70000"},     {"MousePointer", "99"},     {"Font Name", "Arial"},
        {"Font Size", "12"},          {"Font Bold", "1"},     {"Font Italic", "1"},       {"Font Underline", "1"},
        {"Font Strikethru", "1"},     {"DataMethod", "3"},
    };
    for (auto [key, value] : ini) defaults.Set(key, value);
    CreateButton();
    const Expected expected[] = {
        {"BackColor", "i4 " + std::to_string(static_cast<LONG>(0x8000000F))},
        {"ForeColor", "i4 255"},
        {"LightColor", "i4 16711680"},
        {"ShadeColor", "i4 1"},
        {"BorderColor", "i4 2"},
        {"ChiselColor", "i4 3"},
        {"DisabledColor", "i4 4"},
        {"BevelWidth", "i2 12"},
        {"ButtonState", "i2 5"},
        {"Toggle", "bool -1"},
        {"ZoomFactor", "r4 1.500000"},
        {"CaptionPosition", "i2 9"},
        {"BorderStyle", "i2 2"},
        {"SizePicture", "bool -1"},
        {"MouseFocus", "bool 0"},
        {"MultiLine", "i2 2"},
        {"ChiselText", "i2 1"},
        {"Style", "i2 " + std::to_string(static_cast<SHORT>(70000))},  // low 16 bits
        {"MousePointer", "i2 99"},
        {"FontName", "bstr Arial"},
        {"FontSize", "r4 12.000000"},
        {"FontBold", "bool -1"},
        {"FontItalic", "bool -1"},
        {"FontUnderline", "bool -1"},
        {"FontStrikethru", "bool -1"},
        {"DataMethod", "i2 0"},
        {"ToolTip", "bstr "},
    };
    ExpectProperties(expected);
    // A true value is stored as read.
    EXPECT_EQ(button->bToggle, 7);
}

TEST_F(ResetTest, EmptyFontNameGivesTheDefaultFace) {
    TemporaryDefaults defaults;
    // A key that is present but empty counts like a missing one. The size has no key at all and
    // keeps its default too.
    defaults.Set("Font Name", "");
    CreateButton();
    EXPECT_EQ(Describe(Get("FontName")), "bstr MS Sans Serif");
    EXPECT_EQ(Describe(Get("FontSize")), "r4 8.000000");
}

TEST_F(ResetTest, InitialSizeNeedsBothWidthAndHeight) {
    struct Case {
        const char* width;
        const char* height;
        bool sized;
    };
    // A height of 0 counts as missing, so the width of 80 beside it is dropped as well.
    const Case cases[] = {{"80", "25", true}, {"80", nullptr, false}, {nullptr, "25", false}, {"80", "0", false}};
    for (const Case& c : cases) {
        // Each case has a store of its own, so a width or height from the previous case cannot
        // complete a lone one.
        TemporaryDefaults defaults;
        if (c.width) defaults.Set("Width", c.width);
        if (c.height) defaults.Set("Height", c.height);
        // Made without a container, so no container size can hide what the store gave. The control
        // is reference counted and ends with ExternalRelease, not delete.
        CVXCmdCtrl* fresh = new CVXCmdCtrl;
        int width = -1;
        int height = -1;
        fresh->GetControlSize(&width, &height);
        // The cases that are not sized only have to differ from 80 x 25; which size they get
        // instead is not checked here.
        EXPECT_EQ(width == 80 && height == 25, c.sized) << (c.width ? c.width : "-") << " " << (c.height ? c.height : "-");
        fresh->ExternalRelease();
    }
}

TEST_F(ResetTest, ControlAnswersItsFixedFacts) {
    CreateButton();
    CLSID clsid{};
    button->GetClassID(&clsid);
    EXPECT_EQ(clsid, VXCmdLib::CLSID_VXCmdBtn);
    EXPECT_EQ(button->GetMiscStatus(), 0x21191u);
    EXPECT_EQ(button->GetUserTypeNameID(), 1u);
    EXPECT_EQ(button->GetTypeInfoCount(), 1u);
    const std::vector<CLSID> pages = button->GetPropPageIDs();
    // Stops the test here on a wrong count, since the lines below index the list. They check the
    // order of the pages too.
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0], VXCmdLib::CLSID_VXCmdPropPage);
    EXPECT_EQ(pages[1], CLSID_CColorPropPage);
    EXPECT_EQ(pages[2], CLSID_CFontPropPage);
    EXPECT_EQ(pages[3], CLSID_CPicturePropPage);
}

}  // namespace
}  // namespace vxtest
