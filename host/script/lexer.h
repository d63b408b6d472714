// Splits one script line into tokens: blank-separated words and double-quoted strings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vxhost {

struct Token {
    enum class Kind { Word, String };
    Kind kind = Kind::Word;
    std::string text;  // a string's bytes with its escapes resolved (8-bit, Windows-1252)

    bool IsWord(std::string_view word) const { return kind == Kind::Word && text == word; }
};

// `#` outside a string ends the line. Strings take the escapes \" \\ \t \r \n \xHH. A string
// must stand alone: a quote inside a word, or a word glued to a closing quote, is an error.
// Throws ScriptError for a line that does not split.
std::vector<Token> SplitLine(std::string_view line);

// A string's bytes written back as a quoted literal with the same escapes; bytes outside
// printable ASCII appear as \xHH, so the result is plain ASCII and reads back unchanged.
std::string QuoteString(std::string_view bytes);

}  // namespace vxhost
