/*
 * Converts a font object to a single line of text and back. Writing asks the font for each
 * property and joins them behind the quoted face name. Reading unquotes the face, then walks the
 * space-separated key=value tokens over a set of defaults, and creates a font only after the whole
 * line has been accepted. Sizes travel as integers scaled by 10000, so no floating point is
 * involved in either direction.
 */
#include "ole/bag_font_text.h"

#include <charconv>
#include <limits>

#include "com/bstr.h"
#include "com/number_text.h"
#include "ole/quoted_text.h"

namespace vx {
namespace {

constexpr SHORT kNormalWeight = 400;
constexpr SHORT kBoldWeight = 700;

const char* BoolText(BOOL value) { return value ? "True" : "False"; }

// The match is exact and case-sensitive; numbers are not taken as booleans here.
std::optional<BOOL> ParseBool(std::string_view text) {
    if (text == "True") return TRUE;
    if (text == "False") return FALSE;
    return std::nullopt;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    // The number must use up the whole text and fit T: "12x" fails, and so does "40000" for a
    // SHORT.
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Points with up to four decimals, as currency (points x 10000).
std::optional<LONGLONG> ParseSize(std::string_view text) {
    std::size_t dot = text.find('.');
    std::string_view whole = text.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    if (whole.empty() || fraction.size() > 4 || (dot != std::string_view::npos && fraction.empty())) return std::nullopt;
    std::optional<LONGLONG> points = ParseWhole<LONGLONG>(whole);
    std::string digits(fraction);
    // Padding on the right gives the fraction its scale: "8.25" has "25", which becomes "2500",
    // and the result is 8 * 10000 + 2500 = 82500.
    digits.resize(4, '0');
    std::optional<LONGLONG> parts = ParseWhole<LONGLONG>(digits);
    // A sign can hide in the fraction: "8.-5" pads to "-500", which parses as a valid number, so
    // both parts are tested.
    if (!points || !parts || *points < 0 || *parts < 0 || whole[0] == '+' || digits[0] == '+') return std::nullopt;
    // Checked by division beforehand, because the multiplication below could overflow.
    if (*points > (std::numeric_limits<LONGLONG>::max() - *parts) / 10000) return std::nullopt;
    return *points * 10000 + *parts;
}

// Takes the next run of non-blanks off the front of `text`. The blank after it stays for the next
// call to skip, so repeated blanks are harmless and an empty token means the line is used up.
std::string_view NextToken(std::string_view& text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        text = {};
        return {};
    }
    text.remove_prefix(start);
    std::size_t end = text.find(' ');
    std::string_view token = text.substr(0, end);
    text.remove_prefix(token.size());
    return token;
}

}  // namespace

std::string FormatFontText(IFont* font) {
    // These starting values are what gets written for a property whose getter fails without
    // storing anything.
    BSTR name = nullptr;
    CY size{};
    BOOL bold = FALSE, italic = FALSE, underline = FALSE, strikethrough = FALSE;
    SHORT weight = kNormalWeight, charset = 0;
    font->get_Name(&name);
    font->get_Size(&size);
    font->get_Bold(&bold);
    font->get_Italic(&italic);
    font->get_Underline(&underline);
    font->get_Strikethrough(&strikethrough);
    font->get_Weight(&weight);
    font->get_Charset(&charset);
    std::string face = AnsiFromBstr(name);
    // The getter hands over ownership of the string, so it is freed once the face has been copied
    // out.
    SysFreeString(name);
    // Narrowed character by character below, which suits the plain ASCII of a formatted number.
    std::u16string points = FormatCurrency(size.int64);
    return QuoteText(face) + " size=" + std::string(points.begin(), points.end()) + " bold=" + BoolText(bold) +
           " italic=" + BoolText(italic) + " underline=" + BoolText(underline) +
           " strikethrough=" + BoolText(strikethrough) + " weight=" + std::to_string(weight) +
           " charset=" + std::to_string(charset);
}

ComPtr<IFontDisp> ParseFontText(std::string_view text) {
    std::size_t consumed = 0;
    std::optional<std::string> face = UnquoteText(text, consumed);
    if (!face || face->empty()) return nullptr;
    text.remove_prefix(consumed);
    // The face must be followed by a blank or the end of the line, so "Arial"size=8 is refused.
    if (!text.empty() && text[0] != ' ') return nullptr;

    // 8 points x 10000.
    LONGLONG size = 80000;
    SHORT weight = kNormalWeight, charset = 0;
    // Optional, so that a missing bold leaves the weight alone while bold=False can still lower
    // it.
    std::optional<BOOL> bold;
    BOOL italic = FALSE, underline = FALSE, strikethrough = FALSE;
    // A repeated key overwrites the earlier value, so the last one counts.
    for (std::string_view token = NextToken(text); !token.empty(); token = NextToken(text)) {
        std::size_t equals = token.find('=');
        if (equals == std::string_view::npos) return nullptr;
        std::string_view key = token.substr(0, equals);
        std::string_view value = token.substr(equals + 1);
        bool ok = true;
        auto flag = [&](BOOL& target) {
            std::optional<BOOL> parsed = ParseBool(value);
            if (parsed) target = *parsed;
            ok = parsed.has_value();
        };
        auto whole = [&](SHORT& target) {
            std::optional<SHORT> parsed = ParseWhole<SHORT>(value);
            if (parsed) target = *parsed;
            ok = parsed.has_value();
        };
        if (key == "size") {
            std::optional<LONGLONG> parsed = ParseSize(value);
            if (parsed) size = *parsed;
            ok = parsed.has_value();
        } else if (key == "bold") {
            BOOL parsed = FALSE;
            flag(parsed);
            bold = parsed;
        } else if (key == "italic") {
            flag(italic);
        } else if (key == "underline") {
            flag(underline);
        } else if (key == "strikethrough") {
            flag(strikethrough);
        } else if (key == "weight") {
            whole(weight);
        } else if (key == "charset") {
            whole(charset);
        } else {
            // An unknown key rejects the whole line.
            ok = false;
        }
        if (!ok) return nullptr;
    }
    if (weight < 0 || weight > 1000) return nullptr;
    // Above 550 counts as bold. weight=700 bold=False disagrees and gives 400; weight=600
    // bold=True agrees and stays 600. This runs after the loop so the order of the keys doesn't
    // matter.
    if (bold && *bold != (weight > 550)) weight = *bold ? kBoldWeight : kNormalWeight;

    std::u16string name = WidenAnsi(*face);
    // The description only points into `name`, which must stay alive until the font has been
    // created.
    FONTDESC description{sizeof(FONTDESC), name.data(), CY{}, weight, charset, italic, underline, strikethrough};
    description.cySize.int64 = size;
    ComPtr<IFontDisp> font;
    if (FAILED(OleCreateFontIndirect(&description, uuidof<IFontDisp>(), font.PutVoid()))) return nullptr;
    return font;
}

}  // namespace vx
