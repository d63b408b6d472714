// Picture objects for `picture:FILE` and `picture:empty` values.
#pragma once

#include <filesystem>

#include "com/variant_value.h"

namespace vxhost {

// A picture loaded from FILE, or an empty picture (kind 0), as an IPictureDisp value. Throws
// ScriptError, with the reason, when the file cannot be read as a picture.
vx::Variant MakePicture(const std::filesystem::path& file, bool empty);

}  // namespace vxhost
