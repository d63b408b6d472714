// The host's own items on a form: labels and the fields that show a column of the current row,
// painted by the form window (they are no controls and take no input).
#pragma once

#include <string>

#include "base/types.h"

namespace vxhost {

struct StaticText {
    enum class Kind { label, field };
    Kind kind = Kind::label;
    RECT rect = {};      // form coordinates
    std::string text;    // what it shows now
};

// Paints one item into the form's DC: a label as plain text in the button-text colour, a field
// as a sunken white box holding its text.
void PaintStaticText(HDC dc, const StaticText& item);

}  // namespace vxhost
