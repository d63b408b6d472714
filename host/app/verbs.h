// The verbs a person uses: run a form in a window, render it to a file, register a module,
// and the demo. Each returns the program's exit status and reports on standard error.
#pragma once

#include <filesystem>

namespace vxhost {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;

// `events`: print the controls' events on standard output as they happen.
int RunFormVerb(const std::filesystem::path& form, bool events);
// OUT ends in .png or .wmf.
int RenderFormVerb(const std::filesystem::path& form, const std::filesystem::path& out);
int RegisterModuleVerb(const std::filesystem::path& module, bool unregister);

}  // namespace vxhost
