// Loading and registering type libraries, with the classic entry points.
#pragma once

#include <cstdint>
#include <span>

#include "typelib/typeinfo.h"

// `path` names a binary type library file, or a module whose resource TYPELIB 1 holds one.
HRESULT LoadTypeLib(LPCOLESTR path, ITypeLib** lib);

namespace vx {

// A library from the bytes of a binary type library (a file's or a resource's contents).
HRESULT LoadTypeLibFromBytes(std::span<const std::uint8_t> bytes, ITypeLib** lib);

}  // namespace vx
