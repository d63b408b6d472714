/*
 * Opens a type library from bytes in memory or from a path and hands back an ITypeLib. A path is
 * tried first as a bare library file, then as a module that carries the library as a resource.
 * Both attempts end in LoadTypeLibFromBytes, which parses the bytes into a model and wraps that
 * model in an object.
 */
#include "system/file_io.h"
#include "system/module.h"
#include "system/resources.h"
#include "system/paths.h"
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

// A module holds its library as resource "TYPELIB" 1; loading the module registers its
// resources, and the library's bytes are copied before the module is let go.
HRESULT LoadTypeLibFromModule(const std::string& path, ITypeLib** lib) {
    HMODULE module = LoadLibraryA(path.c_str());
    if (!module) return TYPE_E_CANTLOADLIBRARY;
    // This result stands when the module has no such resource or its data cannot be locked.
    HRESULT hr = TYPE_E_CANTLOADLIBRARY;
    if (HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(1), "TYPELIB")) {
        const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, resource)));
        DWORD size = SizeofResource(module, resource);
        if (data) hr = vx::LoadTypeLibFromBytes(std::span(data, size), lib);
    }
    FreeLibrary(module);
    return hr;
}

}  // namespace

HRESULT LoadTypeLib(LPCOLESTR path, ITypeLib** lib) {
    if (!path || !lib) return E_INVALIDARG;
    *lib = nullptr;
    const std::string native = vx::NativePath(NarrowAnsi(path));
    std::optional<std::string> bytes = vx::ReadFileBytes(native);
    if (!bytes) return TYPE_E_CANTLOADLIBRARY;
    HRESULT hr =
        vx::LoadTypeLibFromBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), lib);
    // Bytes that do not parse as a library may belong to a module, so this one error leads to the
    // second attempt. A file that cannot be read has already returned above.
    if (hr == TYPE_E_CANTLOADLIBRARY) hr = LoadTypeLibFromModule(native, lib);
    return hr;
}
