/*
 * Puts a 14-byte file header in front of the DIB that EncodeDib writes, in one byte vector.
 */
#include "gdi/image/bmp_file.h"

#include "gdi/image/byte_writer.h"
#include "gdi/image/dib_decoder.h"
#include "gdi/image/dib_encoder.h"

namespace vx {

std::vector<BYTE> EncodeBmp(const PixelImage& image, WORD bitCount) {
    const std::vector<BYTE> dib = EncodeDib(image, bitCount == 24 ? 24 : 32);
    constexpr DWORD kHeaders = 14 + 40;
    std::vector<BYTE> file;
    ByteWriter out(file);
    out.U16(0x4D42); // "BM"
    out.U32(static_cast<DWORD>(14 + dib.size()));
    out.U32(0);
    // The rows start at 54, as neither depth has a colour table.
    out.U32(kHeaders);
    out.Bytes(dib);
    return file;
}

} // namespace vx
