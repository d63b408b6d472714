// What the button answers a property browser, through IPerPropertyBrowsing as a browser asks.
#include "VXCmdLib.h"
#include "button_fixture.h"
#include "com/task_memory.h"
#include "ole/browsing.h"
#include "ole/dispids.h"

namespace vxtest {
namespace {

constexpr HRESULT kNoPage = static_cast<HRESULT>(0x80040001);  // PERPROP_E_NOPAGEAVAILABLE

// Each test starts with a new button and its own IPerPropertyBrowsing pointer, and the calls go
// through that interface, so the tests pin what a browser gets rather than the button's internals.
class BrowsingTest : public ButtonTest {
protected:
    BrowsingTest() {
        CreateButton();
        button->ExternalQueryInterface(IPerPropertyBrowsing::kIID, browsing.PutVoid());
    }

    // Gives text only for S_OK. S_FALSE is a success code too but yields nullopt here, so a test
    // can tell "no text" from an empty string. SysFreeString accepts null, so the one call serves
    // both outcomes.
    std::optional<std::string> Display(DISPID id) {
        BSTR text = nullptr;
        const HRESULT hr = browsing->GetDisplayString(id, &text);
        std::optional<std::string> shown;
        if (hr == S_OK) shown = AnsiFromBstr(text);
        SysFreeString(text);
        return shown;
    }

    ComPtr<IPerPropertyBrowsing> browsing;
};

TEST_F(BrowsingTest, BorderStyleDisplaysItsTextAndAnythingBeyondTwoAsSquareCorners) {
    const struct {
        SHORT style;
        const char* text;
    } kCases[] = {{0, "0 - None"}, {1, "1 - Rounded Corners"}, {2, "2 - Square Corners"}, {7, "2 - Square Corners"},
                  {-3, "2 - Square Corners"}};
    // 7 and -3 both end at the text for 2, so a negative style is not pulled up to "0 - None".
    for (const auto& c : kCases) {
        button->nBorderStyle = c.style;  // out-of-range values come in through the defaults store
        EXPECT_EQ(Display(DISPID_BORDERSTYLE), c.text) << c.style;
    }
}

TEST_F(BrowsingTest, TheFontAndOtherPropertiesGetNoDisplayText) {
    for (DISPID id : {DISPID_FONT, DISPID_CAPTION, static_cast<DISPID>(VXCmdLib::_DVXCmd::CaptionPosition)})
        EXPECT_EQ(Display(id), std::nullopt) << id;
}

TEST_F(BrowsingTest, BorderStyleOffersThreeStringsWhoseCookiesAreTheValues) {
    CALPOLESTR strings{};
    CADWORD cookies{};
    ASSERT_EQ(browsing->GetPredefinedStrings(DISPID_BORDERSTYLE, &strings, &cookies), S_OK);
    ASSERT_EQ(strings.cElems, 3u);
    const char* kTexts[] = {"0 - None", "1 - Rounded Corners", "2 - Square Corners"};
    // The caller owns three kinds of allocation: each string, the string array and the cookie
    // array. Each string must be freed before the array that holds its pointer.
    for (ULONG i = 0; i < strings.cElems; ++i) {
        EXPECT_EQ(NarrowAnsi(strings.pElems[i]), kTexts[i]);
        EXPECT_EQ(cookies.pElems[i], i);
        CoTaskMemFree(strings.pElems[i]);
    }
    CoTaskMemFree(strings.pElems);
    CoTaskMemFree(cookies.pElems);

    // Both structures still hold the pointers freed above, so only the return code may be looked
    // at. S_FALSE means the property has no predefined strings, which is not a failure.
    EXPECT_EQ(browsing->GetPredefinedStrings(static_cast<DISPID>(VXCmdLib::_DVXCmd::MousePointer), &strings, &cookies),
              S_FALSE);
}

TEST_F(BrowsingTest, PredefinedValuesAreFourByteIntegersForCookiesZeroToTwoOnly) {
    for (DWORD cookie = 0; cookie < 3; ++cookie) {
        // A new Variant for each cookie, so a type or value left from the previous round cannot
        // satisfy the checks.
        vx::Variant value;
        ASSERT_EQ(browsing->GetPredefinedValue(DISPID_BORDERSTYLE, cookie, value.Put()), S_OK);
        EXPECT_EQ(value.Type(), VT_I4);
        EXPECT_EQ(value.Get()->lVal, static_cast<LONG>(cookie));
    }
    // Starts as a 16-bit 42 because a successful call would leave a VT_I4. If a refused call wrote
    // anything of that kind, the type check below would show it.
    vx::Variant untouched(std::int16_t{42});
    // 3 is the first cookie past the offered range of 0 to 2. Any code but S_OK passes, so the
    // exact error is not fixed here.
    EXPECT_NE(browsing->GetPredefinedValue(DISPID_BORDERSTYLE, 3, untouched.Get()), S_OK);
    EXPECT_NE(browsing->GetPredefinedValue(DISPID_FONT, 0, untouched.Get()), S_OK);
    EXPECT_EQ(untouched.Type(), VT_I2);
    EXPECT_EQ(untouched.Get()->iVal, 42);
}

TEST_F(BrowsingTest, PictureColourAndFontPropertiesMapToTheStockPages) {
    namespace id = VXCmdLib::_DVXCmd;
    // A null page marks a property that must answer kNoPage. Border style is among them although
    // it has predefined strings: the two answers are independent.
    const struct {
        DISPID dispid;
        const CLSID* page;
    } kCases[] = {
        {id::Picture, &CLSID_CPicturePropPage},   {id::PictureDown, &CLSID_CPicturePropPage},
        {id::PictureDisabled, &CLSID_CPicturePropPage}, {id::MouseIcon, &CLSID_CPicturePropPage},
        {id::LightColor, &CLSID_CColorPropPage},  {id::ShadeColor, &CLSID_CColorPropPage},
        {id::BorderColor, &CLSID_CColorPropPage}, {id::ChiselColor, &CLSID_CColorPropPage},
        {id::DisabledColor, &CLSID_CColorPropPage}, {DISPID_BACKCOLOR, &CLSID_CColorPropPage},
        {DISPID_FORECOLOR, &CLSID_CColorPropPage}, {DISPID_FONT, &CLSID_CFontPropPage},
        {DISPID_CAPTION, nullptr},                {id::ToolTip, nullptr},
        {DISPID_BORDERSTYLE, nullptr},
    };
    for (const auto& c : kCases) {
        CLSID page{};
        const HRESULT hr = browsing->MapPropertyToPage(c.dispid, &page);
        if (c.page) {
            EXPECT_EQ(hr, S_OK) << c.dispid;
            EXPECT_EQ(page, *c.page) << c.dispid;
        } else {
            EXPECT_EQ(hr, kNoPage) << c.dispid;
        }
    }
}

}  // namespace
}  // namespace vxtest
