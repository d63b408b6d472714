// The text property bag as an IPropertyBag, and several bags in one sectioned file.
#include <gtest/gtest.h>

#include "com/variant_value.h"
#include "ole/font.h"
#include "ole/text_bag_sections.h"
#include "ole/text_property_bag.h"

namespace {

// Drives the text bag through its Read and Write calls and compares the result codes, the
// collected problem messages and the written text. Reads go through ReadAs, which sets the wanted
// type in the VARIANT first, because Read takes the requested type from there. The later tests cut
// a sectioned file into pieces and build a bag from one piece plus its first line number, so that
// messages still point into the whole file.
HRESULT ReadAs(vx::TextPropertyBag& bag, const char16_t* name, VARTYPE vt, vx::Variant& value) {
    value.Get()->vt = vt;
    return bag.Read(name, value.Get(), nullptr);
}

TEST(PersistTextBag, NamesCompareWithoutCaseAndAbsentOnesAreInvalidArguments) {
    auto bag = vx::MakeCom<vx::TextPropertyBag>("bevelwidth = 4\r\n", "F.txt");
    vx::Variant value;
    ASSERT_EQ(ReadAs(*bag, u"BevelWidth", VT_I2, value), S_OK);
    EXPECT_EQ(value.Get()->iVal, 4);
    EXPECT_EQ(ReadAs(*bag, u"Toggle", VT_BOOL, value), E_INVALIDARG);
    // The only line was read, though under another casing, so it is not unknown; asking for an
    // absent name leaves no message.
    EXPECT_TRUE(bag->Problems().empty());
}

TEST(PersistTextBag, ReportsCountFromTheLineWhereTheTextStandsInItsFile) {
    auto bag = vx::MakeCom<vx::TextPropertyBag>("A = 1\nnot a property\nB = x\n", "form.txt", 40);
    vx::Variant value;
    EXPECT_EQ(ReadAs(*bag, u"B", VT_I4, value), DISP_E_TYPEMISMATCH);
    // A is unknown because nobody asked for it, while B was asked for and failed to convert.
    // Numbering starts at the 40 given above.
    EXPECT_EQ(bag->Problems(), (std::vector<std::string>{"form.txt:40: unknown property A",
                                                         "form.txt:41: cannot read this line (expected Name = value)",
                                                         "form.txt:42: B: x is not a 32-bit integer"}));
}

TEST(PersistTextBag, WritingANameAgainReplacesItsValueInPlace) {
    auto bag = vx::MakeCom<vx::TextPropertyBag>();
    vx::Variant one(std::int32_t{1}), two(std::int16_t{2}), again(std::int32_t{3});
    ASSERT_EQ(bag->Write(u"One", one.Get()), S_OK);
    ASSERT_EQ(bag->Write(u"Two", two.Get()), S_OK);
    // The name matches "One" without case; the first spelling and position stay.
    ASSERT_EQ(bag->Write(u"one", again.Get()), S_OK);
    EXPECT_EQ(bag->Text(), "One = 3\nTwo = 2\n");
    vx::Variant date;
    date.Get()->vt = VT_DATE;
    // A date has no text form here, and the refused write must leave the text as it was.
    EXPECT_EQ(bag->Write(u"When", date.Get()), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(bag->Text(), "One = 3\nTwo = 2\n");
}

TEST(PersistTextBag, FontLineReadsAsAFontObject) {
    auto bag = vx::MakeCom<vx::TextPropertyBag>("Font = \"Arial\" size=9 bold=True\n", "F.txt");
    vx::Variant value;
    ASSERT_EQ(ReadAs(*bag, u"Font", VT_DISPATCH, value), S_OK);
    ASSERT_EQ(value.Type(), VT_DISPATCH);
    ComPtr<IFont> font;
    ASSERT_EQ(value.Get()->pdispVal->QueryInterface(uuidof<IFont>(), font.PutVoid()), S_OK);
    BOOL bold = FALSE;
    font->get_Bold(&bold);
    EXPECT_TRUE(bold);
}

TEST(PersistTextBag, SectionsSplitAFileIntoBagsThatKeepTheFileLineNumbers) {
    const char* file =
        "# a form\n"          // 1
        "[Button1]\n"         // 2
        "Caption = \"A\"\n"   // 3
        "\n"                  // 4
        "  [ Button 2 ]  \n"  // 5
        "Caption = \"B\"\n"   // 6
        "Bogus\n";            // 7
    std::vector<vx::TextBagSection> sections = vx::SplitTextBagSections(file);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].name, "");
    EXPECT_EQ(sections[0].text, "# a form\n");
    EXPECT_EQ(sections[1].name, "Button1");
    EXPECT_EQ(sections[1].firstLine, 3);
    EXPECT_EQ(sections[1].text, "Caption = \"A\"\n\n");
    EXPECT_EQ(sections[2].name, "Button 2");
    EXPECT_EQ(sections[2].firstLine, 6);

    auto second = vx::MakeCom<vx::TextPropertyBag>(sections[2].text, "form.txt", sections[2].firstLine);
    vx::Variant caption;
    ASSERT_EQ(ReadAs(*second, u"Caption", VT_BSTR, caption), S_OK);
    EXPECT_EQ(AnsiFromBstr(caption.Get()->bstrVal), "B");
    EXPECT_EQ(second->Problems(),
              (std::vector<std::string>{"form.txt:7: cannot read this line (expected Name = value)"}));
}

TEST(PersistTextBag, FormattedSectionsSplitBackIntoTheSameBags) {
    std::string file = vx::FormatTextBagSection("B1", "A = 1\n") + vx::FormatTextBagSection("B2", "A = 2\n");
    EXPECT_EQ(file, "[B1]\nA = 1\n[B2]\nA = 2\n");
    std::vector<vx::TextBagSection> sections = vx::SplitTextBagSections(file);
    // Two headers give three sections, since the text before the first header counts even when
    // empty.
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].text, "");
    EXPECT_EQ(sections[1].text, "A = 1\n");
    EXPECT_EQ(sections[2].text, "A = 2\n");
    EXPECT_EQ(sections[2].firstLine, 4);
}

}  // namespace
