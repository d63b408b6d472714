// VariantChangeType against the results the system's own routines give for the same cases
// (gathered with the platform oracle).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "com/object.h"
#include "com/variant_value.h"
#include "com_test_objects.h"
#include "com_test_support.h"

namespace vx::test {
namespace {

constexpr HRESULT kOverflow = DISP_E_OVERFLOW;
constexpr HRESULT kMismatch = DISP_E_TYPEMISMATCH;

// One row of a conversion table: ConvertCase converts source to target, and ExpectAll compares the
// outcome with expected.
struct Case {
    const char* what;
    Variant source;
    VARTYPE target;
    std::string expected;  // Describe() of the result, or of the failure's HRESULT
    // Flags for VariantChangeType. They come last and default to none, so most rows can leave them
    // out.
    USHORT flags = 0;
};

// Success and failure both come back as text, so one string comparison covers either. The prefixes
// keep them apart: "I4 2" is a value, "hr ..." an HRESULT. The const_cast is there because the
// pointer is taken as non-const; the source and the result are separate VARIANTs.
std::string ConvertCase(const Case& c) {
    Variant result;
    HRESULT hr = VariantChangeType(result.Get(), const_cast<VARIANT*>(c.source.Get()), c.flags, c.target);
    return FAILED(hr) ? Describe(hr) : Describe(*result.Get());
}

// EXPECT, not ASSERT, lets the remaining rows run after a mismatch; c.what names the row that
// failed.
void ExpectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(ConvertCase(c), c.expected) << c.what;
}

// Gives a failure the same text that ConvertCase returns for it, so an expected error can stand in
// the same column as a value.
std::string Fails(HRESULT hr) { return Describe(hr); }

// The range check applies to the rounded value, not to the source. 32767.5 lies between 32767 and
// 32768, goes to the even 32768 and so overflows a short, while -2147483648.5 goes to the even
// -2147483648 and fits. Likewise -0.5 becomes 0 and fits a byte, but -0.6 becomes -1 and does not.
// A float overflows above its range, yet a value too small for it becomes 0 without an error.
TEST(VariantChangeType, RoundsRealsHalfToEvenAndChecksIntegerRanges) {
    ExpectAll({
        {"2.5", Variant(2.5), VT_I4, "I4 2"},
        {"3.5", Variant(3.5), VT_I4, "I4 4"},
        {"-2.5", Variant(-2.5), VT_I4, "I4 -2"},
        {"-3.5", Variant(-3.5), VT_I4, "I4 -4"},
        {"0.5", Variant(0.5), VT_I4, "I4 0"},
        {"1.5 short", Variant(1.5), VT_I2, "I2 2"},
        {"float 2.5", Variant(2.5f), VT_I2, "I2 2"},
        {"rounds past the top", Variant(2147483647.5), VT_I4, Fails(kOverflow)},
        {"rounds to the top", Variant(2147483647.4), VT_I4, "I4 2147483647"},
        {"half to even at the bottom", Variant(-2147483648.5), VT_I4, "I4 -2147483648"},
        {"short top", Variant(32767.5), VT_I2, Fails(kOverflow)},
        {"-0.5 rounds to zero", Variant(-0.5), VT_UI1, "UI1 0"},
        {"-0.6 is negative", Variant(-0.6), VT_UI1, Fails(kOverflow)},
        {"byte top", Variant(255.5), VT_UI1, Fails(kOverflow)},
        {"signed byte", Variant(2.5), VT_I1, "I1 2"},
        {"unsigned long", Variant(2.5), VT_UI4, "UI4 2"},
        {"not a number", Variant(std::nan("")), VT_I4, Fails(kOverflow)},
        {"long to short", Of(VT_I4, -70000), VT_I2, Fails(kOverflow)},
        {"long to unsigned short", Of(VT_I4, 70000), VT_UI2, Fails(kOverflow)},
        {"negative to unsigned", Of(VT_I4, -1), VT_UI4, Fails(kOverflow)},
        {"negative to 64-bit unsigned", Of(VT_I4, -1), VT_UI8, Fails(kOverflow)},
        {"byte to signed byte", Of(VT_UI1, 200), VT_I1, Fails(kOverflow)},
        {"real to float", Variant(1e39), VT_R4, Fails(kOverflow)},
        {"tiny real to float", Variant(1e-50), VT_R4, "R4 0"},
    });
}

// True is stored as the 16-bit value -1, and the unsigned targets take its sign-extended bits:
// 255, 65535 and 4294967295. This differs from an ordinary long of -1, which overflows an unsigned
// target in the table above. Converting to a boolean normalises any non-zero value in these rows
// to -1, but converting from one keeps what is stored, so a boolean holding 5 gives the long 5 and
// the text "5".
TEST(VariantChangeType, BooleansAreMinusOneOrZeroAndKeepTheirBitsInUnsignedTypes) {
    ExpectAll({
        {"true to byte", Variant(true), VT_UI1, "UI1 255"},
        {"true to unsigned short", Variant(true), VT_UI2, "UI2 65535"},
        {"true to unsigned long", Variant(true), VT_UI4, "UI4 4294967295"},
        {"true to signed byte", Variant(true), VT_I1, "I1 -1"},
        {"true to double", Variant(true), VT_R8, "R8 -1"},
        {"true to currency", Variant(true), VT_CY, "CY -10000"},
        {"non-zero long", Of(VT_I4, 5), VT_BOOL, "BOOL -1"},
        {"zero real", Variant(0.0), VT_BOOL, "BOOL 0"},
        {"currency", Of(VT_CY, 1), VT_BOOL, "BOOL -1"},
        {"odd boolean stays", Of(VT_BOOL, 5), VT_I4, "I4 5"},
        {"text", Variant(true), VT_BSTR, "BSTR \"-1\""},
        {"text of false", Variant(false), VT_BSTR, "BSTR \"0\""},
        {"odd boolean as text", Of(VT_BOOL, 5), VT_BSTR, "BSTR \"5\""},
        {"alphabetic true", Variant(true), VT_BSTR, "BSTR \"True\"", VARIANT_ALPHABOOL},
        {"alphabetic false", Variant(false), VT_BSTR, "BSTR \"False\"", VARIANT_ALPHABOOL},
    });
}

// Words and numbers follow different rules: " 1 " is accepted as a boolean because white space
// around a number is skipped, while " True " is not. Commas after a digit are dropped wherever
// they stand, so "1,5" reads as 15 and not as one and a half. 9007199254740993 is 2^53 + 1, which
// no double can hold, so text must reach a 64-bit integer without passing through one. Currency
// differs: "0.00005" is an exact tie in decimal and would round to 0, but its nearest double lies
// slightly above and gives 1.
TEST(VariantChangeType, ParsesTextAsNumbersAndBooleans) {
    ExpectAll({
        {"True", Variant("True"), VT_BOOL, "BOOL -1"},
        {"TRUE", Variant("TRUE"), VT_BOOL, "BOOL -1"},
        {"false", Variant("false"), VT_BOOL, "BOOL 0"},
        {"#TRUE#", Variant("#TRUE#"), VT_BOOL, "BOOL -1"},
        {"number as boolean", Variant("2.5"), VT_BOOL, "BOOL -1"},
        {"zero as boolean", Variant("0"), VT_BOOL, "BOOL 0"},
        {"spaced number as boolean", Variant(" 1 "), VT_BOOL, "BOOL -1"},
        {"spaced word", Variant(" True "), VT_BOOL, Fails(kMismatch)},
        {"other words", Variant("yes"), VT_BOOL, Fails(kMismatch)},
        {"empty text as boolean", Variant(""), VT_BOOL, Fails(kMismatch)},
        {"True is no number", Variant("True"), VT_I4, Fails(kMismatch)},
        {"thousands", Variant("1,000"), VT_I4, "I4 1000"},
        {"separators anywhere after a digit", Variant("1,2,3"), VT_I4, "I4 123"},
        {"separator first", Variant(",5"), VT_I4, Fails(kMismatch)},
        {"comma is no decimal point", Variant("1,5"), VT_R8, "R8 15"},
        {"white space around", Variant(" 12 "), VT_I4, "I4 12"},
        {"tab", Variant("\t7"), VT_I4, "I4 7"},
        {"space inside", Variant("12 34"), VT_I4, Fails(kMismatch)},
        {"decimals round half to even", Variant("12.5"), VT_I4, "I4 12"},
        {"decimals round up", Variant("13.5"), VT_I4, "I4 14"},
        {"exponent", Variant("1.5e1"), VT_I4, "I4 15"},
        {"bare exponent", Variant("1e"), VT_R8, Fails(kMismatch)},
        {"parentheses", Variant("(5)"), VT_I4, "I4 -5"},
        {"dollar", Variant("$5"), VT_I4, "I4 5"},
        {"trailing minus", Variant("5-"), VT_I4, "I4 -5"},
        {"plus", Variant("+5"), VT_I4, "I4 5"},
        {"sign alone", Variant("-"), VT_I4, Fails(kMismatch)},
        {"letters", Variant("abc"), VT_I4, Fails(kMismatch)},
        {"empty text", Variant(""), VT_I4, Fails(kMismatch)},
        {"too large for long", Variant("2147483648"), VT_I4, Fails(kOverflow)},
        {"negative byte", Variant("-1"), VT_UI1, Fails(kOverflow)},
        {"byte top", Variant("255"), VT_UI1, "UI1 255"},
        {"leading point", Variant(".5"), VT_R8, "R8 0.5"},
        {"trailing point", Variant("5."), VT_R8, "R8 5"},
        {"beyond a double", Variant("1e400"), VT_R8, Fails(kOverflow)},
        {"below a double", Variant("1e-400"), VT_R8, "R8 0"},
        {"beyond a float", Variant("1e39"), VT_R4, Fails(kOverflow)},
        {"exact 64-bit integer", Variant("9007199254740993"), VT_I8, "I8 9007199254740993"},
        {"currency through double", Variant("0.00005"), VT_CY, "CY 1"},
        {"currency 1.23455", Variant("1.23455"), VT_CY, "CY 12346"},
        {"currency too large", Variant("1e20"), VT_CY, Fails(kOverflow)},
    });
}

// Doubles are written with at most 15 significant digits and floats with at most 7, trailing zeros
// dropped. A number needing more integer digits than that switches to an exponent of at least two
// digits: 1e15 has 16 digits and becomes "1E+15", and the float 16777216 has 8 and becomes
// "1.677722E+07". On the small side 1e-4 is still written out and 1e-5 is not. Currency is its
// integer divided by 10000, so -123456 reads "-12.3456". The -1 in the last row fills all 64 bits,
// which read as unsigned give the largest value.
TEST(VariantChangeType, WritesNumbersAsText) {
    ExpectAll({
        {"large double", Variant(1e20), VT_BSTR, "BSTR \"1E+20\""},
        {"0.1", Variant(0.1), VT_BSTR, "BSTR \"0.1\""},
        {"1.5", Variant(1.5), VT_BSTR, "BSTR \"1.5\""},
        {"1e-5", Variant(1e-5), VT_BSTR, "BSTR \"1E-05\""},
        {"1e-4", Variant(1e-4), VT_BSTR, "BSTR \"0.0001\""},
        {"fifteen digits", Variant(123456789012345678.0), VT_BSTR, "BSTR \"1.23456789012346E+17\""},
        {"a third", Variant(1.0 / 3), VT_BSTR, "BSTR \"0.333333333333333\""},
        {"negative zero", Variant(-0.0), VT_BSTR, "BSTR \"0\""},
        {"1e15", Variant(1e15), VT_BSTR, "BSTR \"1E+15\""},
        {"small negative", Variant(-1.25e-7), VT_BSTR, "BSTR \"-1.25E-07\""},
        {"whole double", Variant(100.0), VT_BSTR, "BSTR \"100\""},
        {"float 0.1", Variant(0.1f), VT_BSTR, "BSTR \"0.1\""},
        {"float third", Variant(1.0f / 3), VT_BSTR, "BSTR \"0.3333333\""},
        {"float seven digits", Variant(16777216.0f), VT_BSTR, "BSTR \"1.677722E+07\""},
        {"float 8.25", Variant(8.25f), VT_BSTR, "BSTR \"8.25\""},
        {"currency 1.5", Of(VT_CY, 15000), VT_BSTR, "BSTR \"1.5\""},
        {"currency smallest", Of(VT_CY, 1), VT_BSTR, "BSTR \"0.0001\""},
        {"currency negative", Of(VT_CY, -123456), VT_BSTR, "BSTR \"-12.3456\""},
        {"currency whole", Of(VT_CY, 1000000), VT_BSTR, "BSTR \"100\""},
        {"currency zero", Of(VT_CY, 0), VT_BSTR, "BSTR \"0\""},
        {"long", Of(VT_I4, -42), VT_BSTR, "BSTR \"-42\""},
        {"unsigned 64-bit", Of(VT_UI8, -1), VT_BSTR, "BSTR \"18446744073709551615\""},
    });
}

TEST(VariantChangeType, ScalesCurrencyByTenThousandRoundingHalfToEven) {
    ExpectAll({
        {"1e20", Variant(1e20), VT_CY, Fails(kOverflow)},
        {"float 1e20", Variant(1e20f), VT_CY, Fails(kOverflow)},
        {"0.00005 is a hair above half", Variant(0.00005), VT_CY, "CY 1"},
        {"0.00015 is a hair below 1.5", Variant(0.00015), VT_CY, "CY 1"},
        {"0.00025", Variant(0.00025), VT_CY, "CY 3"},
        {"1.23456", Variant(1.23456), VT_CY, "CY 12346"},
        {"-0.00005", Variant(-0.00005), VT_CY, "CY -1"},
        {"largest whole, exactly", Variant(922337203685477.0), VT_CY, "CY 9223372036854770000"},
        {"exact tie to even below", Variant(0.03125), VT_CY, "CY 312"},
        {"exact tie to even above", Variant(0.09375), VT_CY, "CY 938"},
        {"negative exact tie", Variant(-0.03125), VT_CY, "CY -312"},
        {"past the largest", Variant(922337203685478.0), VT_CY, Fails(kOverflow)},
        {"float 8.25", Variant(8.25f), VT_CY, "CY 82500"},
        {"float 0.1", Variant(0.1f), VT_CY, "CY 1000"},
        {"to long 2.5", Of(VT_CY, 25000), VT_I4, "I4 2"},
        {"to long 3.5", Of(VT_CY, 35000), VT_I4, "I4 4"},
        {"to long -2.5", Of(VT_CY, -25000), VT_I4, "I4 -2"},
        {"to long just above half", Of(VT_CY, 25001), VT_I4, "I4 3"},
        {"to float", Of(VT_CY, 82500), VT_R4, "R4 8.25"},
        {"from long", Of(VT_I4, 7), VT_CY, "CY 70000"},
        {"from 64-bit beyond its range", Of(VT_I8, 1LL << 60), VT_CY, Fails(kOverflow)},
    });
}

// Empty acts as zero, false or empty text, whereas null converts to nothing here but null. Two
// errors are kept apart for targets: a type that exists but cannot be reached from the source
// gives a type mismatch, while VT_VOID and 0x7F, which a VARIANT cannot hold, give
// DISP_E_BADVARTYPE.
TEST(VariantChangeType, HandlesEmptyNullErrorDateAndUnsupportedTypes) {
    ExpectAll({
        {"empty to text", Variant(), VT_BSTR, "BSTR \"\""},
        {"empty to long", Variant(), VT_I4, "I4 0"},
        {"empty to boolean", Variant(), VT_BOOL, "BOOL 0"},
        {"empty to null", Variant(), VT_NULL, "NULL"},
        {"empty to object", Variant(), VT_DISPATCH, Fails(kMismatch)},
        {"empty to error", Variant(), VT_ERROR, Fails(kMismatch)},
        {"null to long", Of(VT_NULL, 0), VT_I4, Fails(kMismatch)},
        {"null to text", Of(VT_NULL, 0), VT_BSTR, Fails(kMismatch)},
        {"null to empty", Of(VT_NULL, 0), VT_EMPTY, Fails(kMismatch)},
        {"null to null", Of(VT_NULL, 0), VT_NULL, "NULL"},
        {"long to null", Of(VT_I4, 3), VT_NULL, "NULL"},
        {"long to empty", Of(VT_I4, 3), VT_EMPTY, "EMPTY"},
        {"long to error", Of(VT_I4, 5), VT_ERROR, Fails(kMismatch)},
        {"error to long", Of(VT_ERROR, 5), VT_I4, Fails(kMismatch)},
        {"error to text", Of(VT_ERROR, 5), VT_BSTR, Fails(kMismatch)},
        {"long to object", Of(VT_I4, 5), VT_DISPATCH, Fails(kMismatch)},
        {"long to variant", Of(VT_I4, 5), VT_VARIANT, Fails(kMismatch)},
        {"long to reference", Of(VT_I4, 5), VT_I4 | VT_BYREF, Fails(kMismatch)},
        {"long to array", Of(VT_I4, 5), VT_ARRAY | VT_I4, Fails(kMismatch)},
        {"unknown target", Of(VT_I4, 5), 0x7F, Fails(DISP_E_BADVARTYPE)},
        {"void target", Of(VT_I4, 5), VT_VOID, Fails(DISP_E_BADVARTYPE)},
        {"long to date", Of(VT_I4, 5), VT_DATE, "DATE 5"},
        {"date to double", Date(1.5), VT_R8, "R8 1.5"},
        {"date out of range", Variant(1e300), VT_DATE, Fails(kOverflow)},
        {"byte array to long", Variant(std::vector<BYTE>{1, 2}), VT_I4, Fails(kMismatch)},
    });
}

// The target type is valid here, so the error can come only from the source; the result must stay
// empty.
TEST(VariantChangeType, RefusesASourceOfUnknownType) {
    VARIANT unknown{};
    unknown.vt = 0x7F;
    Variant result;
    EXPECT_EQ(VariantChangeType(result.Get(), &unknown, 0, VT_I4), DISP_E_BADVARTYPE);
    EXPECT_TRUE(result.IsEmpty());
}

// Passing one VARIANT as both source and target means the old value must be read before it is
// replaced, and replaced only once the conversion has succeeded.
TEST(VariantChangeType, ConvertsInPlaceAndLeavesTheTargetAloneOnFailure) {
    Variant v(2.5);
    ASSERT_EQ(VariantChangeType(v.Get(), v.Get(), 0, VT_BSTR), S_OK);
    EXPECT_EQ(Describe(*v.Get()), "BSTR \"2.5\"");
    // The source is now the text "2.5" that the first conversion left in v. It is parsed and
    // rounded to the even 2, and the number takes the place of the string.
    ASSERT_EQ(VariantChangeType(v.Get(), v.Get(), 0, VT_I4), S_OK);
    EXPECT_EQ(Describe(*v.Get()), "I4 2");

    // 1e20 does not fit a long, so the failed conversion must leave both the type and the value as
    // they were.
    Variant big(1e20);
    EXPECT_EQ(big.ChangeType(VT_I4), DISP_E_OVERFLOW);
    EXPECT_EQ(big.Type(), VT_R8);
    EXPECT_EQ(big.Get()->dblVal, 1e20);

    // The same holds for a separate target: it keeps its earlier 77 and is not cleared before the
    // error is known.
    Variant target(std::int32_t{77});
    EXPECT_EQ(VariantChangeType(target.Get(), big.Get(), 0, VT_I4), DISP_E_OVERFLOW);
    EXPECT_EQ(Describe(*target.Get()), "I4 77");
}

// A VT_BYREF source is read through its pointer, so no flag or separate VariantCopyInd call is
// needed.
TEST(VariantChangeType, ReadsThroughReferences) {
    LONG value = 9;
    VARIANT reference{};
    reference.vt = VT_I4 | VT_BYREF;
    reference.plVal = &value;
    Variant text;
    ASSERT_EQ(VariantChangeType(text.Get(), &reference, 0, VT_BSTR), S_OK);
    EXPECT_EQ(Describe(*text.Get()), "BSTR \"9\"");
    // In place, a reference becomes the value it pointed at.
    ASSERT_EQ(VariantChangeType(&reference, &reference, 0, VT_I4), S_OK);
    // The VARIANT now holds the 9 itself and no longer refers to the local variable.
    EXPECT_EQ(Describe(reference), "I4 9");
}

TEST(VariantCurrencyHelpers, ConvertBetweenCurrencyAndReals) {
    CY cy{};
    EXPECT_EQ(VarCyFromR8(1e20, &cy), DISP_E_OVERFLOW);
    // 8.3f is really about 8.3000002, which scales to about 83000.002 and rounds to 83000.
    ASSERT_EQ(VarCyFromR4(8.3f, &cy), S_OK);
    EXPECT_EQ(cy.int64, 83000);
    ASSERT_EQ(VarCyFromR8(-12.3456, &cy), S_OK);
    EXPECT_EQ(cy.int64, -123456);
    float f = 0;
    ASSERT_EQ(VarR4FromCy(cy, &f), S_OK);
    // -12.3456 has no exact float, so this comparison allows for rounding; 8.25 below is exact in
    // binary and is compared with plain equality.
    EXPECT_FLOAT_EQ(f, -12.3456f);
    double d = 0;
    cy.int64 = 82500;
    ASSERT_EQ(VarR8FromCy(cy, &d), S_OK);
    EXPECT_EQ(d, 8.25);
}

}  // namespace
}  // namespace vx::test

