/*
 * Coerces a value to the type a by-reference VARIANT points at and stores it through that pointer.
 */
#include "automation/assign_reference.h"

#include "com/variant_value.h"

namespace vxhost {

bool AssignReference(VARIANT& target, const VARIANT& value) {
    if (!(target.vt & VT_BYREF) || !target.byref) return false;
    const VARTYPE type = static_cast<VARTYPE>(target.vt & ~VT_BYREF);
    // A VARIANT target can hold any type, so the value is copied with its own type and no
    // conversion.
    if (type == VT_VARIANT) {
        VariantClear(target.pvarVal);
        return SUCCEEDED(VariantCopy(target.pvarVal, const_cast<VARIANT*>(&value)));
    }
    vx::Variant converted;
    if (FAILED(VariantChangeType(converted.Put(), const_cast<VARIANT*>(&value), 0, type))) return false;
    VARIANT& v = *converted.Get();
    switch (type) {
    // Signed and unsigned types of one width share a case because only the bits are copied: 200 as
    // VT_UI1 is stored as 0xC8.
    case VT_I1: case VT_UI1: *target.pbVal = v.bVal; break;
    case VT_I2: case VT_UI2: *target.piVal = v.iVal; break;
    case VT_BOOL: *target.pboolVal = v.boolVal; break;
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: *target.plVal = v.lVal; break;
    case VT_ERROR: *target.pscode = v.scode; break;
    case VT_R4: *target.pfltVal = v.fltVal; break;
    case VT_R8: *target.pdblVal = v.dblVal; break;
    case VT_CY: *target.pcyVal = v.cyVal; break;
    case VT_DATE: *target.pdate = v.date; break;
    case VT_I8: case VT_UI8: *target.pllVal = v.llVal; break;
    case VT_BSTR:
        // The old string is freed before its pointer is overwritten, and Detach hands over the new
        // one so that `converted` does not free it as well.
        SysFreeString(*target.pbstrVal);
        *target.pbstrVal = converted.Detach().bstrVal;
        break;
    default: return false;
    }
    return true;
}

}  // namespace vxhost
