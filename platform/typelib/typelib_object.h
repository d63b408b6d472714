// The ITypeLib that describes a library model, and the link its type-information objects use
// to reach the library and the types it refers to.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "com/unknown.h"
#include "typelib/model.h"
#include "typelib/typeinfo.h"

namespace vx::typelib {

class TypeLibObject final : public ITypeLib {
public:
    explicit TypeLibObject(std::shared_ptr<const Library> library);

    const Library& Model() const { return *library_; }
    // The handle a TYPEDESC or an implemented-type entry carries for `name`.
    HREFTYPE RefFor(const TypeName& name) const;
    HRESULT ResolveRef(HREFTYPE ref, ITypeInfo** info);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    UINT STDMETHODCALLTYPE GetTypeInfoCount() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoType(UINT index, TYPEKIND* kind) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetLibAttr(TLIBATTR** attr) override;
    HRESULT STDMETHODCALLTYPE GetTypeComp(ITypeComp** comp) override;
    HRESULT STDMETHODCALLTYPE GetDocumentation(INT index, BSTR* name, BSTR* doc, DWORD* helpContext,
                                               BSTR* helpFile) override;
    HRESULT STDMETHODCALLTYPE IsName(LPOLESTR name, ULONG hash, BOOL* found) override;
    HRESULT STDMETHODCALLTYPE FindName(LPOLESTR name, ULONG hash, ITypeInfo** infos, MEMBERID* ids,
                                       USHORT* found) override;
    void STDMETHODCALLTYPE ReleaseTLibAttr(TLIBATTR* attr) override;

private:
    ~TypeLibObject() = default;
    void CollectRefs();
    void RegisterRef(const TypeName& name);

    std::atomic<ULONG> refs_{1};
    std::shared_ptr<const Library> library_;
    std::vector<TypeName> hrefs_;  // HREFTYPE n names hrefs_[n]
    std::map<std::pair<std::int32_t, std::string>, HREFTYPE> hrefOf_;
};

// A new ITypeLib over `library`.
ComPtr<ITypeLib> CreateTypeLib(std::shared_ptr<const Library> library);

}  // namespace vx::typelib
