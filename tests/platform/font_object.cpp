/*
 * Checks the OLE font object through its three faces: the IFont getters and setters, the IFontDisp
 * properties reached by Automation, and the change notifications of its connection point. FontTest
 * connects a RecordingSink to a fresh font before each of its tests, so a test makes changes and
 * then reads the DISPIDs that arrived in the sink. Creation itself is tested without the fixture,
 * by comparing the getters with the FONTDESC and by counting live objects after refused calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "com/invoke.h"
#include "com/object.h"
#include "ole/font.h"
#include "com_test_objects.h"
#include "com_test_support.h"

namespace vx::test {
namespace {

CY Points(LONGLONG tenThousandths) {
    CY cy{};
    cy.int64 = tenThousandths;
    return cy;
}

// "MS Sans Serif" 8 point, plain: the control's factory font.
ComPtr<IFont> MakeFont(const char16_t* name = u"MS Sans Serif") {
    // After the name and size come weight 400, character set 0, and then italic, underline and
    // strikethrough. The name needs the cast because lpstrName is not const.
    FONTDESC desc{sizeof(FONTDESC), const_cast<LPOLESTR>(name), Points(80000), 400, 0, FALSE, FALSE, FALSE};
    ComPtr<IFont> font;
    // ASSERT_EQ cannot be used here, since it returns without a value and this function has a
    // result.
    EXPECT_EQ(OleCreateFontIndirect(&desc, IID_IFont, font.PutVoid()), S_OK);
    return font;
}

// GoogleTest builds a new fixture for each test, so no connection or recorded change carries over
// from one test to the next. The members are initialised before SetUp runs, which is why it can
// already use font and sink.
class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        ComPtr<IConnectionPointContainer> container = font.As<IConnectionPointContainer>();
        ASSERT_TRUE(container);
        ASSERT_EQ(container->FindConnectionPoint(IPropertyNotifySink::kIID, point.Put()), S_OK);
        ASSERT_EQ(point->Advise(sink->Identity(), &cookie), S_OK);
    }

    ComPtr<IFont> font = MakeFont();
    ComPtr<IConnectionPoint> point;
    ComPtr<RecordingSink> sink = MakeCom<RecordingSink>();
    // Identifies the connection made in SetUp; Unadvise needs it to end that connection.
    DWORD cookie = 0;
};

TEST(OleCreateFontIndirect, DescribesTheFontItWasGiven) {
    FONTDESC desc{sizeof(FONTDESC), const_cast<LPOLESTR>(u"Arial"), Points(82500), 700, 2, TRUE, FALSE, TRUE};
    ComPtr<IFontDisp> disp;
    ASSERT_EQ(OleCreateFontIndirect(&desc, IID_IFontDisp, disp.PutVoid()), S_OK);
    ComPtr<IFont> font = disp.As<IFont>();
    ASSERT_TRUE(font);
    EXPECT_TRUE(disp.As<IDispatch>());
    BStr name;
    CY size{};
    // The start values are the opposite of what is expected, so a getter that writes nothing is
    // noticed.
    BOOL bold = 0, italic = 0, underline = 1, strike = 0;
    SHORT weight = 0, charset = 0;
    font->get_Name(name.Put());
    font->get_Size(&size);
    font->get_Bold(&bold);
    font->get_Italic(&italic);
    font->get_Underline(&underline);
    font->get_Strikethrough(&strike);
    font->get_Weight(&weight);
    font->get_Charset(&charset);
    EXPECT_EQ(name.View(), u"Arial");
    EXPECT_EQ(size.int64, 82500);
    // FONTDESC has no bold field; bold follows from the weight of 700.
    EXPECT_TRUE(bold);
    EXPECT_TRUE(italic);
    EXPECT_FALSE(underline);
    EXPECT_TRUE(strike);
    EXPECT_EQ(weight, 700);
    EXPECT_EQ(charset, 2);
}

TEST(OleCreateFontIndirect, RefusesBadDescriptionsAndUnknownInterfaces) {
    // Taken before the calls and compared at the end, so a font created and then lost on a refused
    // call would show up.
    const long live = ObjectCount();
    void* out = nullptr;
    FONTDESC desc{sizeof(FONTDESC), const_cast<LPOLESTR>(u"Arial"), Points(80000), 400, 0, FALSE, FALSE, FALSE};
    EXPECT_EQ(OleCreateFontIndirect(nullptr, IID_IFont, &out), E_POINTER);
    EXPECT_EQ(OleCreateFontIndirect(&desc, IID_IFont, nullptr), E_POINTER);
    EXPECT_EQ(OleCreateFontIndirect(&desc, IConnectionPoint::kIID, &out), E_NOINTERFACE);
    // A failed call leaves a null pointer, so a caller has nothing to release by mistake.
    EXPECT_EQ(out, nullptr);
    FONTDESC unnamed = desc;
    unnamed.lpstrName = const_cast<LPOLESTR>(u"");
    EXPECT_EQ(OleCreateFontIndirect(&unnamed, IID_IFont, &out), E_INVALIDARG);
    FONTDESC negative = desc;
    negative.cySize = Points(-1);
    EXPECT_EQ(OleCreateFontIndirect(&negative, IID_IFont, &out), E_INVALIDARG);
    EXPECT_EQ(ObjectCount(), live);
}

// Bold and weight are two views of one state. Setting bold stores 700 or 400, whatever weight was
// there before, so 900 is lost by turning bold off. Setting a weight keeps that number and derives
// bold from it: 500 is not bold, 600 is. The steps run in order on the same font.
TEST_F(FontTest, KeepsBoldAndWeightConsistent) {
    struct Step {
        const char* what;
        bool setBold;  // else set the weight
        SHORT value;
        BOOL bold;
        SHORT weight;
    };
    const Step steps[] = {
        {"bold on", true, TRUE, TRUE, 700},   {"bold off", true, FALSE, FALSE, 400},
        {"semibold", false, 600, TRUE, 600},  {"medium", false, 500, FALSE, 500},
        {"black", false, 900, TRUE, 900},     {"bold off again", true, FALSE, FALSE, 400},
        {"thin", false, 100, FALSE, 100},
    };
    for (const Step& s : steps) {
        ASSERT_EQ(s.setBold ? font->put_Bold(s.value) : font->put_Weight(s.value), S_OK) << s.what;
        // -1 is neither TRUE nor FALSE, so an output left unwritten fails either way.
        BOOL bold = -1;
        SHORT weight = 0;
        font->get_Bold(&bold);
        font->get_Weight(&weight);
        EXPECT_EQ(bold, s.bold) << s.what;
        EXPECT_EQ(weight, s.weight) << s.what;
    }
}

TEST_F(FontTest, NotifiesEveryAssignmentWithItsDispid) {
    BStr arial(u"Arial");
    ASSERT_EQ(font->put_Name(arial.Get()), S_OK);
    ASSERT_EQ(font->put_Size(Points(120000)), S_OK);
    // This also raises the weight to 700, but only the bold DISPID is announced. In the same way
    // put_Weight(300) below turns bold off and announces only the weight.
    ASSERT_EQ(font->put_Bold(TRUE), S_OK);
    ASSERT_EQ(font->put_Italic(TRUE), S_OK);
    ASSERT_EQ(font->put_Underline(TRUE), S_OK);
    ASSERT_EQ(font->put_Strikethrough(TRUE), S_OK);
    ASSERT_EQ(font->put_Weight(300), S_OK);
    ASSERT_EQ(font->put_Charset(2), S_OK);
    ASSERT_EQ(font->put_Italic(TRUE), S_OK);  // the same value again
    EXPECT_EQ(sink->changes, (std::vector<LONG>{DISPID_FONT_NAME, DISPID_FONT_SIZE, DISPID_FONT_BOLD,
                                                DISPID_FONT_ITALIC, DISPID_FONT_UNDER, DISPID_FONT_STRIKE,
                                                DISPID_FONT_WEIGHT, DISPID_FONT_CHARSET, DISPID_FONT_ITALIC}));

    // Refused values change nothing and announce nothing.
    sink->changes.clear();
    EXPECT_EQ(font->put_Name(nullptr), CTL_E_INVALIDPROPERTYVALUE);
    EXPECT_EQ(font->put_Size(Points(-10000)), CTL_E_INVALIDPROPERTYVALUE);
    EXPECT_EQ(font->put_Weight(1001), CTL_E_INVALIDPROPERTYVALUE);
    EXPECT_EQ(font->put_Weight(-1), CTL_E_INVALIDPROPERTYVALUE);
    EXPECT_TRUE(sink->changes.empty());
    BStr name;
    font->get_Name(name.Put());
    // The refused null name has not replaced the earlier one.
    EXPECT_EQ(name.View(), u"Arial");

    ASSERT_EQ(point->Unadvise(cookie), S_OK);
    // The list was cleared above, so it stays empty only if the ended connection delivers nothing.
    font->put_Bold(FALSE);
    EXPECT_TRUE(sink->changes.empty());
}

TEST_F(FontTest, ClonesWithoutConnectionsAndComparesDescriptions) {
    ComPtr<IFont> copy;
    ASSERT_EQ(font->Clone(copy.Put()), S_OK);
    EXPECT_FALSE(IsSameObject(copy.Get(), font.Get()));
    EXPECT_EQ(font->IsEqual(copy.Get()), S_OK);
    // The sink is connected to the original, so silence here shows that the clone did not inherit
    // the connection.
    copy->put_Bold(TRUE);
    EXPECT_TRUE(sink->changes.empty());

    struct Change {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        HRESULT (*apply)(IFont*);
        HRESULT expected;
    };
    // Each change is applied to a clone of its own, so the pair differs in that one property. The
    // steps are kept small: 80001 is a ten-thousandth of a point away, and 401 leaves bold off, so
    // the weight itself must be compared.
    const Change changes[] = {
        {"name in other case", [](IFont* f) { BStr n(u"ms sans serif"); return f->put_Name(n.Get()); }, S_OK},
        {"other name", [](IFont* f) { BStr n(u"Arial"); return f->put_Name(n.Get()); }, S_FALSE},
        {"size", [](IFont* f) { return f->put_Size(Points(80001)); }, S_FALSE},
        {"bold", [](IFont* f) { return f->put_Bold(TRUE); }, S_FALSE},
        {"weight", [](IFont* f) { return f->put_Weight(401); }, S_FALSE},
        {"italic", [](IFont* f) { return f->put_Italic(TRUE); }, S_FALSE},
        {"underline", [](IFont* f) { return f->put_Underline(TRUE); }, S_FALSE},
        {"strikethrough", [](IFont* f) { return f->put_Strikethrough(TRUE); }, S_FALSE},
        {"charset", [](IFont* f) { return f->put_Charset(1); }, S_FALSE},
    };
    for (const Change& c : changes) {
        ComPtr<IFont> other;
        font->Clone(other.Put());
        ASSERT_EQ(c.apply(other.Get()), S_OK) << c.what;
        // S_FALSE is a success code too, so the exact HRESULT is compared; SUCCEEDED would accept
        // both answers.
        EXPECT_EQ(font->IsEqual(other.Get()), c.expected) << c.what;
    }
    EXPECT_EQ(font->IsEqual(nullptr), E_POINTER);
}

TEST_F(FontTest, ExposesItsPropertiesToAutomationByTheStandardDispids) {
    ComPtr<IDispatch> disp = font.As<IFontDisp>();
    ASSERT_TRUE(disp);
    struct Name {
        std::string_view name;
        DISPID id;
    };
    // The mixed case is deliberate, since names are matched without regard to it. Name has DISPID
    // 0, which is DISPID_VALUE and makes it the default member.
    const Name names[] = {{"Name", 0},      {"size", 2},          {"BOLD", 3},   {"Italic", 4}, {"Underline", 5},
                          {"Strikethrough", 6}, {"Weight", 7}, {"Charset", 8}};
    for (const Name& n : names) {
        // A start value that no property uses, so an id left unwritten cannot match.
        DISPID id = -99;
        ASSERT_EQ(GetIDOfName(disp.Get(), n.name, &id), S_OK) << n.name;
        EXPECT_EQ(id, n.id) << n.name;
    }
    DISPID id = 0;
    EXPECT_EQ(GetIDOfName(disp.Get(), std::string_view("Colour"), &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(id, DISPID_UNKNOWN);

    // Values arrive in whatever type the caller has and are converted to the property's.
    struct Put {
        DISPID id;
        Variant value;
        std::string read;
    };
    // The text in read shows the property's own type, not the caller's: 8.25 and "12" both come
    // back as currency, 82500 and 120000, the long 1 becomes the boolean -1, and 600.4 is rounded
    // to the short 600.
    const Put puts[] = {
        {DISPID_FONT_SIZE, Variant(8.25), "CY 82500"},
        {DISPID_FONT_SIZE, Variant("12"), "CY 120000"},
        {DISPID_FONT_BOLD, Variant("True"), "BOOL -1"},
        {DISPID_FONT_ITALIC, Variant(1), "BOOL -1"},
        {DISPID_FONT_UNDER, Variant(true), "BOOL -1"},
        {DISPID_FONT_STRIKE, Variant(false), "BOOL 0"},
        {DISPID_FONT_WEIGHT, Variant(600.4), "I2 600"},
        {DISPID_FONT_CHARSET, Variant(std::int16_t{2}), "I2 2"},
        {DISPID_FONT_NAME, Variant("Times New Roman"), "BSTR \"Times New Roman\""},
    };
    for (const Put& p : puts) {
        ASSERT_EQ(PutProperty(disp.Get(), p.id, *p.value.Get()), S_OK) << p.read;
        Variant read;
        ASSERT_EQ(GetProperty(disp.Get(), p.id, read.Get()), S_OK) << p.read;
        EXPECT_EQ(Describe(*read.Get()), p.read);
    }
    // One notification per put, also for strikethrough, which is set to the value it already had.
    EXPECT_EQ(sink->changes.size(), std::size(puts));

    // Name is the default member, so the font converts to its name.
    Variant asText(disp.Get());
    ASSERT_EQ(asText.ChangeType(VT_BSTR), S_OK);
    EXPECT_EQ(Describe(*asText.Get()), "BSTR \"Times New Roman\"");
}

TEST_F(FontTest, RefusesAutomationCallsItCannotServe) {
    ComPtr<IDispatch> disp = font.As<IFontDisp>();
    Variant result;
    // 1e6 does not fit the short that holds a weight, so the conversion fails before the setter is
    // reached.
    EXPECT_EQ(PutProperty(disp.Get(), DISPID_FONT_WEIGHT, *Variant(1e6).Get()), DISP_E_OVERFLOW);
    EXPECT_EQ(PutProperty(disp.Get(), DISPID_FONT_SIZE, *Variant("big").Get()), DISP_E_TYPEMISMATCH);
    // -1 does convert to currency; here it is the setter that refuses the negative size.
    EXPECT_EQ(PutProperty(disp.Get(), DISPID_FONT_SIZE, *Variant(-1.0).Get()), CTL_E_INVALIDPROPERTYVALUE);
    // The standard font DISPIDs skip 1, as the table of names above shows.
    EXPECT_EQ(GetProperty(disp.Get(), 1, result.Get()), DISP_E_MEMBERNOTFOUND);
    // The argument count is checked in both directions: a put without a value fails here, and a
    // get with an argument fails below.
    EXPECT_EQ(InvokeProperty(disp.Get(), DISPID_FONT_BOLD, DISPATCH_PROPERTYPUT, {}, nullptr), DISP_E_BADPARAMCOUNT);
    // A bitwise copy that outlives the temporary Variant, which works because an integer owns no
    // memory; a string copied this way would be left dangling.
    VARIANT arg = *Variant(1).Get();
    EXPECT_EQ(InvokeProperty(disp.Get(), DISPID_FONT_BOLD, DISPATCH_PROPERTYGET, std::span<VARIANT>(&arg, 1),
                             result.Get()),
              DISP_E_BADPARAMCOUNT);
    EXPECT_TRUE(sink->changes.empty());
    // Reading through a method call without arguments, as scripts do.
    ASSERT_EQ(InvokeProperty(disp.Get(), DISPID_FONT_NAME, DISPATCH_METHOD, {}, result.Put()), S_OK);
    EXPECT_EQ(Describe(*result.Get()), "BSTR \"MS Sans Serif\"");
}

}  // namespace
}  // namespace vx::test
