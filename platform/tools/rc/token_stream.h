// Reading a preprocessed script: the next token, keywords, marks, strings and the two kinds
// of expression resource scripts have. A number expression is numbers joined by |, with
// parentheses and unary minus. A style expression starts from the statement's default style
// and applies its terms left to right: `X` sets X's bits, `NOT X` clears them, so
// `WS_VISIBLE | NOT WS_CHILD` takes WS_CHILD out of a control's default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "token.h"

namespace vx::rc {

class TokenStream {
public:
    explicit TokenStream(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    const Token& Peek() const { return tokens_[pos_]; }
    Token Next();
    bool AtEnd() const { return Peek().kind == Token::End; }

    bool TakeKeyword(std::string_view word);
    bool TakeMark(std::string_view mark);
    void ExpectMark(std::string_view mark);
    // BEGIN or {; END or }.
    void ExpectBegin();
    bool TakeEnd();

    std::string String(std::string_view what);
    DWORD Number(std::string_view what);
    DWORD Style(DWORD defaultStyle, std::string_view what);
    // `count` numbers separated by commas: a rectangle, a version.
    std::vector<DWORD> Numbers(std::size_t count, std::string_view what);

    [[noreturn]] void Fail(const Token& at, const std::string& message) const;

private:
    DWORD NumberTerm(std::string_view what);

    std::vector<Token> tokens_;  // ends with an End token
    std::size_t pos_ = 0;
};

}  // namespace vx::rc
