/*
 * Checks the SAFEARRAY functions: creation and element sizes, bounds and index checks, ownership
 * of the elements, locking and copying. The ownership test follows one sink's reference count
 * through several arrays and a copy, so its expected numbers depend on the order of the steps.
 * Most arrays sit in the owning Array pointer; the locking test uses a raw one because it checks
 * the results of destroying it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "com/safearray.h"
#include "com_test_objects.h"
#include "com_test_support.h"

namespace vx::test {
namespace {

struct ArrayDeleter {
    void operator()(SAFEARRAY* array) const { SafeArrayDestroy(array); }
};
using Array = std::unique_ptr<SAFEARRAY, ArrayDeleter>;

// Release returns the count that remains, so adding and dropping one reference reads the count
// without changing it.
ULONG References(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

TEST(SafeArray, CreatesArraysOfEveryElementTypeWithTheirSizes) {
    struct Case {
        VARTYPE vt;
        ULONG size;
    };
    const Case cases[] = {{VT_UI1, 1}, {VT_I2, 2}, {VT_BOOL, 2}, {VT_I4, 4}, {VT_R4, 4}, {VT_R8, 8}, {VT_CY, 8},
                          {VT_BSTR, sizeof(BSTR)}, {VT_UNKNOWN, sizeof(void*)}, {VT_DISPATCH, sizeof(void*)},
                          {VT_VARIANT, sizeof(VARIANT)}};
    for (const Case& c : cases) {
        // The arguments after the type are the lower bound and the element count, so this holds
        // indices 0 to 2.
        Array array(SafeArrayCreateVector(c.vt, 0, 3));
        ASSERT_TRUE(array) << c.vt;
        EXPECT_EQ(SafeArrayGetElemsize(array.get()), c.size) << c.vt;
        VARTYPE vt = 0;
        EXPECT_EQ(SafeArrayGetVartype(array.get(), &vt), S_OK);
        EXPECT_EQ(vt, c.vt);
    }
    // These two types carry no value that an element could store, so no array is made; neither is
    // one with zero dimensions.
    EXPECT_EQ(SafeArrayCreateVector(VT_EMPTY, 0, 1), nullptr);
    EXPECT_EQ(SafeArrayCreateVector(VT_NULL, 0, 1), nullptr);
    EXPECT_EQ(SafeArrayCreate(VT_I4, 0, nullptr), nullptr);
}

TEST(SafeArray, ReportsBoundsPerDimensionAndChecksIndices) {
    // Two rows (0..1) of three columns (10..12): the first dimension varies fastest in memory.
    const SAFEARRAYBOUND bounds[] = {{2, 0}, {3, 10}};
    Array array(SafeArrayCreate(VT_I4, 2, bounds));
    ASSERT_TRUE(array);
    EXPECT_EQ(SafeArrayGetDim(array.get()), 2u);
    EXPECT_EQ(array->rgsabound[0].lLbound, 10);  // the last dimension is stored first
    LONG lower = 0, upper = 0;
    ASSERT_EQ(SafeArrayGetLBound(array.get(), 2, &lower), S_OK);
    // Dimensions are numbered from 1 in the order they were given, so 2 means the columns: 10 + 3
    // - 1 = 12. Both 0 and 3 are refused below.
    ASSERT_EQ(SafeArrayGetUBound(array.get(), 2, &upper), S_OK);
    EXPECT_EQ(lower, 10);
    EXPECT_EQ(upper, 12);
    EXPECT_EQ(SafeArrayGetUBound(array.get(), 3, &upper), DISP_E_BADINDEX);
    EXPECT_EQ(SafeArrayGetUBound(array.get(), 0, &upper), DISP_E_BADINDEX);

    for (LONG row = 0; row < 2; ++row)
        for (LONG column = 10; column < 13; ++column) {
            const LONG indices[] = {row, column};
            // Gives each cell a value that names its position: row 1, column 12 holds 112.
            const LONG value = row * 100 + column;
            ASSERT_EQ(SafeArrayPutElement(array.get(), indices, &value), S_OK);
        }
    const LONG* data = static_cast<const LONG*>(array->pvData);
    // A cell's offset is row + 2 * (column - 10), so row 1, column 11 lies at offset 3, where 111
    // is expected.
    EXPECT_EQ(std::vector<LONG>(data, data + 6), (std::vector<LONG>{10, 110, 11, 111, 12, 112}));

    // Each pair is one step beyond one end of one dimension, while its other index is valid.
    const LONG outside[][2] = {{2, 10}, {-1, 10}, {0, 9}, {0, 13}};
    for (const auto& indices : outside) {
        LONG value = 0;
        EXPECT_EQ(SafeArrayGetElement(array.get(), indices, &value), DISP_E_BADINDEX);
        EXPECT_EQ(SafeArrayPutElement(array.get(), indices, &value), DISP_E_BADINDEX);
    }
    const LONG inside[] = {1, 12};
    LONG value = 0;
    ASSERT_EQ(SafeArrayGetElement(array.get(), inside, &value), S_OK);
    EXPECT_EQ(value, 112);
}

TEST(SafeArray, OwnsStringsInterfacesAndVariantsItHolds) {
    // Lives outside the block, so its count can be read after the arrays have been destroyed.
    ComPtr<RecordingSink> sink = MakeCom<RecordingSink>();
    {
        Array strings(SafeArrayCreateVector(VT_BSTR, 1, 2));
        BStr text(u"first");
        const LONG one[] = {1};
        // Strings are put by value and copied; reading one hands out a new copy.
        ASSERT_EQ(SafeArrayPutElement(strings.get(), one, text.Get()), S_OK);
        BStr read;
        ASSERT_EQ(SafeArrayGetElement(strings.get(), one, read.Put()), S_OK);
        EXPECT_NE(read.Get(), text.Get());
        EXPECT_EQ(read.View(), u"first");

        Array objects(SafeArrayCreateVector(VT_UNKNOWN, 0, 1));
        const LONG zero[] = {0};
        // Interface pointers, like strings, are passed themselves and not by address; numbers and
        // variants are passed by address.
        ASSERT_EQ(SafeArrayPutElement(objects.get(), zero, static_cast<IUnknown*>(sink.Get())), S_OK);
        // One reference is held by the ComPtr and one by the array.
        EXPECT_EQ(References(sink.Get()), 2u);

        Array variants(SafeArrayCreateVector(VT_VARIANT, 0, 1));
        Variant holding(static_cast<IUnknown*>(sink.Get()));
        ASSERT_EQ(SafeArrayPutElement(variants.get(), zero, holding.Get()), S_OK);
        // The variant named holding adds the third reference, and the copy of it inside the array
        // the fourth.
        EXPECT_EQ(References(sink.Get()), 4u);

        SAFEARRAY* copy = nullptr;
        ASSERT_EQ(SafeArrayCopy(variants.get(), &copy), S_OK);
        Array copied(copy);
        // Copying the array copies its variants too, which takes a fifth reference on the same
        // sink.
        EXPECT_EQ(References(sink.Get()), 5u);
        Variant element;
        ASSERT_EQ(SafeArrayGetElement(copied.get(), zero, element.Get()), S_OK);
        EXPECT_EQ(element.Get()->punkVal, static_cast<IUnknown*>(sink.Get()));
    }
    // The arrays and variants of the block have given up their references, so only the ComPtr's is
    // left.
    EXPECT_EQ(References(sink.Get()), 1u);
}

TEST(SafeArray, CannotBeDestroyedWhileLocked) {
    SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, 3);
    void* data = nullptr;
    // Access counts as a lock, so the count is 1 here and 2 after SafeArrayLock. One unlock leaves
    // 1, which still blocks destruction; SafeArrayUnaccessData brings it to 0.
    ASSERT_EQ(SafeArrayAccessData(array, &data), S_OK);
    EXPECT_EQ(data, array->pvData);
    ASSERT_EQ(SafeArrayLock(array), S_OK);
    EXPECT_EQ(SafeArrayDestroy(array), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayUnlock(array), S_OK);
    EXPECT_EQ(SafeArrayDestroy(array), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayUnaccessData(array), S_OK);
    // Nothing is locked any more, so a further unlock is an error and must not push the count
    // below zero.
    EXPECT_EQ(SafeArrayUnlock(array), E_UNEXPECTED);
    EXPECT_EQ(SafeArrayDestroy(array), S_OK);
    EXPECT_EQ(SafeArrayDestroy(nullptr), S_OK);
}

TEST(SafeArray, CopiesAnEmptyVectorWithItsBounds) {
    // Lower bound 5 with no elements.
    Array empty(SafeArrayCreateVector(VT_UI1, 5, 0));
    ASSERT_TRUE(empty);
    SAFEARRAY* copy = nullptr;
    ASSERT_EQ(SafeArrayCopy(empty.get(), &copy), S_OK);
    Array copied(copy);
    LONG lower = 0, upper = 0;
    SafeArrayGetLBound(copied.get(), 1, &lower);
    SafeArrayGetUBound(copied.get(), 1, &upper);
    EXPECT_EQ(lower, 5);
    // The upper bound is 5 + 0 - 1 = 4, one below the lower bound, which is how an empty dimension
    // shows.
    EXPECT_EQ(upper, 4);
    const LONG index[] = {5};
    BYTE value = 0;
    // Even the lower bound itself is no valid index when there are no elements.
    EXPECT_EQ(SafeArrayGetElement(copied.get(), index, &value), DISP_E_BADINDEX);
}

}  // namespace
}  // namespace vx::test
