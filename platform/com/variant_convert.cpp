// VariantChangeType: Automation's conversion rules between the value types.
//
// Integers are range-checked (DISP_E_OVERFLOW), except that a boolean keeps its bit pattern
// (True, all bits set, reads 255 as a byte). Reals become integers and currency by rounding
// half to even the exact value of the double, scaled by 10,000 for currency (so 0.00005, a
// hair above its decimal value as a double, is one ten-thousandth). Text is parsed and written with United States conventions
// whatever the locale asked for; dates convert as their day numbers, never from or to text.

#include <cfloat>
#include <cmath>
#include <optional>

#include "com/dispatch.h"
#include "com/number_text.h"
#include "com/variant.h"
#include "com/variant_types.h"
#include "com/variant_value.h"

namespace {

using Wide = __int128;

// A numeric source value, reduced to what the target conversions need.
struct Number {
    // The kind says which field holds the value; the others stay zero. Unsigned has its own field
    // because a VT_UI8 above INT64_MAX would not fit in i.
    enum class Kind { Signed, Unsigned, Boolean, Real, Currency } kind = Kind::Signed;
    LONGLONG i = 0;  // Signed, Boolean, and Currency (scaled by 10,000)
    ULONGLONG u = 0;
    double d = 0;
};

Number Signed(LONGLONG v) { return {Number::Kind::Signed, v, 0, 0}; }
Number Unsigned(ULONGLONG v) { return {Number::Kind::Unsigned, 0, v, 0}; }
Number Real(double v) { return {Number::Kind::Real, 0, 0, v}; }

// Returns nothing for text, objects, errors and other types without a direct numeric reading;
// callers turn that into DISP_E_TYPEMISMATCH. An empty source counts as zero.
std::optional<Number> ReadNumber(const VARIANT& v) {
    switch (v.vt) {
    case VT_EMPTY: return Signed(0);
    // The cast makes byte 0xFF read as -1 even where plain char is unsigned.
    case VT_I1: return Signed(static_cast<signed char>(v.cVal));
    case VT_I2: return Signed(v.iVal);
    case VT_I4: return Signed(v.lVal);
    case VT_INT: return Signed(v.intVal);
    case VT_I8: return Signed(v.llVal);
    case VT_UI1: return Unsigned(v.bVal);
    case VT_UI2: return Unsigned(v.uiVal);
    case VT_UI4: return Unsigned(v.ulVal);
    case VT_UINT: return Unsigned(v.uintVal);
    case VT_UI8: return Unsigned(v.ullVal);
    case VT_BOOL: return Number{Number::Kind::Boolean, v.boolVal, 0, 0};
    case VT_R4: return Real(v.fltVal);
    // date and dblVal are both doubles in the same union slot, so one read serves both types.
    case VT_R8: case VT_DATE: return Real(v.dblVal);
    case VT_CY: return Number{Number::Kind::Currency, v.cyVal.int64, 0, 0};
    default: return std::nullopt;
    }
}

// Integers beyond 2^53 may lose their low digits here, so integer and currency targets go through
// ToScaled instead.
double ToDouble(const Number& n) {
    switch (n.kind) {
    case Number::Kind::Unsigned: return static_cast<double>(n.u);
    case Number::Kind::Real: return n.d;
    case Number::Kind::Currency: return static_cast<double>(n.i) / 10000.0;
    default: return static_cast<double>(n.i);
    }
}

// Currency is tested on its scaled count, so 0.0001 (count 1) is not zero. NaN is not zero either
// and becomes True.
bool IsZero(const Number& n) {
    switch (n.kind) {
    case Number::Kind::Unsigned: return n.u == 0;
    case Number::Kind::Real: return n.d == 0;
    default: return n.i == 0;
    }
}

// Divides by 10^4 rounding half to even.
Wide UnscaleCurrency(LONGLONG scaled) {
    Wide quotient = scaled / 10000;
    Wide remainder = scaled % 10000;
    // C++ division truncates toward zero. This shifts it to floor division, leaving the remainder
    // in 0..9999 so that one rounding test serves both signs. For -15000 it turns quotient -1,
    // remainder -5000 into -2 and 5000.
    if (remainder < 0) {
        remainder += 10000;
        quotient -= 1;
    }
    // A tie goes to the even quotient: -15000 stays at -2, while -25000 arrives as -3 with
    // remainder 5000 and moves up to -2.
    if (remainder > 5000 || (remainder == 5000 && quotient % 2 != 0)) quotient += 1;
    return quotient;
}

// d * factor rounded half to even, computed exactly (a double product would round first:
// 922337203685477 * 10000 is not a double). Nothing when the result is beyond 64 bits.
std::optional<Wide> RoundScaled(double d, Wide factor) {
    // NaN and infinities have no integer value; StoreNumber reports the missing result as an
    // overflow.
    if (!std::isfinite(d)) return std::nullopt;
    int exponent = 0;
    // d = mantissa * 2^exponent with a 53-bit integer mantissa.
    const double fraction = std::frexp(d, &exponent);
    // frexp leaves a fraction of magnitude 0.5 up to 1, or zero, and a double carries 53
    // significant bits, so scaling by 2^53 gives an integer with nothing lost.
    const Wide mantissa = static_cast<Wide>(std::ldexp(fraction, 53));
    exponent -= 53;
    const Wide product = mantissa * factor;  // below 2^67
    if (exponent >= 0) {
        // A product below 2^67 shifted by at most 60 stays below 2^127 and fits in Wide. Anything
        // refused here is at least 2^113, far outside every target range.
        if (exponent > 60) return std::nullopt;
        return product << exponent;
    }
    // With the product below 2^67 the value is under 2^-33, so it rounds to zero. Returning early
    // also keeps the shifts below the 128-bit width.
    if (exponent <= -100) return Wide{0};
    // Rounding works on the magnitude because shifting a negative number right would round it down
    // instead of toward zero. The sign is put back at the end.
    const Wide magnitude = product < 0 ? -product : product;
    const Wide one = Wide{1} << -exponent;
    Wide whole = magnitude >> -exponent;
    const Wide rest = magnitude & (one - 1);
    const Wide half = one >> 1;
    // For 2.5 with factor 1, whole is 2 and rest equals half; 2 is even, so it stays. For 3.5 the
    // odd 3 becomes 4.
    if (rest > half || (rest == half && (whole & 1))) ++whole;
    return product < 0 ? -whole : whole;
}

// The value as an integer count of 10^-scale units (scale 0 for integers, 4 for currency).
std::optional<Wide> ToScaled(const Number& n, int scale) {
    const Wide factor = scale == 4 ? 10000 : 1;
    switch (n.kind) {
    case Number::Kind::Unsigned: return static_cast<Wide>(n.u) * factor;
    // Currency already holds ten-thousandths, so it is used unchanged for scale 4 and divided only
    // for integer targets.
    case Number::Kind::Currency: return scale == 4 ? Wide{n.i} : UnscaleCurrency(n.i);
    case Number::Kind::Real: return RoundScaled(n.d, factor);
    default: return static_cast<Wide>(n.i) * factor;
    }
}

struct IntegerRange {
    Wide min;
    Wide max;
};

// A result also marks the type as one StoreNumber handles in exact integer arithmetic. No result
// sends it on to the boolean, real and date cases.
std::optional<IntegerRange> RangeOf(VARTYPE vt) {
    switch (vt) {
    case VT_I1: return IntegerRange{INT8_MIN, INT8_MAX};
    case VT_UI1: return IntegerRange{0, UINT8_MAX};
    case VT_I2: return IntegerRange{INT16_MIN, INT16_MAX};
    case VT_UI2: return IntegerRange{0, UINT16_MAX};
    case VT_I4: case VT_INT: return IntegerRange{INT32_MIN, INT32_MAX};
    case VT_UI4: case VT_UINT: return IntegerRange{0, UINT32_MAX};
    // For currency these limits apply to the scaled count, so the largest amount is
    // 922337203685477.5807.
    case VT_I8: case VT_CY: return IntegerRange{INT64_MIN, INT64_MAX};
    case VT_UI8: return IntegerRange{0, UINT64_MAX};
    default: return std::nullopt;
    }
}

// Narrows without checking, so the value must already lie in the range of vt or be masked to it.
void StoreInteger(VARIANT* out, VARTYPE vt, Wide value) {
    out->vt = vt;
    switch (vt) {
    case VT_I1: out->cVal = static_cast<CHAR>(value); break;
    case VT_UI1: out->bVal = static_cast<BYTE>(value); break;
    case VT_I2: out->iVal = static_cast<SHORT>(value); break;
    case VT_UI2: out->uiVal = static_cast<USHORT>(value); break;
    case VT_I4: out->lVal = static_cast<LONG>(value); break;
    case VT_INT: out->intVal = static_cast<INT>(value); break;
    case VT_UI4: out->ulVal = static_cast<ULONG>(value); break;
    case VT_UINT: out->uintVal = static_cast<UINT>(value); break;
    case VT_I8: out->llVal = static_cast<LONGLONG>(value); break;
    case VT_UI8: out->ullVal = static_cast<ULONGLONG>(value); break;
    case VT_CY: out->cyVal.int64 = static_cast<LONGLONG>(value); break;
    default: break;
    }
}

// The date range of the system: 1 January 100 to 31 December 9999.
constexpr double kFirstDate = -657434.0;
// The upper limit is exclusive so that any time of day on the last date, such as 2958465.75, is
// still accepted.
constexpr double kPastLastDate = 2958466.0;

// Shared last step for numeric sources and parsed text. It writes to out only on success, and what
// it stores needs no freeing.
HRESULT StoreNumber(const Number& n, VARTYPE vt, VARIANT* out) {
    if (auto range = RangeOf(vt)) {
        // For the unsigned types the maximum is all one bits, so it doubles as a mask of the
        // target's width.
        const Wide mask = range->max;
        // A boolean is a bit pattern: True reads as all bits set in an unsigned type.
        if (n.kind == Number::Kind::Boolean && range->min == 0 && vt != VT_CY) {
            StoreInteger(out, vt, static_cast<Wide>(static_cast<ULONGLONG>(n.i)) & mask);
            return S_OK;
        }
        std::optional<Wide> value = ToScaled(n, vt == VT_CY ? 4 : 0);
        // The range is tested after rounding: 255.4 fits a VT_UI1 as 255, but 255.5 rounds to 256
        // and overflows. Likewise -0.5 rounds to 0 and fits an unsigned type.
        if (!value || *value < range->min || *value > range->max) return DISP_E_OVERFLOW;
        StoreInteger(out, vt, *value);
        return S_OK;
    }
    switch (vt) {
    case VT_BOOL:
        out->vt = VT_BOOL;
        out->boolVal = IsZero(n) ? VARIANT_FALSE : VARIANT_TRUE;
        return S_OK;
    case VT_R4: {
        double x = ToDouble(n);
        // The check precedes the cast because converting an out-of-range double to float is
        // undefined. Infinities and NaN skip it and are stored as they are.
        if (std::isfinite(x) && std::fabs(x) > FLT_MAX) return DISP_E_OVERFLOW;
        out->vt = VT_R4;
        out->fltVal = static_cast<float>(x);
        return S_OK;
    }
    case VT_R8:
        out->vt = VT_R8;
        out->dblVal = ToDouble(n);
        return S_OK;
    case VT_DATE: {
        double x = ToDouble(n);
        // Written as a negated range test so that NaN, for which both comparisons are false, is
        // refused too.
        if (!(x >= kFirstDate && x < kPastLastDate)) return DISP_E_OVERFLOW;
        out->vt = VT_DATE;
        out->date = x;
        return S_OK;
    }
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

// Copies the text into a new BSTR that out then owns. The type is set only once the allocation has
// succeeded, so a failure never leaves a VT_BSTR tag without a string.
HRESULT StoreText(std::u16string_view text, VARIANT* out) {
    BSTR s = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!s) return E_OUTOFMEMORY;
    out->vt = VT_BSTR;
    out->bstrVal = s;
    return S_OK;
}

HRESULT ToText(const VARIANT& src, USHORT flags, VARIANT* out) {
    switch (src.vt) {
    // Handled before ReadNumber, which would turn an empty source into 0 instead of an empty
    // string.
    case VT_EMPTY: return StoreText(u"", out);
    case VT_BOOL:
        if (flags & VARIANT_ALPHABOOL) return StoreText(src.boolVal ? u"True" : u"False", out);
        return StoreText(vx::FormatInteger(src.boolVal), out);
    case VT_R4: return StoreText(vx::FormatReal(src.fltVal, 7), out);
    case VT_R8: return StoreText(vx::FormatReal(src.dblVal, 15), out);
    case VT_CY: return StoreText(vx::FormatCurrency(src.cyVal.int64), out);
    case VT_DATE: return DISP_E_TYPEMISMATCH;
    default: break;
    }
    std::optional<Number> n = ReadNumber(src);
    if (!n) return DISP_E_TYPEMISMATCH;
    // Booleans, reals and currency have returned above, so only signed and unsigned integers
    // arrive here and either u or i holds the value.
    return StoreText(n->kind == Number::Kind::Unsigned ? vx::FormatUnsigned(n->u) : vx::FormatInteger(n->i), out);
}

// Folds only a to z, and only in text, so word must be given in upper case.
bool EqualsIgnoringCase(std::u16string_view text, std::u16string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
        if (c != word[i]) return false;
    }
    return true;
}

HRESULT FromText(BSTR text, VARTYPE vt, VARIANT* out) {
    // A null BSTR is an empty string with length 0. Taking the length from the BSTR keeps embedded
    // null characters in the view.
    std::u16string_view view(text ? text : u"", SysStringLen(text));
    if (vt == VT_DATE) return DISP_E_TYPEMISMATCH;
    // Text that matches none of these words falls through to number parsing and becomes True or
    // False by whether the number is zero.
    if (vt == VT_BOOL) {
        for (auto word : {u"TRUE", u"#TRUE#"})
            if (EqualsIgnoringCase(view, word)) return StoreNumber(Signed(-1), vt, out);
        for (auto word : {u"FALSE", u"#FALSE#"})
            if (EqualsIgnoringCase(view, word)) return StoreNumber(Signed(0), vt, out);
    }
    std::optional<vx::NumberText> number = vx::ParseNumberText(view);
    if (!number) return DISP_E_TYPEMISMATCH;
    // Checked here for every target, because StoreNumber would accept an infinity for VT_R8.
    if (!std::isfinite(number->real)) return DISP_E_OVERFLOW;
    // A whole number is preferred over the real one because a double cannot hold every 64-bit
    // integer, 9007199254740993 for example.
    return StoreNumber(number->whole ? Signed(*number->whole) : Real(number->real), vt, out);
}

HRESULT ToObject(const VARIANT& src, VARTYPE vt, VARIANT* out) {
    if (src.vt != VT_UNKNOWN && src.vt != VT_DISPATCH) return DISP_E_TYPEMISMATCH;
    void* object = nullptr;
    // A null object pointer converts to a null pointer of the other type and still succeeds.
    if (src.punkVal) {
        // Reading punkVal suits both source types, since IDispatch derives from IUnknown and
        // shares the slot. The reference QueryInterface adds passes to out.
        HRESULT hr = src.punkVal->QueryInterface(vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown, &object);
        if (FAILED(hr)) return hr;
    }
    out->vt = vt;
    out->byref = object;
    return S_OK;
}

// Declared ahead because ValueOf and Convert call each other.
HRESULT Convert(const VARIANT& src, LCID lcid, USHORT flags, VARTYPE vt, VARIANT* out);

// An object converts to a value through its default property (DISPID_VALUE).
HRESULT ValueOf(const VARIANT& src, LCID lcid, USHORT flags, VARTYPE vt, VARIANT* out) {
    if ((flags & VARIANT_NOVALUEPROP) || !src.punkVal) return DISP_E_TYPEMISMATCH;
    ComPtr<IDispatch> object;
    if (FAILED(src.punkVal->QueryInterface(IID_IDispatch, object.PutVoid()))) return DISP_E_TYPEMISMATCH;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    vx::Variant value;
    HRESULT hr = object->Invoke(DISPID_VALUE, IID_NULL, lcid, DISPATCH_PROPERTYGET, &none, value.Put(), nullptr, nullptr);
    // An error from the property itself is passed on, whereas an object without IDispatch counts
    // as a type mismatch.
    if (FAILED(hr)) return hr;
    // A default property that is itself an object is not followed further.
    return Convert(*value.Get(), lcid, flags | VARIANT_NOVALUEPROP, vt, out);
}

// The order of the tests matters: the same type first, then unusable types, then object targets,
// object sources, text and finally numbers. out must arrive empty, since the VT_EMPTY case
// succeeds without writing to it.
HRESULT Convert(const VARIANT& src, LCID lcid, USHORT flags, VARTYPE vt, VARIANT* out) {
    // Comes before the type checks, so an array can still be copied to its own array type.
    if (vt == src.vt) return VariantCopy(out, const_cast<VARIANT*>(&src));
    // Known types that cannot be converted give a mismatch. This must precede the scalar test,
    // which would report VT_VARIANT and arrays as bad type codes.
    if ((vt & (VT_ARRAY | VT_BYREF)) || (src.vt & VT_ARRAY) || vt == VT_VARIANT) return DISP_E_TYPEMISMATCH;
    if (!vx::IsScalarType(vt)) return DISP_E_BADVARTYPE;
    if (src.vt == VT_NULL && vt != VT_NULL) return DISP_E_TYPEMISMATCH;
    switch (vt) {
    case VT_EMPTY: return S_OK;
    case VT_NULL: out->vt = VT_NULL; return S_OK;
    case VT_ERROR: return DISP_E_TYPEMISMATCH;
    case VT_UNKNOWN: case VT_DISPATCH: return ToObject(src, vt, out);
    default: break;
    }
    // Object targets were dealt with above, so the object's default value is wanted here.
    // ReadNumber and ToText have no case for objects.
    if (src.vt == VT_UNKNOWN || src.vt == VT_DISPATCH) return ValueOf(src, lcid, flags, vt, out);
    if (vt == VT_BSTR) return ToText(src, flags, out);
    if (src.vt == VT_BSTR) return FromText(src.bstrVal, vt, out);
    std::optional<Number> n = ReadNumber(src);
    if (!n) return DISP_E_TYPEMISMATCH;
    return StoreNumber(*n, vt, out);
}

}  // namespace

