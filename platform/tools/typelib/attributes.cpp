/*
 * Reads a bracketed attribute list into names, positions and arguments, then answers typed
 * questions about it. Parse checks that a name is in kKnown, is given once and has the form of
 * argument the table sets for it. Whether an element takes the attribute is left to Allow, and the
 * range or GUID form of an argument to Number and Uuid. Callers need to call Allow themselves,
 * since the lookups do not notice an attribute that nobody asks for.
 */
#include "attributes.h"

#include <algorithm>
#include <charconv>

namespace vx::tlbc {
namespace {

// None means no parentheses at all: "hidden()" fails at the '(' where a ',' or ']' is due.
enum class Argument { None, Raw, String, Integer };

struct AttributeKind {
    std::string_view name;
    Argument argument;
};

constexpr AttributeKind kKnown[] = {
    {"uuid", Argument::Raw},          {"version", Argument::Raw},       {"lcid", Argument::Integer},
    {"helpstring", Argument::String}, {"helpfile", Argument::String},   {"helpcontext", Argument::Integer},
    {"id", Argument::Integer},        {"hidden", Argument::None},       {"bindable", Argument::None},
    {"requestedit", Argument::None},  {"displaybind", Argument::None},  {"defaultbind", Argument::None},
    {"readonly", Argument::None},     {"restricted", Argument::None},   {"nonbrowsable", Argument::None},
    {"control", Argument::None},      {"noncreatable", Argument::None}, {"default", Argument::None},
    {"source", Argument::None},       {"in", Argument::None},           {"out", Argument::None},
};

Token Expect(Lexer& lexer, std::string_view punct) {
    Token t = lexer.Next();
    if (!t.Is(punct)) throw CompileError(t.at, "'" + std::string(punct) + "' expected");
    return t;
}

}  // namespace

// The sign is a token of its own, as the lexer's numbers hold only letters and digits.
std::int64_t ParseIntegerLiteral(Lexer& lexer) {
    Token t = lexer.Next();
    bool negative = t.Is("-");
    if (negative) t = lexer.Next();
    if (t.kind != Token::Number) throw CompileError(t.at, "number expected");
    std::string_view digits = t.text;
    int base = 10;
    // A bare "0x" stays decimal and fails at the 'x' below. A leading zero does not mean octal:
    // 010 is 10.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
        base = 16;
    }
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The end check rejects trailing letters, as in 12ab. The limit applies before the sign, so
    // results run from -0xFFFFFFFF to 0xFFFFFFFF and callers narrow them further.
    if (error != std::errc() || end != digits.data() + digits.size() || value > 0xFFFFFFFFll)
        throw CompileError(t.at, "'" + t.text + "' is not a 32-bit number");
    return negative ? -value : value;
}

Attributes Attributes::Parse(Lexer& lexer) {
    Attributes result;
    Expect(lexer, "[");
    for (;;) {
        // A name is required here, so both "[]" and a comma before ']' are faults.
        Token name = lexer.Next();
        if (name.kind != Token::Identifier) throw CompileError(name.at, "attribute name expected");
        auto kind = std::find_if(std::begin(kKnown), std::end(kKnown),
                                 [&](const AttributeKind& k) { return k.name == name.text; });
        if (kind == std::end(kKnown)) throw CompileError(name.at, "unknown attribute '" + name.text + "'");
        if (result.Has(name.text)) throw CompileError(name.at, "attribute '" + name.text + "' is given twice");
        Attribute a{name.text, name.at, {}, 0};
        if (kind->argument != Argument::None) {
            Expect(lexer, "(");
            if (kind->argument == Argument::Raw) {
                // Reads from the lexer's own position, so nothing may be peeked after the '(';
                // Expect uses Next and leaves nothing peeked.
                a.text = lexer.RawUntilCloseParen();
            } else if (kind->argument == Argument::String) {
                Token s = lexer.Next();
                if (s.kind != Token::String) throw CompileError(s.at, "'" + name.text + "' takes a quoted string");
                a.text = s.text;
            } else {
                a.number = ParseIntegerLiteral(lexer);
            }
            Expect(lexer, ")");
        }
        result.list_.push_back(std::move(a));
        Token separator = lexer.Next();
        if (separator.Is("]")) return result;
        if (!separator.Is(",")) throw CompileError(separator.at, "',' or ']' expected");
    }
}

void Attributes::Allow(std::initializer_list<std::string_view> names, std::string_view element) const {
    for (const Attribute& a : list_)
        if (std::find(names.begin(), names.end(), a.name) == names.end())
            throw CompileError(a.at, "attribute '" + a.name + "' is not allowed on " + std::string(element));
}

// The pointer leads into list_, so it must not outlive this object.
const Attribute* Attributes::Find(std::string_view name) const {
    auto it = std::find_if(list_.begin(), list_.end(), [&](const Attribute& a) { return a.name == name; });
    return it == list_.end() ? nullptr : &*it;
}

// An attribute that is present but has no text argument gives an empty string, not nullopt.
std::optional<std::string> Attributes::Text(std::string_view name) const {
    const Attribute* a = Find(name);
    if (!a) return std::nullopt;
    return a->text;
}

std::optional<std::int64_t> Attributes::Number(std::string_view name, std::int64_t min, std::int64_t max) const {
    const Attribute* a = Find(name);
    if (!a) return std::nullopt;
    // The fault is placed at the attribute's name, since the position of its argument is not kept.
    if (a->number < min || a->number > max)
        throw CompileError(a->at, "'" + a->name + "' value " + std::to_string(a->number) + " is out of range");
    return a->number;
}

std::optional<GUID> Attributes::Uuid() const {
    const Attribute* a = Find("uuid");
    if (!a) return std::nullopt;
    // The source writes the GUID without braces, so they are added for the conversion.
    std::optional<GUID> guid = GuidFromString("{" + a->text + "}");
    if (!guid) throw CompileError(a->at, "'" + a->text + "' is not a GUID (XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX)");
    return guid;
}

}  // namespace vx::tlbc
