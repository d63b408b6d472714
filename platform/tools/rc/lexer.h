// Splits one file of a resource script into tokens, with // and /* */ comments skipped.
// Strings take the escapes \n \t \r \\ \" \ooo \xhh and "" for a quote; any other escape is
// a fault, not a guess.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "token.h"

namespace vx::rc {

// The file's tokens, without an End token.
std::vector<Token> Tokenize(std::string_view text, const std::string& file);

}  // namespace vx::rc
