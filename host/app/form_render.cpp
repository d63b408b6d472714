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
    const auto* bytes = reinterpret_cast<const BYTE*>(image.Row(0));
    return vx::WritePng(file, image.Width(), image.Height(), static_cast<std::size_t>(image.Width()) * 4,
                        std::span(bytes, static_cast<std::size_t>(image.Width()) * image.Height() * 4));
}

bool RenderFormMetafile(RunningForm& form, const std::filesystem::path& file) {
    const SIZE size = form.properties().size;
    vx::PaintInvalidWindows();
    HDC dc = CreateMetaFileA(nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, size.cx, size.cy, nullptr);

    // The form's own face: its background and static texts as it painted them.
    if (const auto window = vx::FindWindowObject(form.window()); window && window->surface) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = window->surface->Width();
        info.bmiHeader.biHeight = -window->surface->Height();
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        StretchDIBits(dc, 0, 0, size.cx, size.cy, 0, 0, window->surface->Width(), window->surface->Height(),
                      window->surface->Row(0), &info, DIB_RGB_COLORS, SRCCOPY);
    }
    for (const RunningForm::Item& item : form.items()) {
        if (!item.control) continue;
        const RECT place = ItemRect(item);
        const RECTL bounds = {place.left, place.top, place.right, place.bottom};
        if (const auto view = ComPtr<IUnknown>(item.control->object()).As<IViewObject>())
            view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0);
    }
    HMETAFILE metafile = CloseMetaFile(dc);
    std::vector<BYTE> bytes;
    const bool written = metafile && vx::WritePlaceableMetafile(metafile, {0, 0, size.cx, size.cy}, 96, bytes) &&
                         vx::WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (metafile) DeleteMetaFile(metafile);
    return written;
}

}  // namespace vxhost
