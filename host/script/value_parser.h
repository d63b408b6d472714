// Values as a script writes them (`12`, `0x80000012`, `1.5`, `True`, `"text"`, `Empty`,
// `Nothing`, `bytes:0A0B`, `picture:FILE`, `i2:N`, `r4:X`, `ui1:N`), turned into VARIANTs.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "com/variant_value.h"
#include "script/lexer.h"

namespace vxhost {

// Makes the picture object that `picture:FILE` names (FILE "empty": an empty picture); the
// path is already resolved against the script's folder. Throws ScriptError when it cannot.
using PictureMaker = std::function<vx::Variant(const std::filesystem::path& file, bool empty)>;

struct ValueContext {
    std::filesystem::path folder;  // relative paths start here
    PictureMaker makePicture;
};

// Throws ScriptError for a token that is not a value.
vx::Variant ParseValue(const Token& token, const ValueContext& context);

// A 32-bit integer as scripts write them: decimal, or 0x hex read as 32 bits; an optional
// leading '-'. Throws ScriptError otherwise.
LONG ParseInteger(std::string_view text);

}  // namespace vxhost
