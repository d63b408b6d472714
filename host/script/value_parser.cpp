/*
 * Turns script tokens into VARIANTs. A quoted token becomes text at once; a word is tried as a
 * fixed name, then as a prefixed form, then as an integer and last as a real. ReadInteger and
 * ReadReal report failure as an empty optional, and their callers turn that into a ScriptError
 * that quotes the text.
 */
#include "script/value_parser.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "script/script_error.h"

namespace vxhost {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An integer of `bits` width (16, 32 or 8 unsigned): hex fills exactly that many bits, so
// 0x80000012 is negative at 32 bits and 0xFFFF is -1 at 16.
std::optional<LONGLONG> ReadInteger(std::string_view text, int bits, bool isUnsigned) {
    const bool negative = StartsWith(text, "-");
    if (negative) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    LONGLONG value = 0;
    if (StartsWith(text, "0x") || StartsWith(text, "0X")) {
        text.remove_prefix(2);
        // Limits the digits to the width: 8 at 32 bits, 4 at 16, 2 at 8. This also keeps `raw`
        // from overflowing, and it refuses 0x00001 at 16 bits although the value would fit.
        if (text.empty() || text.size() > static_cast<size_t>(bits / 4)) return std::nullopt;
        ULONGLONG raw = 0;
        for (const char c : text) {
            const int digit = HexValue(c);
            if (digit < 0) return std::nullopt;
            raw = raw * 16 + static_cast<ULONGLONG>(digit);
        }
        value = static_cast<LONGLONG>(raw);
        // Maps the upper half of the range to negatives: 0xFFFE at 16 bits is 65534 - 65536 = -2.
        if (!isUnsigned && raw >= (1ull << (bits - 1))) value -= static_cast<LONGLONG>(1ull << bits);
    } else {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use, so without the test of `end` the
        // text `12a` would pass as 12.
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    }
    // The sign is applied after the hex reading, and the range check follows it. At 32 bits
    // -0xFFFFFFFF becomes 1, while -0x80000000 becomes 2147483648 and is refused.
    if (negative) value = -value;
    const LONGLONG low = isUnsigned ? 0 : -(1ll << (bits - 1));
    const LONGLONG high = isUnsigned ? (1ll << bits) - 1 : (1ll << (bits - 1)) - 1;
    if (value < low || value > high) return std::nullopt;
    return value;
}

// Digits only (after an optional '-'), or 0x and hex digits: an integer, whether or not it fits.
bool IsIntegerSyntax(std::string_view text) {
    if (StartsWith(text, "-")) text.remove_prefix(1);
    const bool hex = StartsWith(text, "0x") || StartsWith(text, "0X");
    if (hex) text.remove_prefix(2);
    if (text.empty()) return false;
    for (const char c : text) {
        if (hex ? HexValue(c) < 0 : (c < '0' || c > '9')) return false;
    }
    return true;
}

// The whole text must be consumed and the number must fit Real, otherwise the result is empty.
// from_chars ignores the locale and also accepts `inf` and `nan`, so those words are reals here.
template <class Real>
std::optional<Real> ReadReal(std::string_view text) {
    Real value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

vx::Variant ParseBytes(std::string_view hex) {
    // The loop below reads digits in pairs, so an even length is what keeps `hex[i + 1]` in
    // bounds. No digits at all passes and gives an empty array.
    if (hex.size() % 2 != 0) throw ScriptError("bytes: needs an even number of hex digits");
    std::vector<BYTE> bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0) throw ScriptError("bytes: takes hex digits only");
        bytes.push_back(static_cast<BYTE>(high * 16 + low));
    }
    return vx::Variant(std::span<const BYTE>(bytes));
}

vx::Variant TypedInteger(std::string_view text, VARTYPE vt) {
    const bool isByte = vt == VT_UI1;
    // The byte form is unsigned and the other signed, so `ui1:0xFF` is 255, `ui1:-1` is refused
    // and `i2:0xFFFF` is -1.
    const auto value = ReadInteger(text, isByte ? 8 : 16, isByte);
    if (!value) throw ScriptError(std::string(isByte ? "ui1:" : "i2:") + "needs an integer in range, not \"" +
                                  std::string(text) + "\"");
    if (!isByte) return vx::Variant(static_cast<std::int16_t>(*value));
    vx::Variant result;
    VARIANT* v = result.Put();
    v->vt = VT_UI1;
    v->bVal = static_cast<BYTE>(*value);
    return result;
}

vx::Variant ParseWord(std::string_view word, const ValueContext& context) {
    if (word == "True") return vx::Variant(true);
    if (word == "False") return vx::Variant(false);
    if (word == "Empty") return vx::Variant();
    if (word == "Nothing") return vx::Variant(static_cast<IDispatch*>(nullptr));
    if (StartsWith(word, "bytes:")) return ParseBytes(word.substr(6));
    if (StartsWith(word, "i2:")) return TypedInteger(word.substr(3), VT_I2);
    if (StartsWith(word, "ui1:")) return TypedInteger(word.substr(4), VT_UI1);
    if (StartsWith(word, "r4:")) {
        const auto value = ReadReal<float>(word.substr(3));
        if (!value) throw ScriptError("r4: needs a number, not \"" + std::string(word.substr(3)) + "\"");
        return vx::Variant(*value);
    }
    if (StartsWith(word, "picture:")) {
        const std::string_view file = word.substr(8);
        if (file.empty()) throw ScriptError("picture: needs a file name or empty");
        if (!context.makePicture) throw ScriptError("pictures cannot be made here");
        try {
            // The bare name `empty` is reserved for the empty picture; a file of that name can
            // still be reached as `./empty`.
            if (file == "empty") return context.makePicture({}, true);
            // An absolute path replaces the folder when joined this way, so only relative names
            // start at the script's folder.
            return context.makePicture(context.folder / std::filesystem::path(file), false);
        } catch (const ScriptError& error) {
            // Puts the word as written in front of the maker's reason, so the message shows which
            // value failed.
            throw ScriptError(std::string(word) + ": " + error.what());
        }
    }
    // "-0" is how the host prints the float negative zero, so it reads back as that float.
    if (word == "-0") return vx::Variant(-0.0);
    // Tested before reals so that an integer that does not fit is an error and does not quietly
    // become a double: 3000000000 throws, while 3000000000.0 is a double.
    if (IsIntegerSyntax(word)) return vx::Variant(static_cast<std::int32_t>(ParseInteger(word)));
    if (const auto real = ReadReal<double>(word)) return vx::Variant(*real);
    throw ScriptError("not a value: " + std::string(word));
}

}  // namespace

vx::Variant ParseValue(const Token& token, const ValueContext& context) {
    // Quoted text is not interpreted, so `"True"` and `"12"` stay strings.
    if (token.kind == Token::Kind::String) return vx::Variant(std::string_view(token.text));
    return ParseWord(token.text, context);
}

LONG ParseInteger(std::string_view text) {
    const auto value = ReadInteger(text, 32, false);
    if (!value) throw ScriptError("not a 32-bit integer: " + std::string(text));
    // The cast loses nothing because ReadInteger has already limited the value to 32 signed bits.
    return static_cast<LONG>(*value);
}

}  // namespace vxhost
