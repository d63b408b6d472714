/*
 * Creates, copies, indexes and destroys SAFEARRAYs. The element type stored ahead of the header
 * drives the work: it sets the element size, and it tells CopyElement and FreeElement whether a
 * slot owns a string, an interface or a VARIANT. Creation and copying both go through
 * AllocateDescriptor and then AllocateData, and destruction runs in the reverse order. Locks are a
 * plain count in the header, and an array can be destroyed only when that count is zero.
 */
#include "com/safearray.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "com/unknown.h"

// Layout: one block holds the element type, then the SAFEARRAY header with its cDims bounds;
// the elements live in a second, zero-filled block (so BSTRs and interfaces start null and
// VARIANTs start VT_EMPTY).

namespace {

// Distance from the start of the block to the header. It is a full alignment unit of SAFEARRAY,
// not just the size of a VARTYPE, so that the header stays aligned.
constexpr std::size_t kTypeSlot = alignof(SAFEARRAY) > sizeof(VARTYPE) ? alignof(SAFEARRAY) : sizeof(VARTYPE);
// cLocks is a wider ULONG, but SafeArrayLock stops at this value.
constexpr USHORT kMaxLocks = 0xFFFF;

// Zero means the type cannot be an array element. SafeArrayCreate refuses such types, which also
// keeps AllocateData from dividing by zero.
ULONG ElementSize(VARTYPE vt) {
    switch (vt) {
    case VT_I1: case VT_UI1: return 1;
    case VT_I2: case VT_UI2: case VT_BOOL: return 2;
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_R4: case VT_ERROR: return 4;
    case VT_I8: case VT_UI8: case VT_R8: case VT_CY: case VT_DATE: return 8;
    case VT_BSTR: return sizeof(BSTR);
    case VT_UNKNOWN: case VT_DISPATCH: return sizeof(IUnknown*);
    case VT_VARIANT: return sizeof(VARIANT);
    default: return 0;
    }
}

USHORT FeaturesOf(VARTYPE vt) {
    switch (vt) {
    case VT_BSTR: return FADF_BSTR | FADF_HAVEVARTYPE;
    case VT_UNKNOWN: return FADF_UNKNOWN | FADF_HAVEVARTYPE;
    case VT_DISPATCH: return FADF_DISPATCH | FADF_HAVEVARTYPE;
    case VT_VARIANT: return FADF_VARIANT | FADF_HAVEVARTYPE;
    default: return FADF_HAVEVARTYPE;
    }
}

// Works only for descriptors made by AllocateDescriptor, since it steps back into the type slot
// placed before the header.
std::byte* BlockOf(SAFEARRAY* array) { return reinterpret_cast<std::byte*>(array) - kTypeSlot; }

VARTYPE TypeOf(SAFEARRAY* array) {
    VARTYPE vt;
    std::memcpy(&vt, BlockOf(array), sizeof vt);
    return vt;
}

// Product of the dimensions' element counts; nothing when it does not fit in memory.
bool CountElements(SAFEARRAY* array, std::size_t* count) {
    std::size_t total = 1;
    for (USHORT i = 0; i < array->cDims; ++i) {
        std::size_t n = array->rgsabound[i].cElements;
        // Tested before multiplying, so the product never wraps. The check for zero avoids a
        // division by zero; one empty dimension makes the whole count 0.
        if (n != 0 && total > std::numeric_limits<std::size_t>::max() / n) return false;
        total *= n;
    }
    *count = total;
    return true;
}

// Ignores the overflow result because AllocateData made the same count when the array was created.
// This holds only while the bounds stay unchanged.
std::size_t TotalElements(SAFEARRAY* array) {
    std::size_t count = 0;
    CountElements(array, &count);
    return count;
}

// Releases what a slot owns and leaves it empty; plain numbers need nothing.
void FreeElement(VARTYPE vt, void* element) {
    switch (vt) {
    case VT_BSTR: {
        BSTR* text = static_cast<BSTR*>(element);
        SysFreeString(*text);
        *text = nullptr;
        break;
    }
    case VT_UNKNOWN: case VT_DISPATCH: {
        // One cast serves both types because IDispatch derives from IUnknown alone, so the
        // pointers coincide.
        IUnknown** object = static_cast<IUnknown**>(element);
        if (*object) (*object)->Release();
        *object = nullptr;
        break;
    }
    case VT_VARIANT: VariantClear(static_cast<VARIANT*>(element)); break;
    default: break;
    }
}

// Copies one element into a slot that holds nothing to free.
HRESULT CopyElement(VARTYPE vt, void* target, const void* source, ULONG size) {
    switch (vt) {
    case VT_BSTR: {
        BSTR text = *static_cast<const BSTR*>(source);
        // Copying by byte length keeps embedded nulls and odd lengths. A null string stays null
        // and is not an error.
        BSTR copy = text ? SysAllocStringByteLen(reinterpret_cast<LPCSTR>(text), SysStringByteLen(text)) : nullptr;
        if (text && !copy) return E_OUTOFMEMORY;
        *static_cast<BSTR*>(target) = copy;
        return S_OK;
    }
    case VT_UNKNOWN: case VT_DISPATCH: {
        IUnknown* object = *static_cast<IUnknown* const*>(source);
        if (object) object->AddRef();
        *static_cast<IUnknown**>(target) = object;
        return S_OK;
    }
    case VT_VARIANT:
        // VariantCopy clears its target first, so the raw bytes there must become a valid empty
        // VARIANT before the call.
        VariantInit(static_cast<VARIANT*>(target));
        return VariantCopy(static_cast<VARIANT*>(target), static_cast<VARIANT*>(const_cast<void*>(source)));
    default:
        std::memcpy(target, source, size);
        return S_OK;
    }
}

// The element at `indices`, or null when an index is out of bounds. indices[0] is the first
// dimension's (the descriptor's last bound), and the first dimension varies fastest in memory.
std::byte* ElementAt(SAFEARRAY* array, const LONG* indices) {
    // With dimensions of 3 and 4 elements, lower bounds 0 and indices {1, 2}, the offset is 1 + 2
    // * 3 = 7 elements; at 4 bytes each that is byte 28.
    std::size_t offset = 0;
    std::size_t stride = 1;
    for (USHORT k = 0; k < array->cDims; ++k) {
        const SAFEARRAYBOUND& bound = array->rgsabound[array->cDims - 1 - k];
        // Computed in 64 bits because an index minus a negative lower bound can exceed a LONG, as
        // in 2147483647 - (-1).
        long long position = static_cast<long long>(indices[k]) - bound.lLbound;
        // An empty dimension rejects every index here, so the null pvData of an empty array is
        // never used.
        if (position < 0 || position >= static_cast<long long>(bound.cElements)) return nullptr;
        offset += static_cast<std::size_t>(position) * stride;
        stride *= bound.cElements;
    }
    return static_cast<std::byte*>(array->pvData) + offset * array->cbElements;
}

SAFEARRAY* AllocateDescriptor(VARTYPE vt, UINT dims) {
    // The size is counted from the offset of rgsabound because the structure declares one bound
    // while the array needs `dims` of them.
    std::size_t size = kTypeSlot + offsetof(SAFEARRAY, rgsabound) + dims * sizeof(SAFEARRAYBOUND);
    // Zeroed memory also gives a lock count of 0 and a null pvData, so a descriptor without data
    // is valid.
    auto* block = static_cast<std::byte*>(std::calloc(1, size));
    if (!block) return nullptr;
    std::memcpy(block, &vt, sizeof vt);
    auto* array = reinterpret_cast<SAFEARRAY*>(block + kTypeSlot);
    array->cDims = static_cast<USHORT>(dims);
    array->fFeatures = FeaturesOf(vt);
    array->cbElements = ElementSize(vt);
    return array;
}

// Frees from the start of the block, since the header pointer is not what calloc returned. The
// data block must be freed before this, as its only pointer is in the header.
void FreeDescriptor(SAFEARRAY* array) { std::free(BlockOf(array)); }

bool AllocateData(SAFEARRAY* array) {
    std::size_t count = 0;
    // Guards the byte size too: the element count may fit in a size_t while count times cbElements
    // does not.
    if (!CountElements(array, &count) || count > std::numeric_limits<std::size_t>::max() / array->cbElements)
        return false;
    // An array without elements is valid and keeps pvData null.
    if (count == 0) return true;
    array->pvData = std::calloc(count, array->cbElements);
    return array->pvData != nullptr;
}

// The elements go first, as they may own strings or interfaces that freeing the block would leak.
// Their number comes from the bounds, so the descriptor must still be intact.
void DestroyData(SAFEARRAY* array) {
    VARTYPE vt = TypeOf(array);
    std::size_t count = TotalElements(array);
    auto* data = static_cast<std::byte*>(array->pvData);
    for (std::size_t i = 0; data && i < count; ++i) FreeElement(vt, data + i * array->cbElements);
    std::free(array->pvData);
    array->pvData = nullptr;
}

}  // namespace

SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT dims, const SAFEARRAYBOUND* bounds) {
    // cDims is a USHORT, so a larger dimension count would be cut off.
    if (dims == 0 || dims > 0xFFFF || !bounds || ElementSize(vt) == 0) return nullptr;
    SAFEARRAY* array = AllocateDescriptor(vt, dims);
    if (!array) return nullptr;
    // The caller lists the first dimension first; the descriptor keeps the last one first.
    for (UINT i = 0; i < dims; ++i) array->rgsabound[i] = bounds[dims - 1 - i];
    if (!AllocateData(array)) {
        FreeDescriptor(array);
        return nullptr;
    }
    return array;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, ULONG elements) {
    SAFEARRAYBOUND bound{elements, lowerBound};
    return SafeArrayCreate(vt, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
    if (!array) return S_OK;
    // A locked array is left untouched, so pointers obtained from SafeArrayAccessData stay valid.
    // VariantClear passes this error on.
    if (array->cLocks > 0) return DISP_E_ARRAYISLOCKED;
    DestroyData(array);
    FreeDescriptor(array);
    return S_OK;
}

// Makes a deep copy with its own strings and interface references. A null source succeeds and
// gives a null copy. The copy starts unlocked whatever the source's lock count.
HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy) {
    if (!copy) return E_INVALIDARG;
    *copy = nullptr;
    if (!source) return S_OK;
    VARTYPE vt = TypeOf(source);
    SAFEARRAY* result = AllocateDescriptor(vt, source->cDims);
    if (!result) return E_OUTOFMEMORY;
    // Both descriptors keep the bounds in the same reversed order, so they are copied as they
    // stand.
    std::memcpy(result->rgsabound, source->rgsabound, source->cDims * sizeof(SAFEARRAYBOUND));
    if (!AllocateData(result)) {
        FreeDescriptor(result);
        return E_OUTOFMEMORY;
    }
    std::size_t count = TotalElements(source);
    auto* from = static_cast<const std::byte*>(source->pvData);
    auto* to = static_cast<std::byte*>(result->pvData);
    for (std::size_t i = 0; i < count; ++i) {
        HRESULT hr = CopyElement(vt, to + i * result->cbElements, from + i * source->cbElements, source->cbElements);
        if (FAILED(hr)) {
            // Slots not reached yet are still zero, which FreeElement treats as empty, so a
            // half-filled copy can be destroyed normally.
            SafeArrayDestroy(result);
            return hr;
        }
    }
    *copy = result;
    return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* array) { return array ? array->cDims : 0; }

