/*
 * Compares the model's ANSI names with callers' wide strings and turns model text into BSTRs.
 */
#include "typelib/names.h"

#include <cctype>
#include <string>

namespace vx::typelib {

bool SameNameIgnoringCase(std::string_view ansi, LPCOLESTR wide) {
    if (!wide) return false;
    // Narrowing comes before the length test so that both lengths count ANSI bytes.
    std::string other = NarrowAnsi(std::u16string_view(wide));
    if (other.size() != ansi.size()) return false;
    for (std::size_t i = 0; i < ansi.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(ansi[i])) != std::tolower(static_cast<unsigned char>(other[i])))
            return false;
    return true;
}

void PutText(BSTR* out, std::string_view text) {
    if (out) *out = SysAllocStringFromAnsi(text);
}

}  // namespace vx::typelib
