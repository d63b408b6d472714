#include "resources/module_resources.h"

#include <cstddef>
#include <vector>

#include "resources/string_table.h"
#include "resources/version_info.h"

// The compiled type library, embedded at build time.
extern const unsigned char vx_typelib_VXCmdLib[];
extern const std::size_t vx_typelib_VXCmdLib_size;

namespace {

constexpr WORD kTypeLibId = 1;
constexpr WORD kVersionId = 1;

}  // namespace

vx::ResourceRegistration RegisterVXCmdResources(HINSTANCE module) {
    const std::vector<BYTE> version = BuildVersionResource();
    const vx::ResourceEntry resources[] = {
        {"TYPELIB", MAKEINTRESOURCEA(kTypeLibId), {vx_typelib_VXCmdLib, vx_typelib_VXCmdLib_size}},
        {RT_VERSION, MAKEINTRESOURCEA(kVersionId), version},
    };
    return vx::RegisterModuleResources(module, resources, ModuleStringTable());
}
