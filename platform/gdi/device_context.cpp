/*
 * Works out where a DC draws: which surface it targets, which pixels of it may be touched, and how
 * logical coordinates become surface pixels. Positions pass through window origin, extent scaling,
 * viewport origin and the DC's own origin, in that order; widths and heights are only scaled.
 */
#include "gdi/device_context.h"

#include "gdi/metafile_recorder.h"
#include "gdi/muldiv.h"

#include <algorithm>

namespace vx {

DcObject::DcObject(DcKind kind) : kind(kind) {}

// Defined here because unique_ptr needs the complete MetafileRecorder to delete it, and the header
// only declares that class.
DcObject::~DcObject() = default;

Surface* DcObject::Target() const
{
    if (kind == DcKind::Memory) {
        return attr.bitmap ? attr.bitmap->surface.get() : nullptr;
    }
    return fixedSurface.get();
}

RECT DcObject::DeviceClip() const
{
    const Surface* surface = Target();
    if (!surface) {
        return {0, 0, 0, 0};
    }
    RECT r{0, 0, surface->Width(), surface->Height()};
    if (hasClip) {
        r.left = std::max(r.left, clip.left);
        r.top = std::max(r.top, clip.top);
        r.right = std::min(r.right, clip.right);
        r.bottom = std::min(r.bottom, clip.bottom);
    }
    // A clip lying outside the surface gives right <= left or bottom <= top, meaning nothing to
    // draw.
    return r;
}

namespace {
bool Scaled(int mapMode) { return mapMode == MM_ANISOTROPIC || mapMode == MM_ISOTROPIC; }
} // namespace

LONG DcObject::ToDeviceX(LONG x) const
{
    const LONG offset = x - attr.windowOrg.x;
    // With window extent 100 and viewport extent 200, an offset of 25 becomes 50.
    const LONG scaled = Scaled(attr.mapMode) ? MulDiv(offset, attr.viewportExt.cx, attr.windowExt.cx) : offset;
    return scaled + attr.viewportOrg.x + origin.x;
}

LONG DcObject::ToDeviceY(LONG y) const
{
    const LONG offset = y - attr.windowOrg.y;
    const LONG scaled = Scaled(attr.mapMode) ? MulDiv(offset, attr.viewportExt.cy, attr.windowExt.cy) : offset;
    return scaled + attr.viewportOrg.y + origin.y;
}

RECT DcObject::ToDevice(const RECT& r) const
{
    return {ToDeviceX(r.left), ToDeviceY(r.top), ToDeviceX(r.right), ToDeviceY(r.bottom)};
}

LONG DcObject::ToDeviceWidth(LONG w) const
{
    return Scaled(attr.mapMode) ? MulDiv(w, attr.viewportExt.cx, attr.windowExt.cx) : w;
}

LONG DcObject::ToDeviceHeight(LONG h) const
{
    return Scaled(attr.mapMode) ? MulDiv(h, attr.viewportExt.cy, attr.windowExt.cy) : h;
}

std::shared_ptr<DcObject> FindDc(HDC dc)
{
    return FindGdi<DcObject>(dc);
}

} // namespace vx
