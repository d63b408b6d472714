/*
 * Turns the descriptors that ITypeInfo hands out into plain values that own their strings, so
 * tests can compare them after the descriptors are released. ReadVar and ReadFunc fetch a
 * descriptor, spell its types through TypeText, look up names by member id, and release the
 * descriptor last. TypeText in turn relies on VtName for plain types and on TypeNameOf for types
 * defined elsewhere.
 */
#include "typelib_test_support.h"

#include <gtest/gtest.h>

#include "com/unknown.h"

namespace typelib_test {

std::string TypeNameOf(ITypeInfo* info) {
    BStr name;
    EXPECT_EQ(info->GetDocumentation(MEMBERID_NIL, name.Put(), nullptr, nullptr, nullptr), S_OK);
    return name.Ansi();
}

std::string VtName(VARTYPE vt) {
    switch (vt) {
    case VT_I2: return "short";
    case VT_I4: return "long";
    case VT_R4: return "float";
    case VT_R8: return "double";
    case VT_CY: return "CURRENCY";
    case VT_DATE: return "DATE";
    case VT_BSTR: return "BSTR";
    case VT_DISPATCH: return "IDispatch*";
    case VT_ERROR: return "SCODE";
    case VT_BOOL: return "VARIANT_BOOL";
    case VT_VARIANT: return "VARIANT";
    case VT_UNKNOWN: return "IUnknown*";
    case VT_I1: return "char";
    case VT_UI1: return "BYTE";
    case VT_UI2: return "USHORT";
    case VT_UI4: return "ULONG";
    case VT_INT: return "int";
    case VT_UINT: return "UINT";
    case VT_VOID: return "void";
    case VT_HRESULT: return "HRESULT";
    default: return "vt" + std::to_string(vt);
    }
}

std::string TypeText(ITypeInfo* owner, const TYPEDESC& type) {
    switch (type.vt) {
    // Pointers recurse and add a star on the way out, so a pointer to a BSTR becomes "BSTR*".
    case VT_PTR: return TypeText(owner, *type.lptdesc) + "*";
    case VT_USERDEFINED: {
        ComPtr<ITypeInfo> target;
        // A reference handle has meaning only to the type info it came from, hence the owner
        // parameter passed down the recursion.
        if (owner->GetRefTypeInfo(type.hreftype, target.Put()) != S_OK) return "<unresolved>";
        return TypeNameOf(target.Get());
    }
    default: return VtName(type.vt);
    }
}

VarView ReadVar(ITypeInfo* info, UINT index) {
    VARDESC* desc = nullptr;
    EXPECT_EQ(info->GetVarDesc(index, &desc), S_OK);
    // EXPECT records the failure but carries on, so this return prevents a null dereference.
    if (!desc) return {};
    VarView view;
    view.memid = desc->memid;
    view.flags = desc->wVarFlags;
    view.kind = desc->varkind;
    view.type = TypeText(info, desc->elemdescVar.tdesc);
    // The value pointer shares a union with the instance offset and is valid for constants alone.
    if (desc->varkind == VAR_CONST) {
        EXPECT_EQ(desc->lpvarValue->vt, VT_I4);
        view.value = desc->lpvarValue->lVal;
    }
    BStr name, doc;
    EXPECT_EQ(info->GetDocumentation(desc->memid, name.Put(), doc.Put(), nullptr, nullptr), S_OK);
    view.name = name.Ansi();
    view.doc = doc.Ansi();
    info->ReleaseVarDesc(desc);
    return view;
}

FuncView ReadFunc(ITypeInfo* info, UINT index) {
    FUNCDESC* desc = nullptr;
    EXPECT_EQ(info->GetFuncDesc(index, &desc), S_OK);
    if (!desc) return {};
    FuncView view;
    view.memid = desc->memid;
    view.kind = desc->funckind;
    view.invoke = desc->invkind;
    view.result = TypeText(info, desc->elemdescFunc.tdesc);
    // There is room for the method's name and 15 parameters.
    BSTR names[16] = {};
    UINT count = 0;
    EXPECT_EQ(info->GetNames(desc->memid, names, 16, &count), S_OK);
    EXPECT_EQ(count, static_cast<UINT>(desc->cParams) + 1);
    view.name = AnsiFromBstr(names[0]);
    for (SHORT i = 0; i < desc->cParams; ++i) {
        const ELEMDESC& e = desc->lprgelemdescParam[i];
        // Slot 0 holds the method's name, so parameter i is named by slot i + 1.
        view.params.push_back({TypeText(info, e.tdesc) + " " + AnsiFromBstr(names[i + 1]), e.paramdesc.wParamFlags});
    }
    // The caller owns the strings GetNames returns, so they are freed once copied.
    for (UINT i = 0; i < count; ++i) SysFreeString(names[i]);
    info->ReleaseFuncDesc(desc);
    return view;
}

}  // namespace typelib_test
