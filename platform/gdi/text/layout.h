// DrawText's layout: line breaking, alignment, tab expansion and mnemonic prefixes, computed
// once so that measuring (DT_CALCRECT) and drawing agree.
#pragma once

#include "gdi/text/drawtext_flags.h"
#include "gdi/text/font.h"

#include <string_view>
#include <vector>

namespace vx {

struct PlacedChar {
    unsigned char ch;
    LONG x;  // left edge of the character cell
};

struct LayoutLine {
    LONG x = 0;      // left edge of the line
    LONG y = 0;      // top of the line's cell
    LONG width = 0;  // advance width of the line (tabs expanded)
    std::vector<PlacedChar> chars;  // visible characters in order, prefixes removed
};

// The underline a mnemonic prefix puts under the character after '&'.
struct PrefixUnderline {
    LONG left;
    LONG right;  // exclusive
    LONG lineTop;  // top of the line's cell; the font's decorations place the stroke
};

struct TextLayout {
    std::vector<LayoutLine> lines;
    std::vector<PrefixUnderline> underlines;
    RECT bounds{};      // the DT_CALCRECT result: left/top kept, right = widest, bottom = total
    LONG height = 0;    // DrawText's return value
};

constexpr int kDefaultTabChars = 8;

// Lays out `text` (Windows-1252) in `rect` with DrawText `flags`. Tabs (DT_EXPANDTABS) stop every
// `tabChars` average character widths. DT_NOCLIP and DT_CALCRECT do not change the layout; the
// caller decides whether to draw and what to clip.
[[nodiscard]] TextLayout LayoutText(const Font& font, std::string_view text, const RECT& rect, UINT flags,
                                    int tabChars = kDefaultTabChars);

}  // namespace vx
