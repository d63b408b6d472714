// Values as the host prints them: decimal integers (OLE_COLOR as 0x%08X), the shortest float
// that reads back the same, True/False, quoted strings, Empty, Nothing, bytes:HEX, and the
// font(...) and picture(...) forms for those objects.
#pragma once

#include <string>

#include "com/variant.h"

namespace vxhost {

// How the type library declares the value being printed; only colours print differently.
enum class ValueStyle { Plain, OleColor };

std::string FormatValue(const VARIANT& value, ValueStyle style = ValueStyle::Plain);

// The shortest decimal that reads back as the same double or float: 1, 1.5, -0, inf, 1e+20.
std::string FormatReal(double value);
std::string FormatReal(float value);

}  // namespace vxhost
