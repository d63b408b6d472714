// The tokens of a resource script: identifiers, numbers, strings and single punctuation marks.
#pragma once

#include <string>
#include <string_view>

#include "base/types.h"
#include "compile_error.h"

namespace vx::rc {

struct Token {
    enum Kind { End, Identifier, Number, String, Punct };
    Kind kind = End;
    // An identifier's or a mark's text; a string's bytes (Windows-1252), escapes resolved.
    std::string text;
    DWORD number = 0;
    bool startsLine = false;   // the first token on its line, where a directive may start
    bool spaceBefore = false;  // tells `#define F(x)` from `#define F (x)`
    SourcePosition at;

    bool IsMark(std::string_view mark) const { return kind == Punct && text == mark; }
    // Keywords are matched without regard to case, as resource compilers do.
    bool IsKeyword(std::string_view word) const;
};

}  // namespace vx::rc
