// Name and text helpers of the type-information objects: names compare without regard to case,
// as automation's name lookups do, and texts go out as BSTRs the caller frees.
#pragma once

#include <string_view>

#include "com/bstr.h"

namespace vx::typelib {

bool SameNameIgnoringCase(std::string_view ansi, LPCOLESTR wide);
// Stores a new BSTR of `text` when `out` is given.
void PutText(BSTR* out, std::string_view text);

}  // namespace vx::typelib
