/*
 * Turns a script line into tokens in one pass from left to right, and turns bytes back into a
 * string literal. SplitLine lends its position to ReadString, which moves it past the closing
 * quote. QuoteString writes only escapes that ReadString accepts, so the two have to change
 * together.
 */
#include "script/lexer.h"

#include <cstdio>

#include "script/script_error.h"

namespace vxhost {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the string that opens at line[pos] (a quote); leaves pos after the closing quote.
std::string ReadString(std::string_view line, size_t& pos) {
    std::string text;
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            return text;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash at the very end of the line leaves the loop here and is reported as an
        // unterminated string.
        if (++pos == line.size()) break;
        switch (line[pos]) {
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        case 't': text += '\t'; break;
        case 'r': text += '\r'; break;
        case 'n': text += '\n'; break;
        case 'x': {
            // A digit beyond the end of the line counts as invalid, so `\x4` cut off by the line's
            // end throws instead of reading past it.
            const int high = pos + 1 < line.size() ? HexDigit(line[pos + 1]) : -1;
            const int low = pos + 2 < line.size() ? HexDigit(line[pos + 2]) : -1;
            if (high < 0 || low < 0) throw ScriptError("\\x needs two hex digits");
            text += static_cast<char>(high * 16 + low);
            // Skips the two digits; the loop's own increment then leaves the second one behind.
            // `\x41` yields 4 * 16 + 1 = 65, the letter A.
            pos += 2;
            break;
        }
        default:
            throw ScriptError(std::string("unknown escape \\") + line[pos]);
        }
    }
    throw ScriptError("unterminated string");
}

}  // namespace

std::vector<Token> SplitLine(std::string_view line) {
    std::vector<Token> tokens;
    size_t pos = 0;
    while (pos < line.size()) {
        const char c = line[pos];
        if (IsBlank(c)) {
            ++pos;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            tokens.push_back({Token::Kind::String, ReadString(line, pos)});
            // Refuses `"a"b` and `"a""b"`, but a comment may follow the closing quote directly.
            if (pos < line.size() && !IsBlank(line[pos]) && line[pos] != '#')
                throw ScriptError("blank expected after a string");
        } else {
            const size_t start = pos;
            // A `#` ends the word without a blank before it: `ab#c` gives the word `ab` and the
            // rest is dropped.
            while (pos < line.size() && !IsBlank(line[pos]) && line[pos] != '#') {
                if (line[pos] == '"') throw ScriptError("quote inside a word");
                ++pos;
            }
            tokens.push_back({Token::Kind::Word, std::string(line.substr(start, pos - start))});
        }
    }
    return tokens;
}

std::string QuoteString(std::string_view bytes) {
    std::string out = "\"";
    for (const char c : bytes) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default: {
            // Where char is signed, 0xE9 would be negative and widen to FFFFFFE9 in the hex form.
            // As an unsigned byte it prints as `\xE9`, which with its terminator fills the five
            // chars of `hex`.
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte < 0x7F) {
                out += c;
            } else {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                out += hex;
            }
        }
        }
    }
    out += '"';
    return out;
}

}  // namespace vxhost
