// Serialises a library model into the binary type library file (see binary_format.h), laid out
// as the system's own writer lays out the same library.
#pragma once

#include <cstdint>
#include <vector>

#include "typelib/model.h"

namespace vx::typelib {

std::vector<std::uint8_t> WriteBinaryLibrary(const Library& library);

}  // namespace vx::typelib
