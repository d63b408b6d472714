#include "render/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "control/control.h"
#include "gdi/dc.h"
#include "gdi/objects.h"
#include "gdi/text_out.h"

namespace layout {

PictureMeasure BitmapMeasure(LONG bw, LONG bh) {
    return {kBitmap, bw, bh, static_cast<float>(bw) / static_cast<float>(bh)};
}

PictureMeasure MetafileMeasure(SIZE himetric, int dpiX, int dpiY) {
    // A metafile without extent is taken as 32 x 32 HIMETRIC.
    if (himetric.cx == 0 || himetric.cy == 0) himetric = {32, 32};
    auto toPixels = [](LONG hm, int dpi) {
        long long scaled = static_cast<long long>(hm) * dpi;
        return static_cast<LONG>(scaled >= 0 ? (scaled + 1270) / 2540 : (scaled - 1270) / 2540);
    };
    return {kMetafile, toPixels(himetric.cx, dpiX), toPixels(himetric.cy, dpiY),
            static_cast<float>(himetric.cx) / static_cast<float>(himetric.cy)};
}

PictureMeasure IconMeasure() { return {kIcon, 32, 32, 1.0f}; }

namespace {

bool IsKnownKind(int kind) { return kind == kBitmap || kind == kMetafile || kind == kIcon; }

// The most pixels a picture box reaches either way. A zoom or a proportion may ask for any size
// (a ZoomFactor of 1e30, infinity or NaN is legal); held here, far beyond any surface, the sums
// that place the box stay within 32 bits for every size a control can have.
constexpr double kMaxPictureExtent = 1 << 28;

// Toward zero, as the layout truncates every product with a fraction, within
// +-kMaxPictureExtent; NaN counts as 0.
int Trunc(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -kMaxPictureExtent, kMaxPictureExtent));
}

struct Caption {
    int tw = 0;
    int th = 0;
};

Caption MeasureCaption(const LayoutInput& in, std::string text, int bev, int brd, int pw, CaptionMeasurer& measurer) {
    if (in.multiLine == 0) {
        SIZE extent = measurer.SingleLine(text);
        return {extent.cx, extent.cy};
    }
    // A tilde breaks the line in a multi-line caption.
    std::replace(text.begin(), text.end(), '~', '\r');
    int wrapWidth = in.width - 2 * bev - 2 * brd - 16;
    if (in.captionPosition == 2 || in.captionPosition == 3) wrapWidth -= pw;
    UINT flags = kWrapFlags;
    if (in.multiLine == 1) flags |= kWrapCenter;
    else if (in.multiLine == 3) flags |= kWrapRight;
    RECT box = measurer.Wrapped(text, wrapWidth, flags);
    return {box.right, std::min<LONG>(box.bottom - 1, in.height - 2 * bev - 2 * brd - 4)};
}

}  // namespace

