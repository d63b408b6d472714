// Properties of automation objects by name, as property pages reach the objects they edit.
#pragma once

#include <string>
#include <vector>

#include "com/variant_value.h"

namespace vx {

HRESULT GetPropertyByName(IDispatch* object, const std::string& name, Variant& value);
// A refused assignment shows the object's error description in a message box owned by `owner`.
HRESULT PutPropertyByName(HWND owner, IDispatch* object, const std::string& name, const Variant& value);
// The names of the object's properties declared with the type `typeName` (through a pointer
// too: "IPictureDisp" finds IPictureDisp* properties), in the order its type information
// lists them.
[[nodiscard]] std::vector<std::string> PropertiesOfType(IDispatch* object, std::string_view typeName);

}  // namespace vx
