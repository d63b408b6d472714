// Writes resources as a .res file (system/resources_file.h) in windres's order: by type, then
// name, then language, where names come before numbers and numbers go up.
#pragma once

#include <vector>

#include "compiled_resource.h"

namespace vx::rc {

std::vector<BYTE> WriteResourceFile(std::vector<CompiledResource> resources);

}  // namespace vx::rc
