#include "gdi/text/render.h"

#include <algorithm>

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
    return (static_cast<std::uint32_t>(GetRValue(color)) << 16) | (static_cast<std::uint32_t>(GetGValue(color)) << 8) |
           GetBValue(color);
}

class Painter {
public:
    Painter(const PixelTarget& target, COLORREF color)
        : target_(target), area_(DrawableArea(target)), pixel_(PixelOf(color))
    {
    }

    void Fill(LONG left, LONG top, LONG right, LONG bottom, std::uint32_t pixel) const
    {
        left = std::max(left, area_.left);
        top = std::max(top, area_.top);
        right = std::min(right, area_.right);
        bottom = std::min(bottom, area_.bottom);
        for (LONG y = top; y < bottom; ++y) {
            std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.stride;
            for (LONG x = left; x < right; ++x) {
                row[x] = (row[x] & 0xFF000000u) | pixel;
            }
        }
    }

    void Fill(LONG left, LONG top, LONG right, LONG bottom) const { Fill(left, top, right, bottom, pixel_); }

    void Blend(std::span<const InkRun> runs, LONG cellX, LONG cellY) const
    {
        for (const InkRun& run : runs) {
            const LONG y = cellY + run.y;
            if (y < area_.top || y >= area_.bottom) {
                continue;
            }
            const LONG left = std::max(cellX + run.left, area_.left);
            const LONG right = std::min(cellX + run.right, area_.right);
            std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.stride;
            for (LONG x = left; x < right; ++x) {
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
            out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
        }
        return out;
    }

    const PixelTarget& target_;
    RECT area_;
    std::uint32_t pixel_;
};

void DrawLine(const Painter& painter, const Font& font, const LayoutLine& line, const TextPaint& paint)
{
    if (line.chars.empty()) {
        return;
    }
    const TEXTMETRICA& tm = font.Metrics();
    const LONG right = line.chars.back().x + font.Advance(line.chars.back().ch);
    if (paint.background) {
        // Each character cell, so that expanded tab gaps stay unpainted as in the classic routine.
        const std::uint32_t back = PixelOf(*paint.background);
        for (const PlacedChar& c : line.chars) {
            painter.Fill(c.x, line.y, c.x + font.Advance(c.ch), line.y + tm.tmHeight, back);
        }
    }
    for (const PlacedChar& c : line.chars) {
        painter.Blend(font.InkRunsFor(c.ch), c.x, line.y);
    }
    const FontDecorations& deco = font.Decorations();
    const LONG left = line.chars.front().x;
    if (tm.tmUnderlined) {
        painter.Fill(left, line.y + deco.underlineTop, right, line.y + deco.underlineTop + deco.underlineThickness);
    }
    if (tm.tmStruckOut) {
        painter.Fill(left, line.y + deco.strikeoutTop, right, line.y + deco.strikeoutTop + deco.strikeoutThickness);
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
        painter.Fill(u.left, u.y, u.right, u.y + 1);
    }
}

LONG DrawTextInto(const PixelTarget& target, const Font& font, std::string_view text, RECT& rect, UINT flags,
                  const TextPaint& paint, int tabChars)
{
    const TextLayout& layout = font.Layout(text, rect, flags, tabChars);
    if (flags & DT_CALCRECT) {
        rect = layout.bounds;
        return layout.height;
    }
    PixelTarget clipped = target;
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
    const TextLayout& layout =
        font.Layout(text, RECT{x, y, x, y}, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP, kDefaultTabChars);
    DrawLayout(target, font, layout, paint);
}

}  // namespace vx
