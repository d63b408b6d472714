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

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeAttr(TYPEATTR** attr) override;
    HRESULT STDMETHODCALLTYPE GetTypeComp(ITypeComp** comp) override;
    HRESULT STDMETHODCALLTYPE GetFuncDesc(UINT index, FUNCDESC** desc) override;
    HRESULT STDMETHODCALLTYPE GetVarDesc(UINT index, VARDESC** desc) override;
    HRESULT STDMETHODCALLTYPE GetNames(MEMBERID id, BSTR* names, UINT maxNames, UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetRefTypeOfImplType(UINT index, HREFTYPE* ref) override;
    HRESULT STDMETHODCALLTYPE GetImplTypeFlags(UINT index, INT* flags) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(void* instance, MEMBERID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* exception, UINT* argError) override;
    HRESULT STDMETHODCALLTYPE GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* helpContext,
                                               BSTR* helpFile) override;
    HRESULT STDMETHODCALLTYPE GetDllEntry(MEMBERID id, INVOKEKIND kind, BSTR* dll, BSTR* name, WORD* ordinal) override;
    HRESULT STDMETHODCALLTYPE GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE AddressOfMember(MEMBERID id, INVOKEKIND kind, void** address) override;
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE GetMops(MEMBERID id, BSTR* mops) override;
    HRESULT STDMETHODCALLTYPE GetContainingTypeLib(ITypeLib** lib, UINT* index) override;
    void STDMETHODCALLTYPE ReleaseTypeAttr(TYPEATTR* attr) override;
    void STDMETHODCALLTYPE ReleaseFuncDesc(FUNCDESC* desc) override;
    void STDMETHODCALLTYPE ReleaseVarDesc(VARDESC* desc) override;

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
