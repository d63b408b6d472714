/*
 * Converts GUIDs to and from their braced text. Parsing checks length and punctuation first, so
 * the fixed offsets used afterwards stay in range, then hands each run of digits to ParseHex; one
 * bad digit rejects the whole string.
 */
#include "portable/com/guid_text.h"

#include <cctype>
#include <cstdio>

std::string GuidToString(const GUID& g) {
    // The text is 38 characters plus the terminating null, so 39 of the 40 bytes are used.
    char text[40];
    // Data1 is a DWORD: unsigned long under the system's headers.
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3],
                  g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

namespace {

// Empty text gives 0 and length is not limited here; callers pass at most 8 digits, which cannot
// overflow. "1F" gives 1 * 16 + 15 = 31.
std::optional<unsigned long long> ParseHex(std::string_view text) {
    unsigned long long value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
}

}  // namespace

std::optional<GUID> GuidFromString(std::string_view t) {
    // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
    if (t.size() != 38 || t[0] != '{' || t[37] != '}' || t[9] != '-' || t[14] != '-' || t[19] != '-' || t[24] != '-')
        return std::nullopt;
    GUID g{};
    auto d1 = ParseHex(t.substr(1, 8));
    auto d2 = ParseHex(t.substr(10, 4));
    auto d3 = ParseHex(t.substr(15, 4));
    if (!d1 || !d2 || !d3) return std::nullopt;
    g.Data1 = static_cast<DWORD>(*d1);
    g.Data2 = static_cast<WORD>(*d2);
    g.Data3 = static_cast<WORD>(*d3);
    // Starts of the two-digit bytes; the jump from 22 to 25 steps over the dash at 24.
    const std::size_t offsets[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) {
        auto b = ParseHex(t.substr(offsets[i], 2));
        if (!b) return std::nullopt;
        g.Data4[i] = static_cast<BYTE>(*b);
    }
    return g;
}
