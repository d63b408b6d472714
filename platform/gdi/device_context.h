// The object behind an HDC (platform-internal): its target surface, its attributes and
// selections, the saved states of SaveDC and, for a metafile DC, the recorder.
#pragma once

#include "gdi/gdi_objects.h"

#include <memory>
#include <string>
#include <vector>

namespace vx {

class FontObject;
class MetafileRecorder;

struct DcAttributes {
    COLORREF bkColor = 0x00FFFFFF;
    COLORREF textColor = 0;
    int bkMode = OPAQUE;
    int stretchMode = BLACKONWHITE;
    int mapMode = MM_TEXT;
    POINT windowOrg{0, 0};
    SIZE windowExt{1, 1};
    POINT viewportOrg{0, 0};
    SIZE viewportExt{1, 1};
    Selected<BitmapObject> bitmap;
    Selected<BrushObject> brush;
    Selected<PenObject> pen;
    Selected<GdiObject> font;
    Selected<PaletteObject> palette;
};

enum class DcKind { Memory, Display, Surface, Metafile };

class DcObject : public GdiObject {
public:
    static constexpr GdiKind kKind = GdiKind::Dc;
    explicit DcObject(DcKind kind);
    ~DcObject() override;
    [[nodiscard]] GdiKind Kind() const override { return kKind; }

    // The surface drawn into: the selected bitmap's, the screen's or the window's; null for a
    // metafile DC.
    [[nodiscard]] Surface* Target() const;
    // The device pixels that may be drawn: the surface, cut to the window's clip rectangle.
    [[nodiscard]] RECT DeviceClip() const;

    [[nodiscard]] LONG ToDeviceX(LONG x) const;
    [[nodiscard]] LONG ToDeviceY(LONG y) const;
    [[nodiscard]] POINT ToDevice(POINT p) const { return {ToDeviceX(p.x), ToDeviceY(p.y)}; }
    // Maps both corners; the result may be inverted, callers normalise where the routine does.
    [[nodiscard]] RECT ToDevice(const RECT& r) const;
    // Maps a width or height (a distance, not a position).
    [[nodiscard]] LONG ToDeviceWidth(LONG w) const;
    [[nodiscard]] LONG ToDeviceHeight(LONG h) const;

    DcKind kind;
    std::shared_ptr<Surface> fixedSurface;  // display and window DCs
    POINT origin{0, 0};                     // window DCs: the window's place on its surface
    RECT clip{0, 0, 0, 0};                  // window DCs, in surface pixels
    bool hasClip = false;
    DcAttributes attr;
    std::vector<DcAttributes> saved;
    std::unique_ptr<MetafileRecorder> recorder;
};

[[nodiscard]] std::shared_ptr<DcObject> FindDc(HDC dc);

// A metafile DC; an empty file name keeps the metafile in memory.
HDC CreateMetafileDc(std::string fileName);

} // namespace vx
