#include "portable/com/ole_string.h"

#include <array>
#include <cstddef>

namespace {

// Windows-1252 characters 0x80 to 0x9F. The five code points the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, both ways, as the
// system's conversion does.
constexpr std::array<OLECHAR, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char NarrowChar(OLECHAR c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

bool IsHighSurrogate(OLECHAR c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(OLECHAR c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

vx::OleString WidenAnsi(std::string_view ansi) {
    vx::OleString wide;
    wide.reserve(ansi.size());
    for (char ch : ansi) {
        auto byte = static_cast<unsigned char>(ch);
        wide.push_back(byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : OLECHAR{byte});
    }
    return wide;
}

std::string NarrowAnsi(vx::OleStringView wide) {
    std::string ansi;
    ansi.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        // A character outside the basic plane is one unmappable character, not two.
        if (IsHighSurrogate(wide[i]) && i + 1 < wide.size() && IsLowSurrogate(wide[i + 1])) {
            ansi.push_back('?');
            ++i;
            continue;
        }
        ansi.push_back(NarrowChar(wide[i]));
    }
    return ansi;
}

BSTR SysAllocStringFromAnsi(std::string_view ansi) {
    vx::OleString wide = WidenAnsi(ansi);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

std::string AnsiFromBstr(BSTR text) {
    return text ? NarrowAnsi(vx::OleStringView(text, SysStringLen(text))) : std::string();
}
