// The Windows directory, where profile routines put a file given by bare name, and the
// spelling of paths: the control writes paths with backslashes, the host system uses '/'.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/types.h"

// Copies the Windows directory into `buffer`. Returns its length without the NUL, or, when
// `size` is too small, the size needed including the NUL (and the buffer is left alone).
UINT GetWindowsDirectoryA(LPSTR buffer, UINT size);

namespace vx {

// Default: $XDG_CONFIG_HOME/tessarin/windows, else ~/.config/tessarin/windows. The folder is
// made on the first write that needs it. An empty path restores the default.
void SetWindowsDirectory(const std::filesystem::path& path);
std::filesystem::path WindowsDirectory();

// The per-user configuration folder of the platform ($XDG_CONFIG_HOME/tessarin or
// ~/.config/tessarin), the default home of the Windows directory and of the registry file.
std::filesystem::path ConfigurationDirectory();

// A path as the control spells it turned into a host path: backslashes become '/'.
std::filesystem::path NativePath(std::string_view path);

}  // namespace vx
