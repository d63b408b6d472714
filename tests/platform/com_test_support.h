// Helpers shared by the COM tests: building VARIANTs of any type and describing them in one
// line, so that tables can state expected results as text.
#pragma once

#include <cstdio>
#include <string>

#include "com/variant_value.h"

namespace vx::test {

// A VARIANT of type `vt` whose integer field holds `bits` (for the integer, boolean, error and
// currency types).
inline Variant Of(VARTYPE vt, LONGLONG bits) {
    VARIANT v{};
    v.vt = vt;
    v.llVal = bits;
    return Variant::Adopt(v);
}

inline Variant Date(double day) {
    VARIANT v{};
    v.vt = VT_DATE;
    v.date = day;
    return Variant::Adopt(v);
}

inline std::string Describe(const VARIANT& v) {
    char text[200];
    switch (v.vt) {
    case VT_EMPTY: return "EMPTY";
    case VT_NULL: return "NULL";
    case VT_I1: std::snprintf(text, sizeof text, "I1 %d", static_cast<signed char>(v.cVal)); break;
    case VT_UI1: std::snprintf(text, sizeof text, "UI1 %u", v.bVal); break;
    case VT_I2: std::snprintf(text, sizeof text, "I2 %d", v.iVal); break;
    case VT_UI2: std::snprintf(text, sizeof text, "UI2 %u", v.uiVal); break;
    case VT_I4: std::snprintf(text, sizeof text, "I4 %d", v.lVal); break;
    case VT_INT: std::snprintf(text, sizeof text, "INT %d", v.intVal); break;
    case VT_UI4: std::snprintf(text, sizeof text, "UI4 %u", v.ulVal); break;
    case VT_UINT: std::snprintf(text, sizeof text, "UINT %u", v.uintVal); break;
    case VT_I8: std::snprintf(text, sizeof text, "I8 %lld", static_cast<long long>(v.llVal)); break;
    case VT_UI8: std::snprintf(text, sizeof text, "UI8 %llu", static_cast<unsigned long long>(v.ullVal)); break;
    case VT_R4: std::snprintf(text, sizeof text, "R4 %.9g", v.fltVal); break;
    case VT_R8: std::snprintf(text, sizeof text, "R8 %.17g", v.dblVal); break;
    case VT_DATE: std::snprintf(text, sizeof text, "DATE %.17g", v.date); break;
    case VT_CY: std::snprintf(text, sizeof text, "CY %lld", static_cast<long long>(v.cyVal.int64)); break;
    case VT_BOOL: std::snprintf(text, sizeof text, "BOOL %d", v.boolVal); break;
    case VT_ERROR: std::snprintf(text, sizeof text, "ERROR %08X", static_cast<unsigned>(v.scode)); break;
    case VT_BSTR: return "BSTR \"" + AnsiFromBstr(v.bstrVal) + "\"";
    default: std::snprintf(text, sizeof text, "vt %u", v.vt); break;
    }
    return text;
}

inline std::string Describe(HRESULT hr) {
    char text[20];
    std::snprintf(text, sizeof text, "hr %08X", static_cast<unsigned>(hr));
    return text;
}

}  // namespace vx::test
