/*
 * Writes a packed DIB: a 40-byte header, the colour rows and, for icons, a 1-bit mask. The sizes
 * are worked out first, because the header states them and the buffer is reserved from them. Rows
 * go out last to first, as a positive height means bottom-up.
 */
#include "gdi/image/dib_encoder.h"

#include "gdi/image/byte_writer.h"
#include "gdi/image/dib_decoder.h"

namespace vx {

std::vector<BYTE> EncodeDib(const PixelImage& image, const DibEncoding& encoding) {
    const WORD bits = encoding.bitCount == 24 ? 24 : 32;
    const std::size_t width = static_cast<std::size_t>(image.width);
    const std::size_t rowBytes = DibRowBytes(width, bits);
    const std::size_t maskRowBytes = DibRowBytes(width, 1);
    const std::size_t colorBytes = rowBytes * image.height;
    const std::size_t maskBytes = encoding.isIcon ? maskRowBytes * image.height : 0;
    // Alpha that does not match the image's size is ignored, and the fourth byte is then 0.
    const bool alpha = encoding.writeAlpha && bits == 32 && image.alpha.size() == width * image.height;
    // With a mask of another size, an icon's mask rows are still written, but all zero, which
    // means opaque.
    const bool masked = encoding.iconMask.size() == width * image.height;

    std::vector<BYTE> dib;
    dib.reserve(40 + colorBytes + maskBytes);
    ByteWriter out(dib);
    out.U32(40);
    out.S32(image.width);
    out.S32(encoding.isIcon ? image.height * 2 : image.height);
    out.U16(1);
    out.U16(bits);
    out.U32(kBiRgb);
    out.U32(static_cast<DWORD>(colorBytes + maskBytes));
    out.U32(0);
    out.U32(0);
    out.U32(0);
    out.U32(0);

    // Each row is filled in place (padding included), as saved property sets encode pictures
    // every time they are written.
    std::vector<BYTE> encoded(rowBytes, 0);
    for (LONG y = image.height; y-- > 0;) {
        const auto row = image.Row(y);
        BYTE* to = encoded.data();
        for (std::size_t x = 0; x < width; ++x) {
            *to++ = row[x * 4];
            *to++ = row[x * 4 + 1];
            *to++ = row[x * 4 + 2];
            // At 24 bits the padding keeps its initial zeros: 3 pixels fill 9 of 12 bytes.
            if (bits == 32) *to++ = alpha ? image.alpha[y * width + x] : 0;
        }
        out.Bytes(encoded);
    }
    if (encoding.isIcon) {
        for (LONG y = image.height; y-- > 0;) {
            std::vector<BYTE> row(maskRowBytes, 0);
            for (std::size_t x = 0; x < width && masked; ++x) {
                // Pixel 0 is the top bit; pixel 9 sets 0x40 in byte 1.
                if (encoding.iconMask[y * width + x]) row[x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
            }
            out.Bytes(row);
        }
    }
    return dib;
}

} // namespace vx
