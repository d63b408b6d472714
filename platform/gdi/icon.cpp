/*
 * Keeps each icon or cursor as two surfaces, an AND mask and an XOR image, and draws it by
 * combining them with the destination in that order. Pixels are copied in from the caller's
 * bitmaps on creation and copied out into new ones by GetIconInfo, so neither side can alter the
 * icon afterwards. CopyIcon shares the surfaces between handles, which works only while nothing
 * writes to them after creation.
 */
#include "gdi/icon.h"

#include "gdi/stretch.h"

namespace vx {

namespace {

class IconObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::Icon;
    [[nodiscard]] GdiKind Kind() const override { return kKind; }

    BOOL isIcon = TRUE;
    DWORD xHotspot = 0;
    DWORD yHotspot = 0;
    std::shared_ptr<Surface> mask;   // icon-sized AND mask
    std::shared_ptr<Surface> image;  // icon-sized XOR image
    // Decides the form GetIconInfo answers in: two bitmaps, or one of double height.
    bool colour = true;              // made with a colour bitmap
};

// The rows from top to top + height must lie inside the source; nothing here clips them.
std::shared_ptr<Surface> CopyRows(const Surface& from, int top, int height)
{
    auto copy = std::make_shared<Surface>(from.Width(), height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < from.Width(); ++x) {
            copy->Put(x, y, from.At(x, top + y));
        }
    }
    return copy;
}

HBITMAP BitmapOf(const Surface& surface, WORD bitsPixel)
{
    // The copy is needed: BitmapObject sets the monochrome state of the surface it is given, and
    // the bitmap's owner may draw on it, which would reach the icon's own pixels.
    auto copy = CopyRows(surface, 0, surface.Height());
    return AddGdi<HBITMAP>(std::make_shared<BitmapObject>(std::move(copy), 1, bitsPixel));
}

// The same images under a new handle: icon images never change, so they are shared.
HICON Register(std::shared_ptr<IconObject> icon) { return AddGdi<HICON>(std::move(icon)); }

} // namespace

SIZE GetIconSize(HICON icon)
{
    const auto object = FindGdi<IconObject>(icon);
    return object ? SIZE{object->image->Width(), object->image->Height()} : SIZE{0, 0};
}

} // namespace vx

HICON CreateIconIndirect(const ICONINFO* info)
{
    if (!info) {
        return nullptr;
    }
    const auto mask = vx::FindGdi<vx::BitmapObject>(info->hbmMask);
    if (!mask) {
        return nullptr;
    }
    auto icon = std::make_shared<vx::IconObject>();
    icon->isIcon = info->fIcon;
    icon->xHotspot = info->xHotspot;
    icon->yHotspot = info->yHotspot;
    const vx::Surface& maskPixels = *mask->surface;
    if (info->hbmColor) {
        const auto colour = vx::FindGdi<vx::BitmapObject>(info->hbmColor);
        // A colour handle that is not a bitmap fails the call rather than falling back to the
        // monochrome form.
        if (!colour) {
            return nullptr;
        }
        const vx::Surface& image = *colour->surface;
        icon->image = vx::CopyRows(image, 0, image.Height());
        // Only the top of a taller mask is used, 32 rows of a 64-row mask for a 32-row image;
        // std::min keeps a shorter mask from being read past its end.
        icon->mask = vx::CopyRows(maskPixels, 0, std::min(image.Height(), maskPixels.Height()));
    } else {
        // A 32 x 64 mask gives AND rows 0 to 31 and XOR rows 32 to 63. An odd last row is dropped,
        // and a height of 1 leaves no icon at all.
        const int height = maskPixels.Height() / 2;
        if (height == 0) {
            return nullptr;
        }
        icon->mask = vx::CopyRows(maskPixels, 0, height);
        icon->image = vx::CopyRows(maskPixels, height, height);
        icon->colour = false;
    }
    return vx::Register(std::move(icon));
}

