#include <cstring>
#include <string>

#include "module/help_folder.h"
#include "module/vxcmd_module.h"
#include "system/module.h"
#include "system/registry.h"

namespace {

// The classic buffers: MAX_PATH characters and their NUL.
constexpr DWORD kPathBuffer = 261;

// Only HKEY_CLASSES_ROOT is asked; the same key under the machine or user root does not count.
bool ReadRegisteredHelpDirectory(std::string& directory) {
    vx::UniqueHKey key;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, "Software\\Tessarin\\Brimlock\\HelpDirectory", 0, KEY_READ, key.put()) !=
        ERROR_SUCCESS)
        return false;
    char value[kPathBuffer] = {};
    DWORD size = sizeof value;
    if (RegQueryValueExA(key.get(), "", nullptr, nullptr, reinterpret_cast<LPBYTE>(value), &size) != ERROR_SUCCESS)
        return false;
    directory.assign(value, strnlen(value, sizeof value));
    return true;
}

std::string ModuleHelpFolder() {
    char path[kPathBuffer] = {};
    DWORD length = GetModuleFileNameA(AfxGetInstanceHandle(), path, sizeof path);
    return HelpFolderBeside(std::string_view(path, length < sizeof path ? length : sizeof path - 1));
}

}  // namespace

std::string GetHelpDirectory() {
    std::string directory;
    if (ReadRegisteredHelpDirectory(directory)) return directory;
    return ModuleHelpFolder();
}