HRESULT VariantChangeTypeEx(VARIANT* dest, VARIANT* src, LCID lcid, USHORT flags, VARTYPE vt) {
    if (!dest || !src) return E_INVALIDARG;
    vx::Variant source;
    // Works on a private copy with references resolved, so the later steps see a plain value.
    HRESULT hr = VariantCopyInd(source.Get(), src);
    if (FAILED(hr)) return hr;
    vx::Variant result;
    hr = Convert(*source.Get(), lcid, flags, vt, result.Get());
    // The result is built apart from dest, so a failed conversion leaves dest as it was.
    if (FAILED(hr)) return hr;
    // `dest` may be `src`: it is cleared only now that the source has been read.
    hr = VariantClear(dest);
    if (FAILED(hr)) return hr;
    *dest = result.Detach();
    return S_OK;
}

HRESULT VariantChangeType(VARIANT* dest, VARIANT* src, USHORT flags, VARTYPE vt) {
    return VariantChangeTypeEx(dest, src, LOCALE_USER_DEFAULT, flags, vt);
}

// Widening a float to double is exact, so the rounding sees the float's true value.
HRESULT VarCyFromR4(FLOAT value, CY* out) { return VarCyFromR8(value, out); }

HRESULT VarCyFromR8(DOUBLE value, CY* out) {
    if (!out) return E_INVALIDARG;
    VARIANT result{};
    HRESULT hr = StoreNumber(Real(value), VT_CY, &result);
    // out is written only on success; NaN, infinities and amounts beyond the currency range leave
    // it unchanged.
    if (SUCCEEDED(hr)) *out = result.cyVal;
    return hr;
}

// Cannot overflow, since the largest currency amount is about 9.2e14, but a float keeps only about
// seven of its digits.
HRESULT VarR4FromCy(CY value, FLOAT* out) {
    if (!out) return E_INVALIDARG;
    *out = static_cast<FLOAT>(static_cast<double>(value.int64) / 10000.0);
    return S_OK;
}

HRESULT VarR8FromCy(CY value, DOUBLE* out) {
    if (!out) return E_INVALIDARG;
    *out = static_cast<double>(value.int64) / 10000.0;
    return S_OK;
}
