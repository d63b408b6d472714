// A picture's file form: the bytes it was loaded from, or an encoding of its handle.
#include "gdi/bitmap.h"
#include "gdi/dc.h"
#include "gdi/dib.h"
#include "gdi/icon.h"
#include "gdi/image/bmp_file.h"
#include "gdi/image/ico_file.h"
#include "gdi/metafile.h"
#include "gdi/objects.h"
#include "ole/picture_object.h"

namespace vx {
namespace {

// A bitmap's pixels through GetDIBits (32 bits, top-down), or an empty image.
PixelImage ReadBitmapPixels(HBITMAP bitmap) {
    BITMAP bm{};
    if (!bitmap || !GetObjectA(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) return {};
    PixelImage image(bm.bmWidth, bm.bmHeight);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = bm.bmWidth;
    info.bmiHeader.biHeight = -bm.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC dc = CreateCompatibleDC(nullptr);
    const int lines = GetDIBits(dc, bitmap, 0, static_cast<UINT>(bm.bmHeight), image.pixels.data(), &info,
                                DIB_RGB_COLORS);
    DeleteDC(dc);
    if (lines != bm.bmHeight) return {};
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 0;
    return image;
}

std::vector<BYTE> EncodeIcon(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return {};
    PixelImage mask = ReadBitmapPixels(info.hbmMask);
    PixelImage color = ReadBitmapPixels(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (mask.pixels.empty()) return {};
    if (color.pixels.empty()) {
        // A monochrome icon: its mask bitmap holds the AND mask over the XOR image.
        const LONG height = mask.height / 2;
        color = PixelImage(mask.width, height);
        std::copy(mask.pixels.begin() + mask.stride() * height, mask.pixels.end(), color.pixels.begin());
        mask.pixels.resize(mask.stride() * height);
        mask.height = height;
    }
    std::vector<BYTE> transparent(static_cast<std::size_t>(mask.width) * mask.height);
    for (std::size_t i = 0; i < transparent.size(); ++i) transparent[i] = mask.pixels[i * 4] != 0;
    return EncodeIco(color, transparent);
}

} // namespace

PictureFile PictureFileBytes(IPicture* picture) {
    if (!picture) return {};
    PictureObject* object = AsPictureObject(picture);
    if (object) {
        const auto& original = object->Content().original;
        // Property sets carry BMP, ICO, WMF and EMF only, so a PNG is saved as its bitmap.
        const bool usable = original && original->format != "png";
        if (usable && (object->KeepsOriginalFormat() || object->Content().type == PICTYPE_ENHMETAFILE)) {
            return *original;
        }
    }
    SHORT type = PICTYPE_NONE;
    OLE_HANDLE handle = 0;
    picture->get_Type(&type);
    picture->get_Handle(&handle);
    const auto gdiHandle = reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(handle));
    switch (type) {
    case PICTYPE_BITMAP: {
        const PixelImage image = ReadBitmapPixels(static_cast<HBITMAP>(gdiHandle));
        if (image.pixels.empty()) return {};
        return {"bmp", EncodeBmp(image, 24)};
    }
    case PICTYPE_ICON: {
        auto bytes = EncodeIcon(static_cast<HICON>(gdiHandle));
        if (bytes.empty()) return {};
        return {"ico", std::move(bytes)};
    }
    case PICTYPE_METAFILE: {
        // Only our own pictures know the frame a placeable header needs.
        if (!object) return {};
        const MetafileFrame& frame = object->Content().frame;
        PictureFile file{"wmf", {}};
        if (!WritePlaceableMetafile(static_cast<HMETAFILE>(gdiHandle), frame.bounds, frame.unitsPerInch, file.bytes)) {
            return {};
        }
        return file;
    }
    default: return {};
    }
}

// Streams arrive with the persistence interfaces; until then pictures are saved through
// PictureFileBytes.
HRESULT PictureObject::SaveAsFile(IStream*, BOOL, LONG*) { return E_NOTIMPL; }

} // namespace vx
