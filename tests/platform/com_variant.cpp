/*
 * Checks who owns what when VARIANTs are copied, cleared, moved and handed over. Real copies are
 * told from shared data by comparing pointers, and interface copies by counting the references on
 * a RecordingSink, which serves here just as an object to refer to. The raw API calls work on the
 * VARIANT inside a Variant through Get(), so a test can mix the two. Describe() turns results into
 * text for the value checks.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "com/variant_value.h"
#include "com_test_objects.h"
#include "com_test_support.h"

namespace vx::test {
namespace {

// References an object holds, read without changing them.
ULONG References(IUnknown* object) {
    // Release returns the count left after it, so the pair reads the count and cancels out.
    object->AddRef();
    return object->Release();
}

TEST(VariantCopy, CopiesStringsAndArraysAndReferencesInterfaces) {
    ComPtr<RecordingSink> sink = MakeCom<RecordingSink>();
    const BYTE bytes[] = {1, 2, 3};
    Variant text("Caption");
    Variant array{std::span<const BYTE>(bytes)};
    Variant object(static_cast<IUnknown*>(sink.Get()));
    // One reference belongs to sink and one to object; objectCopy adds the third below.
    EXPECT_EQ(References(sink.Get()), 2u);

    Variant textCopy(text), arrayCopy(array), objectCopy(object);
    EXPECT_NE(textCopy.Get()->bstrVal, text.Get()->bstrVal);
    EXPECT_EQ(BStr(std::u16string_view(textCopy.Get()->bstrVal)).View(), u"Caption");
    ASSERT_EQ(arrayCopy.Type(), VT_ARRAY | VT_UI1);
    EXPECT_NE(arrayCopy.Get()->parray, array.Get()->parray);
    EXPECT_EQ(std::memcmp(arrayCopy.Get()->parray->pvData, bytes, 3), 0);
    EXPECT_EQ(References(sink.Get()), 3u);

    objectCopy.Clear();
    object.Clear();
    EXPECT_EQ(References(sink.Get()), 1u);
}

TEST(VariantCopy, KeepsReferencesAsReferencesUnlessCopiedIndirectly) {
    LONG value = 5;
    VARIANT reference{};
    reference.vt = VT_I4 | VT_BYREF;
    reference.plVal = &value;

    Variant shallow;
    ASSERT_EQ(VariantCopy(shallow.Get(), &reference), S_OK);
    EXPECT_EQ(shallow.Get()->plVal, &value);

    BSTR owned = SysAllocString(u"by reference");
    VARIANT textReference{};
    textReference.vt = VT_BSTR | VT_BYREF;
    textReference.pbstrVal = &owned;
    Variant deep;
    ASSERT_EQ(VariantCopyInd(deep.Get(), &textReference), S_OK);
    EXPECT_EQ(deep.Type(), VT_BSTR);
    EXPECT_NE(deep.Get()->bstrVal, owned);
    EXPECT_EQ(std::u16string_view(deep.Get()->bstrVal), u"by reference");
    SysFreeString(owned);

    Variant inner(std::int32_t{12});
    VARIANT variantReference{};
    variantReference.vt = VT_VARIANT | VT_BYREF;
    variantReference.pvarVal = inner.Get();
    // Source and destination are the same VARIANT here, so the pointer to inner must be read
    // before the result overwrites it.
    ASSERT_EQ(VariantCopyInd(&variantReference, &variantReference), S_OK);
    EXPECT_EQ(Describe(variantReference), "I4 12");

    // A reference to a reference has no value to copy.
    VARIANT twice{};
    twice.vt = VT_VARIANT | VT_BYREF;
    twice.pvarVal = &reference;
    EXPECT_EQ(VariantCopyInd(deep.Get(), &twice), E_INVALIDARG);
}

TEST(VariantClear, RefusesUnknownTypesAndLockedArrays) {
    VARIANT bad{};
    bad.vt = 0x7F;
    EXPECT_EQ(VariantClear(&bad), DISP_E_BADVARTYPE);

    // An empty span still yields a real SAFEARRAY, which can be locked.
    Variant array{std::span<const BYTE>()};
    ASSERT_EQ(SafeArrayLock(array.Get()->parray), S_OK);
    EXPECT_EQ(VariantClear(array.Get()), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(array.Type(), VT_ARRAY | VT_UI1);
    // The lock has to go before array does, since a locked SAFEARRAY cannot be destroyed.
    SafeArrayUnlock(array.Get()->parray);
}

TEST(VariantValue, BuildsEachValueTypeItOffers) {
    EXPECT_EQ(Describe(*Variant(true).Get()), "BOOL -1");
    EXPECT_EQ(Describe(*Variant(std::int16_t{-3}).Get()), "I2 -3");
    EXPECT_EQ(Describe(*Variant(7).Get()), "I4 7");
    EXPECT_EQ(Describe(*Variant(0.25f).Get()), "R4 0.25");
    EXPECT_EQ(Describe(*Variant(0.5).Get()), "R8 0.5");
    // 0xE9 is a single ANSI byte; it becomes U+00E9 in the BSTR and the same byte again in
    // Describe().
    EXPECT_EQ(Describe(*Variant("Caf\xE9").Get()), "BSTR \"Caf\xE9\"");
    EXPECT_EQ(Describe(*Variant(u"wide").Get()), "BSTR \"wide\"");
    EXPECT_EQ(Variant(std::string_view("Caf\xE9")).Get()->bstrVal[3], u'\u00E9');

    Variant moved(7);
    Variant target = std::move(moved);
    EXPECT_TRUE(moved.IsEmpty());
    VARIANT raw = target.Detach();
    EXPECT_TRUE(target.IsEmpty());
    Variant adopted = Variant::Adopt(raw);
    // Adopt empties raw, so the value keeps a single owner.
    EXPECT_EQ(raw.vt, VT_EMPTY);
    EXPECT_EQ(Describe(*adopted.Get()), "I4 7");
    EXPECT_EQ(adopted.ChangeType(VT_BSTR), S_OK);
    EXPECT_EQ(Describe(*adopted.Get()), "BSTR \"7\"");
}

}  // namespace
}  // namespace vx::test
