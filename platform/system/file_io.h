// Whole-file reads and crash-safe whole-file rewrites for the platform's small text stores
// (profile files and the registry file).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

// What a whole-file read found. A store keeps its data in a file that it rewrites whole, and it
// must tell "no file yet" (start empty) from "a file it cannot read" (never replace it).
enum class FileRead {
    read,
    missing,     // nothing stands at the path, or a folder on the way is missing
    unreadable,  // something stands there that cannot be read: no read right, a directory, a
                 // loop of links, a device or pipe, an input error
};
FileRead ReadExistingFile(const std::filesystem::path& path, std::string& bytes);

// The file's bytes; nothing when it does not exist, is not a regular file or cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Replaces the file with `bytes` so that a crash at any moment leaves either the old or the new
// file: the bytes go to a temporary file in the same folder, which is flushed to disk and then
// renamed over the target. False, with the target untouched, when any step fails (missing
// folder, a directory in the file's place, a full disk ...).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vx
