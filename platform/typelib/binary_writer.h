// Serialises a library model into the binary type library file (see binary_format.h).
#pragma once

#include <cstdint>
#include <vector>

#include "typelib/model.h"

namespace vx::typelib {

std::vector<std::uint8_t> WriteBinaryLibrary(const Library& library);

}  // namespace vx::typelib