namespace vx::test {
namespace {

// Adds no method to IUnknown. It gives PlainObject an interface to implement, so that there is a
// working COM object without IDispatch.
struct INothing : IUnknown {
    static constexpr IID kIID = {0x1B000001, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}};
};
class PlainObject final : public ComObject<PlainObject, INothing> {};

// An object source is replaced by the value of its DISPID_VALUE property, and that value is then
// converted by the usual rules: the stored 2.5 becomes the long 2 or the text "2.5". ConvertCase
// does not look at expected, so the rows built here leave it empty.
TEST(VariantChangeType, ReadsAnObjectThroughItsDefaultProperty) {
    ComPtr<ValueObject> object = MakeCom<ValueObject>(Variant(2.5));
    Variant value(static_cast<IDispatch*>(object.Get()));
    EXPECT_EQ(ConvertCase({"dispatch", value, VT_I4, ""}), "I4 2");
    EXPECT_EQ(ConvertCase({"dispatch as text", value, VT_BSTR, ""}), "BSTR \"2.5\"");
    // The flag forbids reading the default property, which leaves an object that has no numeric
    // value.
    EXPECT_EQ(ConvertCase({"no value property", value, VT_I4, "", VARIANT_NOVALUEPROP}), Fails(kMismatch));
    // Held as IUnknown, the object must first be asked for IDispatch before its property can be
    // read.
    EXPECT_EQ(ConvertCase({"unknown", Variant(static_cast<IUnknown*>(object.Get())), VT_R8, ""}), "R8 2.5");
    // The missing interface is reported as a type mismatch here, not as the E_NOINTERFACE that a
    // conversion to VT_DISPATCH gives.
    EXPECT_EQ(ConvertCase({"object without IDispatch", Variant(MakeCom<PlainObject>().Get()), VT_I4, ""}), Fails(kMismatch));
    EXPECT_EQ(ConvertCase({"null object", Variant(static_cast<IDispatch*>(nullptr)), VT_I4, ""}), Fails(kMismatch));

    // A default property that is an object again is not followed.
    ComPtr<ValueObject> outer = MakeCom<ValueObject>(value);
    // outer's value is the first object, so following it once more would have given 2 instead of
    // an error.
    EXPECT_EQ(ConvertCase({"nested", Variant(static_cast<IDispatch*>(outer.Get())), VT_I4, ""}), Fails(kMismatch));
}

// Between VT_UNKNOWN and VT_DISPATCH the object itself is kept and asked for the other interface;
// its default property plays no part, which is why an empty value will do.
TEST(VariantChangeType, ConvertsBetweenObjectTypesByQueryInterface) {
    ComPtr<ValueObject> object = MakeCom<ValueObject>(Variant());
    Variant unknown(static_cast<IUnknown*>(object.Get()));
    Variant dispatch;
    ASSERT_EQ(VariantChangeType(dispatch.Get(), unknown.Get(), 0, VT_DISPATCH), S_OK);
    EXPECT_EQ(dispatch.Type(), VT_DISPATCH);
    EXPECT_EQ(dispatch.Get()->pdispVal, static_cast<IDispatch*>(object.Get()));

    Variant plain(MakeCom<PlainObject>().Get());
    // The object refuses the query, and its own error code comes through unchanged.
    EXPECT_EQ(VariantChangeType(dispatch.Get(), plain.Get(), 0, VT_DISPATCH), E_NOINTERFACE);

    Variant none(static_cast<IUnknown*>(nullptr));
    // A null pointer has no object to query, so it converts to a null pointer of the new type and
    // succeeds. Converting it to a number fails in the test above. The object that dispatch held
    // until now is released on the way.
    ASSERT_EQ(VariantChangeType(dispatch.Get(), none.Get(), 0, VT_DISPATCH), S_OK);
    EXPECT_EQ(dispatch.Get()->pdispVal, nullptr);
    // The conversions above took and dropped their own references only.
    dispatch.Clear();
    unknown.Clear();
    // With both Variants cleared only the ComPtr's reference should be left, so AddRef returns 2.
    // A leaked reference would make it 3, and one release too many would make it 1.
    EXPECT_EQ(object->AddRef(), 2u);
    // Takes back the reference added for the count, so the ComPtr holds the last one.
    object->Release();
}

}  // namespace
}  // namespace vx::test