UINT SafeArrayGetElemsize(SAFEARRAY* array) { return array ? array->cbElements : 0; }

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* vt) {
    if (!array || !vt) return E_INVALIDARG;
    *vt = TypeOf(array);
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dim, LONG* bound) {
    if (!array || !bound) return E_INVALIDARG;
    if (dim < 1 || dim > array->cDims) return DISP_E_BADINDEX;
    // Dimensions count from 1 and are stored backwards: with three of them, dimension 1 is entry 2
    // and dimension 3 is entry 0. The upper bound is inclusive, so lower bound 1 with 5 elements
    // gives 5, and an empty dimension gives one less than its lower bound.
    const SAFEARRAYBOUND& b = array->rgsabound[array->cDims - dim];
    *bound = static_cast<LONG>(static_cast<long long>(b.lLbound) + b.cElements - 1);
    return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dim, LONG* bound) {
    if (!array || !bound) return E_INVALIDARG;
    if (dim < 1 || dim > array->cDims) return DISP_E_BADINDEX;
    *bound = array->rgsabound[array->cDims - dim].lLbound;
    return S_OK;
}

// Locks nest: each successful call needs its own SafeArrayUnlock before the array can be
// destroyed.
HRESULT SafeArrayLock(SAFEARRAY* array) {
    if (!array) return E_INVALIDARG;
    if (array->cLocks >= kMaxLocks) return E_UNEXPECTED;
    ++array->cLocks;
    return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* array) {
    if (!array) return E_INVALIDARG;
    // Refusing an unmatched unlock keeps the unsigned count from wrapping round to a huge value.
    if (array->cLocks == 0) return E_UNEXPECTED;
    --array->cLocks;
    return S_OK;
}

