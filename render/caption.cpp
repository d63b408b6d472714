// The caption stage of OnDraw: the caption in ForeColor, chiseled in two passes, or in the
// disabled colour, then the dotted focus rectangle. It draws into rText as OnDraw moved it.
#include <algorithm>

#include "control/control.h"
#include "gdi/geometry.h"
#include "gdi/text_out.h"
#include "render/caption.h"

namespace render {

COLORREF DisabledCaptionColor(COLORREF disabledColor, COLORREF back) {
    if (disabledColor != back) return disabledColor;
    COLORREF result = 0;
    for (int shift : {0, 8, 16}) {
        COLORREF component = (disabledColor >> shift) & 0xFF;
        if (component >= 0x40) component -= 0x40;
        result |= component << shift;
    }
    return result;
}

}  // namespace render

namespace {

// No DT_NOPREFIX: an ampersand underlines the next character.
UINT CaptionFlags(SHORT multiLine) {
    switch (multiLine) {
    case 1: return DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS | DT_EXTERNALLEADING;
    case 2: return DT_WORDBREAK | DT_EXPANDTABS | DT_EXTERNALLEADING;
    case 3: return DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS | DT_EXTERNALLEADING;
    // 0, and values only stored data can bring: one centred line.
    default: return DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    }
}

// The control's font at its point size on the target device, for one caption stage.
class CaptionFont {
public:
    CaptionFont(CDC* pdc, CFontHolder& font, const RECT& bounds) : pdc_(pdc) {
        SIZE himetric = vx::SizeOf(bounds);
        pdc->LPtoHIMETRIC(&himetric);
        previous_ = font.Select(pdc->GetSafeHdc(), vx::Height(bounds), himetric.cy);
    }
    ~CaptionFont() {
        if (previous_) pdc_->SelectObject(previous_);
    }
    CaptionFont(const CaptionFont&) = delete;
    CaptionFont& operator=(const CaptionFont&) = delete;

private:
    CDC* pdc_;
    HGDIOBJ previous_ = nullptr;
};

constexpr SHORT kInset = 1;
constexpr SHORT kRaised = 2;

}  // namespace

void CVXCmdCtrl::DrawCaption(CDC* pdc, const render::CaptionStage& stage) {
    const bool focusRect = !stage.disabled && nStyle != 1 && bMouseFocus && HasFocus();
    if (stage.text.empty()) {
        if (focusRect) {
            RECT around = vx::Inflated(stage.picture, 2, 2);
            pdc->DrawFocusRect(&around);
        }
        return;
    }

    CaptionFont font(pdc, InternalGetFont(), stage.bounds);
    pdc->SetBkMode(TRANSPARENT);
    std::string text = stage.text;
    if (nMultiLine != 0) std::replace(text.begin(), text.end(), '~', '\r');
    const UINT flags = CaptionFlags(nMultiLine);
    const bool chiseled = !stage.disabled && (nChiselText == kInset || nChiselText == kRaised);

    RECT rc = stage.caption;
    COLORREF color = stage.fore;
    if (stage.disabled) {
        color = render::DisabledCaptionColor(stage.disabledColor, stage.back);
    } else if (chiseled) {
        color = TranslateColor(clrChisel);
        if (nChiselText == kInset) vx::Offset(rc, 1, 1);
    }
    if (bNewLook) vx::Offset(rc, 1, -1);
    pdc->SetTextColor(color);
    pdc->DrawText(text, &rc, flags);
    if (chiseled) {
        const LONG step = nChiselText == kInset ? -1 : 1;
        vx::Offset(rc, step, step);
        pdc->SetTextColor(stage.fore);
        pdc->DrawText(text, &rc, flags);
    }

    if (GetSafeHwnd() && focusRect) {
        const COLORREF saved = pdc->SetBkColor(stage.back);
        RECT frame = rc;
        if (bNewLook) {
            frame = vx::Shrunk(stage.face, 4);
        } else {
            frame.top += 1;
        }
        pdc->DrawFocusRect(&frame);
        pdc->SetBkColor(saved);
    }
}
