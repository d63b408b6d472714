#include "gdi/image/bmp_file.h"

#include "gdi/image/byte_cursor.h"
#include "gdi/image/dib_decoder.h"

namespace vx {

namespace {
constexpr std::size_t kFileHeaderSize = 14;
}

DecodeResult<BmpImage> DecodeBmp(std::span<const BYTE> file) {
    ByteCursor in(file);
    const WORD type = in.U16();
    in.Skip(8); // file size and reserved words: often wrong in the wild, and unused
    const DWORD offBits = in.U32();
    if (!in.ok()) return ImageError::Truncated;
    if (type != 0x4D42) return ImageError::BadSignature; // "BM"

    DibLayout layout;
    // Some writers leave the offset 0; the rows then follow the colour table.
    if (offBits != 0) {
        if (offBits < kFileHeaderSize) return ImageError::BadHeader;
        layout.bitsOffset = offBits - kFileHeaderSize;
    }
    auto dib = DecodeDib(file.subspan(kFileHeaderSize), layout);
    if (!dib) return dib.error();
    return BmpImage{std::move(dib->image), dib->bitCount};
}

} // namespace vx
