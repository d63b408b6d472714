#include "com/variant.h"

#include "com/safearray.h"
#include "com/unknown.h"
#include "com/variant_types.h"

namespace {

BSTR CopyBstr(BSTR text) {
    // By byte length, so that a BSTR holding an odd number of bytes survives the copy.
    return text ? SysAllocStringByteLen(reinterpret_cast<LPCSTR>(text), SysStringByteLen(text)) : nullptr;
}

// Fills `dest` (holding nothing) with a deep copy of the by-value `src`.
HRESULT CopyValue(VARIANT* dest, const VARIANT& src) {
    VARIANT copy = src;
    if (src.vt & VT_ARRAY) {
        HRESULT hr = SafeArrayCopy(src.parray, &copy.parray);
        if (FAILED(hr)) return hr;
    } else if (src.vt == VT_BSTR) {
        copy.bstrVal = CopyBstr(src.bstrVal);
        if (src.bstrVal && !copy.bstrVal) return E_OUTOFMEMORY;
    } else if ((src.vt == VT_UNKNOWN || src.vt == VT_DISPATCH) && src.punkVal) {
        src.punkVal->AddRef();
    }
    *dest = copy;
    return S_OK;
}

// Reads the value a by-reference VARIANT points at, as a by-value VARIANT that still shares
// the pointed-to string, array or interface.
HRESULT Dereference(const VARIANT& src, VARIANT* out) {
    const VARTYPE vt = static_cast<VARTYPE>(src.vt & ~VT_BYREF);
    if (!src.byref) return E_INVALIDARG;
    if (vt == VT_VARIANT) {
        const VARIANT& inner = *src.pvarVal;
        // A reference to a variant that is itself a reference is not a value.
        if (inner.vt & VT_BYREF) return E_INVALIDARG;
        *out = inner;
        return S_OK;
    }
    VARIANT value{};
    value.vt = vt;
    if (vt & VT_ARRAY) {
        value.parray = *src.pparray;
        *out = value;
        return S_OK;
    }
    switch (vt) {
    case VT_I1: value.cVal = *static_cast<const CHAR*>(src.byref); break;
    case VT_UI1: value.bVal = *src.pbVal; break;
    case VT_I2: case VT_UI2: case VT_BOOL: value.iVal = *src.piVal; break;
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_ERROR: value.lVal = *src.plVal; break;
    case VT_R4: value.fltVal = *src.pfltVal; break;
    case VT_I8: case VT_UI8: case VT_CY: value.llVal = *src.pllVal; break;
    case VT_R8: case VT_DATE: value.dblVal = *src.pdblVal; break;
    case VT_BSTR: value.bstrVal = *src.pbstrVal; break;
    case VT_UNKNOWN: case VT_DISPATCH: value.punkVal = *src.ppunkVal; break;
    default: return DISP_E_BADVARTYPE;
    }
    *out = value;
    return S_OK;
}

}  // namespace

void VariantInit(VARIANT* v) {
    if (!v) return;
    *v = VARIANT{};
}

HRESULT VariantClear(VARIANT* v) {
    if (!v) return E_INVALIDARG;
    if (!vx::IsValidVariantType(v->vt)) return DISP_E_BADVARTYPE;
    if (!(v->vt & VT_BYREF)) {
        if (v->vt & VT_ARRAY) {
            HRESULT hr = SafeArrayDestroy(v->parray);
            if (FAILED(hr)) return hr;
        } else if (v->vt == VT_BSTR) {
            SysFreeString(v->bstrVal);
        } else if ((v->vt == VT_UNKNOWN || v->vt == VT_DISPATCH) && v->punkVal) {
            v->punkVal->Release();
        }
    }
    *v = VARIANT{};
    return S_OK;
}

HRESULT VariantCopy(VARIANT* dest, VARIANT* src) {
    if (!dest || !src) return E_INVALIDARG;
    if (dest == src) return S_OK;
    if (!vx::IsValidVariantType(src->vt)) return DISP_E_BADVARTYPE;
    HRESULT hr = VariantClear(dest);
    if (FAILED(hr)) return hr;
    // A reference is copied as the reference: both then point at the same storage.
    if (src->vt & VT_BYREF) {
        *dest = *src;
        return S_OK;
    }
    return CopyValue(dest, *src);
}

HRESULT VariantCopyInd(VARIANT* dest, VARIANT* src) {
    if (!dest || !src) return E_INVALIDARG;
    if (!vx::IsValidVariantType(src->vt)) return DISP_E_BADVARTYPE;
    if (!(src->vt & VT_BYREF)) return VariantCopy(dest, src);
    VARIANT value;
    HRESULT hr = Dereference(*src, &value);
    if (FAILED(hr)) return hr;
    VARIANT copy;
    hr = CopyValue(&copy, value);
    if (FAILED(hr)) return hr;
    // `dest` may be `src`: a by-reference VARIANT owns nothing, so overwriting it frees nothing.
    if (dest != src) {
        hr = VariantClear(dest);
        if (FAILED(hr)) {
            VariantClear(&copy);
            return hr;
        }
    }
    *dest = copy;
    return S_OK;
}
