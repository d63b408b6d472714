// Placeable Windows metafiles: the 22-byte placeable header (key 0x9AC6CDD7, bounding box,
// units per inch, checksum) in front of a standard metafile. Only checked here; the records are
// played by PlayMetaFile.
#pragma once

#include <span>

#include "base/types.h"
#include "gdi/image/image_error.h"
#include "portable/gdi/image_format.h"

namespace vx {

inline constexpr std::size_t kPlaceableHeaderSize = 22;

struct MetafileInfo {
    DWORD sizeInWords = 0; // the header's mtSize: the whole metafile, header included
    WORD objects = 0;
    DWORD largestRecordWords = 0;
    DWORD records = 0;     // records walked, the end-of-file record included
};

struct PlaceableMetafileInfo {
    RECT bounds{};          // in metafile units
    WORD unitsPerInch = 0;
    MetafileInfo metafile;
    // The standard metafile inside the data that was parsed (that data must outlive it).
    std::span<const BYTE> metafileBytes;

    // The size in HIMETRIC (0.01 mm) that the bounding box covers, rounded to nearest.
    [[nodiscard]] SIZE HimetricSize() const;
};

// Checks a standard metafile: its header and that its records, each at least the 3-word
// minimum, fit inside it up to the end-of-file record.
DecodeResult<MetafileInfo> ParseMetafile(std::span<const BYTE> metafile);

DecodeResult<PlaceableMetafileInfo> ParsePlaceableMetafile(std::span<const BYTE> file);

// The checksum the placeable header carries: the XOR of its first ten 16-bit words.
WORD PlaceableChecksum(std::span<const BYTE, kPlaceableHeaderSize> header);

} // namespace vx
