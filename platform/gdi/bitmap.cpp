/*
 * Creates bitmaps and gives out their description and pixels. Each bitmap is a BitmapObject over a
 * Surface, published as a handle by AddGdi once it is complete. CreateBitmap is the common path
 * for the indirect and compatible forms and converts the caller's rows to surface words;
 * CreateDIBSection goes its own way, because the caller must get the address of the surface's
 * memory itself.
 */
#include "gdi/bitmap.h"

#include "gdi/device_context.h"
#include "gdi/pixel_codec.h"
#include "gdi/surface.h"

#include <cstdint>
#include <cstring>

namespace vx {

BITMAP DescribeBitmap(const BitmapObject& bitmap)
{
    BITMAP b{};
    b.bmType = 0;
    b.bmWidth = bitmap.surface->Width();
    b.bmHeight = bitmap.surface->Height();
    b.bmPlanes = bitmap.planes;
    b.bmBitsPixel = bitmap.bitsPixel;
    // A DIB section's rows are padded to 4 bytes, a plain bitmap's to 2: three 24-bit pixels take
    // 9 bytes, so 12 against 10.
    b.bmWidthBytes = static_cast<LONG>(bitmap.dibBits ? DibStride(b.bmWidth, b.bmBitsPixel)
                                                      : BitmapStride(b.bmWidth, b.bmBitsPixel));
    b.bmBits = bitmap.dibBits;
    return b;
}

std::shared_ptr<Surface> BitmapSurface(HBITMAP bitmap)
{
    const auto object = FindGdi<BitmapObject>(bitmap);
    return object ? object->surface : nullptr;
}

} // namespace vx

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPixel, const void* bits)
{
    const UINT depth = planes * bitsPixel;
    // With planes held to 1, depth equals bitsPixel; a depth without a codec fails further down.
    if (planes != 1 || width <= 0 || height <= 0) {
        return nullptr;
    }
    auto codec = vx::PixelCodec::Make(static_cast<int>(depth), {});
    if (!codec) {
        return nullptr;
    }
    auto surface = vx::Surface::Make(width, height);
    if (!surface) {
        return nullptr;
    }
    auto object = std::make_shared<vx::BitmapObject>(surface, static_cast<WORD>(planes), static_cast<WORD>(bitsPixel));
    if (bits) {
        const auto* row = static_cast<const BYTE*>(bits);
        const std::size_t stride = vx::BitmapStride(width, static_cast<int>(depth));
        // 32-bit rows are the surface's own words (as in SetDIBits); other depths decode.
        const bool words = codec->IsSurfaceWord();
        for (int y = 0; y < height; ++y, row += stride) {
            std::uint32_t* to = surface->Row(y);
            for (int x = 0; x < width; ++x) {
                std::uint32_t pixel = 0;
                if (words) std::memcpy(&pixel, row + 4 * static_cast<std::size_t>(x), 4);
                else pixel = codec->Read(row, x);
                to[x] = surface->Store(pixel);
            }
        }
    }
    return vx::AddGdi<HBITMAP>(std::move(object));
}

HBITMAP CreateBitmapIndirect(const BITMAP* bitmap)
{
    if (!bitmap) {
        return nullptr;
    }
    return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel, bitmap->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height)
{
    const auto target = vx::FindDc(dc);
    if (!target) {
        return nullptr;
    }
    // A zero size gives a 1 by 1 monochrome bitmap, not a failure; a negative one goes on and is
    // refused by CreateBitmap.
    if (width == 0 || height == 0) {
        return CreateBitmap(1, 1, 1, 1, nullptr);
    }
    if (target->kind == vx::DcKind::Memory && target->attr.bitmap) {
        return CreateBitmap(width, height, target->attr.bitmap->planes, target->attr.bitmap->bitsPixel, nullptr);
    }
    return CreateBitmap(width, height, 1, 32, nullptr);
}

HBITMAP CreateDIBSection(HDC /*dc*/, const BITMAPINFO* info, UINT /*usage*/, void** bits, HANDLE /*section*/,
                         DWORD /*offset*/)
{
    // Cleared first, so each failure return below leaves the caller a null pointer.
    if (bits) {
        *bits = nullptr;
    }
    if (!info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER) || info->bmiHeader.biBitCount != 32 ||
        info->bmiHeader.biCompression != BI_RGB || info->bmiHeader.biPlanes != 1) {
        return nullptr;
    }
    const LONG width = info->bmiHeader.biWidth;
    const LONG height = info->bmiHeader.biHeight;
    // Widened first: the height may be the one negative value that has no positive.
    const std::int64_t rows = height < 0 ? -std::int64_t{height} : height;
    // The fit test on the 64-bit count has to come before the cast to int: a biHeight of
    // -2147483648 gives 2147483648 rows, one more than int holds.
    if (width <= 0 || rows == 0 || !vx::SurfaceFits(width, rows)) {
        return nullptr;
    }
    auto surface = vx::Surface::Make(width, static_cast<int>(rows),
                                     height < 0 ? vx::Surface::RowOrder::TopDown : vx::Surface::RowOrder::BottomUp);
    if (!surface) {
        return nullptr;
    }
    auto object = std::make_shared<vx::BitmapObject>(surface, 1, 32);
    // Points into the surface's own memory, which the object keeps alive through its surface;
    // callers mustn't free it.
    object->dibBits = surface->Memory().data();
    if (bits) {
        *bits = object->dibBits;
    }
    return vx::AddGdi<HBITMAP>(std::move(object));
}
