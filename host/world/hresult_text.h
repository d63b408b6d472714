// An HRESULT as the host's messages show it: "0x800401F8".
#pragma once

#include <cstdio>
#include <string>

#include "base/types.h"

namespace vxhost {

inline std::string HresultText(HRESULT hr) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hr));
    return text;
}

}  // namespace vxhost
