#include "ole/base64.h"

#include <array>

namespace vx {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<signed char, 256> MakeDecodeTable() {
    std::array<signed char, 256> table{};
    table.fill(-1);
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return table;
}
constexpr std::array<signed char, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string EncodeBase64(std::span<const BYTE> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t left = bytes.size() - i;
        DWORD group = DWORD{bytes[i]} << 16;
        if (left > 1) group |= DWORD{bytes[i + 1]} << 8;
        if (left > 2) group |= bytes[i + 2];
        text.push_back(kAlphabet[(group >> 18) & 63]);
        text.push_back(kAlphabet[(group >> 12) & 63]);
        text.push_back(left > 1 ? kAlphabet[(group >> 6) & 63] : '=');
        text.push_back(left > 2 ? kAlphabet[group & 63] : '=');
    }
    return text;
}

std::optional<std::vector<BYTE>> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<BYTE> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int padding = 0;
        DWORD group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            char ch = text[i + j];
            int value = kDecode[static_cast<unsigned char>(ch)];
            if (ch == '=' && last && j >= 2) {
                ++padding;
                value = 0;
            } else if (value < 0 || padding > 0) {
                return std::nullopt;
            }
            group = (group << 6) | static_cast<DWORD>(value);
        }
        bytes.push_back(static_cast<BYTE>(group >> 16));
        if (padding < 2) bytes.push_back(static_cast<BYTE>(group >> 8));
        if (padding < 1) bytes.push_back(static_cast<BYTE>(group));
    }
    return bytes;
}

}  // namespace vx
