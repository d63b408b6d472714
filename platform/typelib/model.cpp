/*
 * Finds a type by scanning Library::types from the front, so the first of several entries with the
 * same name gives the index.
 */
#include "typelib/model.h"

#include <algorithm>

namespace vx::typelib {

std::optional<std::size_t> FindType(const Library& library, std::string_view name) {
    auto it = std::find_if(library.types.begin(), library.types.end(),
                           [name](const TypeEntry& t) { return t.name == name; });
    if (it == library.types.end()) return std::nullopt;
    return static_cast<std::size_t>(it - library.types.begin());
}

}  // namespace vx::typelib
