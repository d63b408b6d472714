/*
 * Cuts a bar rectangle into an arrow at each end, a track between them and a thumb sized to the
 * share of rows shown. Nothing is stored: each call works the parts out again from the rectangle
 * and the ScrollRange. Painting, hit testing and dragging go through the same helpers, so a change
 * to one of them moves what is drawn and what a point hits together.
 */
#include "window/dialog_scroll_bar.h"

#include <algorithm>

#include "gdi/draw.h"
#include "gdi/muldiv.h"
#include "gdi/rect.h"
#include "gdi/syscolors.h"
#include "window/dialog_control_paint.h"
#include "window/metrics.h"

namespace vx {
namespace {

// Below this a proportional thumb would be too small to grab.
constexpr int kMinThumb = 8;

// Each arrow is as tall as the bar is wide, or half the bar when it is shorter than both.
int ArrowHeight(const RECT& bar) {
    // Halving rounds down, so the two arrows never overlap: a bar 21 high under a wider metric
    // gets arrows of 10 and a track of 1.
    return std::min<int>(GetSystemMetrics(SM_CXVSCROLL), (bar.bottom - bar.top) / 2);
}

RECT UpArrow(const RECT& bar) { return {bar.left, bar.top, bar.right, bar.top + ArrowHeight(bar)}; }
RECT DownArrow(const RECT& bar) { return {bar.left, bar.bottom - ArrowHeight(bar), bar.right, bar.bottom}; }
RECT Track(const RECT& bar) { return {bar.left, UpArrow(bar).bottom, bar.right, DownArrow(bar).top}; }

int ThumbLength(const RECT& track, const ScrollRange& range) {
    const int length = track.bottom - track.top;
    // Zero stands for "no thumb", here because all rows fit; it also keeps a zero count out of the
    // division.
    if (range.count <= range.shown || range.count <= 0) return 0;
    // On a track of 100, 5 rows of 20 give a thumb of 25, while 1 row of 100 gives 1, raised to 8.
    // A thumb that would fill the track is dropped, since it could not move.
    const int thumb = std::max(kMinThumb, MulDiv(length, range.shown, range.count));
    return thumb < length ? thumb : 0;
}

void PaintArrow(HDC dc, RECT box, bool pointsUp, bool pressed) {
    if (pressed) {
        // Pushed, the button goes flat in a shadow frame and its arrow moves with the press.
        FrameRect(dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
        InflateRect(&box, -1, -1);
        FillWithSysColor(dc, box, COLOR_BTNFACE);
        OffsetRect(&box, 1, 1);
    } else {
        DrawRaisedEdge(dc, box);
        FillWithSysColor(dc, box, COLOR_BTNFACE);
    }
    DrawArrowGlyph(dc, box, pointsUp, COLOR_BTNTEXT);
}

// Every other pixel in the highlight colour, lined up with the control's origin.
void PaintTrack(HDC dc, const RECT& track) {
    FillWithSysColor(dc, track, COLOR_BTNFACE);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    for (int y = track.top; y < track.bottom; ++y) {
        // Starting one pixel later when left + y is odd paints just the pixels whose x + y is
        // even.
        for (int x = track.left + (track.left + y) % 2; x < track.right; x += 2) SetPixel(dc, x, y, highlight);
    }
}

}  // namespace

RECT ScrollBarStrip(const RECT& client) {
    const int width = std::min<int>(GetSystemMetrics(SM_CXVSCROLL), client.right - client.left);
    return {client.right - width, client.top, client.right, client.bottom};
}

RECT ScrollThumb(const RECT& bar, const ScrollRange& range) {
    const RECT track = Track(bar);
    const int length = ThumbLength(track, range);
    // An empty box at the track's top makes ScrollPartAt report the whole track as pageDown.
    if (length == 0) return {bar.left, track.top, bar.right, track.top};
    // The thumb's free travel is shared out over the possible first rows: with a track of 100, a
    // thumb of 25 and Last() 15, first 3 lies 75 * 3 / 15 = 15 pixels down. `first` is not clamped
    // here.
    const int top = track.top + MulDiv(track.bottom - track.top - length, range.first, std::max(1, range.Last()));
    return {bar.left, top, bar.right, top + length};
}

ScrollPart ScrollPartAt(const RECT& bar, const ScrollRange& range, POINT at) {
    if (!PtInRect(&bar, at)) return ScrollPart::none;
    if (at.y < UpArrow(bar).bottom) return ScrollPart::upArrow;
    if (at.y >= DownArrow(bar).top) return ScrollPart::downArrow;
    const RECT thumb = ScrollThumb(bar, range);
    if (at.y < thumb.top) return ScrollPart::pageUp;
    if (at.y >= thumb.bottom) return ScrollPart::pageDown;
    return ScrollPart::thumb;
}

int ScrollFirstForThumbTop(const RECT& bar, const ScrollRange& range, int thumbTop) {
    const RECT track = Track(bar);
    const int travel = track.bottom - track.top - ThumbLength(track, range);
    if (travel <= 0) return range.first;
    // The inverse of ScrollThumb: 15 pixels down a travel of 75 gives 15 * 15 / 75 = row 3.
    // Clamping holds a drag beyond either end at the first or last position.
    return std::clamp(MulDiv(thumbTop - track.top, range.Last(), travel), 0, range.Last());
}

void PaintScrollBar(HDC dc, const RECT& bar, const ScrollRange& range, ScrollPart pressed) {
    PaintArrow(dc, UpArrow(bar), true, pressed == ScrollPart::upArrow);
    PaintArrow(dc, DownArrow(bar), false, pressed == ScrollPart::downArrow);
    PaintTrack(dc, Track(bar));
    RECT thumb = ScrollThumb(bar, range);
    if (IsRectEmpty(&thumb)) return;
    DrawRaisedEdge(dc, thumb);
    FillWithSysColor(dc, thumb, COLOR_BTNFACE);
}

}  // namespace vx
