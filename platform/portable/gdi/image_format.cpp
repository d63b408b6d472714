/*
 * Tells picture formats apart by their leading signature, read as one little-endian number; EMF
 * alone needs a second value further in. Nothing beyond the signatures is checked, so a damaged
 * file can still be given a format.
 */
#include "portable/gdi/image_format.h"

#include "portable/gdi/byte_cursor.h"

namespace vx {

ImageFormat DetectImageFormat(std::span<const BYTE> bytes) {
    ByteCursor in(bytes);
    const DWORD first = in.U32();
    // With under four bytes the read fails, yet two are enough to recognise a BMP.
    if (!in.ok()) return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M' ? ImageFormat::Bmp : ImageFormat::Unknown;
    // 'B' (0x42) comes first, so it lands in the low byte.
    if ((first & 0xFFFF) == 0x4D42) return ImageFormat::Bmp;
    // Cursors share the icon format (type 2 instead of 1).
    if (first == 0x00010000 || first == 0x00020000) return ImageFormat::Ico;
    if (first == kPlaceableMetafileKey) return ImageFormat::Wmf;
    if (first == 0x474E5089) return ImageFormat::Png; // "\x89PNG"
    // When fewer than 44 bytes exist, this read yields zero and cannot match.
    ByteCursor signature(bytes, 40);
    if (first == 1 && signature.U32() == kEnhMetafileSignature) return ImageFormat::Emf;
    return ImageFormat::Unknown;
}

const char* ImageFormatName(ImageFormat format) {
    switch (format) {
    case ImageFormat::Bmp: return "bmp";
    case ImageFormat::Ico: return "ico";
    case ImageFormat::Wmf: return "wmf";
    case ImageFormat::Emf: return "emf";
    case ImageFormat::Png: return "png";
    case ImageFormat::Unknown: break;
    }
    return "";
}

} // namespace vx
