// The derived disabled picture: a copy of a bitmap Picture in which every pixel with x + y even
// takes BackColor. The control owns the image (bmpOwnDisabled); the picture object only shows it.
#include "control/control.h"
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

    CBitmap derived;
    {
        CDC a;
        CDC b;
        if (!a.CreateCompatibleDC(nullptr) || !b.CreateCompatibleDC(nullptr)) return;
        vx::SelectionGuard sourceSelected(a.GetSafeHdc(), source);
        if (!derived.CreateCompatibleBitmap(&a, w, h)) return;
        vx::SelectionGuard derivedSelected(b.GetSafeHdc(), derived.GetSafeHandle());
        b.BitBlt(0, 0, w, h, &a, 0, 0, SRCCOPY);
        const COLORREF back = TranslateColor(GetBackColor());
        for (int y = 0; y < h; ++y) {
            for (int x = y & 1; x < w; x += 2) b.SetPixel(x, y, back);
        }
    }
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
