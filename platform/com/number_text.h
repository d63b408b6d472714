// Numbers as Automation writes and reads them in text (United States conventions: '.' before
// the decimals, ',' between thousands), for the conversions between strings and numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/types.h"

namespace vx {

struct NumberText {
    double real = 0;                       // infinite when the text's magnitude is beyond a double
    std::optional<LONGLONG> whole;         // the exact value of a whole number that fits 64 bits
};

// Accepts surrounding white space, a sign before or after the number or parentheses around it,
// a leading '$', thousands separators, decimals and an exponent; nothing for anything else.
std::optional<NumberText> ParseNumberText(std::u16string_view text);

// `digits` significant digits, exponent form only where the number needs it ("1E+20", "0.1").
std::u16string FormatReal(double value, int digits);
// A currency value with no trailing zeros in its four decimals ("1.5", "-12.3456", "100").
std::u16string FormatCurrency(LONGLONG scaled);
std::u16string FormatInteger(LONGLONG value);
std::u16string FormatUnsigned(ULONGLONG value);

}  // namespace vx
