/*
 * Paints a text layout into a buffer of 32-bit pixels. DrawTextInto and DrawTextLine get a layout
 * from the font and pass it to DrawLayout, which draws the lines through a Painter and then the
 * prefix underlines. The Painter clips to one drawable area, so positions may lie outside the
 * buffer. Writes replace the three colour bytes and leave the top byte of a pixel as it was.
 */
#include "gdi/text/render.h"

#include <algorithm>
#include <cstdint>

namespace vx {

namespace {

// The drawable area: the target's clip inside the buffer.
RECT DrawableArea(const PixelTarget& target)
{
    return {std::max<LONG>(target.clip.left, 0), std::max<LONG>(target.clip.top, 0),
            std::min<LONG>(target.clip.right, target.width), std::min<LONG>(target.clip.bottom, target.height)};
}

// COLORREF (0x00BBGGRR) to the buffer's B, G, R, X word.
std::uint32_t PixelOf(COLORREF color)
{
    // COLORREF keeps red in the low byte, so 0x000000FF becomes 0x00FF0000.
    return (static_cast<std::uint32_t>(GetRValue(color)) << 16) | (static_cast<std::uint32_t>(GetGValue(color)) << 8) |
           GetBValue(color);
}

// Holds a reference to the target, which must outlive it. Fill and Blend do not check the pixel
// pointer, so Empty has to be asked first.
class Painter {
public:
    Painter(const PixelTarget& target, COLORREF color)
        : target_(target), area_(DrawableArea(target)), pixel_(PixelOf(color))
    {
    }

    // Positions come in 64 bits (a cell plus an offset may pass the LONG range) and are clipped
    // to the drawable area.
    void Fill(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, std::uint32_t pixel) const
    {
        left = std::max<std::int64_t>(left, area_.left);
        top = std::max<std::int64_t>(top, area_.top);
        right = std::min<std::int64_t>(right, area_.right);
        bottom = std::min<std::int64_t>(bottom, area_.bottom);
        for (std::int64_t y = top; y < bottom; ++y) {
            // `stride` counts 32-bit pixels, not bytes, because the pointer steps by whole pixels.
            std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.stride;
            for (std::int64_t x = left; x < right; ++x) {
                row[x] = (row[x] & 0xFF000000u) | pixel;
            }
        }
    }

    void Fill(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) const
    {
        Fill(left, top, right, bottom, pixel_);
    }

    // Runs are relative to the cell corner at cellX, cellY. Rows outside the area are skipped
    // before a row pointer is formed.
    void Blend(std::span<const InkRun> runs, std::int64_t cellX, std::int64_t cellY) const
    {
        for (const InkRun& run : runs) {
            const std::int64_t y = cellY + run.y;
            if (y < area_.top || y >= area_.bottom) {
                continue;
            }
            const std::int64_t left = std::max<std::int64_t>(cellX + run.left, area_.left);
            const std::int64_t right = std::min<std::int64_t>(cellX + run.right, area_.right);
            std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.stride;
            for (std::int64_t x = left; x < right; ++x) {
                // Mix would give the same at full coverage, (s * 255 + 127) / 255 = s, so the
                // branch only saves work.
                row[x] = run.coverage == 255 ? (row[x] & 0xFF000000u) | pixel_ : Mix(row[x], run.coverage);
            }
        }
    }

    [[nodiscard]] bool Empty() const { return area_.left >= area_.right || area_.top >= area_.bottom || !target_.pixels; }

private:
    [[nodiscard]] std::uint32_t Mix(std::uint32_t under, unsigned a) const
    {
        std::uint32_t out = under & 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const unsigned d = (under >> shift) & 0xFF;
            const unsigned s = (pixel_ >> shift) & 0xFF;
            // Adding 127 rounds to nearest: s = 200, d = 0, a = 127 gives 25527 / 255 = 100, where
            // plain division gives 99. The weights add up to 255, so a channel cannot spill into
            // the next.
            out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
        }
        return out;
    }

    const PixelTarget& target_;
    RECT area_;
    std::uint32_t pixel_;
};

// Backgrounds of the whole line go first, so a glyph reaching into the next cell is not painted
// over by that cell's fill.
void DrawLine(const Painter& painter, const Font& font, const LayoutLine& line, const TextPaint& paint)
{
    // A blank line has no characters, and front() and back() below need one.
    if (line.chars.empty()) {
        return;
    }
    const TEXTMETRICA& tm = font.Metrics();
    const std::int64_t top = line.y;
    const std::int64_t right = std::int64_t{line.chars.back().x} + font.Advance(line.chars.back().ch);
    if (paint.background) {
        // Each character cell, so that expanded tab gaps stay unpainted as in the classic routine.
        const std::uint32_t back = PixelOf(*paint.background);
        for (const PlacedChar& c : line.chars) {
            painter.Fill(c.x, top, std::int64_t{c.x} + font.Advance(c.ch), top + tm.tmHeight, back);
        }
    }
    for (const PlacedChar& c : line.chars) {
        painter.Blend(font.InkRunsFor(c.ch), c.x, line.y);
    }
    const FontDecorations& deco = font.Decorations();
    const LONG left = line.chars.front().x;
    if (tm.tmUnderlined) {
        // One bar from the first cell to the end of the last also covers expanded tab gaps between
        // them, though not tabs at either end.
        painter.Fill(left, top + deco.underlineTop, right, top + deco.underlineTop + deco.underlineThickness);
    }
    if (tm.tmStruckOut) {
        painter.Fill(left, top + deco.strikeoutTop, right, top + deco.strikeoutTop + deco.strikeoutThickness);
    }
}

}  // namespace

void DrawLayout(const PixelTarget& target, const Font& font, const TextLayout& layout, const TextPaint& paint)
{
    const Painter painter(target, paint.color);
    if (painter.Empty()) {
        return;
    }
    for (const LayoutLine& line : layout.lines) {
        DrawLine(painter, font, line, paint);
    }
    for (const PrefixUnderline& u : layout.underlines) {
        painter.Fill(u.left, u.y, u.right, std::int64_t{u.y} + 1);
    }
}

LONG DrawTextInto(const PixelTarget& target, const Font& font, std::string_view text, RECT& rect, UINT flags,
                  const TextPaint& paint, int tabChars)
{
    const TextLayout& layout = font.Layout(text, rect, flags, tabChars);
    if (flags & DT_CALCRECT) {
        // The caller's rectangle is changed only on this path, which draws nothing.
        rect = layout.bounds;
        return layout.height;
    }
    PixelTarget clipped = target;
    // The rectangle can only narrow the target's clip; with DT_NOCLIP the target's own clip still
    // applies.
    if (!(flags & DT_NOCLIP)) {
        clipped.clip = {std::max(target.clip.left, rect.left), std::max(target.clip.top, rect.top),
                        std::min(target.clip.right, rect.right), std::min(target.clip.bottom, rect.bottom)};
    }
    DrawLayout(clipped, font, layout, paint);
    return layout.height;
}

void DrawTextLine(const PixelTarget& target, const Font& font, LONG x, LONG y, std::string_view text,
                  const TextPaint& paint)
{
    // With no alignment flags the text starts at the rectangle's corner, so an empty one is
    // enough. DrawLayout gets the target's own clip, as clipping to that rectangle would hide all
    // the text.
    const TextLayout& layout =
        font.Layout(text, RECT{x, y, x, y}, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP, kDefaultTabChars);
    DrawLayout(target, font, layout, paint);
}

}  // namespace vx
