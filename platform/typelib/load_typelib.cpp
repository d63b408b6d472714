#include "system/file_io.h"
#include "system/module.h"
#include "system/paths.h"
#include "system/resources.h"
#include "typelib/binary_reader.h"
#include "typelib/typelib.h"
#include "typelib/typelib_object.h"

namespace vx {

HRESULT LoadTypeLibFromBytes(std::span<const std::uint8_t> bytes, ITypeLib** lib) {
    if (!lib) return E_INVALIDARG;
    *lib = nullptr;
    std::optional<typelib::Library> library = typelib::ReadBinaryLibrary(bytes);
    if (!library) return TYPE_E_CANTLOADLIBRARY;
    *lib = typelib::CreateTypeLib(std::make_shared<const typelib::Library>(std::move(*library))).Detach();
    return S_OK;
}

}  // namespace vx

namespace {

// A module file carries its library as the resource "TYPELIB" 1.
HRESULT LoadModuleTypeLib(const std::string& path, ITypeLib** lib) {
    HMODULE module = LoadLibraryA(path.c_str());
    if (!module) return TYPE_E_CANTLOADLIBRARY;
    HRESULT hr = TYPE_E_CANTLOADLIBRARY;
    if (HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(1), "TYPELIB")) {
        const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, resource)));
        if (bytes) hr = vx::LoadTypeLibFromBytes(std::span(bytes, SizeofResource(module, resource)), lib);
    }
    FreeLibrary(module);
    return hr;
}

}  // namespace

HRESULT LoadTypeLib(LPCOLESTR path, ITypeLib** lib) {
    if (!path || !lib) return E_INVALIDARG;
    *lib = nullptr;
    const std::string nativePath = vx::NativePath(NarrowAnsi(path)).string();
    std::optional<std::string> bytes = vx::ReadFileBytes(nativePath);
    if (!bytes) return TYPE_E_CANTLOADLIBRARY;
    HRESULT hr =
        vx::LoadTypeLibFromBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), lib);
    if (FAILED(hr)) hr = LoadModuleTypeLib(nativePath, lib);
    return hr;
}
