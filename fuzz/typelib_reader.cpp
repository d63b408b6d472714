// Feeds arbitrary bytes to the binary type library reader and, when it accepts them, walks
// every description the type-information objects hand out.
#include <cstddef>
#include <cstdint>
#include <span>

#include "com/unknown.h"
#include "typelib/typelib.h"

namespace {

// Borrows `info`. The type attributes and each description fetched go back through the same
// object. References are resolved one level deep and not walked, so types that refer to each other
// cannot make this recurse.
void WalkType(ITypeInfo* info) {
    TYPEATTR* attr = nullptr;
    if (info->GetTypeAttr(&attr) != S_OK) return;
    for (UINT v = 0; v < attr->cVars; ++v) {
        VARDESC* desc = nullptr;
        // A failed call hands out no description, so there is nothing to release before moving on.
        if (info->GetVarDesc(v, &desc) != S_OK) continue;
        BSTR name = nullptr;
        info->GetDocumentation(desc->memid, &name, nullptr, nullptr, nullptr);
        SysFreeString(name);
        // The type descriptor holds a union: `hreftype` is meaningful for VT_USERDEFINED alone,
        // and for other types those bytes may be a pointer.
        if (desc->elemdescVar.tdesc.vt == VT_USERDEFINED) {
            ComPtr<ITypeInfo> ref;
            info->GetRefTypeInfo(desc->elemdescVar.tdesc.hreftype, ref.Put());
        }
        info->ReleaseVarDesc(desc);
    }
    for (UINT f = 0; f < attr->cFuncs; ++f) {
        FUNCDESC* desc = nullptr;
        if (info->GetFuncDesc(f, &desc) != S_OK) continue;
        BSTR names[8] = {};
        UINT count = 0;
        // At most 8 names are asked for, and the `count` strings filled in are the caller's to
        // free.
        info->GetNames(desc->memid, names, 8, &count);
        for (UINT i = 0; i < count; ++i) SysFreeString(names[i]);
        info->ReleaseFuncDesc(desc);
    }
    for (UINT i = 0; i < attr->cImplTypes; ++i) {
        HREFTYPE href = 0;
        ComPtr<ITypeInfo> ref;
        if (info->GetRefTypeOfImplType(i, &href) == S_OK) info->GetRefTypeInfo(href, ref.Put());
    }
    // Released last, because the three loops above read their counts from it.
    info->ReleaseTypeAttr(attr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ComPtr<ITypeLib> lib;
    if (vx::LoadTypeLibFromBytes(std::span(data, size), lib.Put()) != S_OK) return 0;
    for (UINT i = 0; i < lib->GetTypeInfoCount(); ++i) {
        ComPtr<ITypeInfo> info;
        if (lib->GetTypeInfo(i, info.Put()) == S_OK) WalkType(info.Get());
    }
    return 0;
}
