/*
 * Works out the per-user configuration folder and the Windows directory beneath it, and converts
 * backslash paths. An override set through SetWindowsDirectory comes first; without one, the
 * folder is derived from the environment again on each call, so later changes to those variables
 * show.
 */
#include "system/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace vx {
namespace {

std::optional<std::filesystem::path>& WindowsDirectoryOverride() {
    static std::optional<std::filesystem::path> path;
    return path;
}

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Used when HOME is unset or empty: the password database entry of the real user.
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return "/tmp";
}

}  // namespace

std::filesystem::path ConfigurationDirectory() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tessarin";
    return HomeDirectory() / ".config" / "tessarin";
}

void SetWindowsDirectory(const std::filesystem::path& path) {
    if (path.empty()) {
        WindowsDirectoryOverride().reset();
    } else {
        WindowsDirectoryOverride() = path;
    }
}

std::filesystem::path WindowsDirectory() {
    if (const auto& path = WindowsDirectoryOverride()) return *path;
    return ConfigurationDirectory() / "windows";
}

std::filesystem::path NativePath(std::string_view path) {
    std::string native(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

}  // namespace vx

UINT GetWindowsDirectoryA(LPSTR buffer, UINT size) {
    const std::string path = vx::WindowsDirectory().string();
    const auto length = static_cast<UINT>(path.size());
    // For a 6-character path, size 6 returns 7 and writes nothing, while size 7 copies the path
    // with its NUL and returns 6.
    if (!buffer || size <= length) return length + 1;
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return length;
}
