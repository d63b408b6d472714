// How a text bag writes and reads each kind of value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "com/variant_value.h"
#include "ole/bag_font_text.h"
#include "ole/bag_value_text.h"
#include "ole/base64.h"
#include "ole/quoted_text.h"

namespace {

// Checks the text form of each kind of value in both directions: what is written, which spellings
// are read and which error a bad one gives. Format gives the written text, or a marker when the
// value has none. Tables of cases go through ParseBagValue, which takes the wanted type beside the
// text, or through ParseFontText. Fonts are compared by way of ValuesOf, which copies a font
// object's properties into a plain struct.
std::string Format(vx::Variant value) { return vx::FormatBagValue(*value.Get()).value_or("<none>"); }

// The VT_UI4 type is what selects the eight-digit hexadecimal form; a VT_I4 is written in decimal.
vx::Variant Colour(DWORD value) {
    vx::Variant v;
    v.Get()->vt = VT_UI4;
    v.Get()->ulVal = value;
    return v;
}

TEST(PersistTextValues, ScalarsAreWrittenInTheirContractForm) {
    struct Case {
        vx::Variant value;
        const char* text;
    };
    // In the string case, a C++ hex escape swallows every hex digit after it, so each one here is
    // followed by a backslash or a tilde. Keep that when adding bytes.
    const Case cases[] = {
        {vx::Variant(std::int16_t{-32768}), "-32768"},
        {vx::Variant(std::int32_t{2147483647}), "2147483647"},
        {vx::Variant(true), "True"},
        {vx::Variant(false), "False"},
        {vx::Variant(1.0f), "1"},
        {vx::Variant(0.1f), "0.1"},
        {vx::Variant(-0.0f), "-0"},
        {vx::Variant(1e20f), "1e+20"},
        {vx::Variant(std::numeric_limits<float>::infinity()), "inf"},
        {Colour(0x8000000F), "0x8000000F"},
        {Colour(0xFF), "0x000000FF"},
        {vx::Variant("a\"b\\c\td\re\nf\x1F\x7F\x80\xFF~ "), "\"a\\\"b\\\\c\\td\\re\\nf\\x1F\\x7F\\x80\\xFF~ \""},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.value), c.text);
}

TEST(PersistTextValues, ShortestFloatsReadBackToTheSameBits) {
    // These include the smallest denormal, the largest finite float and 16777217, which a float
    // can only hold as 16777216.
    for (float value : {0.1f, 1.0f / 3.0f, 16777217.0f, 1e-45f, 3.4028235e38f, -2.5f}) {
        vx::Variant read;
        ASSERT_EQ(vx::ParseBagValue(Format(vx::Variant(value)), VT_R4, read.Get()), S_OK);
        EXPECT_EQ(read.Get()->fltVal, value);
    }
}

// LONGLONG holds both the negative VT_I2 values and VT_UI4 values above 0x7FFFFFFF without a
// change of sign. For refused text the value is not looked at.
struct ParseCase {
    const char* text;
    VARTYPE vt;
    HRESULT expected;
    LONGLONG value;  // the integer read, for the integer-like types
};

TEST(PersistTextValues, ReadingTakesTheWrittenFormsAndTheLenientOnesOnly) {
    // A well-formed number out of range is an overflow, anything else unreadable a type mismatch.
    // A negative decimal is taken as the signed form of a colour: 4294967296 - 2147483633 =
    // 2147483663, which is 0x8000000F. For VT_BOOL a nonzero integer such as -7 becomes
    // VARIANT_TRUE and does not keep its number.
    const ParseCase cases[] = {
        {"12", VT_I2, S_OK, 12},
        {"-32768", VT_I2, S_OK, -32768},
        {"32768", VT_I2, DISP_E_OVERFLOW, 0},
        {"+5", VT_I2, DISP_E_TYPEMISMATCH, 0},
        {"5 ", VT_I2, DISP_E_TYPEMISMATCH, 0},
        {"1.5", VT_I4, DISP_E_TYPEMISMATCH, 0},
        {"", VT_I4, DISP_E_TYPEMISMATCH, 0},
        {"True", VT_BOOL, S_OK, VARIANT_TRUE},
        {"False", VT_BOOL, S_OK, VARIANT_FALSE},
        {"0", VT_BOOL, S_OK, VARIANT_FALSE},
        {"-7", VT_BOOL, S_OK, VARIANT_TRUE},
        {"true", VT_BOOL, DISP_E_TYPEMISMATCH, 0},
        {"0x80000012", VT_UI4, S_OK, 0x80000012},
        {"0xff", VT_UI4, S_OK, 0xFF},
        {"255", VT_UI4, S_OK, 0xFF},
        {"-2147483633", VT_UI4, S_OK, 0x8000000F},
        {"0x100000000", VT_UI4, DISP_E_OVERFLOW, 0},
        {"0x", VT_UI4, DISP_E_TYPEMISMATCH, 0},
        {"red", VT_UI4, DISP_E_TYPEMISMATCH, 0},
    };
    for (const ParseCase& c : cases) {
        vx::Variant read;
        HRESULT hr = vx::ParseBagValue(c.text, c.vt, read.Get());
        EXPECT_EQ(hr, c.expected) << c.text;
        if (FAILED(hr)) continue;
        EXPECT_EQ(read.Type(), c.vt) << c.text;
        vx::Variant wide;
        // Widening to VT_I8 lets one field serve for all the types; VARIANT_TRUE arrives as -1.
        ASSERT_EQ(VariantChangeType(wide.Get(), read.Get(), 0, VT_I8), S_OK);
        EXPECT_EQ(wide.Get()->llVal, c.value) << c.text;
    }
}

