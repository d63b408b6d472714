/*
 * Encodes bytes as padded base64 and decodes them strictly. Three bytes form a 24-bit group that
 * is split into four 6-bit indexes into the alphabet, and decoding reverses this through a table
 * built at compile time. The last group is handled apart from the loop in both directions, as it
 * alone may be padded.
 */
#include "ole/base64.h"

#include <array>

namespace vx {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<signed char, 256> MakeDecodeTable() {
    std::array<signed char, 256> table{};
    // Everything outside the alphabet, '=' and whitespace included, maps to -1.
    table.fill(-1);
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return table;
}
constexpr std::array<signed char, 256> kDecode = MakeDecodeTable();

}  // namespace

// Both directions write into storage sized up front: pictures make these strings long.
std::string EncodeBase64(std::span<const BYTE> bytes) {
    // Rounded up to whole groups and prefilled with '=', so a short tail only overwrites what it
    // needs: 4 bytes give 8 characters.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3, out += 4) {
        const DWORD group = DWORD{bytes[i]} << 16 | DWORD{bytes[i + 1]} << 8 | bytes[i + 2];
        out[0] = kAlphabet[(group >> 18) & 63];
        out[1] = kAlphabet[(group >> 12) & 63];
        out[2] = kAlphabet[(group >> 6) & 63];
        out[3] = kAlphabet[group & 63];
    }
    // One byte left, 0x4D, gives indexes 19 and 16, hence "TQ==".
    if (const std::size_t left = bytes.size() - i) {
        const DWORD group = DWORD{bytes[i]} << 16 | (left > 1 ? DWORD{bytes[i + 1]} << 8 : 0);
        out[0] = kAlphabet[(group >> 18) & 63];
        out[1] = kAlphabet[(group >> 12) & 63];
        if (left > 1) out[2] = kAlphabet[(group >> 6) & 63];
    }
    return text;
}

std::optional<std::vector<BYTE>> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::vector<BYTE>{};
    // Padding: one or two '=' closing the last group only.
    const std::size_t padding = text.back() != '=' ? 0 : text[text.size() - 2] == '=' ? 2 : 1;
    // "TQ==" has padding 2, so 4 / 4 * 3 - 2 = 1 byte.
    std::vector<BYTE> bytes(text.size() / 4 * 3 - padding);
    auto value = [&](std::size_t i) { return static_cast<int>(kDecode[static_cast<unsigned char>(text[i])]); };
    const std::size_t groups = text.size() / 4;
    BYTE* out = bytes.data();
    for (std::size_t g = 0; g + 1 < groups; ++g, out += 3) {
        const std::size_t i = g * 4;
        const int a = value(i), b = value(i + 1), c = value(i + 2), d = value(i + 3);
        // A single -1 makes the combined value negative, which also catches '=' before the last
        // group.
        if ((a | b | c | d) < 0) return std::nullopt;
        out[0] = static_cast<BYTE>(a << 2 | b >> 4);
        out[1] = static_cast<BYTE>(b << 4 | c >> 2);
        out[2] = static_cast<BYTE>(c << 6 | d);
    }
    const std::size_t i = (groups - 1) * 4;
    // Padding positions count as 0 instead of being looked up, where '=' would give -1.
    const int a = value(i), b = value(i + 1), c = padding > 1 ? 0 : value(i + 2), d = padding > 0 ? 0 : value(i + 3);
    if ((a | b | c | d) < 0) return std::nullopt;
    out[0] = static_cast<BYTE>(a << 2 | b >> 4);
    // The vector is shorter by the padding, so these bytes exist only without it.
    if (padding < 2) out[1] = static_cast<BYTE>(b << 4 | c >> 2);
    if (padding < 1) out[2] = static_cast<BYTE>(c << 6 | d);
    return bytes;
}

}  // namespace vx
