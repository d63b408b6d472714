/*
 * Walks the token list with a single position. The Take methods advance only on a match and report
 * whether they did, while the Expect methods and the value readers throw at the offending token.
 */
#include "token_stream.h"

namespace vx::rc {

Token TokenStream::Next() {
    Token token = tokens_[pos_];
    // The End token is never passed, so Peek stays within the list however often Next is called.
    if (token.kind != Token::End) ++pos_;
    return token;
}

bool TokenStream::TakeKeyword(std::string_view word) {
    if (!Peek().IsKeyword(word)) return false;
    ++pos_;
    return true;
}

bool TokenStream::TakeMark(std::string_view mark) {
    if (!Peek().IsMark(mark)) return false;
    ++pos_;
    return true;
}

void TokenStream::ExpectMark(std::string_view mark) {
    if (!TakeMark(mark)) Fail(Peek(), "expected '" + std::string(mark) + "'");
}

void TokenStream::ExpectBegin() {
    if (!TakeKeyword("BEGIN") && !TakeMark("{")) Fail(Peek(), "expected BEGIN");
}

bool TokenStream::TakeEnd() { return TakeKeyword("END") || TakeMark("}"); }

std::string TokenStream::String(std::string_view what) {
    if (Peek().kind != Token::String) Fail(Peek(), "expected a string for " + std::string(what));
    return Next().text;
}

DWORD TokenStream::Number(std::string_view what) {
    // Minus binds tighter than |, so -1 | 2 is (-1) | 2.
    DWORD value = NumberTerm(what);
    while (TakeMark("|")) value |= NumberTerm(what);
    return value;
}

DWORD TokenStream::NumberTerm(std::string_view what) {
    // Negation is modulo 2^32: -1 becomes 0xFFFFFFFF.
    if (TakeMark("-")) return 0u - NumberTerm(what);
    if (TakeMark("(")) {
        const DWORD value = Number(what);
        ExpectMark(")");
        return value;
    }
    if (Peek().kind != Token::Number) {
        const Token& at = Peek();
        // Macros are already expanded, so an identifier here is one that no #define covered.
        Fail(at, at.kind == Token::Identifier ? "'" + at.text + "' is not defined"
                                              : "expected a number for " + std::string(what));
    }
    return Next().number;
}

DWORD TokenStream::Style(DWORD defaultStyle, std::string_view what) {
    DWORD style = defaultStyle;
    do {
        // NOT covers one term only: from a default of 0x50000000, NOT 0x10000000 | 1 gives
        // 0x40000001. Parentheses extend it to several values.
        if (TakeKeyword("NOT")) style &= ~NumberTerm(what);
        else style |= NumberTerm(what);
    } while (TakeMark("|"));
    return style;
}

std::vector<DWORD> TokenStream::Numbers(std::size_t count, std::string_view what) {
    std::vector<DWORD> values;
    for (std::size_t i = 0; i < count; ++i) {
        if (i) ExpectMark(",");
        values.push_back(Number(what));
    }
    return values;
}

void TokenStream::Fail(const Token& at, const std::string& message) const { throw CompileError(at.at, message); }

}  // namespace vx::rc
