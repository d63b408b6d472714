// The palette messages: the current picture's palette realised when the system palette
// changes or the control's window may take it over. On our true-colour display realising
// changes no entry, but the steps and their repaint rule stay as they are.
#include "control/control.h"
#include "render/palette_selection.h"
#include "render/picture_handles.h"
#include "window/paint.h"

void CVXCmdCtrl::OnPaletteChanged(CWnd* focusWindow) {
    // A change this control caused needs nothing.
    if (focusWindow && focusWindow->GetSafeHwnd() == m_hWnd) return;
    CDC* dc = GetDC();
    if (!dc) return;
    CPictureHolder& picture = CurrentPicture();
    if (HPALETTE palette = render::PicturePalette(picture)) {
        render::PaletteSelection selection(dc->GetSafeHdc(), palette, !HasFocus(), TRUE);
        if (selection.Changed() > 0) ::InvalidateRect(m_hWnd, nullptr, FALSE);
    }
    ReleaseDC(dc);
}

BOOL CVXCmdCtrl::OnQueryNewPalette() {
    CPictureHolder& picture = CurrentPicture();
    if (!picture.m_pPict) return FALSE;
    CDC* dc = GetDC();
    if (!dc) return FALSE;
    UINT changed = 0;
    {
        render::PaletteSelection selection(dc->GetSafeHdc(), render::PicturePalette(picture), FALSE, FALSE);
        changed = selection.Changed();
    }
    ReleaseDC(dc);
    return changed > 0 ? TRUE : FALSE;
}
