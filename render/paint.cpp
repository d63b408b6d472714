// OnDraw: background, picture, caption stage, then the edges of the new or the classic look.
// Every position comes from rPic and rText; painting measures nothing and keeps no state.
#include <utility>

#include "control/control.h"
#include "gdi/geometry.h"
#include "gdi/selection_guard.h"
#include "gdi/syscolors.h"
#include "render/bevel.h"
#include "render/caption.h"
#include "render/palette_selection.h"
#include "render/picture_handles.h"

namespace {

void FillSolid(CDC* pdc, const RECT& rc, COLORREF color) {
    CBrush brush(color);
    pdc->FillRect(&rc, &brush);
}

// One stroke of the new look: an opaque empty text output in the background colour.
void Stroke(CDC* pdc, const RECT& rc) { pdc->ExtTextOut(rc.left, rc.top, ETO_OPAQUE, &rc, {}); }

// Left, top, bottom, right, in that order: the top-right and bottom-left corners take the
// colour of the right and bottom strokes. The colour is set once for the two strokes that share
// it.
void Ring(CDC* pdc, const RECT& r, COLORREF leftTop, COLORREF bottomRight) {
    pdc->SetBkColor(leftTop);
    Stroke(pdc, {r.left, r.top, r.left + 1, r.bottom});
    Stroke(pdc, {r.left, r.top, r.right, r.top + 1});
    pdc->SetBkColor(bottomRight);
    Stroke(pdc, {r.left, r.bottom - 1, r.right, r.bottom});
    Stroke(pdc, {r.right - 1, r.top, r.right, r.bottom});
}

}  // namespace

void CVXCmdCtrl::OnDraw(CDC* pdc, const RECT& rcBounds, const RECT&) {
    render::CaptionStage stage;
    stage.disabled = !bEnabled;
    stage.text = InternalGetText();
    stage.bounds = rcBounds;
    stage.caption = vx::Offsetted(rText, rcBounds.left, rcBounds.top);
    // rPic holds the width and height in its right and bottom slots.
    stage.picture = vx::Offsetted(RECT{rPic.left, rPic.top, rPic.left + rPic.right, rPic.top + rPic.bottom},
                                  rcBounds.left, rcBounds.top);
    RECT rcFace = rcBounds;
    // The classic border zone is not painted by the background fill.
    if (!bNewLook && nBorderStyle != 0) vx::Shrink(rcFace, 2);
    if (nButtonState == 0) {
        vx::Offset(stage.caption, 1, 1);
        vx::Offset(stage.picture, 1, 1);
    }
    stage.face = rcFace;
    stage.back = TranslateColor(GetBackColor());
    stage.fore = TranslateColor(GetForeColor());
    stage.disabledColor = TranslateColor(clrDisabled);
    FillSolid(pdc, rcFace, stage.back);

    DrawFacePicture(pdc, stage.picture);
    DrawCaption(pdc, stage);
    if (bNewLook) DrawNewLookEdges(pdc, rcFace, stage.back);
    else DrawClassicEdges(pdc, rcFace);
}

void CVXCmdCtrl::DrawFacePicture(CDC* pdc, const RECT& rcPicture) {
    CPictureHolder& picture = CurrentPicture();
    if (!picture.m_pPict) return;
    render::PaletteSelection palette(pdc->GetSafeHdc(), render::PicturePalette(picture), !HasFocus(), TRUE);
    const bool zoomedBitmap = picture.GetType() == PICTYPE_BITMAP && fZoomFactor != 1.0f && !bSizePicture;
    if (!zoomedBitmap) {
        picture.Render(pdc->GetSafeHdc(), rcPicture, rcPicture);
        return;
    }
    HBITMAP bitmap = render::PictureBitmap(picture);
    BITMAP size{};
    if (!GetObjectA(bitmap, sizeof size, &size)) return;
    CDC memory;
    if (!memory.CreateCompatibleDC(pdc)) return;
    vx::SelectionGuard selected(memory.GetSafeHdc(), bitmap);
    pdc->StretchBlt(rcPicture.left, rcPicture.top, vx::Width(rcPicture), vx::Height(rcPicture), &memory, 0, 0,
                    size.bmWidth, size.bmHeight, SRCCOPY);
}

void CVXCmdCtrl::DrawNewLookEdges(CDC* pdc, RECT rcFace, COLORREF back) {
    const COLORREF border = TranslateColor(clrBorder);
    const COLORREF shade = TranslateColor(clrShade);
    const COLORREF saved = pdc->SetBkColor(back);
    if (FocusFrameWanted()) {
        Ring(pdc, rcFace, border, border);
        vx::Shrink(rcFace, 1);
    }
    if (nButtonState == 0) {
        Ring(pdc, rcFace, shade, shade);
    } else if (nButtonState == 1) {
        Ring(pdc, rcFace, TranslateColor(clrLight), border);
        vx::Shrink(rcFace, 1);
        Ring(pdc, rcFace, GetSysColor(COLOR_3DLIGHT), shade);
    }
    pdc->SetBkColor(saved);
}

void CVXCmdCtrl::DrawClassicEdges(CDC* pdc, RECT rcFace) {
    if (nBorderStyle != 0) {
        vx::Inflate(rcFace, 2, 2);
        CBrush border(TranslateColor(clrBorder));
        pdc->FrameRect(&rcFace, &border);
        if (nBorderStyle == 1) {
            // Rounded corners: the container's background shows through the four corner pixels.
            const COLORREF outside = TranslateColor(AmbientBackColor());
            pdc->SetPixel(rcFace.left, rcFace.top, outside);
            pdc->SetPixel(rcFace.left, rcFace.bottom - 1, outside);
            pdc->SetPixel(rcFace.right - 1, rcFace.top, outside);
            pdc->SetPixel(rcFace.right - 1, rcFace.bottom - 1, outside);
        }
        vx::Shrink(rcFace, 1);
        if (FocusFrameWanted()) {
            pdc->FrameRect(&rcFace, &border);
            vx::Shrink(rcFace, 1);
        }
    }
    CBrush light(TranslateColor(clrLight));
    CBrush shade(TranslateColor(clrShade));
    vx::SelectionGuard keep(pdc->GetSafeHdc(), light.GetSafeHandle());
    if (nStyle == 0) render::DrawCommandBevel(pdc, rcFace, nButtonState, light, shade, nBevelWidth);
    else if (nStyle == 1) render::DrawButtonBarBevel(pdc, rcFace, nButtonState, light, shade);
}

BOOL CVXCmdCtrl::OnEraseBkgnd(CDC* pdc) {
    RECT client{};
    GetClientRect(&client);
    FillSolid(pdc, client, TranslateColor(GetBackColor()));
    return TRUE;
}
