// Pictures from the bytes of BMP, ICO, placeable WMF, EMF and PNG files.
#include <optional>
#include <string>

#include "gdi/bitmap.h"
#include "gdi/icon.h"
#include "gdi/image/bmp_file.h"
#include "gdi/image/emf_header.h"
#include "gdi/image/ico_file.h"
#include "gdi/image/image_format.h"
#include "gdi/image/png_codec.h"
#include "gdi/image/wmf_header.h"
#include "gdi/metafile.h"
#include "gdi/image/icon_handle.h"
#include "gdi/objects.h"
#include "ole/picture_object.h"
#include "system/file_io.h"

namespace vx {
namespace {

// One plane of 32 bits matches the four bytes per pixel of a PixelImage, and rows of that depth
// need no padding, so the pixels go in as they are. A null handle on failure is left for the
// caller to check.
HBITMAP CreateColorBitmap(const PixelImage& image) {
    return CreateBitmap(image.width, image.height, 1, 32, image.pixels.data());
}

// Shared by the BMP and PNG cases. The size is converted to HIMETRIC once, here: at 96 pixels per
// inch an image 192 pixels wide gets cx = 5080.
std::optional<PictureContent> BitmapContent(const PixelImage& image) {
    HBITMAP bitmap = CreateColorBitmap(image);
    if (!bitmap) return std::nullopt;
    PictureContent content;
    content.type = PICTYPE_BITMAP;
    // The bitmap was created here and nobody else holds it, so the picture owns it and deletes it.
    content.handle = PictureHandle(PICTYPE_BITMAP, bitmap, true);
    content.himetric = {PixelsToHimetric(image.width), PixelsToHimetric(image.height)};
    return content;
}

std::optional<PictureContent> IconContent(const IconImage& icon) {
    HICON handle = CreateIconFromImage(icon);
    if (!handle) return std::nullopt;
    PictureContent content;
    content.type = PICTYPE_ICON;
    content.handle = PictureHandle(PICTYPE_ICON, handle, true);
    content.himetric = {PixelsToHimetric(icon.image.width), PixelsToHimetric(icon.image.height)};
    return content;
}

// Turns one detected format into content that has everything but the original bytes, which
// LoadPictureFromBytes adds. Every failure, from a bad header to a handle that cannot be created,
// comes back as nullopt.
std::optional<PictureContent> DecodeContent(std::span<const BYTE> bytes, ImageFormat format) {
    switch (format) {
    case ImageFormat::Bmp: {
        auto bmp = DecodeBmp(bytes);
        return bmp ? BitmapContent(bmp->image) : std::nullopt;
    }
    case ImageFormat::Png: {
        // A bitmap picture is opaque: the PNG's alpha is dropped.
        auto png = DecodePng(bytes);
        return png ? BitmapContent(*png) : std::nullopt;
    }
    case ImageFormat::Ico: {
        auto icon = DecodeIco(bytes);
        return icon ? IconContent(*icon) : std::nullopt;
    }
    // No handle is created for this kind, so get_Handle reports 0. The drawing exists just as the
    // file bytes in content.original, which is why PictureChanged must not drop them.
    case ImageFormat::Emf: {
        auto emf = ParseEnhMetafile(bytes);
        if (!emf) return std::nullopt;
        PictureContent content;
        content.type = PICTYPE_ENHMETAFILE;
        content.himetric = emf->HimetricSize();
        return content;
    }
    // The metafile bits are passed on without the placeable header. Its bounds and units per inch
    // go into content.frame, because PictureFileBytes needs them to write such a header again.
    case ImageFormat::Wmf: {
        auto wmf = ParsePlaceableMetafile(bytes);
        if (!wmf) return std::nullopt;
        HMETAFILE metafile =
            SetMetaFileBitsEx(static_cast<UINT>(wmf->metafileBytes.size()), wmf->metafileBytes.data());
        if (!metafile) return std::nullopt;
        PictureContent content;
        content.type = PICTYPE_METAFILE;
        content.handle = PictureHandle(PICTYPE_METAFILE, metafile, true);
        content.himetric = wmf->HimetricSize();
        content.frame = {wmf->bounds, wmf->unitsPerInch};
        return content;
    }
    case ImageFormat::Unknown: break;
    }
    return std::nullopt;
}

} // namespace

// The output is cleared before decoding, so a failed load leaves null and not a stale pointer. On
// success the caller owns the one reference.
HRESULT LoadPictureFromBytes(std::span<const BYTE> bytes, IPicture** picture) {
    if (!picture) return E_POINTER;
    *picture = nullptr;
    const ImageFormat format = DetectImageFormat(bytes);
    auto content = DecodeContent(bytes, format);
    if (!content) return CTL_E_INVALIDPICTURE;
    // Copies the whole input, so the caller may free its buffer once this returns. The format name
    // decides later whether these bytes can be saved unchanged.
    content->original = PictureFile{ImageFormatName(format), {bytes.begin(), bytes.end()}};
    *picture = PictureObject::Create(std::move(*content));
    return S_OK;
}

// Failures stay distinguishable: STG_E_READFAULT when the file could not be read,
// CTL_E_INVALIDPICTURE when its bytes were read but do not decode.
HRESULT LoadPictureFromFile(const std::filesystem::path& path, IPicture** picture) {
    if (!picture) return E_POINTER;
    *picture = nullptr;
    // A directory or an unreadable file at the path reads as no file, not as an exception.
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) return STG_E_READFAULT;
    return LoadPictureFromBytes(std::span(reinterpret_cast<const BYTE*>(bytes->data()), bytes->size()), picture);
}

} // namespace vx
