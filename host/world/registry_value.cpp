#include "world/registry_value.h"

#include <vector>

namespace vxhost {

std::optional<std::string> ReadUnnamedValue(HKEY root, const std::string& subkey) {
    vx::UniqueHKey key;
    if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS) return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key.get(), nullptr, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
    std::vector<BYTE> data(size + 1);
    if (RegQueryValueExA(key.get(), nullptr, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(data.data()));
}

}  // namespace vxhost
