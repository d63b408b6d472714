// The world a person's form runs in: the user's own registry and profile files, the real
// clock, and a screen the size of the form (whose client area stands at the screen's origin).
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

// The real clock, and a screen of that size.
void EnterUserWorld(SIZE screen);

}  // namespace vxhost
