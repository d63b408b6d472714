// Whole-file reads and crash-safe whole-file rewrites for the platform's small text stores
// (profile files and the registry file).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

// The file's bytes; nothing when it does not exist, is not a regular file or cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Replaces the file with `bytes` so that a crash at any moment leaves either the old or the new
// file: the bytes go to a temporary file in the same folder, which is flushed to disk and then
// renamed over the target. False, with the target untouched, when any step fails (missing
// folder, a directory in the file's place, a full disk ...).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vx