BOOL GetIconInfo(HICON icon, ICONINFO* info)
{
    const auto object = vx::FindGdi<vx::IconObject>(icon);
    if (!object || !info) {
        return FALSE;
    }
    info->fIcon = object->isIcon;
    info->xHotspot = object->xHotspot;
    info->yHotspot = object->yHotspot;
    if (object->colour) {
        info->hbmMask = vx::BitmapOf(*object->mask, 1);
        info->hbmColor = vx::BitmapOf(*object->image, 32);
        return TRUE;
    }
    // A monochrome icon gives back its double-height mask.
    const int w = object->mask->Width(), h = object->mask->Height();
    auto both = std::make_shared<vx::Surface>(w, 2 * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            both->Put(x, y, object->mask->At(x, y));
            // The XOR half starts at row h, where CreateIconIndirect splits the mask, so the
            // result can be passed back to it.
            both->Put(x, y + h, object->image->At(x, y));
        }
    }
    info->hbmMask = vx::AddGdi<HBITMAP>(std::make_shared<vx::BitmapObject>(std::move(both), 1, 1));
    info->hbmColor = nullptr;
    return TRUE;
}

BOOL DestroyIcon(HICON icon)
{
    // The lookup by type comes first so that a font or bitmap handle passed by mistake is not
    // removed.
    return vx::FindGdi<vx::IconObject>(icon) && vx::RemoveGdiObject(icon) ? TRUE : FALSE;
}

BOOL DestroyCursor(HCURSOR cursor) { return DestroyIcon(cursor); }

HICON CopyIcon(HICON icon)
{
    const auto object = vx::FindGdi<vx::IconObject>(icon);
    // Copies the object but only the pointers to its surfaces, so destroying either handle leaves
    // the other's pixels alive.
    return object ? vx::Register(std::make_shared<vx::IconObject>(*object)) : nullptr;
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT /*step*/, HBRUSH /*flickerFreeBrush*/,
                UINT flags)
{
    const auto target = vx::FindDc(dc);
    const auto object = vx::FindGdi<vx::IconObject>(icon);
    if (!target || !object || (flags & DI_NORMAL) == 0) {
        return FALSE;
    }
    const LONG w = object->image->Width(), h = object->image->Height();
    const LONG cx = width ? width : w, cy = height ? height : h;
    const LONG x0 = target->ToDeviceX(x), y0 = target->ToDeviceY(y);
    // The extent is the difference of two converted edges, not a converted width, so icons laid
    // side by side meet exactly even when the mapping rounds.
    const vx::Span dx{x0, target->ToDeviceX(x + cx) - x0};
    const vx::Span dy{y0, target->ToDeviceY(y + cy) - y0};
    // Icons scale by repeating or dropping pixels, whatever the DC's stretch mode.
    const int mode = target->attr.stretchMode;
    target->attr.stretchMode = COLORONCOLOR;
    const vx::BlitSource mask{object->mask.get(), false, 0};
    const vx::BlitSource image{object->image.get(), false, 0};
    // Where the mask is 1 the AND keeps the destination, and an image of 0 then leaves it as it
    // was; where the mask is 0 the AND clears it and the XOR puts the image there. The mask must
    // therefore be drawn first.
    constexpr BYTE kSrcAnd = 0x88, kSrcInvert = 0x66, kSrcCopy = 0xCC;
    if (flags & DI_MASK) {
        vx::StretchDevice(*target, dx, dy, &mask, {0, w}, {0, h}, kSrcAnd);
    }
    if (flags & DI_IMAGE) {
        // Without the mask pass nothing has cleared the destination, so the image is copied; an
        // XOR would mix it with what was there.
        vx::StretchDevice(*target, dx, dy, &image, {0, w}, {0, h}, (flags & DI_MASK) ? kSrcInvert : kSrcCopy);
    }
    // The stretch mode belongs to the DC's user, so any return added after the change above must
    // restore it too.
    target->attr.stretchMode = mode;
    return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon)
{
    // Zero width and height select the icon's own size.
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}
