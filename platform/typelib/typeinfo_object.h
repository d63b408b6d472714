// The ITypeInfo of one type of a library model. Descriptions it hands out (TYPEATTR, FUNCDESC,
// VARDESC) are owned by the object until the caller releases them.
#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <unordered_map>

#include "typelib/typelib_object.h"

namespace vx::typelib {

class TypeInfoObject final : public ITypeInfo {
public:
    TypeInfoObject(ComPtr<TypeLibObject> library, std::size_t index);

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    HRESULT GetTypeAttr(TYPEATTR** attr) override;
    HRESULT GetTypeComp(ITypeComp** comp) override;
    HRESULT GetFuncDesc(UINT index, FUNCDESC** desc) override;
    HRESULT GetVarDesc(UINT index, VARDESC** desc) override;
    HRESULT GetNames(MEMBERID id, BSTR* names, UINT maxNames, UINT* count) override;
    HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* ref) override;
    HRESULT GetImplTypeFlags(UINT index, INT* flags) override;
    HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override;
    HRESULT Invoke(void* instance, MEMBERID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;
    HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* helpContext, BSTR* helpFile) override;
    HRESULT GetDllEntry(MEMBERID id, INVOKEKIND kind, BSTR* dll, BSTR* name, WORD* ordinal) override;
    HRESULT GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info) override;
    HRESULT AddressOfMember(MEMBERID id, INVOKEKIND kind, void** address) override;
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT GetMops(MEMBERID id, BSTR* mops) override;
    HRESULT GetContainingTypeLib(ITypeLib** lib, UINT* index) override;
    void ReleaseTypeAttr(TYPEATTR* attr) override;
    void ReleaseFuncDesc(FUNCDESC* desc) override;
    void ReleaseVarDesc(VARDESC* desc) override;

    // One handed-out description and the pointed-to types it refers to.
    struct Description {
        virtual ~Description() = default;
        std::deque<TYPEDESC> pointees;
    };

private:
    ~TypeInfoObject() = default;
    const TypeEntry& Type() const { return library_->Model().types[index_]; }
    TYPEDESC MakeTypeDesc(const TypeRef& type, Description& owner) const;
    void Keep(std::unique_ptr<Description> description, const void* key);
    void Forget(const void* key) { handedOut_.erase(key); }

    std::atomic<ULONG> refs_{1};
    ComPtr<TypeLibObject> library_;
    std::size_t index_;
    std::unordered_map<const void*, std::unique_ptr<Description>> handedOut_;
};

}  // namespace vx::typelib
