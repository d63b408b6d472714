/*
 * Translates between the exchange's C++ values and VARIANTs in both directions, with the VARTYPE
 * choosing the member on each side. Writing keeps the given type, while reading first converts
 * whatever type was stored, so a value saved as one type can be loaded as another.
 */
#include "framework/propexchange_variant.h"

#include <string>

#include "framework/propexchange.h"

namespace vx {

Variant VariantFromExchangeValue(VARTYPE vt, const void* value) {
    Variant result;
    VARIANT& v = *result.Get();
    switch (vt) {
    case VT_I2: v.iVal = *static_cast<const SHORT*>(value); break;
    case VT_I4: v.lVal = *static_cast<const LONG*>(value); break;
    // VARIANT_TRUE is -1, so any non-zero BOOL is stored as -1 and comes back as 1.
    case VT_BOOL: v.boolVal = *static_cast<const BOOL*>(value) ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_R4: v.fltVal = *static_cast<const FLOAT*>(value); break;
    case vx::kExchangeColor: v.ulVal = *static_cast<const DWORD*>(value); break;
    case VT_BSTR: return Variant(std::string_view(*static_cast<const std::string*>(value)));
    default: return result;
    }
    // The type is set only once its member is filled; an unknown type has already returned an
    // empty variant.
    v.vt = vt;
    return result;
}

HRESULT ExchangeValueFromVariant(const VARIANT& stored, VARTYPE vt, void* value) {
    if (stored.vt == VT_EMPTY) return DISP_E_TYPEMISMATCH;  // no stored value, not a zero
    Variant converted;
    // Converting into a separate variant leaves the caller's value untouched on failure.
    HRESULT hr = VariantChangeType(converted.Get(), const_cast<VARIANT*>(&stored), 0, vt);
    if (FAILED(hr)) return hr;
    const VARIANT& v = *converted.Get();
    switch (vt) {
    case VT_I2: *static_cast<SHORT*>(value) = v.iVal; break;
    case VT_I4: *static_cast<LONG*>(value) = v.lVal; break;
    case VT_BOOL: *static_cast<BOOL*>(value) = v.boolVal != VARIANT_FALSE; break;
    case VT_R4: *static_cast<FLOAT*>(value) = v.fltVal; break;
    case vx::kExchangeColor: *static_cast<DWORD*>(value) = v.ulVal; break;
    case VT_BSTR: *static_cast<std::string*>(value) = AnsiFromBstr(v.bstrVal); break;
    default: return DISP_E_TYPEMISMATCH;
    }
    return S_OK;
}

}  // namespace vx
