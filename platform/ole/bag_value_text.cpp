/*
 * Converts a VARIANT to the text of a property value and back, switching on the variant type.
 * Numbers go through to_chars and from_chars, so the locale plays no part. Strings, fonts and
 * pictures are handed to their own text converters. Parsers report through HRESULTs that keep
 * malformed text apart from numbers out of range, and the variant gets its type only once its
 * value has been stored.
 */
#include "ole/bag_value_text.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "com/variant_value.h"
#include "ole/bag_font_text.h"
#include "ole/bag_picture_text.h"
#include "ole/quoted_text.h"

namespace vx {
namespace {

template <class T>
std::string Shortest(T value) {
    // With no precision given, to_chars picks the fewest digits that read back as the same value,
    // and 64 characters are ample for a FLOAT.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// Whole text as a number of type T (decimal); an error code when it is not one.
template <class T>
HRESULT ParseNumber(std::string_view text, T& value, int base = 10) {
    if (text.empty() || text[0] == '+') return DISP_E_TYPEMISMATCH;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Trailing characters are tested before the range, because from_chars runs past all the digits
    // even when the number is too large. As a 16-bit value "70000" is an overflow, but "70000x" is
    // a type mismatch.
    if (end != text.data() + text.size()) return DISP_E_TYPEMISMATCH;
    if (error == std::errc::result_out_of_range) return DISP_E_OVERFLOW;
    return error == std::errc() ? S_OK : DISP_E_TYPEMISMATCH;
}

HRESULT ParseFloat(std::string_view text, FLOAT& value) {
    if (text.empty() || text[0] == '+') return DISP_E_TYPEMISMATCH;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return DISP_E_TYPEMISMATCH;
    // "1e50" is well formed but beyond a FLOAT, so it lands here.
    if (error == std::errc::result_out_of_range) return DISP_E_OVERFLOW;
    return error == std::errc() ? S_OK : DISP_E_TYPEMISMATCH;
}

// 0x followed by up to eight hex digits, or a decimal that fits 32 bits signed or unsigned.
HRESULT ParseColour(std::string_view text, DWORD& value) {
    // A bare "0x" fails this test and is then refused as a decimal. The limit of 10 is the prefix
    // plus eight digits, so leading zeros count too.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return text.size() > 10 ? DISP_E_OVERFLOW : ParseNumber(text.substr(2), value, 16);
    // Read in 64 bits so that both 32-bit ranges fit: -1 and 4294967295 both end up as 0xFFFFFFFF,
    // while 4294967296 overflows.
    LONGLONG number = 0;
    HRESULT hr = ParseNumber(text, number);
    if (FAILED(hr)) return hr;
    if (number < std::numeric_limits<LONG>::min() || number > std::numeric_limits<DWORD>::max()) return DISP_E_OVERFLOW;
    value = static_cast<DWORD>(number);
    return S_OK;
}

HRESULT ParseBool(std::string_view text, VARIANT_BOOL& value) {
    if (text == "True" || text == "False") {
        value = text == "True" ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    LONG number = 0;
    HRESULT hr = ParseNumber(text, number);
    // Any nonzero integer is stored as VARIANT_TRUE, not as the number itself; on failure `value`
    // is left untouched.
    if (SUCCEEDED(hr)) value = number ? VARIANT_TRUE : VARIANT_FALSE;
    return hr;
}

// A null object is no picture.
std::optional<std::string> FormatObject(IUnknown* object) {
    if (!object) return FormatPictureText(nullptr);
    ComPtr<IFont> font;
    // The object is identified by the interfaces it answers to, font first. The ComPtr releases
    // the reference the query added.
    if (SUCCEEDED(object->QueryInterface(uuidof<IFont>(), font.PutVoid())) && font) return FormatFontText(font.Get());
    ComPtr<IPicture> picture;
    if (SUCCEEDED(object->QueryInterface(uuidof<IPicture>(), picture.PutVoid())) && picture)
        return FormatPictureText(picture.Get());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FormatBagValue(const VARIANT& value) {
    switch (value.vt) {
    case VT_I2: return std::to_string(value.iVal);
    case VT_I4: return std::to_string(value.lVal);
    case VT_BOOL: return std::string(value.boolVal ? "True" : "False");
    case VT_R4: return Shortest(value.fltVal);
    case VT_UI4: {
        // Ten characters and the terminator fit; the eight digits are zero-padded, so the width is
        // fixed.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(value.ulVal));
        return std::string(buffer);
    }
    case VT_BSTR: return QuoteText(AnsiFromBstr(value.bstrVal));
    case VT_DISPATCH: return FormatObject(value.pdispVal);
    case VT_UNKNOWN: return FormatObject(value.punkVal);
    default: return std::nullopt;
    }
}

HRESULT ParseBagValue(std::string_view text, VARTYPE vt, VARIANT* value) {
    VARIANT& v = *value;
    // The answer for a type without a case below, VT_UNKNOWN among them.
    HRESULT hr = DISP_E_TYPEMISMATCH;
    switch (vt) {
    case VT_I2: hr = ParseNumber(text, v.iVal); break;
    case VT_I4: hr = ParseNumber(text, v.lVal); break;
    case VT_BOOL: hr = ParseBool(text, v.boolVal); break;
    case VT_R4: hr = ParseFloat(text, v.fltVal); break;
    case VT_UI4: hr = ParseColour(text, v.ulVal); break;
    case VT_BSTR: {
        std::size_t consumed = 0;
        std::optional<std::string> ansi = UnquoteText(text, consumed);
        // The closing quote must end the text; anything after it is refused.
        if (!ansi || consumed != text.size()) return DISP_E_TYPEMISMATCH;
        // The variant now owns the string, and clearing the variant frees it.
        v.bstrVal = SysAllocStringFromAnsi(*ansi);
        hr = S_OK;
        break;
    }
    case VT_DISPATCH:
        // A font line starts with its quoted name; anything else must be a picture line.
        if (!text.empty() && text.front() == '"') {
            ComPtr<IFontDisp> font = ParseFontText(text);
            if (!font) return DISP_E_TYPEMISMATCH;
            // Detach passes the font's reference to the variant without releasing it.
            v.pdispVal = font.Detach();
            hr = S_OK;
        } else {
            IPictureDisp* picture = nullptr;
            hr = ParsePictureText(text, &picture);
            // Null for "none", which still succeeds and leaves a VT_DISPATCH holding no object.
            v.pdispVal = picture;
        }
        break;
    default: break;
    }
    // Set last, so a failed parse never labels the variant with a type whose value was not stored.
    if (SUCCEEDED(hr)) v.vt = vt;
    return hr;
}

// Returns string literals, which the caller must not free.
const char* BagTypeName(VARTYPE vt) {
    switch (vt) {
    case VT_I2: return "a 16-bit integer";
    case VT_I4: return "a 32-bit integer";
    case VT_BOOL: return "a boolean";
    case VT_R4: return "a number";
    case VT_UI4: return "a colour";
    case VT_BSTR: return "a quoted string";
    case VT_DISPATCH: return "a font or picture";
    default: return "a value";
    }
}

}  // namespace vx
