/*
 * Checks how values written in scripts become Variants and how Variants are printed. Written words
 * pass through the lexer and ParseValue, and the results go to FormatValue for comparison with the
 * expected text. VARIANTs filled in by hand cover by-reference, currency, error and null values,
 * which the table of written words does not contain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "script/lexer.h"
#include "script/script_error.h"
#include "script/value_format.h"
#include "script/value_parser.h"

namespace vxhost {
namespace {

// Going through SplitLine resolves the escapes of quoted strings first. The default context has no
// picture maker. If the word gave no token, at() throws std::out_of_range, which is not a
// ScriptError and so cannot pass for a proper rejection.
vx::Variant Parse(const std::string& word) {
    const std::vector<Token> tokens = SplitLine(word);
    EXPECT_EQ(tokens.size(), 1u) << word;
    return ParseValue(tokens.at(0), ValueContext{});
}

// `printed` may differ from `written`, since printing normalises: 3.0 comes back as 3 and hex
// integers come back in decimal.
struct WrittenCase {
    const char* written;
    VARTYPE type;
    const char* printed;  // how the host prints the value back
};

class WrittenValueTest : public testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenValueTest, ReadsAsTheVariantTypeAndPrintsBack) {
    const vx::Variant value = Parse(GetParam().written);
    EXPECT_EQ(value.Type(), GetParam().type) << GetParam().written;
    EXPECT_EQ(FormatValue(*value.Get()), GetParam().printed) << GetParam().written;
}

// Hex integers are bit patterns of the type's width: 0x80000012 is 2147483666, less 4294967296
// gives -2147483630, and i2:0xFFFF is -1. A decimal point or an exponent makes a double. So does
// -0, because an integer cannot keep the sign of zero.
INSTANTIATE_TEST_SUITE_P(
    Table, WrittenValueTest,
    testing::Values(WrittenCase{"12", VT_I4, "12"}, WrittenCase{"-5", VT_I4, "-5"},
                    WrittenCase{"0x80000012", VT_I4, "-2147483630"}, WrittenCase{"0xFFFFFFFF", VT_I4, "-1"},
                    WrittenCase{"-0x10", VT_I4, "-16"}, WrittenCase{"2147483647", VT_I4, "2147483647"},
                    WrittenCase{"-2147483648", VT_I4, "-2147483648"}, WrittenCase{"1.5", VT_R8, "1.5"},
                    WrittenCase{"-0.0", VT_R8, "-0"}, WrittenCase{"-0", VT_R8, "-0"},
                    WrittenCase{"0", VT_I4, "0"}, WrittenCase{"1e20", VT_R8, "1e+20"},
                    WrittenCase{"0.1", VT_R8, "0.1"}, WrittenCase{"3.0", VT_R8, "3"}, WrittenCase{"inf", VT_R8, "inf"},
                    WrittenCase{"True", VT_BOOL, "True"}, WrittenCase{"False", VT_BOOL, "False"},
                    WrittenCase{"\"text\"", VT_BSTR, "\"text\""},
                    WrittenCase{R"("a\"\\\t\xE9")", VT_BSTR, R"("a\"\\\t\xE9")"},
                    WrittenCase{"Empty", VT_EMPTY, "Empty"}, WrittenCase{"Nothing", VT_DISPATCH, "Nothing"},
                    WrittenCase{"bytes:0A0b0C", VT_ARRAY | VT_UI1, "bytes:0A0B0C"},
                    WrittenCase{"bytes:", VT_ARRAY | VT_UI1, "bytes:"}, WrittenCase{"i2:-7", VT_I2, "-7"},
                    WrittenCase{"i2:0xFFFF", VT_I2, "-1"}, WrittenCase{"i2:32767", VT_I2, "32767"},
                    WrittenCase{"ui1:255", VT_UI1, "255"}, WrittenCase{"ui1:0x7F", VT_UI1, "127"},
                    WrittenCase{"r4:0.1", VT_R4, "0.1"}, WrittenCase{"r4:-0", VT_R4, "-0"}));

// Byte E9 is é in Windows-1252 and must arrive in the BSTR as U+00E9.
TEST(WrittenValueTest, StringsKeepWindows1252Bytes) {
    const vx::Variant value = Parse(R"("caf\xE9")");
    ASSERT_EQ(value.Type(), VT_BSTR);
    EXPECT_EQ(std::u16string(value.Get()->bstrVal), u"caf\u00e9");
}

TEST(WrittenValueTest, ByteArraysHaveOneDimensionFromZero) {
    const vx::Variant value = Parse("bytes:FF00");
    SAFEARRAY* array = value.Get()->parray;
    ASSERT_NE(array, nullptr);
    // Both start at -1, so a bounds call that fails and leaves them alone cannot look like the
    // expected 0 and 1.
    LONG low = -1, high = -1;
    EXPECT_EQ(SafeArrayGetDim(array), 1u);
    SafeArrayGetLBound(array, 1, &low);
    SafeArrayGetUBound(array, 1, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 1);
}

// Many cases sit just past a limit: 2147483648 is one above the largest 32-bit integer, i2:0x10000
// needs 17 bits, and r4:1e40 exceeds the largest float, about 3.4e38. Others fix the syntax:
// `true` fails because the words are case-sensitive, and a leading plus is refused.
TEST(WrittenValueTest, RejectsWhatIsNoValue) {
    for (const char* written :
         {"hello", "0x", "0x123456789", "2147483648", "-2147483649", "12abc", "0xG1", "1.5.2", "bytes:ABC", "bytes:GG",
          "i2:32768", "i2:-32769", "i2:0x10000", "i2:", "ui1:256", "ui1:-1", "r4:1e40", "r4:x", "true", "-", "+1"}) {
        EXPECT_THROW(Parse(written), ScriptError) << written;
    }
}

// Without a maker in the context, a picture word is an error. With one, ParseValue returns what
// the maker returns, so a plain 7 is enough to recognise it.
TEST(WrittenValueTest, PicturesNeedAPictureMaker) {
    EXPECT_THROW(Parse("picture:a.bmp"), ScriptError);
    std::filesystem::path asked;
    bool askedEmpty = false;
    const ValueContext context{"/scripts", [&](const std::filesystem::path& file, bool empty) {
                                   asked = file;
                                   askedEmpty = empty;
                                   return vx::Variant(7);
                               }};
    EXPECT_EQ(ParseValue(SplitLine("picture:pics/a.bmp")[0], context).Get()->lVal, 7);
    // A relative name is resolved against the folder in the context, not against the current
    // directory.
    EXPECT_EQ(asked, std::filesystem::path("/scripts/pics/a.bmp"));
    EXPECT_FALSE(askedEmpty);
    ParseValue(SplitLine("picture:empty")[0], context);
    EXPECT_TRUE(askedEmpty);
    // A maker is present here, so the exception comes from the missing file name.
    EXPECT_THROW(ParseValue(SplitLine("picture:")[0], context), ScriptError);
}

// A 16-bit colour is sign-extended before printing: -1 gives 0xFFFFFFFF, not 0x0000FFFF.
TEST(FormatValueTest, ColoursPrintAsEightHexDigits) {
    const struct {
        vx::Variant value;
        const char* printed;
    } cases[] = {
        {vx::Variant(static_cast<std::int32_t>(0x8000000F)), "0x8000000F"},
        {vx::Variant(std::int32_t{0xFF}), "0x000000FF"},
        {vx::Variant(std::int16_t{-1}), "0xFFFFFFFF"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatValue(*c.value.Get(), ValueStyle::OleColor), c.printed);
}

TEST(FormatValueTest, FloatsPrintTheShortestTextThatReadsBack) {
    EXPECT_EQ(FormatReal(1.0), "1");
    EXPECT_EQ(FormatReal(-0.0), "-0");
    EXPECT_EQ(FormatReal(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(FormatReal(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(FormatReal(0.1f), "0.1");  // not the double 0.10000000149011612
    EXPECT_EQ(FormatReal(1.0 / 3.0), "0.3333333333333333");
    // The values read back must be equal to the last bit, so a fixed, smaller number of digits
    // would fail for 1/3.
    for (const double value : {1.0 / 3.0, 2.5e-300, 123456789.125, -7e22}) {
        EXPECT_EQ(std::stod(FormatReal(value)), value);
    }
}

// Each VARIANT holds the address of a local and owns nothing, so none is cleared, and the locals
// have to outlive the calls.
TEST(FormatValueTest, ByReferenceValuesPrintWhatTheyPointAt) {
    SHORT cancel = 1;
    VARIANT_BOOL flag = VARIANT_TRUE;
    BStr text = BStr::FromAnsi("t");
    // VT_BYREF needs the address of a BSTR variable, hence this copy of the pointer; `text` still
    // owns the string.
    BSTR textRef = text.Get();
    float single = 2.5f;
    VARIANT refs[4];
    for (VARIANT& v : refs) VariantInit(&v);
    refs[0].vt = VT_I2 | VT_BYREF;
    refs[0].piVal = &cancel;
    refs[1].vt = VT_BOOL | VT_BYREF;
    refs[1].pboolVal = &flag;
    refs[2].vt = VT_BSTR | VT_BYREF;
    refs[2].pbstrVal = &textRef;
    refs[3].vt = VT_R4 | VT_BYREF;
    refs[3].pfltVal = &single;
    EXPECT_EQ(FormatValue(refs[0]), "1");
    EXPECT_EQ(FormatValue(refs[1]), "True");
    EXPECT_EQ(FormatValue(refs[2]), "\"t\"");
    EXPECT_EQ(FormatValue(refs[3]), "2.5");
}

TEST(FormatValueTest, OtherAutomationTypesPrintReadably) {
    // One VARIANT is reused by changing its type and value. None of the three types owns memory,
    // so no VariantClear is needed in between.
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_CY;
    // Currency is a 64-bit integer counting ten-thousandths: 82500 / 10000 = 8.25.
    v.cyVal.int64 = 82500;
    EXPECT_EQ(FormatValue(v), "8.25");
    v.vt = VT_ERROR;
    v.scode = 3021;
    EXPECT_EQ(FormatValue(v), "3021");
    v.vt = VT_NULL;
    EXPECT_EQ(FormatValue(v), "Null");
}

}  // namespace
}  // namespace vxhost
