// The binary property set, the stream medium's bytes. Little-endian throughout:
//
//   header   "VXPS", u16 layout (1), u16 zero, u32 record count, u32 payload length
//   payload  records, one per exchanged property, in exchange order:
//            u8 name length (1 to 255), the name, u8 type tag, u32 value length, the value
//
// Each record carries its name, tag and length, so a reader finds what is missing, skips what
// it does not know and never mistakes one value for another. Values by tag:
//   Short 2 bytes, Long 4, Float 4 (IEEE single), Bool 1 (0 or 1), Color 4,
//   String the Windows-1252 bytes,
//   Font   u16 name length in UTF-16 units, the name (UTF-16), i64 size (currency: points
//          x 10000), i16 weight, i16 charset, u8 flags (1 italic, 2 underline, 4 strikethrough),
//   Picture u8 format length, the format ("bmp", "ico", "wmf", "emf"; none for an empty
//          picture), then the picture file's bytes.
// The property-set version is the Long record "_Version" (major in the high word).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ole/persist.h"

namespace vx {

enum class StreamTag : BYTE {
    Short = 2,
    Long = 3,
    Float = 4,
    String = 8,
    Bool = 11,
    Color = 19,
    Font = 0x40,
    Picture = 0x41,
};

struct StoredProperty {
    std::string name;
    StreamTag tag{};
    std::vector<BYTE> value;
};

// Caps a reader holds to whatever the bytes claim: the whole payload, and the record count.
inline constexpr std::size_t kMaxPropertySetPayload = 64u << 20;
inline constexpr std::size_t kMaxPropertySetRecords = 4096;
inline constexpr std::size_t kPropertySetHeaderSize = 16;

// The set's bytes, header included. Names longer than 255 bytes are cut to 255.
std::vector<BYTE> EncodePropertySet(std::span<const StoredProperty> properties);

// The records of one whole set (header and payload, nothing after it); nothing when the bytes
// are no set of this layout or any record runs past the payload.
std::optional<std::vector<StoredProperty>> DecodePropertySet(std::span<const BYTE> bytes);

// Reads one set from the stream's position, leaving it after the set. STG_E_INVALIDHEADER for
// bytes that are no property set, STG_E_READFAULT for a set cut short or damaged.
HRESULT ReadPropertySet(IStream* stream, std::vector<StoredProperty>& properties);
HRESULT WritePropertySet(IStream* stream, std::span<const StoredProperty> properties);

}  // namespace vx
