/*
 * Has a control draw itself through IViewObject, either over a 32-bit DIB that starts as a copy of
 * an Image's pixels, or into an in-memory metafile that is written out as a placeable file. Both
 * paths go through Draw and reach their output step only after it succeeds.
 */
#include "painting/control_painting.h"

#include <cstring>

#include "gdi/bitmap.h"
#include "gdi/metafile.h"
#include "gdi/selection_guard.h"
#include "ole/view.h"
#include "painting/gdi_handles.h"
#include "window/message.h"

namespace vxhost {
namespace {

struct MetafileDeleter {
    void operator()(HMETAFILE metafile) const { DeleteMetaFile(metafile); }
};
using UniqueMetafile = std::unique_ptr<std::remove_pointer_t<HMETAFILE>, MetafileDeleter>;

HRESULT Draw(IUnknown* control, HDC dc, SIZE bounds) {
    const auto view = ComPtr<IUnknown>(control).As<IViewObject>();
    if (!view) return E_NOINTERFACE;
    const RECTL rect = {0, 0, bounds.cx, bounds.cy};
    return view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &rect, nullptr, nullptr, 0);
}

}  // namespace

HRESULT RenderControl(IUnknown* control, HWND window, SIZE size, COLORREF background, std::optional<Image>& image) {
    image.reset();
    if (size.cx <= 0 || size.cy <= 0) return E_INVALIDARG;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;  // top-down, as the image keeps its rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const UniqueDc dc(CreateCompatibleDC(nullptr));
    void* bits = nullptr;
    const UniqueGdiObject<HBITMAP> bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dc || !bitmap || !bits) return E_OUTOFMEMORY;
    Image painted(size.cx, size.cy, background);
    // One copy moves the whole picture because both sides have the same layout: 32-bit DIB rows
    // need no padding, so a width of 3 is 12 bytes a row in both.
    std::memcpy(bits, painted.Row(0), painted.Stride() * static_cast<std::size_t>(size.cy));
    {
        // The guard lives only in this block, so it has ended before the pixels are copied back
        // and before `bitmap` is deleted; GDI does not delete a bitmap that is still selected into
        // a DC.
        const vx::SelectionGuard selection(dc.get(), bitmap.get());
        if (window) SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.get()), 0);
        const HRESULT hr = Draw(control, dc.get(), size);
        if (FAILED(hr)) return hr;
    }
    std::memcpy(painted.Row(0), bits, painted.Stride() * static_cast<std::size_t>(size.cy));
    image = std::move(painted);
    return S_OK;
}

HRESULT ControlMetafile(IUnknown* control, SIZE bounds, std::vector<BYTE>& file) {
    HDC dc = CreateMetaFileA(nullptr);
    if (!dc) return E_OUTOFMEMORY;
    const HRESULT hr = Draw(control, dc, bounds);
    // Closing comes before the check of `hr` because it is what ends the metafile DC. After a
    // failed draw the handle it returns is still owned here and deleted on return.
    const UniqueMetafile metafile(CloseMetaFile(dc));
    if (FAILED(hr)) return hr;
    if (!metafile) return E_FAIL;
    constexpr WORD kUnitsPerInch = 96;
    return vx::WritePlaceableMetafile(metafile.get(), RECT{0, 0, bounds.cx, bounds.cy}, kUnitsPerInch, file) ? S_OK
                                                                                                             : E_FAIL;
}

}  // namespace vxhost
