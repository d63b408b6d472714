/*
 * Converts single pixels between a bitmap row's storage format and 0xRRGGBB values. Make settles
 * the format once: a full colour table for 1, 4 and 8 bits, three channel masks for 16 and 32, and
 * neither for 24. Read and Write rely on that setup and do not check it again. Writing to an
 * indexed format looks for the closest table colour and remembers the answer per pixel value.
 */
#include "gdi/pixel_codec.h"

#include "gdi/palette.h"

#include <bit>
#include <limits>

namespace vx {

namespace {

std::uint32_t PixelOf(const RGBQUAD& q)
{
    return (static_cast<std::uint32_t>(q.rgbRed) << 16) | (static_cast<std::uint32_t>(q.rgbGreen) << 8) | q.rgbBlue;
}

} // namespace

// Returns nothing for an unsupported depth or unusable masks. The table matters only up to 8 bits
// and the masks only for 16 and 32; a table longer than the depth can index is cut.
std::optional<PixelCodec> PixelCodec::Make(int bitsPixel, std::vector<RGBQUAD> table, std::array<DWORD, 3> masks)
{
    PixelCodec codec;
    codec.bitsPixel_ = bitsPixel;
    switch (bitsPixel) {
    case 1:
    case 4:
    case 8: {
        if (table.empty()) {
            table = DefaultColorTable(bitsPixel);
        }
        // A short table is padded with black so that every index reads something defined.
        table.resize(std::size_t{1} << bitsPixel, RGBQUAD{0, 0, 0, 0});
        codec.table_ = std::move(table);
        return codec;
    }
    case 16:
        // Masks that are all zero mean the default layout, here five bits per channel.
        codec.masks_ = masks[0] | masks[1] | masks[2] ? masks : std::array<DWORD, 3>{0x7C00, 0x03E0, 0x001F};
        break;
    case 24:
        return codec;
    case 32:
        codec.masks_ = masks[0] | masks[1] | masks[2] ? masks : std::array<DWORD, 3>{0xFF0000, 0x00FF00, 0x0000FF};
        break;
    default:
        return std::nullopt;
    }
    // One missing channel rejects the format: Pack shifts by the mask's count of trailing zeros,
    // which for a zero mask is 32, the full width of the value.
    for (const DWORD m : codec.masks_) {
        if (m == 0) {
            return std::nullopt;
        }
    }
    return codec;
}

std::uint32_t PixelCodec::Field(DWORD value, DWORD mask)
{
    const int shift = std::countr_zero(mask);
    const DWORD top = mask >> shift;
    const DWORD v = (value & mask) >> shift;
    if (top == 0xFF) return v;  // the common 8-bit field needs no scaling (nor its division)
    // Scale the field to 8 bits, so that 5-bit 31 reads as 255.
    return top == 0 ? 0 : static_cast<std::uint32_t>((static_cast<std::uint64_t>(v) * 255 + top / 2) / top);
}

// x must lie within the row. Indexed pixels are packed from the high bits down, so at 1 bit x = 10
// is bit 5 of byte 1, and at 4 bits an even x is the high nibble. Wider pixels are read low byte
// first.
std::uint32_t PixelCodec::Read(const BYTE* row, int x) const
{
    switch (bitsPixel_) {
    case 1: return PixelOf(table_[(row[x / 8] >> (7 - x % 8)) & 1]);
    case 4: return PixelOf(table_[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF]);
    case 8: return PixelOf(table_[row[x]]);
    case 16: {
        const DWORD v = row[2 * x] | (row[2 * x + 1] << 8);
        return (Field(v, masks_[0]) << 16) | (Field(v, masks_[1]) << 8) | Field(v, masks_[2]);
    }
    case 24: {
        const BYTE* p = row + 3 * x;
        return (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
    }
    default: {
        const BYTE* p = row + 4 * x;
        // The top byte is cast first because shifting it by 24 as an int could reach the sign bit.
        const DWORD v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24);
        return (Field(v, masks_[0]) << 16) | (Field(v, masks_[1]) << 8) | Field(v, masks_[2]);
    }
    }
}

// Finds the smallest squared RGB distance; on a tie the lowest index wins, and an exact match ends
// the search. Results are cached in nearest_ even though the method is const, so threads sharing a
// codec must not write indexed pixels at the same time.
BYTE PixelCodec::NearestIndex(std::uint32_t pixel) const
{
    if (const auto it = nearest_.find(pixel); it != nearest_.end()) {
        return it->second;
    }
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < table_.size() && bestDistance > 0; ++i) {
        const int dr = r - table_[i].rgbRed, dg = g - table_[i].rgbGreen, db = b - table_[i].rgbBlue;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    nearest_.emplace(pixel, static_cast<BYTE>(best));
    return static_cast<BYTE>(best);
}

namespace {

// The reverse of Field: component is the channel's shift within the pixel, and 8 bits are scaled
// down to the mask's width with rounding. For a 5-bit field, 132 gives (132 * 31 + 127) / 255 =
// 16, the value Field turned into 132.
DWORD Pack(std::uint32_t pixel, DWORD mask, int component)
{
    const int shift = std::countr_zero(mask);
    const DWORD top = mask >> shift;
    const DWORD v = (pixel >> component) & 0xFF;
    if (top == 0xFF) return v << shift;
    return ((v * top + 127) / 255) << shift;
}

} // namespace

void PixelCodec::Write(BYTE* row, int x, std::uint32_t pixel) const
{
    switch (bitsPixel_) {
    case 1: {
        // Up to 8 pixels share this byte, so only the bit for x changes. Any nonzero index sets
        // it.
        const BYTE bit = static_cast<BYTE>(0x80 >> (x % 8));
        row[x / 8] = static_cast<BYTE>(NearestIndex(pixel) ? row[x / 8] | bit : row[x / 8] & ~bit);
        return;
    }
    case 4: {
        const int shift = x % 2 ? 0 : 4;
        // Clears this pixel's nibble before filling it, leaving its neighbour's untouched.
        row[x / 2] = static_cast<BYTE>((row[x / 2] & ~(0xF << shift)) | (NearestIndex(pixel) << shift));
        return;
    }
    case 8: row[x] = NearestIndex(pixel); return;
    case 24: {
        BYTE* p = row + 3 * x;
        p[0] = pixel & 0xFF;
        p[1] = (pixel >> 8) & 0xFF;
        p[2] = (pixel >> 16) & 0xFF;
        return;
    }
    // Handles 16 and 32 bits, low byte first. Bits outside the three masks are written as 0.
    default: {
        const DWORD v = Pack(pixel, masks_[0], 16) | Pack(pixel, masks_[1], 8) | Pack(pixel, masks_[2], 0);
        const int bytes = bitsPixel_ / 8;
        for (int i = 0; i < bytes; ++i) {
            row[bytes * x + i] = static_cast<BYTE>(v >> (8 * i));
        }
        return;
    }
    }
}

// Supplies the table Make uses when an indexed format comes without one. Other depths get an empty
// table.
std::vector<RGBQUAD> DefaultColorTable(int bitsPixel)
{
    const auto quad = [](std::uint32_t rgb) {
        // RGBQUAD stores blue first, so the low byte of 0xRRGGBB leads.
        return RGBQUAD{static_cast<BYTE>(rgb & 0xFF), static_cast<BYTE>((rgb >> 8) & 0xFF),
                       static_cast<BYTE>((rgb >> 16) & 0xFF), 0};
    };
    std::vector<RGBQUAD> table;
    switch (bitsPixel) {
    case 1:
        table = {quad(0x000000), quad(0xFFFFFF)};
        break;
    case 4:
        for (const std::uint32_t rgb : {0x000000u, 0x800000u, 0x008000u, 0x808000u, 0x000080u, 0x800080u, 0x008080u,
                                        0xC0C0C0u, 0x808080u, 0xFF0000u, 0x00FF00u, 0xFFFF00u, 0x0000FFu, 0xFF00FFu,
                                        0x00FFFFu, 0xFFFFFFu}) {
            table.push_back(quad(rgb));
        }
        break;
    case 8:
        for (const PALETTEENTRY& e : SystemPaletteEntries()) {
            table.push_back(RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0});
        }
        break;
    default:
        break;
    }
    return table;
}

} // namespace vx
