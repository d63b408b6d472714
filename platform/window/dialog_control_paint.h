// Drawing shared by the predefined dialog controls (platform-internal): the classic sunken and
// raised two-pixel edges, the arrow glyph, a line of text in the control's font, and measuring
// that text.
#pragma once

#include <string_view>

#include "base/types.h"
#include "window/paint.h"

namespace vx {

// Sunken: shadow and dark shadow above and left, highlight and light below and right; the
// rectangle shrinks by the two pixels drawn.
void DrawSunkenEdge(HDC dc, RECT& rect);
// Raised: the reverse.
void DrawRaisedEdge(HDC dc, RECT& rect);
void FillWithSysColor(HDC dc, const RECT& rect, int colorIndex);
// The classic arrow of a drop button or a scroll-bar arrow: a triangle seven pixels wide and
// four high, centred in `box`, pointing up or down.
void DrawArrowGlyph(HDC dc, const RECT& box, bool pointsUp, int colorIndex);
// The text in the control's font, transparent, with DrawText `format`; grey when `enabled` is
// false.
void DrawControlText(HDC dc, HWND control, std::string_view text, RECT rect, UINT format, bool enabled);
// The same in the system colour `colorIndex`.
void DrawControlTextIn(HDC dc, HWND control, std::string_view text, RECT rect, UINT format, int colorIndex);
// The top of a line of the control's font centred in `rect`, as DT_VCENTER places it.
int CentredLineTop(const RECT& rect, int lineHeight);

// Widths and the line height of text in the control's font, on a screen DC held meanwhile.
class ControlTextMeasure {
public:
    explicit ControlTextMeasure(HWND control);
    ~ControlTextMeasure();
    ControlTextMeasure(const ControlTextMeasure&) = delete;
    ControlTextMeasure& operator=(const ControlTextMeasure&) = delete;

    [[nodiscard]] int Width(std::string_view text) const;
    [[nodiscard]] int LineHeight() const { return lineHeight_; }

private:
    HDC dc_;
    HGDIOBJ previousFont_;
    int lineHeight_ = 0;
};

// A paint pass over the control's client area: BeginPaint/EndPaint with the client rectangle.
class ControlPaint {
public:
    explicit ControlPaint(HWND window);
    ~ControlPaint();
    ControlPaint(const ControlPaint&) = delete;
    ControlPaint& operator=(const ControlPaint&) = delete;

    [[nodiscard]] HDC dc() const { return dc_; }
    [[nodiscard]] const RECT& client() const { return client_; }

private:
    HWND window_;
    HDC dc_;
    RECT client_{};
    PAINTSTRUCT paint_{};
};

}  // namespace vx
