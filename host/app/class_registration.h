// Registering control modules for the user, in the user's own registry, as an installer would.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/types.h"

namespace vxhost {

// Calls the module's DllRegisterServer (or DllUnregisterServer); the module's result, or the
// reason it could not be called in `problem`.
HRESULT RegisterModuleFile(const std::filesystem::path& module, bool unregister, std::string& problem);

// Makes sure `progId` can be created: when the registry does not know it, the module that came
// with vxhost (beside it in a build, under lib/tessarin when installed) is registered for the
// user. Nothing, or why the class cannot be had.
std::optional<std::string> EnsureClassRegistered(const std::string& progId);


}  // namespace vxhost
