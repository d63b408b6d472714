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
    LONG width = 0;  // the line's width in the DT_CALCRECT box (see LayoutText)
    std::vector<PlacedChar> chars;  // visible characters in order, prefixes removed
};

// The one-pixel underline a mnemonic prefix puts under the character after '&': one pixel
// short of the character's advance, on the second row below the baseline.
struct PrefixUnderline {
    LONG left;
    LONG right;  // exclusive
    LONG y;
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
//
// The classic rules kept here: CR, LF, CR LF and LF CR each break a line, and a break at the very
// end adds no line; with DT_WORDBREAK a line ends at the last blank that fits, a word wider than
// the rectangle stays whole, and a left-aligned line's width keeps the blank it broke at (centred
// and right-aligned ones do not); '&&' is one '&', a trailing '&' stays visible, and only the last
// prefixed character of a line is underlined; DT_VCENTER and DT_BOTTOM act on single lines only.
[[nodiscard]] TextLayout LayoutText(const Font& font, std::string_view text, const RECT& rect, UINT flags,
                                    int tabChars = kDefaultTabChars);

}  // namespace vx
