// Writes the C++ header that gives the control's code the library's identifiers, enumeration
// constants and DISPIDs, so that the source file is their one definition.
#pragma once

#include <string>
#include <string_view>

#include "parser.h"

namespace vx::tlbc {

std::string WriteHeader(const CompiledSource& compiled, std::string_view sourceName);

}  // namespace vx::tlbc
