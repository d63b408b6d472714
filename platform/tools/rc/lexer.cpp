/*
 * Turns the text of one script file into tokens in a single forward pass. Tokenize builds a Lexer,
 * whose Run alternates between skipping blanks and comments and scanning one token until the text
 * ends. The scanning methods share a read position and a line counter, and each leaves the
 * position just after what it consumed. The first fault throws a CompileError, so a caller gets
 * the whole token list or none of it.
 */
#include "lexer.h"

#include <cctype>
#include <string>

namespace vx::rc {

// Only identifiers match, so a quoted "ICON" is not a keyword. The length test comes first: it
// rules out prefixes and keeps text[i] in range.
bool Token::IsKeyword(std::string_view word) const {
    if (kind != Identifier || text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != std::toupper(static_cast<unsigned char>(word[i])))
            return false;
    }
    return true;
}

namespace {

// The casts matter here: the <cctype> functions are undefined for negative values, which bytes
// from 0x80 up become where char is signed.
bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Lexer {
public:
    Lexer(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    std::vector<Token> Run() {
        std::vector<Token> tokens;
        // Starts out true so that a '#' at the very beginning of the file can open a directive.
        bool lineStart = true;
        while (true) {
            const bool space = SkipSpace(lineStart);
            if (pos_ >= text_.size()) return tokens;
            Token token = Scan();
            token.startsLine = lineStart;
            token.spaceBefore = space;
            lineStart = false;
            tokens.push_back(std::move(token));
        }
    }

private:
    // Gives '\0' past the end, so lookahead needs no bounds check. Loops that must tell the end
    // from a real NUL byte compare pos_ with the size instead.
    char At(std::size_t offset = 0) const { return pos_ + offset < text_.size() ? text_[pos_ + offset] : '\0'; }

    [[noreturn]] void Fail(const std::string& message) const { throw CompileError({file_, line_}, message); }

    // Skips blanks and comments; notes a line break in `lineStart`. True when anything was skipped.
    bool SkipSpace(bool& lineStart) {
        const std::size_t start = pos_;
        while (pos_ < text_.size()) {
            const char c = At();
            if (c == '\n') {
                ++line_;
                ++pos_;
                lineStart = true;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++pos_;
            } else if (c == '/' && At(1) == '/') {
                while (pos_ < text_.size() && At() != '\n') ++pos_;
            } else if (c == '/' && At(1) == '*') {
                // The opening line is kept because line_ will have reached the end of the file
                // when an unterminated comment is noticed.
                const int opened = line_;
                pos_ += 2;
                while (pos_ < text_.size() && !(At() == '*' && At(1) == '/')) {
                    // Counts the line but leaves lineStart alone: a line break inside a block
                    // comment does not start a new line for directives, just as in C.
                    if (At() == '\n') ++line_;
                    ++pos_;
                }
                if (pos_ >= text_.size()) throw CompileError({file_, opened}, "unterminated comment");
                pos_ += 2;
            } else {
                break;
            }
        }
        return pos_ != start;
    }

    Token Scan() {
        Token token;
        // Taken before scanning; no token spans lines, so this is the line of the whole token.
        token.at = {file_, line_};
        const char c = At();
        if (IsIdentifierStart(c)) {
            token.kind = Token::Identifier;
            while (IsIdentifierPart(At())) token.text.push_back(text_[pos_++]);
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            ScanNumber(token);
        } else if (c == '"') {
            token.kind = Token::String;
            token.text = ScanString();
        } else if (static_cast<unsigned char>(c) >= 0x80 || std::iscntrl(static_cast<unsigned char>(c))) {
            // Bytes from 0x80 up are accepted only within strings and comments. Control characters
            // that SkipSpace does not take, NUL among them, end up here too.
            Fail("unexpected character outside a string");
        } else {
            token.kind = Token::Punct;
            token.text.push_back(text_[pos_++]);
        }
        return token;
    }

    void ScanNumber(Token& token) {
        token.kind = Token::Number;
        int base = 10;
        if (At() == '0' && (At(1) == 'x' || At(1) == 'X')) {
            base = 16;
            pos_ += 2;
        }
        unsigned long long value = 0;
        std::size_t digits = 0;
        // Hex digits are gathered even in base 10, so 12AB fails at the A instead of splitting
        // into a number and an identifier. For 0x1F the value goes 1, then 1 * 16 + 15 = 31.
        while (std::isxdigit(static_cast<unsigned char>(At()))) {
            const char d = At();
            const int digit = std::isdigit(static_cast<unsigned char>(d)) ? d - '0' : std::toupper(d) - 'A' + 10;
            if (digit >= base) Fail("malformed number");
            value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
            // Checked after every digit, so value is at most 0xFFFFFFFF before the next
            // multiplication and cannot overflow its 64 bits.
            if (value > 0xFFFFFFFFull) Fail("number does not fit in 32 bits");
            ++pos_;
            ++digits;
        }
        // Catches a bare 0x with nothing after it.
        if (digits == 0) Fail("malformed number");
        while (At() == 'L' || At() == 'l' || At() == 'U' || At() == 'u') ++pos_;  // suffixes change nothing
        if (IsIdentifierPart(At())) Fail("malformed number");
        token.number = static_cast<DWORD>(value);
    }

    std::string ScanString() {
        std::string text;
        ++pos_;  // the opening quote
        while (true) {
            const char c = At();
            // A string has to close on its own line, which is why this loop never needs to count
            // lines.
            if (pos_ >= text_.size() || c == '\n') Fail("unterminated string");
            ++pos_;
            if (c == '"') {
                // A quote ends the string unless another follows at once: "a""b" yields a"b.
                if (At() != '"') return text;
                ++pos_;
                text.push_back('"');
            } else if (c == '\\') {
                text.push_back(ScanEscape());
            } else {
                text.push_back(c);
            }
        }
    }

    char ScanEscape() {
        const char c = At();
        ++pos_;
        switch (c) {
        case 'n': return '\n';
        case 't': return '\t';
        case 'r': return '\r';
        case '\\': return '\\';
        case '"': return '"';
        case 'x': return static_cast<char>(ScanCode(16, 2));
        default:
            if (c >= '0' && c <= '7') {
                // Steps back because the digit just read is the first digit of the code: \101 is 1
                // * 64 + 0 * 8 + 1 = 65, the letter A.
                --pos_;
                return static_cast<char>(ScanCode(8, 3));
            }
            Fail(std::string("unknown escape sequence \\") + c);
        }
    }

    // Up to `width` digits of `base`, at least one, naming one byte.
    unsigned ScanCode(unsigned base, int width) {
        unsigned value = 0;
        int count = 0;
        for (; count < width; ++count) {
            const char d = At();
            const bool hex = base == 16 && std::isxdigit(static_cast<unsigned char>(d));
            if (!std::isdigit(static_cast<unsigned char>(d)) && !hex) break;
            const unsigned digit = std::isdigit(static_cast<unsigned char>(d)) ? static_cast<unsigned>(d - '0')
                                                                               : static_cast<unsigned>(std::toupper(d) - 'A' + 10);
            // Ends an octal code at an 8 or 9 and leaves that digit in the string: \18 is the byte
            // 1 followed by the character 8.
            if (digit >= base) break;
            value = value * base + digit;
            ++pos_;
        }
        // Three octal digits can exceed a byte: \400 is 256 and fails, while \377 is 255 and
        // passes.
        if (count == 0 || value > 0xFF) Fail("malformed escape sequence");
        return value;
    }

    // A view of the caller's buffer, which must outlive Run; the tokens hold copies of their text.
    std::string_view text_;
    std::string file_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

std::vector<Token> Tokenize(std::string_view text, const std::string& file) { return Lexer(text, file).Run(); }

}  // namespace vx::rc