// Success holds a lock until SafeArrayUnaccessData. Check the HRESULT and not the pointer, because
// an empty array succeeds with null data.
HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
    if (!array || !data) return E_INVALIDARG;
    HRESULT hr = SafeArrayLock(array);
    *data = SUCCEEDED(hr) ? array->pvData : nullptr;
    return hr;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) { return SafeArrayUnlock(array); }

HRESULT SafeArrayGetElement(SAFEARRAY* array, const LONG* indices, void* value) {
    if (!array || !indices || !value) return E_INVALIDARG;
    const std::byte* element = ElementAt(array, indices);
    if (!element) return DISP_E_BADINDEX;
    // CopyElement overwrites `value` without freeing what it held, so the caller must release any
    // earlier contents first.
    return CopyElement(TypeOf(array), value, element, array->cbElements);
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* indices, const void* value) {
    if (!array || !indices) return E_INVALIDARG;
    std::byte* element = ElementAt(array, indices);
    if (!element) return DISP_E_BADINDEX;
    VARTYPE vt = TypeOf(array);
    // Strings and interfaces are passed as the value itself, everything else by address.
    const bool byValue = vt == VT_BSTR || vt == VT_UNKNOWN || vt == VT_DISPATCH;
    // A null string or interface is a legitimate value and empties the slot; for the other types
    // null means there is no address to read from.
    if (!value && !byValue) return E_INVALIDARG;
    // For these types `value` is itself the pointer to store, so its own address serves as the
    // source slot that CopyElement reads.
    const void* source = byValue ? static_cast<const void*>(&value) : value;
    // Copy first: the new value may be (or contain) the element it replaces.
    alignas(VARIANT) std::byte copy[sizeof(VARIANT)];
    // The buffer fits every element type, VARIANT being the largest. If the copy fails, the old
    // element is still in place.
    HRESULT hr = CopyElement(vt, copy, source, array->cbElements);
    if (FAILED(hr)) return hr;
    FreeElement(vt, element);
    // Moves ownership into the slot byte for byte, so the local copy must not be freed afterwards.
    std::memcpy(element, copy, array->cbElements);
    return S_OK;
}
