#include "typelib/typeinfo_object.h"

#include <algorithm>

#include "typelib/layout.h"
#include "typelib/names.h"

namespace vx::typelib {
namespace {

struct AttrDescription : TypeInfoObject::Description {
    TYPEATTR attr{};
};

struct FuncDescription : TypeInfoObject::Description {
    FUNCDESC desc{};
    std::vector<ELEMDESC> params;
};

struct VarDescription : TypeInfoObject::Description {
    VARDESC desc{};
    VARIANT value{};
};

}  // namespace

TypeInfoObject::TypeInfoObject(ComPtr<TypeLibObject> library, std::size_t index)
    : library_(std::move(library)), index_(index) {}

HRESULT TypeInfoObject::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_ITypeInfo) {
        *object = static_cast<ITypeInfo*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG TypeInfoObject::AddRef() { return ++refs_; }

ULONG TypeInfoObject::Release() {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
}

TYPEDESC TypeInfoObject::MakeTypeDesc(const TypeRef& type, Description& owner) const {
    TYPEDESC base{};
    base.vt = type.vt;
    if (type.vt == VT_USERDEFINED) base.hreftype = library_->RefFor(type.target);
    // Each pointer level wraps the one inside it; the innermost type is the base.
    for (int level = 0; level < type.pointers; ++level) {
        owner.pointees.push_back(base);
        base = TYPEDESC{};
        base.lptdesc = &owner.pointees.back();
        base.vt = VT_PTR;
    }
    return base;
}

void TypeInfoObject::Keep(std::unique_ptr<Description> description, const void* key) {
    handedOut_[key] = std::move(description);
}

HRESULT TypeInfoObject::GetTypeAttr(TYPEATTR** attr) {
    if (!attr) return E_INVALIDARG;
    const TypeEntry& t = Type();
    auto d = std::make_unique<AttrDescription>();
    TYPEATTR& a = d->attr;
    a.guid = t.guid;
    a.lcid = library_->Model().lcid;
    a.memidConstructor = MEMBERID_NIL;
    a.memidDestructor = MEMBERID_NIL;
    SYSKIND syskind = library_->Model().syskind;
    a.cbSizeInstance = InstanceSize(t, syskind);
    a.typekind = t.kind;
    a.cFuncs = static_cast<WORD>(t.functions.size());
    a.cVars = static_cast<WORD>(t.variables.size());
    a.cImplTypes = static_cast<WORD>(t.implemented.size());
    a.cbSizeVft = VirtualTableSize(t, syskind);
    a.cbAlignment = Alignment(t, syskind);
    a.wTypeFlags = t.flags;
    if (t.kind == TKIND_ALIAS) a.tdescAlias = MakeTypeDesc(t.aliasOf, *d);
    *attr = &d->attr;
    Keep(std::move(d), *attr);
    return S_OK;
}

void TypeInfoObject::ReleaseTypeAttr(TYPEATTR* attr) { Forget(attr); }

HRESULT TypeInfoObject::GetFuncDesc(UINT index, FUNCDESC** desc) {
    if (!desc) return E_INVALIDARG;
    *desc = nullptr;
    const TypeEntry& t = Type();
    if (index >= t.functions.size()) return TYPE_E_ELEMENTNOTFOUND;
    const Function& f = t.functions[index];
    auto d = std::make_unique<FuncDescription>();
    for (const Parameter& p : f.params) {
        ELEMDESC e{};
        e.tdesc = MakeTypeDesc(p.type, *d);
        e.paramdesc.wParamFlags = p.flags;
        d->params.push_back(e);
    }
    FUNCDESC& fd = d->desc;
    fd.memid = f.memid;
    fd.lprgelemdescParam = d->params.empty() ? nullptr : d->params.data();
    fd.funckind = t.kind == TKIND_DISPATCH ? FUNC_DISPATCH : FUNC_PUREVIRTUAL;
    fd.invkind = f.invokeKind;
    fd.callconv = CC_STDCALL;
    fd.cParams = static_cast<SHORT>(f.params.size());
    fd.oVft = t.kind == TKIND_DISPATCH ? 0 : VirtualTableOffset(t, index, library_->Model().syskind);
    fd.elemdescFunc.tdesc = MakeTypeDesc(f.result, *d);
    fd.wFuncFlags = f.flags;
    *desc = &d->desc;
    Keep(std::move(d), *desc);
    return S_OK;
}

void TypeInfoObject::ReleaseFuncDesc(FUNCDESC* desc) { Forget(desc); }

HRESULT TypeInfoObject::GetVarDesc(UINT index, VARDESC** desc) {
    if (!desc) return E_INVALIDARG;
    *desc = nullptr;
    const TypeEntry& t = Type();
    if (index >= t.variables.size()) return TYPE_E_ELEMENTNOTFOUND;
    const Variable& v = t.variables[index];
    auto d = std::make_unique<VarDescription>();
    VARDESC& vd = d->desc;
    vd.memid = v.memid;
    vd.elemdescVar.tdesc = MakeTypeDesc(v.type, *d);
    vd.wVarFlags = v.flags;
    if (v.value) {
        vd.varkind = VAR_CONST;
        d->value.vt = VT_I4;
        d->value.lVal = *v.value;
        vd.lpvarValue = &d->value;
    } else {
        vd.varkind = t.kind == TKIND_DISPATCH ? VAR_DISPATCH : VAR_PERINSTANCE;
    }
    *desc = &d->desc;
    Keep(std::move(d), *desc);
    return S_OK;
}

void TypeInfoObject::ReleaseVarDesc(VARDESC* desc) { Forget(desc); }

HRESULT TypeInfoObject::GetNames(MEMBERID id, BSTR* names, UINT maxNames, UINT* count) {
    if (!names || !count) return E_INVALIDARG;
    *count = 0;
    const TypeEntry& t = Type();
    auto put = [&](const std::string& name) {
        if (*count < maxNames) names[(*count)++] = SysAllocStringFromAnsi(name);
    };
    for (const Function& f : t.functions) {
        if (f.memid != id) continue;
        put(f.name);
        for (const Parameter& p : f.params) put(p.name);
        return S_OK;
    }
    for (const Variable& v : t.variables) {
        if (v.memid != id) continue;
        put(v.name);
        return S_OK;
    }
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeInfoObject::GetRefTypeOfImplType(UINT index, HREFTYPE* ref) {
    if (!ref) return E_INVALIDARG;
    const TypeEntry& t = Type();
    if (index >= t.implemented.size()) return TYPE_E_ELEMENTNOTFOUND;
    *ref = library_->RefFor(t.implemented[index].type);
    return S_OK;
}

HRESULT TypeInfoObject::GetImplTypeFlags(UINT index, INT* flags) {
    if (!flags) return E_INVALIDARG;
    const TypeEntry& t = Type();
    if (index >= t.implemented.size()) return TYPE_E_ELEMENTNOTFOUND;
    *flags = t.implemented[index].flags;
    return S_OK;
}

HRESULT TypeInfoObject::GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) {
    if (!names || !ids || count == 0) return E_INVALIDARG;
    std::fill(ids, ids + count, MEMBERID_NIL);
    const TypeEntry& t = Type();
    auto function = std::find_if(t.functions.begin(), t.functions.end(),
                                 [&](const Function& f) { return SameNameIgnoringCase(f.name, names[0]); });
    if (function != t.functions.end()) {
        ids[0] = function->memid;
        HRESULT hr = S_OK;
        // Further names are the method's parameters; their ids are their positions.
        for (UINT n = 1; n < count; ++n) {
            auto p = std::find_if(function->params.begin(), function->params.end(),
                                  [&](const Parameter& param) { return SameNameIgnoringCase(param.name, names[n]); });
            if (p == function->params.end()) hr = DISP_E_UNKNOWNNAME;
            else ids[n] = static_cast<MEMBERID>(p - function->params.begin());
        }
        return hr;
    }
    auto variable = std::find_if(t.variables.begin(), t.variables.end(),
                                 [&](const Variable& v) { return SameNameIgnoringCase(v.name, names[0]); });
    if (variable == t.variables.end()) return DISP_E_UNKNOWNNAME;
    ids[0] = variable->memid;
    return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT TypeInfoObject::GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* helpContext, BSTR* helpFile) {
    const TypeEntry& t = Type();
    auto answer = [&](const std::string& n, const std::string& d, DWORD context) {
        PutText(name, n);
        PutText(doc, d);
        if (helpContext) *helpContext = context;
        PutText(helpFile, library_->Model().helpFile);
        return S_OK;
    };
    if (id == MEMBERID_NIL) return answer(t.name, t.doc, t.helpContext);
    for (const Function& f : t.functions)
        if (f.memid == id) return answer(f.name, f.doc, f.helpContext);
    for (const Variable& v : t.variables)
        if (v.memid == id) return answer(v.name, v.doc, v.helpContext);
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeInfoObject::GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info) { return library_->ResolveRef(ref, info); }

HRESULT TypeInfoObject::GetContainingTypeLib(ITypeLib** lib, UINT* index) {
    if (!lib) return E_INVALIDARG;
    *lib = ComPtr<ITypeLib>(library_.Get()).Detach();
    if (index) *index = static_cast<UINT>(index_);
    return S_OK;
}

// Calling through a type description, entry points and instance creation are not offered:
// the control dispatches through its own table and callers create objects by class id.
HRESULT TypeInfoObject::Invoke(void*, MEMBERID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) { return E_NOTIMPL; }
HRESULT TypeInfoObject::GetTypeComp(ITypeComp** comp) {
    if (comp) *comp = nullptr;
    return E_NOTIMPL;
}
HRESULT TypeInfoObject::GetDllEntry(MEMBERID, INVOKEKIND, BSTR*, BSTR*, WORD*) { return E_NOTIMPL; }
HRESULT TypeInfoObject::AddressOfMember(MEMBERID, INVOKEKIND, void**) { return E_NOTIMPL; }
HRESULT TypeInfoObject::CreateInstance(IUnknown*, REFIID, void** object) {
    if (object) *object = nullptr;
    return E_NOTIMPL;
}
HRESULT TypeInfoObject::GetMops(MEMBERID, BSTR* mops) {
    if (mops) *mops = nullptr;
    return E_NOTIMPL;
}

}  // namespace vx::typelib