TEST(PersistTextValues, StringsMustBeOneWellFormedQuotedString) {
    struct Case {
        const char* text;
        const char* value;  // null: refused
    };
    // Hex escapes may use lower-case digits but need two of them. Text after the closing quote, a
    // missing quote and an unknown escape refuse the whole value.
    for (const Case& c : {Case{"\"\"", ""}, Case{"\"a\\x41\\x7e\"", "aA~"}, Case{"\"x\" y", nullptr},
                          Case{"\"open", nullptr}, Case{"\"bad \\q\"", nullptr}, Case{"\"\\x4\"", nullptr},
                          Case{"plain", nullptr}}) {
        vx::Variant read;
        HRESULT hr = vx::ParseBagValue(c.text, VT_BSTR, read.Get());
        if (!c.value) {
            EXPECT_EQ(hr, DISP_E_TYPEMISMATCH) << c.text;
            continue;
        }
        ASSERT_EQ(hr, S_OK) << c.text;
        EXPECT_EQ(AnsiFromBstr(read.Get()->bstrVal), c.value);
    }
}

TEST(PersistTextValues, EveryByteSurvivesQuotingAsPlainAscii) {
    std::string all;
    // The counter is an int because a byte-sized one would wrap from 255 to 0 and never end the
    // loop.
    for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    std::string quoted = vx::QuoteText(all);
    for (char ch : quoted) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F);
    // Receives how many characters the quoted string took; nothing follows it here, so that must
    // be the full length.
    std::size_t consumed = 0;
    EXPECT_EQ(vx::UnquoteText(quoted, consumed), all);
    EXPECT_EQ(consumed, quoted.size());
}

TEST(PersistTextValues, Base64IsTheStandardAlphabetWithPaddingAndNothingLooser) {
    struct Case {
        std::vector<BYTE> bytes;
        const char* text;
    };
    // The last case reaches the two symbols that are not letters or digits: FB FF BF splits into
    // the six-bit groups 62, 63, 62, 63, written +/+/. Empty text is a successful decode of no
    // bytes, not a refusal.
    for (const Case& c : {Case{{}, ""}, Case{{'f'}, "Zg=="}, Case{{'f', 'o'}, "Zm8="}, Case{{'f', 'o', 'o'}, "Zm9v"},
                          Case{{0xFB, 0xFF, 0xBF}, "+/+/"}}) {
        EXPECT_EQ(vx::EncodeBase64(c.bytes), c.text);
        EXPECT_EQ(vx::DecodeBase64(c.text), c.bytes) << c.text;
    }
    // Covers missing or misplaced padding, two encodings joined together, a trailing line break
    // and the URL-safe minus sign.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v\n", "Zm-v", "=Zm9"})
        EXPECT_FALSE(vx::DecodeBase64(bad)) << bad;
}

// The size is the raw CY number in ten-thousandths, so size 8 is 80000. The flags compare as
// integers, so a getter has to give exactly TRUE, not just something nonzero.
struct FontValues {
    std::string name;
    LONGLONG size;
    SHORT weight, charset;
    BOOL bold, italic, underline, strikethrough;
    bool operator==(const FontValues&) const = default;
};

