// Drawing text into a 32-bit B, G, R, X pixel buffer: glyph masks blended in a colour, the
// font's underline and strikeout, mnemonic underlines and an optional opaque background.
#pragma once

#include "gdi/text/layout.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vx {

struct PixelTarget {
    std::uint32_t* pixels = nullptr;  // memory order B, G, R, X
    LONG width = 0;
    LONG height = 0;
    LONG stride = 0;  // in pixels
    RECT clip{};      // drawing stays inside clip and inside the buffer
};

struct TextPaint {
    COLORREF color = 0;                   // 0x00BBGGRR
    std::optional<COLORREF> background;   // set for the OPAQUE background mode
};

// Draws a laid-out text. The background, when set, fills each line's cell box.
void DrawLayout(const PixelTarget& target, const Font& font, const TextLayout& layout, const TextPaint& paint);

// DrawTextA in one call: lays out, clips to `rect` unless DT_NOCLIP, draws unless DT_CALCRECT,
// stores the DT_CALCRECT box into `rect` when asked, and returns the text height.
LONG DrawTextInto(const PixelTarget& target, const Font& font, std::string_view text, RECT& rect, UINT flags,
                  const TextPaint& paint, int tabChars = kDefaultTabChars);

// TextOutA: one line, no prefix processing, the cell's top-left corner at (x, y).
void DrawTextLine(const PixelTarget& target, const Font& font, LONG x, LONG y, std::string_view text,
                  const TextPaint& paint);

}  // namespace vx
