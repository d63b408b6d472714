/*
 * Validates metafiles without playing them. ParsePlaceableMetafile reads the fixed-size header,
 * checks key, checksum and scale in that order, then hands the rest to ParseMetafile, which checks
 * the standard header and steps from record to record until the end record.
 */
#include "gdi/image/wmf_header.h"

#include <cstdlib>

#include "gdi/image/byte_cursor.h"

namespace vx {
namespace {

constexpr WORD kMetaHeaderWords = 9;
constexpr WORD kMetaEof = 0x0000;

LONG ScaleToHimetric(LONG extent, WORD unitsPerInch) {
    // Half the divisor is added away from zero before the division truncates: 1 unit at 1440 per
    // inch gives (2540 + 720) / 1440 = 2. The 64-bit product cannot overflow for a LONG extent.
    const std::int64_t scaled = std::int64_t{extent} * 2540;
    const std::int64_t half = unitsPerInch / 2;
    return static_cast<LONG>(scaled >= 0 ? (scaled + half) / unitsPerInch : (scaled - half) / unitsPerInch);
}

} // namespace

SIZE PlaceableMetafileInfo::HimetricSize() const {
    if (unitsPerInch == 0) return {0, 0};
    return {ScaleToHimetric(std::abs(bounds.right - bounds.left), unitsPerInch),
            ScaleToHimetric(std::abs(bounds.bottom - bounds.top), unitsPerInch)};
}

WORD PlaceableChecksum(std::span<const BYTE, kPlaceableHeaderSize> header) {
    WORD sum = 0;
    // Little-endian words of bytes 0 to 19; the checksum's own word at 20 is left out. The key
    // alone gives 0xCDD7 ^ 0x9AC6 = 0x5711.
    for (std::size_t i = 0; i < 20; i += 2) sum ^= static_cast<WORD>(header[i] | (header[i + 1] << 8));
    return sum;
}

DecodeResult<MetafileInfo> ParseMetafile(std::span<const BYTE> metafile) {
    ByteCursor in(metafile);
    const WORD type = in.U16();
    const WORD headerWords = in.U16();
    const WORD version = in.U16();
    MetafileInfo info;
    info.sizeInWords = in.U32();
    info.objects = in.U16();
    info.largestRecordWords = in.U32();
    in.Skip(2); // mtNoParameters, unused
    if (!in.ok()) return ImageError::Truncated;
    // Type 1 is a memory metafile, 2 one on disk; version 0x100 predates device-independent bitmaps.
    if ((type != 1 && type != 2) || headerWords != kMetaHeaderWords || (version != 0x0100 && version != 0x0300)) {
        return ImageError::BadHeader;
    }
    if (info.sizeInWords < kMetaHeaderWords) return ImageError::BadHeader;
    if (info.sizeInWords > metafile.size() / 2) return ImageError::Truncated;

    const std::size_t end = std::size_t{info.sizeInWords} * 2;
    // Records are read only up to the stated size, so trailing data is ignored. A size of exactly
    // 9 words leaves no room for a record and ends as Truncated.
    ByteCursor records(metafile.first(end), kMetaHeaderWords * 2);
    for (;;) {
        const DWORD words = records.U32();
        const WORD function = records.U16();
        if (!records.ok()) return ImageError::Truncated; // no end-of-file record
        // The size counts the record's own 3 header words, so a smaller one would make words - 3
        // wrap.
        if (words < 3) return ImageError::BadData;
        if (words - 3 > records.remaining() / 2) return ImageError::BadData;
        records.Skip((std::size_t{words} - 3) * 2);
        ++info.records;
        if (function == kMetaEof) return info;
    }
}

DecodeResult<PlaceableMetafileInfo> ParsePlaceableMetafile(std::span<const BYTE> file) {
    // This one length check covers all the reads below: 4 + 2 + 8 + 2 + 4 + 2 = 22 bytes.
    if (file.size() < kPlaceableHeaderSize) return ImageError::Truncated;
    ByteCursor in(file);
    const DWORD key = in.U32();
    in.Skip(2); // hmf, always 0 in a file
    PlaceableMetafileInfo info;
    info.bounds.left = in.S16();
    info.bounds.top = in.S16();
    info.bounds.right = in.S16();
    info.bounds.bottom = in.S16();
    info.unitsPerInch = in.U16();
    in.Skip(4); // reserved
    const WORD checksum = in.U16();
    if (key != kPlaceableMetafileKey) return ImageError::BadSignature;
    if (checksum != PlaceableChecksum(file.first<kPlaceableHeaderSize>())) return ImageError::BadHeader;
    if (info.unitsPerInch == 0) return ImageError::BadHeader;

    auto metafile = ParseMetafile(file.subspan(kPlaceableHeaderSize));
    if (!metafile) return metafile.error();
    info.metafile = *metafile;
    // ParseMetafile has already confirmed that this many bytes are present, so the subspan stays
    // in range.
    info.metafileBytes = file.subspan(kPlaceableHeaderSize, std::size_t{metafile->sizeInWords} * 2);
    return info;
}

} // namespace vx
