// Objects as the host prints them: `Nothing`, `font("Name" size=8 bold=False ...)`,
// `picture(kind=K size=WxH)`, and `object` for anything else.
#pragma once

#include <string>

#include "com/unknown.h"

namespace vxhost {

std::string FormatObject(IUnknown* object);

}  // namespace vxhost
