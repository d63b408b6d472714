#include "render/bevel.h"

#include "gdi/geometry.h"

namespace render {

namespace {

void LeftColumn(CDC* pdc, const RECT& rc, LONG width = 1) {
    pdc->PatBlt(rc.left, rc.top, width, vx::Height(rc), PATCOPY);
}
void TopRow(CDC* pdc, const RECT& rc, LONG height = 1) { pdc->PatBlt(rc.left, rc.top, vx::Width(rc), height, PATCOPY); }
void RightColumn(CDC* pdc, const RECT& rc) { pdc->PatBlt(rc.right - 1, rc.top, 1, vx::Height(rc), PATCOPY); }
void BottomRow(CDC* pdc, const RECT& rc) { pdc->PatBlt(rc.left, rc.bottom - 1, vx::Width(rc), 1, PATCOPY); }

}  // namespace

void DrawCommandBevel(CDC* pdc, RECT rc, SHORT state, CBrush& light, CBrush& shade, SHORT width) {
    for (SHORT ring = 1; ring <= width && !vx::IsEmpty(rc); ++ring) {
        pdc->SelectObject(state != 0 ? &light : &shade);
        LeftColumn(pdc, rc);
        TopRow(pdc, rc);
        if (state != 1) return;
        pdc->SelectObject(&shade);
        RightColumn(pdc, rc);
        BottomRow(pdc, rc);
        vx::Shrink(rc, 1);
    }
}

void DrawButtonBarBevel(CDC* pdc, RECT rc, SHORT state, CBrush& light, CBrush& shade) {
    if (state == 1) {
        pdc->SelectObject(&light);
        LeftColumn(pdc, rc);
        TopRow(pdc, rc);
        pdc->SelectObject(&shade);
        RightColumn(pdc, rc);
        BottomRow(pdc, rc);
        vx::Shrink(rc, 1);
        RightColumn(pdc, rc);
        BottomRow(pdc, rc);
    } else {
        pdc->SelectObject(&shade);
        LeftColumn(pdc, rc, 2);
        TopRow(pdc, rc, 2);
    }
}

}  // namespace render
