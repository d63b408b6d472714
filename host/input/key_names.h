// The key names a script writes: Space, Enter, Escape, Tab, A to Z, 0 to 9, F1 to F12, or a
// virtual-key code in decimal (two digits or more; a single digit is that digit's key).
#pragma once

#include <optional>
#include <string_view>

namespace vxhost {

// The virtual-key code, or nothing for a word that names no key (or a code outside 1 to 254).
std::optional<int> VirtualKeyNamed(std::string_view name);

}  // namespace vxhost
