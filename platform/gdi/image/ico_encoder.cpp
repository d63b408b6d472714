/*
 * Writes an icon file with one entry: a 6-byte header, a 16-byte directory entry, then the DIB
 * with its colour rows and mask.
 */
#include "gdi/image/ico_file.h"

#include "gdi/image/byte_writer.h"
#include "gdi/image/dib_encoder.h"

namespace vx {

std::vector<BYTE> EncodeIco(const PixelImage& image, std::span<const BYTE> mask) {
    // Encoded before the directory, which has to state the DIB's size in bytes.
    const std::vector<BYTE> dib =
        EncodeDib(image, DibEncoding{.bitCount = 32, .iconMask = mask, .isIcon = true, .writeAlpha = true});
    constexpr DWORD kDirectorySize = 6 + 16;
    std::vector<BYTE> file;
    ByteWriter out(file);
    out.U16(0);
    out.U16(1); // icon
    out.U16(1); // one entry
    out.U8(static_cast<BYTE>(image.width)); // 256 is written as 0
    out.U8(static_cast<BYTE>(image.height));
    out.U8(0);  // colour count: none for 32 bits
    out.U8(0);
    out.U16(1); // planes
    out.U16(32);
    out.U32(static_cast<DWORD>(dib.size()));
    out.U32(kDirectorySize);
    out.Bytes(dib);
    return file;
}

} // namespace vx
