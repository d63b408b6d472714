// Variant: owns one VARIANT, clearing it on destruction and copying it deeply.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "com/bstr.h"
#include "com/dispatch.h"
#include "com/safearray.h"
#include "com/unknown.h"
#include "com/variant.h"

namespace vx {

class Variant {
public:
    Variant() { VariantInit(&v_); }
    explicit Variant(bool value) : Variant() { Set(VT_BOOL).boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; }
    explicit Variant(std::int32_t value) : Variant() { Set(VT_I4).lVal = value; }
    explicit Variant(std::int16_t value) : Variant() { Set(VT_I2).iVal = value; }
    explicit Variant(float value) : Variant() { Set(VT_R4).fltVal = value; }
    explicit Variant(double value) : Variant() { Set(VT_R8).dblVal = value; }
    explicit Variant(BStr text) : Variant() { Set(VT_BSTR).bstrVal = text.Detach(); }
    explicit Variant(vx::OleStringView text) : Variant(BStr(text)) {}
    explicit Variant(const OLECHAR* text) : Variant(vx::OleStringView(text)) {}
    // 8-bit text is Windows-1252, as captions are.
    explicit Variant(std::string_view ansi) : Variant(BStr::FromAnsi(ansi)) {}
    explicit Variant(const char* ansi) : Variant(std::string_view(ansi)) {}
    // Interfaces take a reference of their own.
    explicit Variant(IUnknown* object) : Variant() { SetObject(VT_UNKNOWN, object).punkVal = object; }
    explicit Variant(IDispatch* object) : Variant() { SetObject(VT_DISPATCH, object).pdispVal = object; }
    // A byte vector, VT_ARRAY | VT_UI1 with lower bound 0 (the shape of a bookmark).
    explicit Variant(std::span<const BYTE> bytes);

    // Copies `value` deeply (strings duplicated, interfaces referenced, arrays copied).
    explicit Variant(const VARIANT& value) : Variant() { VariantCopy(&v_, const_cast<VARIANT*>(&value)); }
    // Takes over a VARIANT the caller owns, leaving it empty.
    static Variant Adopt(VARIANT& value) {
        Variant result;
        result.v_ = std::exchange(value, VARIANT{});
        return result;
    }

    Variant(const Variant& other) : Variant(other.v_) {}
    Variant(Variant&& other) noexcept : v_(std::exchange(other.v_, VARIANT{})) {}
    Variant& operator=(Variant other) noexcept {
        std::swap(v_, other.v_);
        return *this;
    }
    ~Variant() { VariantClear(&v_); }

    VARTYPE Type() const { return v_.vt; }
    bool IsEmpty() const { return v_.vt == VT_EMPTY; }
    void Clear() { VariantClear(&v_); }
    // Converts in place with VariantChangeType; on failure the value stays as it was.
    HRESULT ChangeType(VARTYPE vt, USHORT flags = 0) { return VariantChangeType(&v_, &v_, flags, vt); }

    VARIANT* Get() { return &v_; }
    const VARIANT* Get() const { return &v_; }
    // For out parameters: clears what is held and hands out the VARIANT to fill.
    VARIANT* Put() {
        Clear();
        return &v_;
    }
    // Gives up ownership: the caller now owns the returned VARIANT.
    [[nodiscard]] VARIANT Detach() { return std::exchange(v_, VARIANT{}); }

private:
    VARIANT& Set(VARTYPE vt) {
        v_.vt = vt;
        return v_;
    }
    VARIANT& SetObject(VARTYPE vt, IUnknown* object) {
        if (object) object->AddRef();
        return Set(vt);
    }

    VARIANT v_;
};

inline Variant::Variant(std::span<const BYTE> bytes) : Variant() {
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    if (!array) return;
    if (!bytes.empty()) std::copy(bytes.begin(), bytes.end(), static_cast<BYTE*>(array->pvData));
    Set(VT_ARRAY | VT_UI1).parray = array;
}

}  // namespace vx
