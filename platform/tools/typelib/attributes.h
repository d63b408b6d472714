// A bracketed attribute list as written, and the checks that an element accepts it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "com/guid.h"
#include "lexer.h"

namespace vx::tlbc {

struct Attribute {
    std::string name;
    SourcePosition at;
    std::string text;        // raw and string arguments
    std::int64_t number = 0; // integer arguments
};

class Attributes {
public:
    Attributes() = default;
    // Reads "[ a, b(...), ... ]"; the lexer stands on '['.
    static Attributes Parse(Lexer& lexer);

    // Fails on the first attribute that `element` (e.g. "an enumeration") does not take.
    void Allow(std::initializer_list<std::string_view> names, std::string_view element) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Attribute* Find(std::string_view name) const;

    std::optional<std::string> Text(std::string_view name) const;
    // An integer argument, checked against the range its use allows.
    std::optional<std::int64_t> Number(std::string_view name, std::int64_t min, std::int64_t max) const;
    std::optional<GUID> Uuid() const;

private:
    std::vector<Attribute> list_;
};

// Reads an integer literal (decimal or 0x hex, with an optional leading '-').
std::int64_t ParseIntegerLiteral(Lexer& lexer);

}  // namespace vx::tlbc
