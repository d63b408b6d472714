// The objects behind bitmap, brush, pen and palette handles (platform-internal).
#pragma once

#include "gdi/gdi_types.h"
#include "gdi/object_table.h"
#include "gdi/surface.h"

#include <memory>
#include <vector>

namespace vx {

// Pixels are always kept as 32-bit words; the declared format is what the bitmap reports and
// what a monochrome bitmap's writes are reduced to.
class BitmapObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::Bitmap;
    BitmapObject(std::shared_ptr<Surface> surface, WORD planes, WORD bitsPixel)
        : surface(std::move(surface)), planes(planes), bitsPixel(bitsPixel)
    {
        this->surface->SetMonochrome(planes * bitsPixel == 1);
    }
    [[nodiscard]] GdiKind Kind() const override { return kKind; }

    std::shared_ptr<Surface> surface;
    WORD planes;
    WORD bitsPixel;
    void* dibBits = nullptr;  // a DIB section's memory, null for other bitmaps
};

class BrushObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::Brush;
    explicit BrushObject(LOGBRUSH logBrush) : logBrush(logBrush) {}
    [[nodiscard]] GdiKind Kind() const override { return kKind; }
    [[nodiscard]] bool Hollow() const { return logBrush.lbStyle == BS_NULL; }

    LOGBRUSH logBrush;
};

class PenObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::Pen;
    explicit PenObject(LOGPEN logPen) : logPen(logPen) {}
    [[nodiscard]] GdiKind Kind() const override { return kKind; }
    [[nodiscard]] bool Invisible() const { return logPen.lopnStyle == PS_NULL; }

    LOGPEN logPen;
};

class PaletteObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::Palette;
    explicit PaletteObject(std::vector<PALETTEENTRY> entries) : entries(std::move(entries)) {}
    [[nodiscard]] GdiKind Kind() const override { return kKind; }

    std::vector<PALETTEENTRY> entries;
};

[[nodiscard]] BITMAP DescribeBitmap(const BitmapObject& bitmap);

// The 1 x 1 monochrome bitmap every new memory device context starts with.
[[nodiscard]] HBITMAP DefaultBitmap();

} // namespace vx