void ComputeLayout(const LayoutInput& in, const std::string& caption, CaptionMeasurer& measurer, RECT& rPic,
                   RECT& rText) {
    const int W = in.width;
    const int H = in.height;
    const bool hasPicture = IsKnownKind(in.picture.kind);
    const bool fit = hasPicture && in.sizePicture;
    const int bev = in.style != 0 ? 2 : in.bevelWidth;
    const int brd = in.borderStyle != 0 ? 2 : 0;
    const int edge = bev + brd;

    // The zoomed picture's size goes into rPic's width and height slots at once, so a button
    // without a picture ends with an empty box. The products are taken in double precision:
    // in single precision 10 pixels at 0.9 (0.89999998f) would round up to 9 where 8 is due.
    const double zoom = in.zoomFactor;
    int pw = 0;
    int ph = 0;
    float aspect = 1.0f;
    if (in.picture.kind == kIcon) {
        pw = ph = Trunc(zoom * 32.0);
    } else if (hasPicture) {
        pw = Trunc(in.picture.width * zoom);
        ph = Trunc(in.picture.height * zoom);
        aspect = in.picture.aspect;
    }
    rPic.right = pw;
    rPic.bottom = ph;

    const bool hasCaption = !caption.empty();
    Caption text;
    if (hasCaption) text = MeasureCaption(in, caption, bev, brd, pw, measurer);
    const int tw = text.tw;
    const int th = text.th;

    auto placePictureVertically = [&] {
        if (fit) {
            rPic.top = edge + 2;
            rPic.bottom = H - 2 * edge - 4;
        } else {
            rPic.top = Trunc((H - ph) * 0.5);
        }
    };

    // Up and down. Alone, the caption is centred a pixel low with an odd spare pixel above it;
    // beside or over a picture the odd pixel goes below. Above or below a picture of its own
    // size, the free height is cut in thirds: one before the first item, one after the second,
    // the rest between them; a fitted picture instead takes all the height the caption leaves,
    // 2 pixels from it.
    if (!hasPicture) {
        if (hasCaption) {
            rText.top = Trunc((H - th + 1) * 0.5 + 1.0);
            rText.bottom = rText.top + th;
        }
    } else if (!hasCaption) {
        placePictureVertically();
    } else {
        int g = 0;
        switch (in.captionPosition) {
        case 0:
            if (fit) {
                g = 2;
                rPic.top = edge + th + 4;
                rPic.bottom = H - 2 * edge - th - 6;
            } else {
                g = (H - 2 * edge - ph - th) / 3;
                rPic.top = H - g - ph - edge;
            }
            rText.top = bev + g + brd;
            rText.bottom = rText.top + th;
            break;
        case 1:
            if (fit) {
                g = 2;
                rPic.top = edge + 2;
                rPic.bottom = H - 2 * edge - th - 6;
            } else {
                g = (H - 2 * edge - ph - th) / 3;
                rPic.top = g + edge;
            }
            rText.top = H - bev - g - brd - th;
            rText.bottom = H - bev - g - brd;
            break;
        case 2:
        case 3:
        case 4:
            placePictureVertically();
            rText.top = Trunc((H - th) * 0.5 + 1.0);
            rText.bottom = rText.top + th;
            break;
        default:
            break;
        }
    }

    // Across: the same thirds, or the same fitted box, when the caption stands left or right
    // of the picture; otherwise each item is centred on its own.
    const bool besideEachOther = hasPicture && hasCaption;
    if (besideEachOther && in.captionPosition == 2) {
        int g = 2;
        if (fit) {
            rPic.left = edge + tw + 4;
            rPic.right = W - 2 * edge - tw - 6;
        } else {
            g = (W - 2 * edge - pw - tw) / 3;
            rPic.left = W - g - pw - edge;
        }
        rText.left = bev + g + brd;
        rText.right = rText.left + tw;
    } else if (besideEachOther && in.captionPosition == 3) {
        int g = 2;
        if (fit) {
            rPic.left = edge + 2;
            rPic.right = W - 2 * edge - tw - 6;
        } else {
            g = (W - 2 * edge - pw - tw) / 3;
            rPic.left = g + edge;
        }
        rText.left = W - bev - g - brd - tw;
        rText.right = rText.left + tw;
    } else {
        if (hasPicture) {
            if (fit) {
                rPic.left = edge + 2;
                rPic.right = W - 2 * edge - 4;
            } else {
                rPic.left = Trunc((W - pw) * 0.5);
            }
        }
        if (hasCaption) {
            rText.left = Trunc((W - tw) * 0.5);
            rText.right = rText.left + tw;
        }
    }

    // A fitted picture keeps its proportions inside the box it was given, centred on the side
    // with room to spare. The proportion is a single-precision value, and so are these products.
    if (fit) {
        const int h = rPic.bottom;
        const int w = rPic.right;
        const float wh = static_cast<float>(h) * aspect;
        if (static_cast<float>(w) > wh) {
            rPic.left += Trunc((static_cast<float>(w) - wh) * 0.5);
            rPic.right = Trunc(wh);
        } else {
            const float hw = static_cast<float>(w) / aspect;
            if (hw < static_cast<float>(h)) {
                rPic.top += Trunc((static_cast<float>(h) - hw) * 0.5);
                rPic.bottom = Trunc(hw);
            }
        }
    }

    // The caption box keeps a 2-pixel margin around the text, which painting aligns inside it.
    if (hasCaption) {
        rText.left -= 2;
        rText.top -= 2;
        rText.right += 2;
        rText.bottom += 2;
    }
}

}  // namespace layout

