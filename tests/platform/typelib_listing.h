// A library listed as text, one line for the library, each type, and each of its implemented
// types, members and parameters, with every attribute ITypeLib and ITypeInfo report that does
// not depend on the process that asks: names, GUIDs, ids, kinds, flags, types (a referenced
// type as NAME@LIBRARY), constant values, help contexts and doc strings.
#pragma once

#include <string>

#include "typelib/typeinfo.h"

namespace typelib_test {

std::string ListLibrary(ITypeLib* lib);

}  // namespace typelib_test
