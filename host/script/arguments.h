// The tokens after a command's name, taken one at a time; each taker names what it expected
// when the line does not have it, so a malformed line reports a clear reason.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "com/variant_value.h"
#include "script/lexer.h"
#include "script/value_parser.h"

namespace vxhost {

// `NAME.MEMBER` split at its first dot.
struct MemberRef {
    std::string object;
    std::string member;
};

class Arguments {
public:
    Arguments(std::span<const Token> tokens, const ValueContext& values) : tokens_(tokens), values_(values) {}

    bool AtEnd() const { return next_ == tokens_.size(); }
    // The next token is this word (and is then taken).
    bool TakeIf(std::string_view word);
    const Token* Peek() const { return AtEnd() ? nullptr : &tokens_[next_]; }

    std::string Word(std::string_view what);
    // A word or a string: paths, registry keys and other text.
    std::string Text(std::string_view what);
    // One of `choices`, as the word was written (`what` names it when the word is missing).
    std::string Choice(std::string_view what, std::span<const std::string_view> choices);
    LONG Integer(std::string_view what);
    vx::Variant Value(std::string_view what);
    MemberRef Member(std::string_view what);
    // Throws when anything is left on the line.
    void End() const;

private:
    const Token& Take(std::string_view what);

    std::span<const Token> tokens_;
    const ValueContext& values_;
    size_t next_ = 0;
};

}  // namespace vxhost
