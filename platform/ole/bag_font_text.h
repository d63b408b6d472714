// A font as one line of a text property bag:
//
//   "MS Sans Serif" size=8.25 bold=False italic=False underline=False strikethrough=False weight=400 charset=0
//
// The quoted face name comes first; the attributes follow in any order, each optional when
// read (size 8, weight 400, charset 0 and plain when missing). Size is in points with up to
// four decimals (the currency the font holds). Bold and weight say the same thing twice for a
// reader's sake: weight is applied first, then a bold that disagrees with it sets 700 or 400,
// as assigning Bold does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ole/font.h"

namespace vx {

std::string FormatFontText(IFont* font);
// A new font object (its IFontDisp) described by `text`; nothing when `text` is no font line.
ComPtr<IFontDisp> ParseFontText(std::string_view text);

}  // namespace vx
