/*
 * Reads the entries of a .res file and unpacks string-table bundles. ReadResourceFile steps an
 * offset from entry to entry through ReadEntry, and one malformed entry rejects the file. The
 * entries' bytes are views into the input, so that buffer must outlive them; ids are copied.
 */
#include "system/resources_file.h"

#include "gdi/image/byte_cursor.h"

namespace vx {
namespace {

constexpr WORD kOrdinalMark = 0xFFFF;
constexpr DWORD kMarkerHeaderSize = 32;

// An id is either the mark 0xFFFF and an ordinal, or UTF-16 units up to a zero; a first unit of
// zero gives an empty text.
std::optional<ResourceId> ReadId(ByteCursor& in) {
    const WORD first = in.U16();
    if (first == kOrdinalMark) {
        const WORD ordinal = in.U16();
        if (!in.ok()) return std::nullopt;
        return ordinal;
    }
    std::u16string text;
    for (WORD unit = first; in.ok() && unit != 0; unit = in.U16()) text.push_back(static_cast<char16_t>(unit));
    if (!in.ok()) return std::nullopt;
    return text;
}

// Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
std::size_t Aligned(std::size_t at) { return (at + 3) & ~std::size_t{3}; }

// The entry at the cursor; the cursor moves to the next entry's start.
std::optional<ResourceFileEntry> ReadEntry(std::span<const BYTE> file, std::size_t& at) {
    ByteCursor in(file, at);
    const DWORD dataSize = in.U32();
    const DWORD headerSize = in.U32();
    // The 8 bytes of the two sizes are already read but belong to the header, hence the + 8.
    // Subtracting headerSize, once it is known to fit, avoids a sum that could overflow.
    if (!in.ok() || headerSize > in.remaining() + 8 || dataSize > in.remaining() + 8 - headerSize) return std::nullopt;
    // This cursor's view ends with the header, so an unterminated name cannot run on into the
    // data.
    ByteCursor header(file.first(at + headerSize), at + 8);
    ResourceFileEntry entry;
    std::optional<ResourceId> type = ReadId(header);
    std::optional<ResourceId> name = type ? ReadId(header) : std::nullopt;
    if (!name) return std::nullopt;
    header.Skip(Aligned(header.position()) - header.position());
    header.Skip(4);  // data version
    entry.memoryFlags = header.U16();
    entry.language = header.U16();
    header.Skip(8);  // version and characteristics
    if (!header.ok()) return std::nullopt;
    entry.type = std::move(*type);
    entry.name = std::move(*name);
    entry.bytes = file.subspan(at + headerSize, dataSize);
    // Rounding may carry the offset past the end of the file, so the last entry needs no padding;
    // the caller's loop simply stops.
    at = Aligned(at + headerSize + dataSize);
    return entry;
}

bool IsFormatMarker(const ResourceFileEntry& entry) {
    return entry.bytes.empty() && entry.type == ResourceId{WORD{0}} && entry.name == ResourceId{WORD{0}};
}

}  // namespace

std::optional<std::vector<ResourceFileEntry>> ReadResourceFile(std::span<const BYTE> bytes) {
    std::size_t at = 0;
    std::optional<ResourceFileEntry> marker = ReadEntry(bytes, at);
    // The marker takes 8 bytes of sizes, 8 for two ordinals and 16 of fixed fields, 32 in all,
    // with no data.
    if (!marker || !IsFormatMarker(*marker) || at != kMarkerHeaderSize) return std::nullopt;
    std::vector<ResourceFileEntry> entries;
    while (at < bytes.size()) {
        std::optional<ResourceFileEntry> entry = ReadEntry(bytes, at);
        if (!entry) return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::optional<StringBundle> ReadStringBundle(std::span<const BYTE> bytes) {
    ByteCursor in(bytes);
    StringBundle bundle;
    for (std::u16string& text : bundle) {
        const WORD length = in.U16();
        for (WORD i = 0; i < length && in.ok(); ++i) text.push_back(static_cast<char16_t>(in.U16()));
    }
    if (!in.ok()) return std::nullopt;
    return bundle;
}

}  // namespace vx
