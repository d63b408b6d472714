#include "app/static_text.h"

#include "app/gdi_handle.h"
#include "gdi/brush.h"
#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/rect.h"
#include "gdi/fonts.h"
#include "gdi/selection_guard.h"
#include "gdi/syscolors.h"
#include "gdi/text/drawtext_flags.h"
#include "gdi/text_out.h"

namespace vxhost {

void PaintStaticText(HDC dc, const StaticText& item) {
    // The dialog font of the classic look: MS Sans Serif, 8 points at 96 dpi.
    const GdiHandle<HFONT> font(CreateFontA(-11, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif"));
    const vx::SelectionGuard selected(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    RECT text = item.rect;
    if (item.kind == StaticText::Kind::field) {
        FillRect(dc, &item.rect, GetSysColorBrush(COLOR_WINDOW));
        // A sunken edge: shadow above and left, highlight below and right.
        RECT edge = item.rect;
        FrameRect(dc, &edge, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
        edge.right -= 1;
        edge.bottom -= 1;
        FrameRect(dc, &edge, GetSysColorBrush(COLOR_BTNSHADOW));
        InflateRect(&text, -4, 0);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    } else {
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    }
    DrawTextA(dc, item.text.c_str(), static_cast<int>(item.text.size()), &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace vxhost
