/*
 * Turns source text into tokens on demand, looking at most one character ahead. Next hands out the
 * token held by Peek or else scans a new one, while RawUntilCloseParen reads characters directly
 * from the scan position. Moves go through Advance, which keeps line and column in step with pos_.
 * The end of the source reads as a zero character, so a zero byte within it ends the source too.
 */
#include "lexer.h"

#include <cctype>

namespace vx::tlbc {
namespace {

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

void Lexer::Advance() {
    if (Current() == '\n') {
        ++here_.line;
        here_.column = 1;
    } else {
        ++here_.column;
    }
    ++pos_;
}

void Lexer::SkipSpaceAndComments() {
    for (;;) {
        if (std::isspace(static_cast<unsigned char>(Current()))) {
            Advance();
        } else if (Current() == '/' && Ahead() == '/') {
            while (Current() != '\n' && Current() != '\0') Advance();
        } else if (Current() == '/' && Ahead() == '*') {
            SourcePosition start = Here();
            Advance();
            Advance();
            while (!(Current() == '*' && Ahead() == '/')) {
                if (Current() == '\0') throw CompileError(start, "comment is not closed");
                Advance();
            }
            Advance();
            Advance();
        } else {
            return;
        }
    }
}

Token Lexer::Scan() {
    SkipSpaceAndComments();
    Token t;
    t.at = Here();
    char c = Current();
    // Returns the default kind, End; scanning again at the end gives End again.
    if (c == '\0') return t;
    if (IsIdentifierStart(c)) {
        t.kind = Token::Identifier;
        while (IsIdentifierPart(Current())) {
            t.text += Current();
            Advance();
        }
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
        t.kind = Token::Number;
        // Letters are taken too, so 0x1F is one token; 12ab is as well, and ParseIntegerLiteral
        // rejects it.
        while (std::isalnum(static_cast<unsigned char>(Current()))) {
            t.text += Current();
            Advance();
        }
    } else if (c == '"') {
        t.kind = Token::String;
        Advance();
        while (Current() != '"') {
            if (Current() == '\0' || Current() == '\n') throw CompileError(t.at, "string is not closed on its line");
            if (Current() == '\\') {
                // Only the backslash is dropped here. The escaped character is appended below, so
                // an escaped quote does not end the string.
                Advance();
                if (Current() != '"' && Current() != '\\')
                    throw CompileError(Here(), "only \\\" and \\\\ are escapes in strings");
            }
            t.text += Current();
            Advance();
        }
        Advance();
    } else {
        t.kind = Token::Punct;
        t.text = std::string(1, c);
        Advance();
    }
    return t;
}

Token Lexer::Next() {
    if (peeked_) {
        peeked_ = false;
        return std::move(next_);
    }
    return Scan();
}

// The reference is to next_: a following Next moves its text out, and a later scan overwrites it.
const Token& Lexer::Peek() {
    if (!peeked_) {
        next_ = Scan();
        peeked_ = true;
    }
    return next_;
}

std::string Lexer::RawUntilCloseParen() {
    // Raw text is only taken right after '(', before anything was peeked past it.
    SourcePosition start = Here();
    std::string text;
    while (Current() != ')') {
        if (Current() == '\0' || Current() == '\n') throw CompileError(start, "')' expected");
        text += Current();
        Advance();
    }
    // Quotes are trimmed along with blanks, so a quoted and an unquoted argument give the same
    // text.
    auto first = text.find_first_not_of(" \t\"");
    auto last = text.find_last_not_of(" \t\"");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace vx::tlbc
