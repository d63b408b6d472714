// One loaded module (LoadLibraryA), freed when the owner goes away, and its exports.
#pragma once

#include <filesystem>
#include <string>

#include "system/module.h"

namespace vxhost {

class ModuleLibrary {
public:
    // Check with IsLoaded(): a module that does not load leaves the library empty.
    explicit ModuleLibrary(const std::filesystem::path& path);
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;
    ~ModuleLibrary();

    bool IsLoaded() const { return module_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }

    // The export as the function type the caller names, or null.
    template <class Function>
    Function Export(const char* name) const {
        return module_ ? reinterpret_cast<Function>(GetProcAddress(module_, name)) : nullptr;
    }

private:
    std::filesystem::path path_;
    HMODULE module_ = nullptr;
};

}  // namespace vxhost
