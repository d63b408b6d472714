/*
 * Builds an HICON in two steps: the byte-per-pixel mask is packed into a monochrome bitmap, then
 * that and a 32-bit colour bitmap are handed to CreateIconIndirect.
 */
#include "gdi/image/icon_handle.h"

#include <vector>

#include "gdi/bitmap.h"
#include "gdi/icon.h"
#include "gdi/objects.h"

namespace vx {
namespace {

// Deletes a bitmap made only to build the icon from.
struct ScratchBitmap {
    HBITMAP handle;
    ~ScratchBitmap() {
        if (handle) DeleteObject(handle);
    }
};

// CreateBitmap's monochrome rows: top-down, MSB first, padded to 16 bits; 1 is transparent.
HBITMAP CreateMaskBitmap(LONG width, LONG height, const std::vector<BYTE>& mask) {
    // Rounds up to whole 16-bit words: width 17 gives (17 + 15) / 16 * 2 = 4 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) + 15) / 16 * 2;
    std::vector<BYTE> bits(rowBytes * height, 0);
    for (LONG y = 0; y < height; ++y) {
        for (LONG x = 0; x < width; ++x) {
            // The mask must hold width * height bytes. Pixel x = 10 sets 0x80 >> 2 = 0x20 in byte
            // 1 of its row.
            if (mask[static_cast<std::size_t>(y) * width + x]) bits[y * rowBytes + x / 8] |= 0x80 >> (x % 8);
        }
    }
    return CreateBitmap(width, height, 1, 1, bits.data());
}

}  // namespace

HICON CreateIconFromImage(const IconImage& icon) {
    const ScratchBitmap color{CreateBitmap(icon.image.width, icon.image.height, 1, 32, icon.image.pixels.data())};
    const ScratchBitmap mask{CreateMaskBitmap(icon.image.width, icon.image.height, icon.mask)};
    // If only one bitmap was made, its ScratchBitmap still deletes it on this return.
    if (!color.handle || !mask.handle) return nullptr;
    ICONINFO info{};
    info.fIcon = icon.isCursor ? FALSE : TRUE;
    info.xHotspot = static_cast<DWORD>(icon.hotspot.x);
    info.yHotspot = static_cast<DWORD>(icon.hotspot.y);
    info.hbmMask = mask.handle;
    info.hbmColor = color.handle;
    return CreateIconIndirect(&info);
}

}  // namespace vx
