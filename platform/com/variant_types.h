// Which VARTYPE codes a VARIANT of this platform may carry.
#pragma once

#include "com/variant.h"

namespace vx {

// A value type a VARIANT can hold by value (VT_DECIMAL, whose 16 bytes the union leaves out,
// is not one of them).
constexpr bool IsScalarType(VARTYPE vt) {
    switch (vt) {
    case VT_EMPTY: case VT_NULL: case VT_I1: case VT_I2: case VT_I4: case VT_I8: case VT_UI1: case VT_UI2:
    case VT_UI4: case VT_UI8: case VT_INT: case VT_UINT: case VT_R4: case VT_R8: case VT_CY: case VT_DATE:
    case VT_BSTR: case VT_DISPATCH: case VT_ERROR: case VT_BOOL: case VT_UNKNOWN:
        return true;
    default:
        return false;
    }
}

// Scalars, plus arrays and references of any scalar but EMPTY and NULL, and of VARIANT.
constexpr bool IsValidVariantType(VARTYPE vt) {
    const VARTYPE base = vt & VT_TYPEMASK;
    const VARTYPE modifiers = vt & ~VT_TYPEMASK;
    if (modifiers == 0) return IsScalarType(base);
    if (modifiers != VT_ARRAY && modifiers != VT_BYREF && modifiers != (VT_ARRAY | VT_BYREF)) return false;
    return base == VT_VARIANT || (IsScalarType(base) && base != VT_EMPTY && base != VT_NULL);
}

}  // namespace vx
