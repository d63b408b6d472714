// Resource files (.res), as resource compilers write them for a linker: a list of entries,
// each a header (data size, header size, type, name, memory flags, language) and the data,
// every entry DWORD-aligned. The file starts with an empty entry that marks the 32-bit format.
// A module registers its resources from such a file (RegisterResourceFile, system/resources.h).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "base/types.h"

namespace vx {

// A type or a name: an ordinal, or a text (kept as the file has it, case and all).
using ResourceId = std::variant<WORD, std::u16string>;

struct ResourceFileEntry {
    ResourceId type;
    ResourceId name;
    WORD memoryFlags = 0;
    WORD language = 0;
    std::span<const BYTE> bytes;  // into the file's bytes
};

// The entries after the leading empty one. Nothing when the file does not start with that
// entry, or an entry's header or data runs past the end.
[[nodiscard]] std::optional<std::vector<ResourceFileEntry>> ReadResourceFile(std::span<const BYTE> bytes);

// A string table holds its strings in bundles of 16: bundle n (the RT_STRING resource's name)
// holds the strings numbered (n - 1) * 16 to (n - 1) * 16 + 15, each a 16-bit length and that
// many UTF-16 units; an absent string has length 0.
inline constexpr UINT kStringsPerBundle = 16;
using StringBundle = std::array<std::u16string, kStringsPerBundle>;
// Nothing when a length runs past the bytes.
[[nodiscard]] std::optional<StringBundle> ReadStringBundle(std::span<const BYTE> bytes);

}  // namespace vx
