/*
 * Checks what ComObject provides to a class built on it: answering QueryInterface for its
 * interfaces and their bases, one identity for the whole object, and deletion when the last
 * reference goes. Square implements two unrelated interface branches, which makes the identity
 * checks meaningful.
 */
#include <gtest/gtest.h>

#include "com/object.h"

namespace vx {
namespace {

struct IShape : IUnknown {
    static constexpr IID kIID = {0x1A000001, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}};
    virtual int Corners() = 0;
};

// Base names IShape, which Square has to answer too although its own list mentions only ISquare.
struct ISquare : IShape {
    static constexpr IID kIID = {0x1A000002, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}};
    using Base = IShape;
    virtual int Side() = 0;
};

struct IColoured : IDispatch {
    static constexpr IID kIID = {0x1A000003, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}};
    virtual int Colour() = 0;
};

constexpr IID kUnrelated = {0x1A0000FF, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}};

// Both branches end in IUnknown, so the object contains two IUnknown parts with different
// addresses.
class Square final : public ComObject<Square, ISquare, IColoured> {
public:
    explicit Square(bool* destroyed) : destroyed_(destroyed) {}
    ~Square() override { *destroyed_ = true; }

    int Corners() override { return 4; }
    int Side() override { return 3; }
    int Colour() override { return 7; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

private:
    bool* destroyed_;
};

TEST(ComObject, AnswersItsInterfacesTheirBasesAndOneIdentity) {
    bool destroyed = false;
    ComPtr<Square> square = MakeCom<Square>(&destroyed);

    ComPtr<IShape> shape = square.As<IShape>();
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->Corners(), 4);
    ComPtr<IColoured> coloured = square.As<IColoured>();
    ASSERT_TRUE(coloured);
    EXPECT_EQ(coloured->Colour(), 7);
    // IDispatch is reached through the interface derived from it.
    ComPtr<IDispatch> dispatch = shape.As<IDispatch>();
    // The query starts from IShape, which does not derive from IDispatch, so it has to cross over
    // to the other branch.
    EXPECT_EQ(dispatch.Get(), static_cast<IDispatch*>(coloured.Get()));

    ComPtr<IUnknown> fromShape = shape.As<IUnknown>();
    ComPtr<IUnknown> fromColour = coloured.As<IUnknown>();
    EXPECT_TRUE(fromShape);
    // A plain cast from each branch would give two different addresses; QueryInterface must give
    // the same one for both.
    EXPECT_EQ(fromShape.Get(), fromColour.Get());
    EXPECT_TRUE(IsSameObject(shape.Get(), coloured.Get()));

    // Starts non-null so that the check below proves a failed query clears it.
    void* out = &destroyed;
    EXPECT_EQ(square->QueryInterface(kUnrelated, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(square->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST(ComObject, CountsReferencesAndLiveObjectsAndDeletesItselfAtZero) {
    // The count covers the whole process, so the test compares against its starting value and not
    // against zero.
    const long before = ObjectCount();
    bool destroyed = false;
    ISquare* raw = nullptr;
    {
        ComPtr<Square> square = MakeCom<Square>(&destroyed);
        EXPECT_EQ(ObjectCount(), before + 1);
        // This extra reference outlives the ComPtr: the count goes from 2 to 1 at the end of the
        // block and reaches 0 only with the Release below.
        EXPECT_EQ(square->AddRef(), 2u);
        raw = square.Get();
    }
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(raw->Release(), 0u);
    // Readable because the flag lives in the test; raw itself is dangling by now.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(ObjectCount(), before);
}

}  // namespace
}  // namespace vx
