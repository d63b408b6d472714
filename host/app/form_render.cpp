/*
 * Writes a form's picture to a file, either as a PNG of the composed screen or as a metafile built
 * item by item. Both bring the painting up to date before they take pixels from it. The metafile
 * mixes bitmaps of painted windows with the drawing calls that controls make themselves.
 */
#include "app/form_render.h"

#include <vector>

#include "app/compositor.h"
#include "app/frame.h"
#include "gdi/dc.h"
#include "gdi/dib.h"
#include "gdi/image/png_codec.h"
#include "gdi/metafile.h"
#include "ole/view.h"
#include "system/file_io.h"
#include "window/paint.h"
#include "window/window_object.h"

namespace vxhost {

bool RenderFormPng(RunningForm& form, const std::filesystem::path& file) {
    Compositor compositor(form.window());
    DeliverQueuedMessages();
    PaintFrame(compositor, nullptr);
    const vx::Surface& image = compositor.image();
    // One span from row 0 covers the whole picture, which relies on the rows lying end to end
    // without padding. At 320 by 240 a row is 1280 bytes and the span 307200.
    const auto* bytes = reinterpret_cast<const BYTE*>(image.Row(0));
    return vx::WritePng(file, image.Width(), image.Height(), static_cast<std::size_t>(image.Width()) * 4,
                        std::span(bytes, static_cast<std::size_t>(image.Width()) * image.Height() * 4));
}

namespace {

// A window's last painting as a DIB over `at`, rows bottom-up: the orientation every reader of
// metafiles takes (libwmf refuses a top-down one).
void DrawWindowPicture(HDC dc, HWND handle, const RECT& at) {
    const auto window = vx::FindWindowObject(handle);
    // A window that has no surface adds nothing to the metafile.
    if (!window || !window->surface) return;
    const vx::Surface& surface = *window->surface;
    std::vector<std::uint32_t> bottomUp;
    bottomUp.reserve(static_cast<std::size_t>(surface.Width()) * surface.Height());
    // With a height of 3 this visits rows 2, 1 and 0. The positive biHeight below declares that
    // order, and 32-bit pixels need no padding between rows.
    for (int y = surface.Height(); y-- > 0;) bottomUp.insert(bottomUp.end(), surface.Row(y), surface.Row(y) + surface.Width());
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = surface.Width();
    info.bmiHeader.biHeight = surface.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    StretchDIBits(dc, at.left, at.top, at.right - at.left, at.bottom - at.top, 0, 0, surface.Width(), surface.Height(),
                  bottomUp.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace

bool RenderFormMetafile(RunningForm& form, const std::filesystem::path& file) {
    const SIZE size = form.properties().size;
    // DrawWindowPicture copies what windows have already painted, so pending painting has to be
    // done first.
    vx::PaintInvalidWindows();
    HDC dc = CreateMetaFileA(nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    // One logical unit is one form pixel, so item rectangles are used unchanged.
    SetWindowExtEx(dc, size.cx, size.cy, nullptr);

    // The form's own face, then every item in file order: a control draws itself as a container
    // asks for its metafile picture, a label or a field gives the picture its window painted.
    DrawWindowPicture(dc, form.window(), {0, 0, size.cx, size.cy});
    for (const RunningForm::Item& item : form.items()) {
        const RECT place = ItemRect(item);
        if (!item.control) {
            // The order of drawing is the stacking order: later items cover earlier ones.
            DrawWindowPicture(dc, item.window, place);
        } else if (const auto view = ComPtr<IUnknown>(item.control->object()).As<IViewObject>()) {
            const RECTL bounds = {place.left, place.top, place.right, place.bottom};
            view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0);
        }
    }
    HMETAFILE metafile = CloseMetaFile(dc);
    std::vector<BYTE> bytes;
    // The steps stop at the first failure, so no file is written from a metafile that could not be
    // closed or converted. The handle is released below whether or not the writing worked.
    const bool written = metafile && vx::WritePlaceableMetafile(metafile, {0, 0, size.cx, size.cy}, 96, bytes) &&
                         vx::WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (metafile) DeleteMetaFile(metafile);
    return written;
}

}  // namespace vxhost
