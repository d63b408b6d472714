// Standard base64 (RFC 4648 alphabet, '=' padding), as text bags store picture files.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/types.h"

namespace vx {

std::string EncodeBase64(std::span<const BYTE> bytes);
// Nothing for text that is not canonical base64: a character outside the alphabet, a length
// that is not a multiple of four, padding anywhere but the end.
std::optional<std::vector<BYTE>> DecodeBase64(std::string_view text);

}  // namespace vx
