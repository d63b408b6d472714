// The host's labels on a form: child windows of the form's, in the form's stacking order, that
// show their window text as plain text in the button-text colour on the form's own background.
// They take no input: a click on one reaches nothing.
#pragma once

#include <string>

#include "base/types.h"

namespace vxhost {

// A label at `rect` (form coordinates) showing `text` on `background`; null when the window
// cannot be made.
HWND CreateLabelWindow(HWND form, const RECT& rect, const std::string& text, COLORREF background);

// The dialog font of the classic look (MS Sans Serif, 8 points at 96 dpi), which labels and
// fields use; the caller deletes it.
HFONT CreateFormItemFont();

}  // namespace vxhost
