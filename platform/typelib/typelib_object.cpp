#include "typelib/typelib_object.h"

#include <cstring>

#include "typelib/names.h"
#include "typelib/standard_types.h"
#include "typelib/typeinfo_object.h"

namespace vx::typelib {

TypeLibObject::TypeLibObject(std::shared_ptr<const Library> library) : library_(std::move(library)) { CollectRefs(); }

void TypeLibObject::RegisterRef(const TypeName& name) {
    auto key = std::make_pair(name.library, name.name);
    if (hrefOf_.contains(key)) return;
    hrefOf_.emplace(std::move(key), static_cast<HREFTYPE>(hrefs_.size()));
    hrefs_.push_back(name);
}

void TypeLibObject::CollectRefs() {
    auto visit = [this](const TypeRef& t) {
        if (t.vt == VT_USERDEFINED) RegisterRef(t.target);
    };
    for (const TypeEntry& t : library_->types) {
        visit(t.aliasOf);
        for (const ImplementedType& i : t.implemented) RegisterRef(i.type);
        for (const Variable& v : t.variables) visit(v.type);
        for (const Function& f : t.functions) {
            visit(f.result);
            for (const Parameter& p : f.params) visit(p.type);
        }
    }
}

HREFTYPE TypeLibObject::RefFor(const TypeName& name) const {
    return hrefOf_.at(std::make_pair(name.library, name.name));
}

HRESULT TypeLibObject::ResolveRef(HREFTYPE ref, ITypeInfo** info) {
    if (!info) return E_INVALIDARG;
    *info = nullptr;
    if (ref >= hrefs_.size()) return TYPE_E_ELEMENTNOTFOUND;
    const TypeName& name = hrefs_[ref];
    if (name.library == kThisLibrary) {
        auto index = FindType(*library_, name.name);
        return index ? GetTypeInfo(static_cast<UINT>(*index), info) : TYPE_E_ELEMENTNOTFOUND;
    }
    const Import& import = library_->imports[static_cast<std::size_t>(name.library)];
    std::shared_ptr<const Library> imported = FindBuiltInLibrary(import.libid);
    if (!imported) return TYPE_E_LIBNOTREGISTERED;
    auto index = FindType(*imported, name.name);
    if (!index) return TYPE_E_ELEMENTNOTFOUND;
    return CreateTypeLib(std::move(imported))->GetTypeInfo(static_cast<UINT>(*index), info);
}

HRESULT TypeLibObject::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_ITypeLib) {
        *object = static_cast<ITypeLib*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG TypeLibObject::AddRef() { return ++refs_; }

ULONG TypeLibObject::Release() {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
}

UINT TypeLibObject::GetTypeInfoCount() { return static_cast<UINT>(library_->types.size()); }

HRESULT TypeLibObject::GetTypeInfo(UINT index, ITypeInfo** info) {
    if (!info) return E_INVALIDARG;
    *info = nullptr;
    if (index >= library_->types.size()) return TYPE_E_ELEMENTNOTFOUND;
    *info = new TypeInfoObject(ComPtr<TypeLibObject>(this), index);
    return S_OK;
}

HRESULT TypeLibObject::GetTypeInfoType(UINT index, TYPEKIND* kind) {
    if (!kind) return E_INVALIDARG;
    if (index >= library_->types.size()) return TYPE_E_ELEMENTNOTFOUND;
    *kind = library_->types[index].kind;
    return S_OK;
}

HRESULT TypeLibObject::GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) {
    if (!info) return E_INVALIDARG;
    *info = nullptr;
    if (guid == GUID_NULL) return TYPE_E_ELEMENTNOTFOUND;
    for (std::size_t i = 0; i < library_->types.size(); ++i)
        if (library_->types[i].guid == guid) return GetTypeInfo(static_cast<UINT>(i), info);
    return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeLibObject::GetLibAttr(TLIBATTR** attr) {
    if (!attr) return E_INVALIDARG;
    *attr = new TLIBATTR{library_->libid, library_->lcid, library_->syskind, library_->majorVersion,
                         library_->minorVersion, library_->flags};
    return S_OK;
}

void TypeLibObject::ReleaseTLibAttr(TLIBATTR* attr) { delete attr; }

HRESULT TypeLibObject::GetTypeComp(ITypeComp** comp) {
    if (comp) *comp = nullptr;
    return E_NOTIMPL;
}

HRESULT TypeLibObject::GetDocumentation(INT index, BSTR* name, BSTR* doc, DWORD* helpContext, BSTR* helpFile) {
    if (index < -1 || index >= static_cast<INT>(library_->types.size())) return TYPE_E_ELEMENTNOTFOUND;
    const Library& lib = *library_;
    bool ofLibrary = index == -1;
    const TypeEntry* type = ofLibrary ? nullptr : &lib.types[static_cast<std::size_t>(index)];
    PutText(name, ofLibrary ? lib.name : type->name);
    PutText(doc, ofLibrary ? lib.doc : type->doc);
    if (helpContext) *helpContext = ofLibrary ? lib.helpContext : type->helpContext;
    PutText(helpFile, lib.helpFile);
    return S_OK;
}

HRESULT TypeLibObject::IsName(LPOLESTR name, ULONG, BOOL* found) {
    if (!name || !found) return E_INVALIDARG;
    *found = FALSE;
    auto match = [&](const std::string& candidate) {
        if (*found || !SameNameIgnoringCase(candidate, name)) return;
        // The caller's buffer receives the library's own spelling; the lengths are equal.
        std::u16string spelling = WidenAnsi(candidate);
        std::memcpy(name, spelling.data(), spelling.size() * sizeof(OLECHAR));
        *found = TRUE;
    };
    for (const TypeEntry& t : library_->types) {
        match(t.name);
        for (const Variable& v : t.variables) match(v.name);
        for (const Function& f : t.functions) {
            match(f.name);
            for (const Parameter& p : f.params) match(p.name);
        }
    }
    return S_OK;
}

HRESULT TypeLibObject::FindName(LPOLESTR, ULONG, ITypeInfo**, MEMBERID*, USHORT*) { return E_NOTIMPL; }

ComPtr<ITypeLib> CreateTypeLib(std::shared_ptr<const Library> library) {
    return ComPtr<ITypeLib>::Adopt(new TypeLibObject(std::move(library)));
}

}  // namespace vx::typelib
