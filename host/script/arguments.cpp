/*
 * Walks a command's tokens with one cursor, `next_`, that moves forward only. The takers go
 * through Take, which throws at the end of the line; their checks of kind and syntax come after
 * it, so a taker that throws on a bad token has already passed it.
 */
#include "script/arguments.h"

#include "script/script_error.h"

namespace vxhost {

const Token& Arguments::Take(std::string_view what) {
    if (AtEnd()) throw ScriptError("missing " + std::string(what));
    return tokens_[next_++];
}

// A mismatch leaves the cursor where it was, so a caller can try several optional words in turn. A
// quoted string does not match, even with the same text.
bool Arguments::TakeIf(std::string_view word) {
    if (AtEnd() || !tokens_[next_].IsWord(word)) return false;
    ++next_;
    return true;
}

std::string Arguments::Word(std::string_view what) {
    const Token& token = Take(what);
    if (token.kind != Token::Kind::Word) throw ScriptError(std::string(what) + " must not be a string");
    return token.text;
}

std::string Arguments::Text(std::string_view what) { return Take(what).text; }

std::string Arguments::Choice(std::string_view what, std::span<const std::string_view> choices) {
    const std::string word = Word(what);
    for (const std::string_view choice : choices) {
        if (word == choice) return word;
    }
    std::string list;
    for (const std::string_view choice : choices) list += (list.empty() ? "" : "|") + std::string(choice);
    throw ScriptError("expected " + list + ", not " + word);
}

LONG Arguments::Integer(std::string_view what) { return ParseInteger(Word(what)); }

vx::Variant Arguments::Value(std::string_view what) { return ParseValue(Take(what), values_); }

MemberRef Arguments::Member(std::string_view what) {
    const std::string word = Word(what);
    const size_t dot = word.find('.');
    // Both halves must be non-empty: `a.b.c` gives object `a` and member `b.c`, while `.b`, `a.`
    // and `ab` are refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 == word.size())
        throw ScriptError(std::string(what) + " must be NAME.MEMBER, not " + word);
    return {word.substr(0, dot), word.substr(dot + 1)};
}

void Arguments::End() const {
    if (!AtEnd()) throw ScriptError("unexpected " + tokens_[next_].text);
}

}  // namespace vxhost
