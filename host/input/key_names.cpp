/*
 * Resolves a key word by trying the named keys, then single characters, then numbers with or
 * without a leading F.
 */
#include "input/key_names.h"

#include <charconv>

#include "window/messages.h"

namespace vxhost {

std::optional<int> VirtualKeyNamed(std::string_view name) {
    if (name == "Space") return VK_SPACE;
    if (name == "Enter") return VK_RETURN;
    if (name == "Escape") return VK_ESCAPE;
    if (name == "Tab") return VK_TAB;
    // Letter and digit keys have their upper-case character as virtual-key code.
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) return name[0];
    int number = 0;
    // A lone F was taken as a letter above, so here F introduces a number.
    const auto digits = name.substr(name.starts_with('F') ? 1 : 0);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Trailing characters and a leading zero are refused, as in 12x and F05.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || digits[0] == '0')
        return std::nullopt;
    // F5 gives VK_F1 + 4; F13 gives nothing.
    if (name.starts_with('F')) return number <= 12 ? std::optional<int>(VK_F1 + number - 1) : std::nullopt;
    if (digits.size() < 2 || number > 254) return std::nullopt;
    return number;
}

}  // namespace vxhost
