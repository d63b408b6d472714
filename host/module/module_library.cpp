/*
 * Pairs one LoadLibraryA with one FreeLibrary, skipping the release when loading failed.
 */
#include "module/module_library.h"

namespace vxhost {

ModuleLibrary::ModuleLibrary(const std::filesystem::path& path) : path_(path), module_(LoadLibraryA(path.c_str())) {}

ModuleLibrary::~ModuleLibrary() {
    if (module_) FreeLibrary(module_);
}

}  // namespace vxhost
