// IPicture::Render: bitmaps stretched from their source rectangle, icons drawn through their
// mask, metafiles played into the target rectangle.
#include "ole/picture_object.h"

#include "gdi/blit.h"
#include "gdi/dc.h"
#include "gdi/icon.h"
#include "gdi/metafile.h"
#include "gdi/muldiv.h"
#include "gdi/objects.h"

namespace vx {
namespace {

// A memory DC compatible with `dc` holding `bitmap` for as long as it lives.
class BitmapSourceDC {
public:
    BitmapSourceDC(HDC dc, HBITMAP bitmap) : dc_(CreateCompatibleDC(dc)), previous_(SelectObject(dc_, bitmap)) {}
    ~BitmapSourceDC() {
        if (previous_) SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    BitmapSourceDC(const BitmapSourceDC&) = delete;
    BitmapSourceDC& operator=(const BitmapSourceDC&) = delete;

    [[nodiscard]] HDC Get() const { return dc_; }
    [[nodiscard]] bool Ok() const { return dc_ && previous_; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

HRESULT RenderBitmap(HDC dc, RECT target, HBITMAP bitmap, SIZE himetric, RECT source) {
    BITMAP bm{};
    if (!GetObjectA(bitmap, sizeof bm, &bm) || himetric.cx <= 0 || himetric.cy <= 0) return E_FAIL;
    // HIMETRIC y grows upwards from the picture's bottom edge; bitmap rows grow downwards.
    const int sx = MulDiv(source.left, bm.bmWidth, himetric.cx);
    const int sy = MulDiv(himetric.cy - source.top, bm.bmHeight, himetric.cy);
    const int sw = MulDiv(source.right, bm.bmWidth, himetric.cx);
    const int sh = MulDiv(-source.bottom, bm.bmHeight, himetric.cy);
    BitmapSourceDC from(dc, bitmap);
    if (!from.Ok()) return E_FAIL;
    return StretchBlt(dc, target.left, target.top, target.right, target.bottom, from.Get(), sx, sy, sw, sh, SRCCOPY)
               ? S_OK
               : E_FAIL;
}

// Maps the frame onto the target (device position of the caller's logical x, y), plays the
// records, and gives the caller's DC back its own mapping.
HRESULT RenderMetafile(HDC dc, RECT target, HMETAFILE metafile, const MetafileFrame& frame) {
    POINT viewport{}, window{};
    GetViewportOrgEx(dc, &viewport);
    GetWindowOrgEx(dc, &window);
    const int saved = SaveDC(dc);
    if (!saved) return E_FAIL;
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, frame.bounds.left, frame.bounds.top, nullptr);
    SetWindowExtEx(dc, frame.bounds.right - frame.bounds.left, frame.bounds.bottom - frame.bounds.top, nullptr);
    SetViewportOrgEx(dc, target.left - window.x + viewport.x, target.top - window.y + viewport.y, nullptr);
    SetViewportExtEx(dc, target.right, target.bottom, nullptr);
    const BOOL played = PlayMetaFile(dc, metafile);
    RestoreDC(dc, saved);
    return played ? S_OK : E_FAIL;
}

} // namespace

HRESULT PictureObject::Render(HDC dc, LONG x, LONG y, LONG cx, LONG cy, OLE_XPOS_HIMETRIC xSrc,
                              OLE_YPOS_HIMETRIC ySrc, OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc,
                              LPCRECT) {
    if (!dc) return E_INVALIDARG;
    // Rectangles here carry an origin and an extent: (x, y, cx, cy).
    const RECT target{x, y, cx, cy};
    switch (content_.type) {
    case PICTYPE_NONE: return S_OK;
    case PICTYPE_BITMAP:
        return RenderBitmap(dc, target, static_cast<HBITMAP>(content_.handle.Get()), content_.himetric,
                            RECT{xSrc, ySrc, cxSrc, cySrc});
    case PICTYPE_ICON:
        // An icon is always drawn whole, scaled to the target.
        return DrawIconEx(dc, x, y, static_cast<HICON>(content_.handle.Get()), cx, cy, 0, nullptr, DI_NORMAL)
                   ? S_OK
                   : E_FAIL;
    case PICTYPE_METAFILE:
        return RenderMetafile(dc, target, static_cast<HMETAFILE>(content_.handle.Get()), content_.frame);
    case PICTYPE_ENHMETAFILE: return E_NOTIMPL; // enhanced metafiles are recognised, not played
    default: return E_UNEXPECTED;
    }
}

} // namespace vx
