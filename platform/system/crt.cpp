/*
 * Formats numbers into the caller's buffer and reads calendar time from the process clock. Both
 * integer conversions go through FormatInteger, while _gcvt lets snprintf do the rounding and then
 * trims the text. No buffer size is passed, so the caller must provide enough room.
 */
#include "system/crt.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "system/clock.h"

namespace crt {
namespace {

char* FormatInteger(std::int64_t value, char* buffer, int radix) {
    if (radix < 2 || radix > 36) {
        buffer[0] = '\0';
        return buffer;
    }
    const bool negative = radix == 10 && value < 0;
    // The 64-bit parameter lets -2147483648 be negated without overflow. In other bases the cast
    // to 32 bits gives the bit pattern: -1 in base 16 becomes "ffffffff".
    std::uint64_t magnitude = negative ? static_cast<std::uint64_t>(-value) : static_cast<std::uint32_t>(value);
    char digits[40];
    int count = 0;
    // Digits come out lowest first and are reversed below; the body runs at least once, so 0 gives
    // "0".
    do {
        const auto digit = static_cast<int>(magnitude % static_cast<std::uint64_t>(radix));
        digits[count++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
        magnitude /= static_cast<std::uint64_t>(radix);
    } while (magnitude);
    char* out = buffer;
    if (negative) *out++ = '-';
    while (count) *out++ = digits[--count];
    *out = '\0';
    return buffer;
}

}  // namespace

char* _itoa(int value, char* buffer, int radix) { return FormatInteger(value, buffer, radix); }

char* _ltoa(LONG value, char* buffer, int radix) { return FormatInteger(value, buffer, radix); }

char* _gcvt(double value, int digits, char* buffer) {
    digits = std::clamp(digits, 1, 17);
    char text[64];
    // '#' keeps the point and the trailing zeros; the zeros of the mantissa then go.
    std::snprintf(text, sizeof text, "%#.*g", digits, value);
    std::string formatted(text);
    const std::size_t exponent = formatted.find('e');
    std::string mantissa = formatted.substr(0, exponent);
    // The search stops at the point, so zeros before it survive: 100.0 with 7 digits is "100.0000"
    // and becomes "100.".
    if (mantissa.find('.') != std::string::npos) mantissa.erase(mantissa.find_last_not_of('0') + 1);
    const std::string result = mantissa + (exponent == std::string::npos ? "" : formatted.substr(exponent));
    std::memcpy(buffer, result.c_str(), result.size() + 1);
    return buffer;
}

std::time_t time(std::time_t* result) {
    const auto now = static_cast<std::time_t>(vx::Clock::CalendarSeconds());
    if (result) *result = now;
    return now;
}

double difftime(std::time_t later, std::time_t earlier) { return static_cast<double>(later - earlier); }

}  // namespace crt
