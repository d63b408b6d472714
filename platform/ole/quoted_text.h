// Double-quoted 8-bit text as saved sets and scripts write it: escapes \" \\ \t \r \n, and
// every other byte outside printable ASCII as \xHH, so the text stays plain ASCII.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx {

std::string QuoteText(std::string_view text);

// Reads a quoted string at the start of `text`; `consumed` receives the length taken, quotes
// included. Nothing when `text` does not start with a well-formed quoted string.
std::optional<std::string> UnquoteText(std::string_view text, std::size_t& consumed);

}  // namespace vx
