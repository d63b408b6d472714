// Reads the binary type library file (see binary_format.h) into a library model. Every field is
// bounds-checked and the result is checked for consistency (named types exist, kinds and counts
// are legal, nothing follows the file's last part), so a damaged file yields nothing rather than
// a model that the type-information objects trip on. References into an imported library resolve
// only for the libraries the platform carries built in.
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
