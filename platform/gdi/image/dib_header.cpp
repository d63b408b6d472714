/*
 * Reads a DIB's header, masks and colour table into one DibHeader, whatever the header's size.
 * ParseDibHeader takes the raw fields from ReadRawHeader, rejects bad depths, compressions and
 * dimensions, and then moves on through the masks and the table. The position it ends at is where
 * the pixel rows start unless the caller knows better, so each part has to be stepped over
 * exactly, even when its content is not kept.
 */
#include "gdi/image/dib_header.h"

#include <algorithm>
#include <cstdlib>

#include "gdi/image/byte_cursor.h"
#include "gdi/image/dib_decoder.h"
#include "gdi/image/image_limits.h"

namespace vx {
namespace {

constexpr DWORD kCoreHeaderSize = 12;
constexpr DWORD kInfoHeaderSize = 40;

bool IsKnownInfoHeaderSize(DWORD size) {
    // BITMAPINFOHEADER, its V2 and V3 extensions (masks in the header), V4 and V5.
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool IsValidBitCount(WORD bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool CompressionFits(DWORD compression, WORD bits) {
    switch (compression) {
    case kBiRgb: return true;
    case kBiRle8: return bits == 8;
    case kBiRle4: return bits == 4;
    case kBiBitfields: return bits == 16 || bits == 32;
    default: return false;
    }
}

// 16-bit pixels without masks of their own hold 5 bits a channel, with the top bit unused.
std::array<DWORD, 3> DefaultMasks(WORD bits) {
    if (bits == 16) return {0x7C00, 0x03E0, 0x001F};
    return {0x00FF0000, 0x0000FF00, 0x000000FF};
}

struct RawHeader {
    DWORD size = 0;
    LONG width = 0;
    LONG height = 0;
    WORD bitCount = 0;
    DWORD compression = kBiRgb;
    DWORD sizeImage = 0;
    DWORD colorsUsed = 0;
};

DecodeResult<RawHeader> ReadRawHeader(ByteCursor& in) {
    RawHeader raw;
    raw.size = in.U32();
    if (!in.ok()) return ImageError::Truncated;
    if (raw.size == kCoreHeaderSize) {
        // This short header has unsigned 16-bit dimensions, so it cannot be top-down. It has no
        // compression, image size or colour count, and those fields keep their defaults.
        raw.width = in.U16();
        raw.height = in.U16();
        in.Skip(2); // planes
        raw.bitCount = in.U16();
    } else if (IsKnownInfoHeaderSize(raw.size)) {
        raw.width = in.S32();
        raw.height = in.S32();
        in.Skip(2); // planes
        raw.bitCount = in.U16();
        raw.compression = in.U32();
        raw.sizeImage = in.U32();
        in.Skip(8); // resolution
        raw.colorsUsed = in.U32();
        in.Skip(4); // colours important
    } else {
        return ImageError::BadHeader;
    }
    if (!in.ok()) return ImageError::Truncated;
    return raw;
}

} // namespace

DecodeResult<DibHeader> ParseDibHeader(std::span<const BYTE> dib, bool halveHeight) {
    ByteCursor in(dib);
    auto raw = ReadRawHeader(in);
    if (!raw) return raw.error();
    // ReadRawHeader reads at most 40 bytes, so the rest of a longer header is checked here, before
    // the cursor is placed behind it.
    if (raw->size > dib.size()) return ImageError::Truncated;

    DibHeader header;
    header.bitCount = raw->bitCount;
    header.compression = raw->compression;
    header.sizeImage = raw->sizeImage;
    if (!IsValidBitCount(header.bitCount)) return ImageError::BadHeader;
    if (!CompressionFits(header.compression, header.bitCount)) {
        // A code above BI_BITFIELDS is reported as a format not handled; a known code at the wrong
        // depth is a broken header.
        return header.compression > kBiBitfields ? ImageError::Unsupported : ImageError::BadHeader;
    }

    // Widened to 64 bits, because the lowest LONG has no positive counterpart in 32 bits.
    const std::int64_t height = raw->height;
    header.topDown = height < 0;
    std::int64_t rows = std::llabs(height);
    // An icon 32 pixels high states 64. A stated height of 1 becomes 0 and is rejected below.
    if (halveHeight) rows /= 2;
    if (header.topDown && (header.compression == kBiRle8 || header.compression == kBiRle4)) {
        return ImageError::BadHeader; // compressed DIBs are always bottom-up
    }
    if (raw->width <= 0 || rows <= 0) return ImageError::BadHeader;
    if (!WithinImageLimits(raw->width, rows)) return ImageError::TooLarge;
    header.width = raw->width;
    header.height = static_cast<LONG>(rows);

    header.masks = DefaultMasks(header.bitCount);
    if (header.compression == kBiBitfields) {
        // The masks follow a BITMAPINFOHEADER; the longer headers hold them at the same place.
        ByteCursor masks(dib, kInfoHeaderSize);
        for (DWORD& mask : header.masks) mask = masks.U32();
        if (!masks.ok()) return ImageError::Truncated;
        // After a 40-byte header the masks lie in front of the colour table and must be passed. In
        // a longer header they are inside it, and its size alone gives the table's start.
        if (raw->size == kInfoHeaderSize) in.Skip(12);
    }
    in = ByteCursor(dib, raw->size == kInfoHeaderSize ? in.position() : raw->size);

    // Entries after the 12-byte header are three bytes, without the unused fourth.
    const std::size_t entrySize = raw->size == kCoreHeaderSize ? 3 : 4;
    std::size_t entries = raw->colorsUsed;
    if (header.bitCount <= 8) {
        const std::size_t full = std::size_t{1} << header.bitCount;
        // A count of 0 means a full table, 256 entries at 8 bits. The 12-byte header states no
        // count, so its table is taken as full.
        if (entries == 0 || raw->size == kCoreHeaderSize) entries = full;
        // With 300 entries stated at 8 bits, 256 are kept and the other 44 are skipped below.
        const std::size_t used = std::min(entries, full);
        header.colors.reserve(used);
        for (std::size_t i = 0; i < used; ++i) {
            auto bytes = in.Take(entrySize);
            if (bytes.empty()) return ImageError::Truncated;
            header.colors.push_back({bytes[0], bytes[1], bytes[2]});
        }
        entries -= used;
    }
    // Entries beyond what the pixels can index (and the optional table of deeper DIBs) are
    // skipped; they only matter for finding pixel rows that follow the table directly.
    if (entries > in.remaining() / entrySize) return ImageError::Truncated;
    // The product cannot overflow, as the test above bounds entries by the bytes that remain.
    in.Skip(entries * entrySize);
    header.tableEnd = in.position();
    return header;
}

} // namespace vx