namespace {

// Measures with the control's font at its point size, on a memory DC compatible with the
// screen that lives as long as the measurer; the previous font goes back before the DC goes.
class ScreenCaptionMeasurer final : public layout::CaptionMeasurer {
public:
    ScreenCaptionMeasurer(CFontHolder& font, int heightPixels) : dc_(CreateCompatibleDC(nullptr)) {
        // The font scales by pixels per HIMETRIC of the control's height; a control without
        // height takes the screen's own ratio.
        LONG pixels = heightPixels > 0 ? heightPixels : GetDeviceCaps(dc_, LOGPIXELSY);
        LONG himetric = static_cast<LONG>((static_cast<long long>(pixels) * 2540 + GetDeviceCaps(dc_, LOGPIXELSY) / 2) /
                                          GetDeviceCaps(dc_, LOGPIXELSY));
        previous_ = font.Select(dc_, pixels, himetric);
    }
    ~ScreenCaptionMeasurer() override {
        if (previous_) SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    ScreenCaptionMeasurer(const ScreenCaptionMeasurer&) = delete;
    ScreenCaptionMeasurer& operator=(const ScreenCaptionMeasurer&) = delete;

    int DpiX() const { return GetDeviceCaps(dc_, LOGPIXELSX); }
    int DpiY() const { return GetDeviceCaps(dc_, LOGPIXELSY); }

    SIZE SingleLine(const std::string& text) override {
        SIZE extent{0, 0};
        GetTextExtentPointA(dc_, text.data(), static_cast<int>(text.size()), &extent);
        return extent;
    }
    RECT Wrapped(const std::string& text, int wrapWidth, UINT flags) override {
        RECT box{0, 0, wrapWidth, 0};
        DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &box, flags);
        return box;
    }

private:
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace

CPictureHolder& CVXCmdCtrl::CurrentPicture() {
    if (nButtonState == 0 && picDown.GetType() > 0) return picDown;
    if (!bEnabled && picDisabled.GetType() > 0) return picDisabled;
    return picPicture;
}

namespace {

layout::PictureMeasure MeasurePicture(const CPictureHolder& holder, int dpiX, int dpiY) {
    IPicture* picture = holder.m_pPict;
    switch (holder.GetType()) {
    case layout::kBitmap: {
        OLE_HANDLE handle = 0;
        BITMAP bitmap{};
        picture->get_Handle(&handle);
        GetObjectA(reinterpret_cast<HBITMAP>(static_cast<std::uintptr_t>(handle)), sizeof bitmap, &bitmap);
        return layout::BitmapMeasure(bitmap.bmWidth, bitmap.bmHeight);
    }
    case layout::kMetafile: {
        OLE_XSIZE_HIMETRIC width = 0;
        OLE_YSIZE_HIMETRIC height = 0;
        picture->get_Width(&width);
        picture->get_Height(&height);
        return layout::MetafileMeasure({width, height}, dpiX, dpiY);
    }
    case layout::kIcon: return layout::IconMeasure();
    default: return {};
    }
}

}  // namespace

void CVXCmdCtrl::RecalcLayout() {
    ReportLayoutPass();
    layout::LayoutInput in;
    GetControlSize(&in.width, &in.height);
    in.style = nStyle;
    in.bevelWidth = nBevelWidth;
    in.borderStyle = nBorderStyle;
    in.captionPosition = nCaptionPosition;
    in.multiLine = nMultiLine;
    in.zoomFactor = fZoomFactor;
    in.sizePicture = bSizePicture;
    ScreenCaptionMeasurer measurer(InternalGetFont(), in.height);
    in.picture = MeasurePicture(CurrentPicture(), measurer.DpiX(), measurer.DpiY());
    layout::ComputeLayout(in, InternalGetText(), measurer, rPic, rText);
}
