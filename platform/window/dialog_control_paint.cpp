#include "window/dialog_control_paint.h"

#include "gdi/dc.h"
#include "gdi/fonts.h"
#include "gdi/draw.h"
#include "gdi/gdi_types.h"
#include "gdi/objects.h"
#include "gdi/syscolors.h"
#include "gdi/text_out.h"
#include "window/dialog_control_state.h"
#include "window/window.h"

namespace vx {
namespace {

void Line(HDC dc, const RECT& rect, int colorIndex) { FillRect(dc, &rect, GetSysColorBrush(colorIndex)); }

// One pixel wide: `topLeft` along the top and left edges, `bottomRight` along the others.
void EdgeRing(HDC dc, RECT& rect, int topLeft, int bottomRight) {
    if (rect.right - rect.left < 2 || rect.bottom - rect.top < 2) return;
    Line(dc, {rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
    Line(dc, {rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
    Line(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
    Line(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    rect = {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
}

}  // namespace

void DrawSunkenEdge(HDC dc, RECT& rect) {
    EdgeRing(dc, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    EdgeRing(dc, rect, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
}

void DrawRaisedEdge(HDC dc, RECT& rect) {
    EdgeRing(dc, rect, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
    EdgeRing(dc, rect, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
}

void FillWithSysColor(HDC dc, const RECT& rect, int colorIndex) { FillRect(dc, &rect, GetSysColorBrush(colorIndex)); }

void DrawArrowGlyph(HDC dc, const RECT& box, bool pointsUp, int colorIndex) {
    const int centreX = (box.left + box.right) / 2;
    const int top = (box.top + box.bottom) / 2 - 2;
    for (int row = 0; row < 4; ++row) {
        const int half = pointsUp ? row : 3 - row;
        Line(dc, {centreX - half, top + row, centreX + half + 1, top + row + 1}, colorIndex);
    }
}

void DrawControlText(HDC dc, HWND control, std::string_view text, RECT rect, UINT format, bool enabled) {
    DrawControlTextIn(dc, control, text, rect, format, enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
}

void DrawControlTextIn(HDC dc, HWND control, std::string_view text, RECT rect, UINT format, int colorIndex) {
    HGDIOBJ previous = SelectObject(dc, ControlFont(control));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(colorIndex));
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &rect, format);
    SelectObject(dc, previous);
}

int CentredLineTop(const RECT& rect, int lineHeight) { return rect.top + (rect.bottom - rect.top) / 2 - lineHeight / 2; }

ControlTextMeasure::ControlTextMeasure(HWND control)
    : dc_(GetDC(nullptr)), previousFont_(SelectObject(dc_, ControlFont(control))) {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc_, &metrics);
    lineHeight_ = metrics.tmHeight;
}

ControlTextMeasure::~ControlTextMeasure() {
    SelectObject(dc_, previousFont_);
    ReleaseDC(nullptr, dc_);
}

int ControlTextMeasure::Width(std::string_view text) const {
    SIZE extent{};
    GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

ControlPaint::ControlPaint(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {
    ::GetClientRect(window, &client_);
}

ControlPaint::~ControlPaint() { EndPaint(window_, &paint_); }

}  // namespace vx
