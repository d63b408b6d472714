// Where the picture and the caption go inside the button. RecalcLayout (a member of the control)
// measures the current picture and the caption and stores the result in rPic and rText; the
// arithmetic itself is ComputeLayout, a pure function of the measures, so it can be checked
// without a device.
#pragma once

#include <string>

#include "base/types.h"

namespace layout {

// Picture kinds as picture objects report them; the layout knows bitmaps, metafiles and icons.
inline constexpr int kNoPicture = 0;
inline constexpr int kBitmap = 1;
inline constexpr int kMetafile = 2;
inline constexpr int kIcon = 3;

// The current picture's natural size in pixels (metafiles already converted from HIMETRIC,
// icons always 32 x 32) and its width-to-height ratio.
struct PictureMeasure {
    int kind = kNoPicture;
    LONG width = 0;
    LONG height = 0;
    float aspect = 1.0f;
};

// A bitmap of bw x bh pixels.
PictureMeasure BitmapMeasure(LONG bw, LONG bh);
// A metafile of the given HIMETRIC size, converted to pixels at dpiX x dpiY, rounded to nearest.
PictureMeasure MetafileMeasure(SIZE himetric, int dpiX, int dpiY);
PictureMeasure IconMeasure();

// What the layout reads of the control.
struct LayoutInput {
    int width = 0;  // W, the control's size in pixels
    int height = 0; // H
    SHORT style = 0;
    SHORT bevelWidth = 0;
    SHORT borderStyle = 0;
    SHORT captionPosition = 0;
    SHORT multiLine = 0;
    float zoomFactor = 1.0f;
    BOOL sizePicture = FALSE;
    PictureMeasure picture;
};

// Measures captions with the control's font.
class CaptionMeasurer {
public:
    virtual ~CaptionMeasurer() = default;
    // One line as written: every character counts, '&' included.
    virtual SIZE SingleLine(const std::string& text) = 0;
    // The DT_CALCRECT box of `text` wrapped in a box (0, 0, wrapWidth, 0) with `flags`.
    virtual RECT Wrapped(const std::string& text, int wrapWidth, UINT flags) = 0;
};

// Flags of the multi-line measurement: DT_CALCRECT, DT_EXTERNALLEADING, DT_EXPANDTABS and
// DT_WORDBREAK, plus DT_CENTER or DT_RIGHT by MultiLine.
inline constexpr UINT kWrapFlags = 0x650;
inline constexpr UINT kWrapCenter = 0x1;
inline constexpr UINT kWrapRight = 0x2;

// Recomputes rPic (left, top, width, height) and rText from `in` and the caption. Boxes the
// rules leave alone keep the values they come in with.
void ComputeLayout(const LayoutInput& in, const std::string& caption, CaptionMeasurer& measurer, RECT& rPic,
                   RECT& rText);

}  // namespace layout
