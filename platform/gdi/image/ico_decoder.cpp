/*
 * Decodes one picture from an icon or cursor file. ReadDirectory collects the usable entries,
 * ChooseEntry picks the one nearest to 32 by 32, and its first bytes decide between the PNG and
 * the DIB path. Both paths build a mask of one byte a pixel and finish with MaskTranslucentPixels,
 * so the result has the same form either way. Entries only view the file's bytes, which must stay
 * alive until decoding is done.
 */
#include "gdi/image/ico_file.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "gdi/image/byte_cursor.h"
#include "gdi/image/dib_decoder.h"
#include "gdi/image/png_codec.h"

namespace vx {
namespace {

constexpr WORD kIconType = 1;
constexpr WORD kCursorType = 2;

struct IconEntry {
    int width = 0;
    int height = 0;
    WORD hotspotX = 0; // the planes field of an icon
    WORD hotspotY = 0; // the bit-count field of an icon
    std::span<const BYTE> data;
};

bool IsPng(std::span<const BYTE> data) {
    return data.size() >= 4 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G';
}

// The depth an entry really has, read from its image (directory fields are often 0).
int EntryDepth(const IconEntry& entry) {
    if (IsPng(entry.data)) return 32;
    // In a 40-byte header the bit count follows size, width, height and planes: 4 + 4 + 4 + 2 =
    // 14.
    ByteCursor in(entry.data, 14);
    const WORD bits = in.U16();
    return in.ok() ? bits : 0;
}

DecodeResult<std::vector<IconEntry>> ReadDirectory(std::span<const BYTE> file, WORD& type) {
    ByteCursor in(file);
    const WORD reserved = in.U16();
    type = in.U16();
    const WORD count = in.U16();
    if (!in.ok()) return ImageError::Truncated;
    if (reserved != 0 || (type != kIconType && type != kCursorType)) return ImageError::BadSignature;
    if (count == 0) return ImageError::BadHeader;

    std::vector<IconEntry> entries;
    for (WORD i = 0; i < count; ++i) {
        IconEntry entry;
        entry.width = in.U8();
        entry.height = in.U8();
        in.Skip(2); // colour count, reserved
        entry.hotspotX = in.U16();
        entry.hotspotY = in.U16();
        const DWORD size = in.U32();
        const DWORD offset = in.U32();
        if (!in.ok()) return ImageError::Truncated;
        // One byte cannot hold 256, so the directory stores it as 0.
        if (entry.width == 0) entry.width = 256;
        if (entry.height == 0) entry.height = 256;
        // An entry whose bytes lie outside the file cannot be shown; the others still can.
        if (offset > file.size() || size > file.size() - offset || size == 0) continue;
        // The test above compares size with what is left behind the offset, because the sum of two
        // DWORDs could wrap.
        entry.data = file.subspan(offset, size);
        entries.push_back(entry);
    }
    // ChooseEntry dereferences its best entry, so it must not get an empty list.
    if (entries.empty()) return ImageError::Truncated;
    return entries;
}

// Returns a reference into entries, which has to outlive it.
const IconEntry& ChooseEntry(const std::vector<IconEntry>& entries) {
    const IconEntry* best = nullptr;
    int bestDistance = 0;
    int bestDepth = 0;
    for (const IconEntry& entry : entries) {
        const int distance = std::abs(entry.width - 32) + std::abs(entry.height - 32);
        const int depth = EntryDepth(entry);
        // Sizes 16 by 16 and 48 by 48 are both at distance 32, so the greater depth wins. If that
        // is equal too, the earlier entry stays.
        if (!best || distance < bestDistance || (distance == bestDistance && depth > bestDepth)) {
            best = &entry;
            bestDistance = distance;
            bestDepth = depth;
        }
    }
    return *best;
}

// Pixels less than half opaque join the mask and turn black, so that drawing with the AND and
// XOR steps leaves the background untouched there.
void MaskTranslucentPixels(IconImage& icon) {
    for (std::size_t i = 0; i < icon.image.alpha.size(); ++i) {
        // Alpha 127 is masked and 128 is not. Pixels that stay keep the mask bit they had, and
        // with no alpha at all the loop leaves the mask alone.
        if (icon.image.alpha[i] >= 128) continue;
        icon.mask[i] = 1;
        std::fill_n(&icon.image.pixels[i * 4], 3, BYTE{0});
    }
}

DecodeResult<IconImage> DecodePngEntry(std::span<const BYTE> data) {
    auto png = DecodePng(data);
    if (!png) return png.error();
    IconImage icon;
    icon.image = std::move(*png);
    icon.bitCount = 32;
    // A PNG brings no AND mask, so all pixels start opaque and the alpha alone decides. The mask
    // must have its full size before that step writes to it by index.
    icon.mask.assign(static_cast<std::size_t>(icon.image.width) * icon.image.height, 0);
    MaskTranslucentPixels(icon);
    return icon;
}

DecodeResult<IconImage> DecodeDibEntry(std::span<const BYTE> data) {
    auto dib = DecodeDib(data, DibLayout{.heightIncludesMask = true, .fourthByteIsAlpha = true});
    if (!dib) return dib.error();
    IconImage icon;
    icon.image = std::move(dib->image);
    icon.bitCount = dib->bitCount;
    const std::size_t width = static_cast<std::size_t>(icon.image.width);
    const std::size_t height = static_cast<std::size_t>(icon.image.height);

    // The AND mask: 1-bit rows, bottom-up, right after the colour rows.
    const std::size_t rowBytes = DibRowBytes(width, 1);
    // bitsEnd counts from the start of this same span, so it can be used as the offset unchanged.
    ByteCursor in(data, dib->bitsEnd);
    auto mask = in.Take(rowBytes * height);
    // A missing mask is accepted if the image has alpha, from which the mask can be made. Without
    // either, nothing tells which pixels are transparent.
    if (mask.empty() && icon.image.alpha.empty()) return ImageError::Truncated;
    icon.mask.assign(width * height, 0);
    if (!mask.empty()) {
        for (std::size_t y = 0; y < height; ++y) {
            const BYTE* row = &mask[(height - 1 - y) * rowBytes];
            // The leftmost pixel is the top bit: x = 10 reads bit 5 of byte 1.
            for (std::size_t x = 0; x < width; ++x) icon.mask[y * width + x] = (row[x / 8] >> (7 - x % 8)) & 1;
        }
    }
    MaskTranslucentPixels(icon);
    return icon;
}

} // namespace

DecodeResult<IconImage> DecodeIco(std::span<const BYTE> file) {
    WORD type = 0;
    auto entries = ReadDirectory(file, type);
    if (!entries) return entries.error();
    const IconEntry& entry = ChooseEntry(*entries);
    auto icon = IsPng(entry.data) ? DecodePngEntry(entry.data) : DecodeDibEntry(entry.data);
    if (!icon) return icon.error();
    // In an icon these two fields hold planes and bit count, so they are taken as a hot spot for
    // cursors only.
    if (type == kCursorType) {
        icon->isCursor = true;
        icon->hotspot = {entry.hotspotX, entry.hotspotY};
    }
    return icon;
}

} // namespace vx
