// DIALOG: a dialog template from
//
//   NAME DIALOG x, y, cx, cy
//   STYLE style | EXSTYLE style | CAPTION "title" | FONT points, "face"   (any order)
//   BEGIN
//       CONTROL text-or-ordinal, id, class-atom, style, x, y, cx, cy [, exstyle]
//   END
//
// The dialog's style defaults to WS_POPUP | WS_BORDER | WS_SYSMENU until STYLE replaces it;
// CAPTION adds WS_CAPTION and FONT DS_SETFONT, and a control's style starts from
// WS_CHILD | WS_VISIBLE. The platform's dialog manager reads templates with a font and items
// of the predefined classes only, so FONT is required and classes are named by their atoms.
#pragma once

#include <vector>

#include "token_stream.h"

namespace vx::rc {

// Reads the statement after its DIALOG keyword; the template's bytes.
std::vector<BYTE> ParseDialog(TokenStream& in, const Token& keyword);

}  // namespace vx::rc
