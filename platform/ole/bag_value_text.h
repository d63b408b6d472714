// Values as a text property bag writes them after "Name = ":
//   VT_I2, VT_I4   decimal                      VT_BOOL  True or False
//   VT_R4          shortest round-trip decimal  VT_UI4   a colour, 0x%08X
//   VT_BSTR        quoted (quoted_text.h)
//   VT_DISPATCH    a font (bag_font_text.h) or a picture (bag_picture_text.h); null is none
// Reading takes, besides the written form, an integer for a boolean (0 is False) and a
// decimal for a colour.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "com/variant.h"

namespace vx {

// The text of `value`; nothing for a type or object the bag does not store.
std::optional<std::string> FormatBagValue(const VARIANT& value);

// Reads `text` as `vt` into `value` (which the caller clears). DISP_E_TYPEMISMATCH for text
// that is no value of that type, DISP_E_OVERFLOW for a number outside the type's range,
// CTL_E_INVALIDPICTURE for a picture line whose data is damaged.
HRESULT ParseBagValue(std::string_view text, VARTYPE vt, VARIANT* value);

// How a report names `vt`'s values: "a 16-bit integer", "a colour" ...
const char* BagTypeName(VARTYPE vt);

}  // namespace vx
