// A registry key's unnamed string value, as the host reads class registrations and as the
// `registry` command prints it.
#pragma once

#include <optional>
#include <string>

#include "system/registry.h"

namespace vxhost {

// Nothing when the key is missing or its unnamed value is not a string.
std::optional<std::string> ReadUnnamedValue(HKEY root, const std::string& subkey);

}  // namespace vxhost
