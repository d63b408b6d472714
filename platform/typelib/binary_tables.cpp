/*
 * Appends entries to the byte buffers of the file's tables and hands back each entry's offset,
 * which other records then store as the reference to it. Each Add first looks for an equal entry
 * and returns its offset, so asking again is harmless and gives the same answer. Names and GUIDs
 * are also linked into hash chains through a word inside each entry.
 */
#include "typelib/binary_tables.h"

#include <algorithm>

namespace vx::typelib::binary {

void SegmentBytes::U16(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
}

void SegmentBytes::U32(std::uint32_t v) {
    U16(static_cast<std::uint16_t>(v));
    U16(static_cast<std::uint16_t>(v >> 16));
}

void SegmentBytes::Guid(const GUID& guid) {
    U32(guid.Data1);
    U16(guid.Data2);
    U16(guid.Data3);
    for (BYTE b : guid.Data4) U8(b);
}

// Alignment counts from the start of the buffer, the minimum from start: an entry begun at 8 and
// now ending at 11 is padded to 12, or to 16 with a minimum of 8.
void SegmentBytes::Pad(std::size_t start, std::size_t minimum) {
    while (bytes_.size() % 4 != 0 || bytes_.size() - start < minimum) U8(kPadding);
}

void SegmentBytes::PatchU8(std::size_t at, std::uint8_t v) { bytes_[at] = v; }

void SegmentBytes::PatchI32(std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

std::int32_t StringTable::Add(std::string_view text) {
    if (text.empty()) return kNone;
    if (auto it = offsets_.find(text); it != offsets_.end()) return it->second;
    std::int32_t offset = bytes_.Offset();
    bytes_.U16(static_cast<std::uint16_t>(text.size()));
    bytes_.Text(text);
    bytes_.Pad(static_cast<std::size_t>(offset), kMinPaddedEntry);
    offsets_.emplace(text, offset);
    return offset;
}

std::int32_t NameTable::Add(std::string_view name, std::int32_t type) {
    if (name.empty()) return kNone;
    if (auto it = offsets_.find(name); it != offsets_.end()) {
        // A member named like a type that comes later: the entry becomes the type's.
        if (type != kNone && !types_.contains(it->second)) {
            bytes_.PatchI32(static_cast<std::size_t>(it->second), type);
            // The kind byte follows the type handle (4 bytes), the chain link (4) and the length
            // (1), hence 9; it must move if the layout written below changes.
            bytes_.PatchU8(static_cast<std::size_t>(it->second) + 9, kTypeNameKind);
            types_.insert(it->second);
        }
        return it->second;
    }
    std::int32_t offset = bytes_.Offset();
    std::uint16_t hash = NameHash(name);
    if (type != kNone) types_.insert(offset);
    bytes_.I32(type);
    // The entry stores the bucket's previous head and becomes the head itself, so links run from
    // newer entries to older ones and the first entry of a chain holds kNone.
    bytes_.I32(chains_.Push(NameBucket(hash), offset));
    bytes_.U8(static_cast<std::uint8_t>(name.size()));
    bytes_.U8(type == kNone ? 0 : kTypeNameKind);
    bytes_.U16(hash);
    bytes_.Text(name);
    bytes_.Pad(static_cast<std::size_t>(offset));
    offsets_.emplace(name, offset);
    characters_ += static_cast<std::uint32_t>(name.size());
    return offset;
}

std::int32_t GuidTable::Add(const GUID& guid, std::int32_t identifies) {
    auto known = std::find_if(offsets_.begin(), offsets_.end(), [&](const auto& entry) { return entry.first == guid; });
    // The first use wins: a GUID met again keeps what it was first said to identify, and the new
    // value is dropped.
    if (known != offsets_.end()) return known->second;
    std::int32_t offset = bytes_.Offset();
    bytes_.Guid(guid);
    bytes_.I32(identifies);
    bytes_.I32(chains_.Push(GuidBucket(guid), offset));
    offsets_.emplace_back(guid, offset);
    return offset;
}

std::int32_t TypeDescTable::Add(VARTYPE vt, std::uint16_t pointee, std::int32_t target) {
    auto key = std::make_tuple(vt, pointee, target);
    if (auto it = offsets_.find(key); it != offsets_.end()) return it->second;
    std::int32_t offset = bytes_.Offset();
    bytes_.U16(vt);
    bytes_.U16(pointee);
    bytes_.I32(target);
    offsets_.emplace(key, offset);
    return offset;
}

}  // namespace vx::typelib::binary
