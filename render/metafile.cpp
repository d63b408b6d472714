// Metafile rendering: the button is painted by OnDraw into an off-screen bitmap of its own size
// at screen resolution, and that bitmap goes into the metafile as one DIB scaled to the bounds.
#include <cstdint>
#include <memory>
#include <vector>

#include "control/control.h"
#include "gdi/dc.h"
#include "gdi/dib.h"
#include "gdi/geometry.h"
#include "gdi/objects.h"
#include "gdi/palette.h"
#include "gdi/selection_guard.h"

namespace {

struct DeleteDisplayDC {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using DisplayDC = std::unique_ptr<std::remove_pointer_t<HDC>, DeleteDisplayDC>;

constexpr std::size_t kHeaderBytes = 40;

}  // namespace

void CVXCmdCtrl::OnDrawMetafile(CDC* pdc, const RECT& rcBounds) {
    int cx = 0;
    int cy = 0;
    GetControlSize(&cx, &cy);
    DisplayDC display(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
    CDC screen;
    if (!screen.Attach(display.get())) return;
    CDC memory;
    if (!memory.CreateCompatibleDC(&screen)) return;
    CBitmap offscreen;
    if (!offscreen.CreateBitmap(cx, cy, memory.GetDeviceCaps(PLANES), memory.GetDeviceCaps(BITSPIXEL), nullptr)) return;
    vx::SelectionGuard selected(memory.GetSafeHdc(), offscreen.GetSafeHandle());
    // In design mode the bitmap is not cleared: what OnDraw leaves unpainted stays undefined.
    if (AmbientUserMode()) OnEraseBkgnd(&memory);
    const RECT whole{0, 0, cx, cy};
    OnDraw(&memory, whole, whole);
    CopyBitmapAsDIB(pdc, &memory, rcBounds, TRUE);
}

void CVXCmdCtrl::CopyBitmapAsDIB(CDC* dest, CDC* src, const RECT& rc, BOOL stretch) {
    HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(src->GetSafeHdc(), OBJ_BITMAP));
    BITMAP bm{};
    if (!bitmap || !GetObjectA(bitmap, sizeof bm, &bm)) return;
    const int bits = bm.bmBitsPixel;
    const std::size_t colors = bits <= 8 ? std::size_t{1} << bits : 0;

    // The header and its colour table, in 32-bit words so that it reads as a BITMAPINFO.
    std::vector<std::uint32_t> header((kHeaderBytes + colors * sizeof(RGBQUAD)) / sizeof(std::uint32_t));
    auto* info = reinterpret_cast<BITMAPINFO*>(header.data());
    info->bmiHeader.biSize = kHeaderBytes;
    info->bmiHeader.biWidth = bm.bmWidth;
    info->bmiHeader.biHeight = bm.bmHeight;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = static_cast<WORD>(bits);
    info->bmiHeader.biCompression = BI_RGB;

    if (bits == 8) {
        // The colour table starts as the display's system palette; the pixel read refines it.
        std::vector<PALETTEENTRY> system(256);
        GetSystemPaletteEntries(src->GetSafeHdc(), 0, 256, system.data());
        for (std::size_t i = 0; i < system.size(); ++i) {
            info->bmiColors[i].rgbRed = system[i].peRed;
            info->bmiColors[i].rgbGreen = system[i].peGreen;
            info->bmiColors[i].rgbBlue = system[i].peBlue;
        }
    }

    const std::uint64_t rowBytes = ((static_cast<std::uint64_t>(bits) * bm.bmWidth + 31) / 32) * 4;
    // The bitmap is a surface of the platform's, so its size is within the platform's bound.
    const std::uint64_t pixelBytes = rowBytes * static_cast<std::uint64_t>(bm.bmHeight);
    if (pixelBytes == 0) return;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(pixelBytes / sizeof(std::uint32_t)));
    GetDIBits(src->GetSafeHdc(), bitmap, 0, bm.bmHeight, pixels.data(), info, DIB_RGB_COLORS);

    const int width = stretch ? vx::Width(rc) : bm.bmWidth;
    const int height = stretch ? vx::Height(rc) : bm.bmHeight;
    StretchDIBits(dest->GetSafeHdc(), rc.left, rc.top, width, height, 0, 0, bm.bmWidth, bm.bmHeight, pixels.data(),
                  info, DIB_RGB_COLORS, SRCCOPY);
}