FontValues ValuesOf(IFontDisp* dispatch) {
    ComPtr<IFont> font;
    dispatch->QueryInterface(uuidof<IFont>(), font.PutVoid());
    FontValues v{};
    BSTR name = nullptr;
    CY size{};
    font->get_Name(&name);
    v.name = AnsiFromBstr(name);
    // get_Name hands over a string the caller must free, which is possible once the copy is made.
    SysFreeString(name);
    font->get_Size(&size);
    v.size = size.int64;
    font->get_Weight(&v.weight);
    font->get_Charset(&v.charset);
    font->get_Bold(&v.bold);
    font->get_Italic(&v.italic);
    font->get_Underline(&v.underline);
    font->get_Strikethrough(&v.strikethrough);
    return v;
}

TEST(PersistTextValues, FontLinesReadInAnyOrderWithDefaultsAndBoldOverridingADisagreeingWeight) {
    struct Case {
        const char* text;
        FontValues expected;
    };
    // Bold wins only where it disagrees with the weight: 900 with bold=False falls to 400 and 300
    // with bold=True rises to 700, while 900 with bold=True stays 900. With no bold given, the
    // weight decides it. The order of the two makes no difference.
    const Case cases[] = {
        {"\"MS Sans Serif\" size=8 bold=False italic=False underline=False strikethrough=False weight=400 charset=0",
         {"MS Sans Serif", 80000, 400, 0, FALSE, FALSE, FALSE, FALSE}},
        {"\"Arial\"", {"Arial", 80000, 400, 0, FALSE, FALSE, FALSE, FALSE}},
        {"\"Arial\"  charset=2   size=0.0001 italic=True", {"Arial", 1, 400, 2, FALSE, TRUE, FALSE, FALSE}},
        {"\"Arial\" weight=900", {"Arial", 80000, 900, 0, TRUE, FALSE, FALSE, FALSE}},
        {"\"Arial\" weight=900 bold=True", {"Arial", 80000, 900, 0, TRUE, FALSE, FALSE, FALSE}},
        {"\"Arial\" weight=900 bold=False", {"Arial", 80000, 400, 0, FALSE, FALSE, FALSE, FALSE}},
        {"\"Arial\" bold=True weight=300", {"Arial", 80000, 700, 0, TRUE, FALSE, FALSE, FALSE}},
        {"\"Caf\\xE9\" size=12.25", {"Caf\xE9", 122500, 400, 0, FALSE, FALSE, FALSE, FALSE}},
    };
    for (const Case& c : cases) {
        ComPtr<IFontDisp> font = vx::ParseFontText(c.text);
        // Stops the test on a refused line, since ValuesOf would call through the null pointer.
        ASSERT_TRUE(font) << c.text;
        EXPECT_EQ(ValuesOf(font.Get()), c.expected) << c.text;
    }
}

TEST(PersistTextValues, FontLinesWithAnythingUnknownOrMalformedAreRefused) {
    // One bad item refuses the whole line; no font is made from the good part. A size takes at
    // most four decimals, as CY can hold no more, and 70000 does not fit a 16-bit charset.
    for (const char* bad : {"", "Arial", "\"\"", "\"Arial\"size=8", "\"Arial\" size", "\"Arial\" size=-1",
                            "\"Arial\" size=1.23456", "\"Arial\" size=.5", "\"Arial\" size=5.", "\"Arial\" size=+5",
                            "\"Arial\" colour=red", "\"Arial\" bold=yes", "\"Arial\" weight=1001",
                            "\"Arial\" charset=70000", "\"Arial\" 8"})
        EXPECT_FALSE(vx::ParseFontText(bad)) << bad;
}

TEST(PersistTextValues, WrittenFontLineReadsBackTheSameFont) {
    ComPtr<IFontDisp> font = vx::ParseFontText("\"Times New Roman\" size=10.5 weight=650 charset=161 underline=True");
    ASSERT_TRUE(font);
    ComPtr<IFont> asFont = font.As<IFont>();
    std::string text = vx::FormatFontText(asFont.Get());
    // Bold was not in the input; it is written as True because weight 650 implies it. The two
    // agree, so reading the line again keeps 650 and does not force 700.
    EXPECT_EQ(text, "\"Times New Roman\" size=10.5 bold=True italic=False underline=True strikethrough=False "
                    "weight=650 charset=161");
    ComPtr<IFontDisp> again = vx::ParseFontText(text);
    ASSERT_TRUE(again);
    EXPECT_EQ(ValuesOf(again.Get()), ValuesOf(font.Get()));
}

}  // namespace
