/*
 * Converts between numbers and their text. ParseNumberText strips the white space, currency sign,
 * signs and parentheses, and ReadMantissa copies what is left into a plain ASCII literal.
 * from_chars then turns that literal into a double and, if it has neither point nor exponent, into
 * an exact 64-bit integer as well. The Format functions go the other way and build ASCII text that
 * is widened at the end.
 */
#include "com/number_text.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace vx {

namespace {

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Right for ASCII only, as each char becomes one UTF-16 unit.
std::u16string Widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Reads the digits of the number, dropping thousands separators, into `ascii` as a literal that
// from_chars understands. Returns how far it read.
struct Mantissa {
    std::string ascii;
    bool fraction = false;
    bool exponent = false;
    int magnitude = 0;  // rough power of ten of the value, to tell overflow from underflow
};

// Returns npos when there is no digit or an exponent has none. Commas are skipped after the first
// digit and before the point, without checking group sizes: "1,2,3" reads as 123.
std::size_t ReadMantissa(std::u16string_view t, std::size_t i, Mantissa& m) {
    bool anyDigit = false;
    int integerDigits = 0;
    int fractionZeros = 0;
    bool seenNonZero = false;
    while (i < t.size() && (IsDigit(t[i]) || (t[i] == u',' && anyDigit && !m.fraction))) {
        if (t[i] != u',') {
            anyDigit = true;
            seenNonZero = seenNonZero || t[i] != u'0';
            // Leading zeros do not count towards the magnitude: "007" has one integer digit.
            if (seenNonZero) ++integerDigits;
            m.ascii.push_back(static_cast<char>(t[i]));
        }
        ++i;
    }
    if (i < t.size() && t[i] == u'.') {
        m.fraction = true;
        m.ascii.push_back('.');
        for (++i; i < t.size() && IsDigit(t[i]); ++i) {
            anyDigit = true;
            if (!seenNonZero && t[i] == u'0') ++fractionZeros;
            seenNonZero = seenNonZero || t[i] != u'0';
            m.ascii.push_back(static_cast<char>(t[i]));
        }
    }
    // Rejects a lone "." but lets ".5" and "5." through.
    if (!anyDigit) return std::u16string_view::npos;
    // "12.5" gives 2 and "0.05" gives -1.
    m.magnitude = integerDigits > 0 ? integerDigits : -fractionZeros;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < t.size() && (t[j] == u'+' || t[j] == u'-')) exponent.push_back(static_cast<char>(t[j++]));
        if (j >= t.size() || !IsDigit(t[j])) return std::u16string_view::npos;
        int value = 0;
        for (; j < t.size() && IsDigit(t[j]); ++j) {
            exponent.push_back(static_cast<char>(t[j]));
            // Stops growing at six digits so that a very long exponent cannot overflow the int;
            // the literal still receives every digit.
            if (value < 100000) value = value * 10 + (t[j] - u'0');
        }
        m.exponent = true;
        m.magnitude += exponent[1] == '-' ? -value : value;
        m.ascii += exponent;
        i = j;
    }
    return i;
}

}  // namespace

std::optional<NumberText> ParseNumberText(std::u16string_view t) {
    std::size_t begin = 0, end = t.size();
    while (begin < end && IsSpace(t[begin])) ++begin;
    while (end > begin && IsSpace(t[end - 1])) --end;
    t = t.substr(begin, end - begin);

    bool negative = false;
    bool parenthesised = false;
    std::size_t i = 0;
    if (i < t.size() && t[i] == u'(') {
        parenthesised = true;
        ++i;
    }
    // The dollar sign may come before or after the sign: "$-5" and "-$5" both give -5.
    if (i < t.size() && t[i] == u'$') ++i;
    bool leadingSign = false;
    // Parentheses already mean negative, so a sign inside them is not consumed and "(-5)" fails in
    // ReadMantissa.
    if (!parenthesised && i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        leadingSign = true;
        ++i;
    }
    if (i < t.size() && t[i] == u'$') ++i;

    Mantissa m;
    i = ReadMantissa(t, i, m);
    if (i == std::u16string_view::npos) return std::nullopt;
    if (parenthesised) {
        if (i >= t.size() || t[i] != u')') return std::nullopt;
        negative = true;
        ++i;
    } else if (!leadingSign && i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    // Anything left over rejects the whole text, such as the second sign of "-5-".
    if (i != t.size()) return std::nullopt;

    NumberText number;
    const char* first = m.ascii.data();
    const char* last = first + m.ascii.size();
    // from_chars reports overflow and underflow with the same error and leaves the value
    // untouched, so the magnitude decides: "1e400" gives 401 and becomes infinity, "1e-400" gives
    // -399 and becomes 0.
    if (std::from_chars(first, last, number.real).ec == std::errc::result_out_of_range)
        number.real = m.magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    if (negative) number.real = -number.real;

    // "1.0" and "1e3" leave `whole` empty, although their values are whole.
    if (!m.fraction && !m.exponent) {
        ULONGLONG magnitude = 0;
        if (std::from_chars(first, last, magnitude).ec == std::errc()) {
            constexpr ULONGLONG kLimit = static_cast<ULONGLONG>(std::numeric_limits<LONGLONG>::max());
            if (!negative && magnitude <= kLimit) number.whole = static_cast<LONGLONG>(magnitude);
            // The negative range reaches one further than the positive, so "-9223372036854775808"
            // still fits. Subtracting in unsigned arithmetic avoids signed overflow.
            if (negative && magnitude <= kLimit + 1) number.whole = static_cast<LONGLONG>(0 - magnitude);
        }
    }
    return number;
}

std::u16string FormatReal(double value, int digits) {
    if (value == 0) return u"0";  // also for negative zero
    // Room for 17 significant digits, where sign, digits, point and an exponent such as E-308 take
    // 24 characters.
    char text[40];
    std::snprintf(text, sizeof text, "%.*G", digits, value);
    return Widen(text);
}

// `scaled` is the amount times 10000, so 15000 prints as "1.5".
std::u16string FormatCurrency(LONGLONG scaled) {
    const bool negative = scaled < 0;
    // Negated as unsigned because the lowest LONGLONG has no positive counterpart.
    const ULONGLONG magnitude = negative ? 0 - static_cast<ULONGLONG>(scaled) : static_cast<ULONGLONG>(scaled);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 10000);
    // Adding 10000 preserves leading zeros: for 10005 the remainder 5 becomes "10005", then
    // "0005", and the result is "1.0005".
    std::string fraction = std::to_string(10000 + magnitude % 10000).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return Widen(text);
}

std::u16string FormatInteger(LONGLONG value) { return Widen(std::to_string(value)); }

std::u16string FormatUnsigned(ULONGLONG value) { return Widen(std::to_string(value)); }

}  // namespace vx
