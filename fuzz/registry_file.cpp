// The registry file is outside input: any bytes must parse, and what was legible must write
// out in a form that reads back to the same tree.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "system/registry_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string once = vx::SerializeRegistry(vx::ParseRegistryFile(bytes));
    const std::string twice = vx::SerializeRegistry(vx::ParseRegistryFile(once));
    if (once != twice) __builtin_trap();
    return 0;
}
