// The derived disabled picture: a copy of a bitmap Picture in which every pixel with x + y even
// takes BackColor. The control owns the image (bmpOwnDisabled); the picture object only shows it.
#include <cstdint>
#include <memory>

#include "control/control.h"
#include "gdi/dib.h"
#include "gdi/selection_guard.h"
#include "render/picture_handles.h"

namespace {

// Puts `word` into the pixels of row y whose x + y is even. Blocks of eight with a mask per lane,
// so the compiler makes vector code of them.
void Checker(std::uint32_t* row, int width, int y, std::uint32_t word) {
    constexpr int kBlock = 8;
    std::uint32_t keep[kBlock];
    for (int i = 0; i < kBlock; ++i) keep[i] = (i + y) & 1 ? 0xFFFFFFFFu : 0u;
    int x = 0;
    for (; width - x >= kBlock; x += kBlock) {
        for (int i = 0; i < kBlock; ++i) row[x + i] = (row[x + i] & keep[i]) | (word & ~keep[i]);
    }
    for (; x < width; ++x) {
        if (((x + y) & 1) == 0) row[x] = word;
    }
}

}  // namespace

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
    // GetDIBits writes every pixel, so the buffer starts uninitialised.
    const auto pixels = std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(w) * h);
    if (GetDIBits(dc.GetSafeHdc(), source, 0, h, pixels.get(), &info, DIB_RGB_COLORS) != h) return;
    const COLORREF back = TranslateColor(GetBackColor());
    const std::uint32_t word = GetBValue(back) | GetGValue(back) << 8 | GetRValue(back) << 16;
    for (int y = 0; y < h; ++y) Checker(pixels.get() + static_cast<std::size_t>(y) * w, w, y, word);
    SetDIBits(dc.GetSafeHdc(), derived, 0, h, pixels.get(), &info, DIB_RGB_COLORS);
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
