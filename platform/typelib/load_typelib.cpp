#include "system/file_io.h"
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

HRESULT LoadTypeLib(LPCOLESTR path, ITypeLib** lib) {
    if (!path || !lib) return E_INVALIDARG;
    *lib = nullptr;
    std::optional<std::string> bytes = vx::ReadFileBytes(vx::NativePath(NarrowAnsi(path)));
    if (!bytes) return TYPE_E_CANTLOADLIBRARY;
    return vx::LoadTypeLibFromBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), lib);
}
