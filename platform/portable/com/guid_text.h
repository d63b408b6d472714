// GUIDs as the registry writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "com/guid.h"

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case hex, as the registry writes it.
std::string GuidToString(const GUID& guid);
// Accepts the braced form (case-insensitive); nothing for anything else.
std::optional<GUID> GuidFromString(std::string_view text);
