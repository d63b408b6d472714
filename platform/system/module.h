// Modules: shared objects loaded at run time, as the classic system loads DLLs. A module's
// HINSTANCE (also its HMODULE) is the address it is loaded at, the same value whether it comes
// from LoadLibraryA, GetModuleHandleA or ModuleFromAddress inside the module. Paths may be
// written with backslashes (system/paths.h).
#pragma once

#include <cstdint>
#include <filesystem>

#include "base/types.h"

// A generic function pointer: callers cast it to the export's real type (void (*)() is the
// type compilers accept for that cast without a warning).
using FARPROC = void (*)();

// Loads the module (reference counted: every load needs its FreeLibrary). A bare name is looked
// for beside the running program first, then where the host system looks for libraries.
HMODULE LoadLibraryA(LPCSTR path);
BOOL FreeLibrary(HMODULE module);
// An exported symbol of the module itself (C linkage names; ordinals are not supported).
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
// The module's full path, cut to size - 1 characters (then returning `size`); a null module is
// the running program. 0 when the module is unknown.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
// A module already in the process by file name (compared without regard to case, directory
// ignored); null: the running program.
HMODULE GetModuleHandleA(LPCSTR name);

namespace vx {

// The running program's module.
HINSTANCE ExecutableModule();
// GetModuleFileNameA's answer without the buffer: empty for an unknown module.
std::filesystem::path ModulePath(HMODULE module);

}  // namespace vx

#include "portable/system/module_address.h"
