// Reads the binary type library file (see binary_format.h). Every field is bounds-checked and
// the result is checked for consistency (named types exist, kinds and counts are legal), so a
// damaged file yields nothing rather than a model that the type-information objects trip on.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "typelib/model.h"

namespace vx::typelib {

// True when the bytes start like a binary type library (the magic only).
bool LooksLikeBinaryLibrary(std::span<const std::uint8_t> bytes);

std::optional<Library> ReadBinaryLibrary(std::span<const std::uint8_t> bytes);

}  // namespace vx::typelib
