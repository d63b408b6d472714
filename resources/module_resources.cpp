#include "resources/module_resources.h"

#include <cstddef>

// VXCmd32.res, compiled from VXCmd32.rc and embedded at build time.
extern const unsigned char vx_resources_VXCmd32[];
extern const std::size_t vx_resources_VXCmd32_size;

vx::ResourceRegistration RegisterVXCmdResources(HINSTANCE module) {
    return vx::RegisterResourceFile(module, {vx_resources_VXCmd32, vx_resources_VXCmd32_size});
}
