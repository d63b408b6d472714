// Splits a library source into tokens: identifiers, numbers, strings and punctuation, with
// // and /* */ comments skipped. The arguments of uuid(...) and version(...) hold dashes and
// dots, so the parser takes them as raw text instead.
#pragma once

#include <string>
#include <string_view>

#include "compile_error.h"

namespace vx::tlbc {

struct Token {
    enum Kind { End, Identifier, Number, String, Punct };
    Kind kind = End;
    std::string text;  // a string's text without quotes, escapes resolved
    SourcePosition at;

    bool Is(std::string_view punctOrWord) const { return (kind == Punct || kind == Identifier) && text == punctOrWord; }
};

class Lexer {
public:
    explicit Lexer(std::string_view source) : source_(source) {}

    Token Next();
    const Token& Peek();
    // The text up to (not including) the next ')', trimmed.
    std::string RawUntilCloseParen();

private:
    Token Scan();
    void SkipSpaceAndComments();
    char Current() const { return pos_ < source_.size() ? source_[pos_] : '\0'; }
    char Ahead() const { return pos_ + 1 < source_.size() ? source_[pos_ + 1] : '\0'; }
    void Advance();
    SourcePosition Here() const { return here_; }

    std::string_view source_;
    std::size_t pos_ = 0;
    SourcePosition here_;
    bool peeked_ = false;
    Token next_;
};

}  // namespace vx::tlbc
