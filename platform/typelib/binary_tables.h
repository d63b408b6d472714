// The tables a library file is written from, each holding the bytes of its segment. Entries are
// appended in the order the library's parts are met, and an entry asked for twice is stored
// once, as the system's own writer stores them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "typelib/binary_format.h"

namespace vx::typelib::binary {

// The little-endian bytes of one segment.
class SegmentBytes {
public:
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void U16(std::uint16_t v);
    void U32(std::uint32_t v);
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void Guid(const GUID& guid);
    void Text(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    void Append(const SegmentBytes& other) { bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end()); }
    // Pads with kPadding up to a multiple of 4 bytes, and to at least `minimum` since `start`.
    void Pad(std::size_t start, std::size_t minimum = 0);
    void PatchU8(std::size_t at, std::uint8_t v);
    void PatchI32(std::size_t at, std::int32_t v);

    std::int32_t Offset() const { return static_cast<std::int32_t>(bytes_.size()); }
    const std::vector<std::uint8_t>& Data() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// The heads of the hash chains of names or GUIDs; a new entry goes in front of its chain.
template <std::size_t Buckets>
class HashChains {
public:
    HashChains() { heads_.fill(kNone); }
    // Makes `entry` the head of `bucket`'s chain and returns the entry it now points to.
    std::int32_t Push(std::uint32_t bucket, std::int32_t entry) { return std::exchange(heads_[bucket], entry); }
    SegmentBytes Bytes() const {
        SegmentBytes bytes;
        for (std::int32_t head : heads_) bytes.I32(head);
        return bytes;
    }

private:
    std::array<std::int32_t, Buckets> heads_;
};

class StringTable {
public:
    // The offset of `text`, or kNone for an empty one.
    std::int32_t Add(std::string_view text);
    const SegmentBytes& Bytes() const { return bytes_; }

private:
    SegmentBytes bytes_;
    std::map<std::string, std::int32_t, std::less<>> offsets_;
};

class NameTable {
public:
    // The offset of `name` (compared with case), or kNone for an empty one. A type's name
    // records the type's handle, also when a member of that spelling came first.
    std::int32_t Add(std::string_view name, std::int32_t type = kNone);
    std::uint32_t Count() const { return static_cast<std::uint32_t>(offsets_.size()); }
    std::uint32_t Characters() const { return characters_; }
    const SegmentBytes& Bytes() const { return bytes_; }
    SegmentBytes HashBytes() const { return chains_.Bytes(); }

private:
    SegmentBytes bytes_;
    std::map<std::string, std::int32_t, std::less<>> offsets_;
    std::set<std::int32_t> types_;  // entries that name a type
    HashChains<kNameHashSize / 4> chains_;
    std::uint32_t characters_ = 0;
};

class GuidTable {
public:
    // The offset of `guid`, recording what it identifies the first time it is added.
    std::int32_t Add(const GUID& guid, std::int32_t identifies);
    const SegmentBytes& Bytes() const { return bytes_; }
    SegmentBytes HashBytes() const { return chains_.Bytes(); }

private:
    SegmentBytes bytes_;
    std::vector<std::pair<GUID, std::int32_t>> offsets_;
    HashChains<kGuidHashSize / 4> chains_;
};

class TypeDescTable {
public:
    std::int32_t Add(VARTYPE vt, std::uint16_t pointee, std::int32_t target);
    const SegmentBytes& Bytes() const { return bytes_; }

private:
    SegmentBytes bytes_;
    std::map<std::tuple<VARTYPE, std::uint16_t, std::int32_t>, std::int32_t> offsets_;
};

}  // namespace vx::typelib::binary
