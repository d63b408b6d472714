/*
 * Turns a VARIANT into printed text by its type tag. A by-reference value is first copied into a
 * plain VARIANT and sent through FormatValue again, so the switch there handles base types only.
 * Byte arrays, reals and objects have their own formatters, and FormatObject in turn uses
 * FormatReal from here.
 */
#include "script/value_format.h"

#include <charconv>
#include <cstdio>

#include "com/safearray.h"
#include "script/lexer.h"
#include "script/object_format.h"

namespace vxhost {
namespace {

// Without a format or precision, to_chars writes the shortest text that round-trips in Real's own
// type. That is why float is not widened first: 0.1f prints as 0.1, but as a double it would be
// 0.10000000149011612.
template <class Real>
std::string ShortestReal(Real value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string FormatInteger(LONGLONG value, ValueStyle style) {
    if (style == ValueStyle::OleColor) {
        char hex[16];
        // The cast keeps the low 32 bits, so a colour held as the negative LONG -2147483630 prints
        // as 0x80000012.
        std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(static_cast<DWORD>(value)));
        return hex;
    }
    return std::to_string(value);
}

std::string FormatBytes(SAFEARRAY* array) {
    std::string out = "bytes:";
    // A null array or one with several dimensions prints as the bare prefix.
    if (!array || SafeArrayGetDim(array) != 1) return out;
    LONG low = 0;
    LONG high = -1;
    SafeArrayGetLBound(array, 1, &low);
    SafeArrayGetUBound(array, 1, &high);
    void* data = nullptr;
    if (FAILED(SafeArrayAccessData(array, &data))) return out;
    const auto* bytes = static_cast<const BYTE*>(data);
    // The data pointer addresses the first element whatever the lower bound is, so bounds 1 to 3
    // read bytes 0 to 2. The starting bounds 0 and -1 describe an empty array.
    for (LONG i = 0; i <= high - low; ++i) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
        out += hex;
    }
    SafeArrayUnaccessData(array);
    return out;
}

// The value a by-reference VARIANT points at, as a VARIANT of the base type (not owning).
VARIANT Dereference(const VARIANT& value) {
    // This copy borrows strings, arrays and interface pointers from the original, so it must not
    // be passed to VariantClear.
    VARIANT plain;
    VariantInit(&plain);
    plain.vt = static_cast<VARTYPE>(value.vt & ~VT_BYREF);
    if (!value.byref) {
        plain.vt = VT_EMPTY;
        return plain;
    }
    switch (plain.vt) {
    case VT_I1: case VT_UI1: plain.bVal = *value.pbVal; break;
    // Signed and unsigned types of one width share the same union bytes, and the kept tag picks
    // the reading later: 0xFFFF tagged VT_UI2 prints as 65535.
    case VT_I2: case VT_UI2: plain.iVal = *value.piVal; break;
    case VT_BOOL: plain.boolVal = *value.pboolVal; break;
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: plain.lVal = *value.plVal; break;
    case VT_ERROR: plain.scode = *value.pscode; break;
    case VT_R4: plain.fltVal = *value.pfltVal; break;
    case VT_R8: plain.dblVal = *value.pdblVal; break;
    case VT_CY: plain.cyVal = *value.pcyVal; break;
    case VT_DATE: plain.date = *value.pdate; break;
    case VT_I8: case VT_UI8: plain.llVal = *value.pllVal; break;
    case VT_BSTR: plain.bstrVal = *value.pbstrVal; break;
    case VT_DISPATCH: case VT_UNKNOWN: plain.punkVal = *value.ppunkVal; break;
    // The inner VARIANT may itself be by reference; FormatValue tests for that again on its next
    // pass.
    case VT_VARIANT: return *value.pvarVal;
    default:
        if (plain.vt & VT_ARRAY) plain.parray = *value.pparray;
        else plain.vt = VT_EMPTY;
    }
    return plain;
}

}  // namespace

std::string FormatReal(double value) { return ShortestReal(value); }
std::string FormatReal(float value) { return ShortestReal(value); }

std::string FormatValue(const VARIANT& value, ValueStyle style) {
    if (value.vt & VT_BYREF) return FormatValue(Dereference(value), style);
    if (value.vt == (VT_ARRAY | VT_UI1)) return FormatBytes(value.parray);
    switch (value.vt) {
    case VT_EMPTY: return "Empty";
    case VT_NULL: return "Null";
    case VT_I1: return FormatInteger(value.cVal, style);
    case VT_UI1: return FormatInteger(value.bVal, style);
    case VT_I2: return FormatInteger(value.iVal, style);
    case VT_UI2: return FormatInteger(value.uiVal, style);
    case VT_I4: case VT_INT: case VT_ERROR: return FormatInteger(value.lVal, style);
    case VT_UI4: case VT_UINT: return FormatInteger(value.ulVal, style);
    case VT_I8: return FormatInteger(value.llVal, style);
    // Bypasses FormatInteger, whose LONGLONG parameter would turn values above 2^63 - 1 negative.
    case VT_UI8: return std::to_string(value.ullVal);
    case VT_R4: return FormatReal(value.fltVal);
    case VT_R8: case VT_DATE: return FormatReal(value.dblVal);
    case VT_CY: return FormatReal(static_cast<double>(value.cyVal.int64) / 10000.0);
    case VT_BOOL: return value.boolVal ? "True" : "False";
    case VT_BSTR: return QuoteString(AnsiFromBstr(value.bstrVal));
    case VT_DISPATCH: case VT_UNKNOWN: return FormatObject(value.punkVal);
    default: {
        char text[32];
        std::snprintf(text, sizeof text, "variant(vt=0x%04X)", value.vt);
        return text;
    }
    }
}

}  // namespace vxhost
