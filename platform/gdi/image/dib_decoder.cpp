/*
 * Turns a packed DIB into top-down pixels. DecodeDib has the header parsed first, since the depth,
 * masks, colour table and default row offset come from it. It then takes one of two paths:
 * run-length data goes whole to DecodeRle, other data row by row through DecodeRow. Both paths
 * report where the pixel data ended, so that a caller can read on from there.
 */
#include "gdi/image/dib_decoder.h"

#include <bit>

#include "gdi/image/dib_header.h"
#include "gdi/image/dib_rle.h"

namespace vx {
namespace {

// One colour channel of a 16- or 32-bit pixel, widened to 8 bits by repeating its top bits.
class Channel {
public:
    // A zero mask gets shift 0, as countr_zero would return 32 and shifting a 32-bit value that
    // far is undefined. Mask 0x03E0 gives shift 5 and 5 bits.
    explicit Channel(DWORD mask)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), bits_(std::bit_width(mask >> shift_)) {}

    BYTE Expand(DWORD pixel) const {
        if (bits_ == 0) return 0;
        DWORD v = (pixel & mask_) >> shift_;
        if (bits_ >= 8) return static_cast<BYTE>(v >> (bits_ - 8));
        DWORD wide = 0;
        // The 5-bit value 10110 is laid down twice as 1011010110; extra is then 2, and dropping
        // those bits leaves 10110101. So the largest value becomes 255 and zero stays 0.
        for (int filled = 0; filled < 8; filled += bits_) wide = (wide << bits_) | v;
        const int extra = (8 + bits_ - 1) / bits_ * bits_ - 8;
        return static_cast<BYTE>(wide >> extra);
    }

private:
    DWORD mask_;
    // Must stay declared before bits_, whose initialiser uses it.
    int shift_;
    int bits_;
};

void PutIndexed(PixelImage& image, LONG x, LONG y, const DibHeader& header, std::size_t index) {
    const DibColor c = TableColor(header.colors, index);
    image.Set(x, y, c.red, c.green, c.blue);
}

void DecodeRow(std::span<const BYTE> row, const DibHeader& header, const DibLayout& layout, PixelImage& image,
               LONG y) {
    const LONG width = header.width;
    switch (header.bitCount) {
    case 1:
    case 4:
    case 8: {
        const int bits = header.bitCount;
        const int perByte = 8 / bits;
        const BYTE mask = static_cast<BYTE>((1u << bits) - 1);
        for (LONG x = 0; x < width; ++x) {
            // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1
            // by 0.
            const int shift = 8 - bits * (x % perByte + 1);
            PutIndexed(image, x, y, header, (row[x / perByte] >> shift) & mask);
        }
        break;
    }
    case 24:
        for (LONG x = 0; x < width; ++x) image.Set(x, y, row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
        break;
    case 16:
    case 32: {
        const Channel red(header.masks[0]), green(header.masks[1]), blue(header.masks[2]);
        const int bytes = header.bitCount / 8;
        for (LONG x = 0; x < width; ++x) {
            DWORD pixel = 0;
            // Goes from the last byte down to the first, as pixels are stored little-endian.
            for (int i = bytes; i-- > 0;) pixel = (pixel << 8) | row[x * bytes + i];
            image.Set(x, y, red.Expand(pixel), green.Expand(pixel), blue.Expand(pixel));
            if (layout.fourthByteIsAlpha && bytes == 4) image.alpha[y * width + x] = row[x * 4 + 3];
        }
        break;
    }
    }
}

// Alpha that is zero everywhere marks an old icon whose fourth byte is unused: no alpha then.
void DropUnusedAlpha(PixelImage& image) {
    for (BYTE a : image.alpha) {
        if (a != 0) return;
    }
    image.alpha.clear();
}

} // namespace

DecodeResult<DecodedDib> DecodeDib(std::span<const BYTE> dib, const DibLayout& layout) {
    auto header = ParseDibHeader(dib, layout.heightIncludesMask);
    if (!header) return header.error();

    const std::size_t bitsStart = layout.bitsOffset.value_or(header->tableEnd);
    if (bitsStart > dib.size()) return ImageError::Truncated;
    const auto bits = dib.subspan(bitsStart);

    DecodedDib result;
    result.bitCount = header->bitCount;
    result.compression = header->compression;
    PixelImage& image = result.image;

    if (header->compression == kBiRle8 || header->compression == kBiRle4) {
        // A stated size of 0, or one larger than the data, is not used; the decoder then gets all
        // remaining bytes and stops at the end code.
        const auto stream = header->sizeImage != 0 && header->sizeImage <= bits.size()
                                ? bits.first(header->sizeImage)
                                : bits;
        image = PixelImage(header->width, header->height);
        auto used = DecodeRle(stream, header->bitCount, header->colors, image);
        if (!used) return used.error();
        result.bitsEnd = bitsStart + *used;
        return result;
    }

    const std::size_t rowBytes = DibRowBytes(header->width, header->bitCount);
    const std::size_t rows = static_cast<std::size_t>(header->height);
    // Tested before the image is allocated, so a short file that claims large dimensions fails
    // early, and each row's subspan below stays in range.
    if (rowBytes * rows > bits.size()) return ImageError::Truncated;
    image = PixelImage(header->width, header->height);
    const bool withAlpha = layout.fourthByteIsAlpha && header->bitCount == 32;
    // DecodeRow stores alpha by index, so the vector needs its full size first.
    if (withAlpha) image.alpha.assign(static_cast<std::size_t>(header->width) * rows, 0);
    for (std::size_t stored = 0; stored < rows; ++stored) {
        // In a bottom-up DIB of 3 rows, stored row 0 is image row 2.
        const LONG y = static_cast<LONG>(header->topDown ? stored : rows - 1 - stored);
        DecodeRow(bits.subspan(stored * rowBytes, rowBytes), *header, layout, image, y);
    }
    if (withAlpha) DropUnusedAlpha(image);
    result.bitsEnd = bitsStart + rowBytes * rows;
    return result;
}

} // namespace vx
