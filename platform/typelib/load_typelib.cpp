#include <fstream>
#include <iterator>
#include <vector>

#include "typelib/binary_reader.h"
#include "typelib/typelib.h"
#include "typelib/typelib_object.h"

namespace {

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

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
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile(NarrowAnsi(path));
    if (!bytes) return TYPE_E_CANTLOADLIBRARY;
    return vx::LoadTypeLibFromBytes(*bytes, lib);
}
