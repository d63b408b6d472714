// The derived disabled picture: a copy of a bitmap Picture in which every pixel with x + y even
// takes BackColor. The control owns the image (bmpOwnDisabled); the picture object only shows it.
#include <cstdint>
#include <vector>

#include "control/control.h"
#include "gdi/dib.h"
#include "gdi/selection_guard.h"
#include "render/picture_handles.h"

void CVXCmdCtrl::MakeDisabledPicture() {
    if (bOwnPicDisabled && picDisabled.GetType() == PICTYPE_BITMAP) FreeDisabledPicture();
    if (picPicture.GetType() != PICTYPE_BITMAP) {
        bOwnPicDisabled = FALSE;
        return;
    }
    HBITMAP source = render::PictureBitmap(picPicture);
    BITMAP size{};
    if (!GetObjectA(source, sizeof size, &size)) return;
    const int w = size.bmWidth;
    const int h = size.bmHeight;

    // The new bitmap has Picture's size and format; its pixels are Picture's, read once as a
    // 32-bit DIB, with the checkerboard put in before they are written back.
    CDC dc;
    CBitmap derived;
    if (!dc.CreateCompatibleDC(nullptr)) return;
    {
        vx::SelectionGuard sourceSelected(dc.GetSafeHdc(), source);
        if (!derived.CreateCompatibleBitmap(&dc, w, h)) return;
    }
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (GetDIBits(dc.GetSafeHdc(), source, 0, h, pixels.data(), &info, DIB_RGB_COLORS) != h) return;
    const COLORREF back = TranslateColor(GetBackColor());
    const std::uint32_t word = GetBValue(back) | GetGValue(back) << 8 | GetRValue(back) << 16;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * w;
        for (int x = y & 1; x < w; x += 2) row[x] = word;
    }
    SetDIBits(dc.GetSafeHdc(), derived, 0, h, pixels.data(), &info, DIB_RGB_COLORS);
    picDisabled.CreateFromBitmap(derived, nullptr, FALSE);
    bmpOwnDisabled.Attach(derived.Detach());
    bOwnPicDisabled = TRUE;
}

void CVXCmdCtrl::FreeDisabledPicture() {
    // The picture object lets go of the image before the image goes.
    picDisabled.CreateEmpty();
    bmpOwnDisabled.DeleteObject();
    bOwnPicDisabled = FALSE;
}
